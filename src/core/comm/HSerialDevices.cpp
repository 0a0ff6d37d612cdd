/*
 * Finds serial devices and maps port numbers and COMn names to device paths. On POSIX, ListDevices
 * scans root/dev for names with the platform's prefixes and drops ttyS nodes whose UART type is 0
 * or missing. It takes a USB maker and product from /sys, sorts by path, then attaches any
 * /dev/serial/by-id link that points at each device. Paths come back as the running system sees
 * them, with root taken off, so a test tree yields /dev/... names. On Windows it probes COM1 to
 * COM256.
 */
#include "comm/HSerialDevices.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <string_view>
#include <system_error>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace fs = std::filesystem;

namespace {

#if !defined(_WIN32)

// One line of a small text file, or empty.
std::string ReadLine(const fs::path& file) {
    // A missing or unreadable file fails the read and leaves the line empty, which callers treat
    // as "nothing known".
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    // Trailing blanks and carriage returns are stripped, so a value such as "0 " still compares
    // equal to "0".
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) {
        line.pop_back();
    }
    return line;
}

// substr clamps at the text's end, so a text shorter than the prefix simply compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The path as the running system sees it, with the test root taken off.
std::string UnderRoot(const fs::path& root, const fs::path& full) {
    // Both sides are normalized so that a trailing slash or ".." does not break the match. For
    // example, root "/tmp/t" with "/tmp/t/dev/ttyUSB0" gives "dev/ttyUSB0", then "/dev/ttyUSB0".
    const auto relative = full.lexically_normal().lexically_relative(root.lexically_normal());
    return (fs::path("/") / relative).generic_string();
}

#if defined(__APPLE__)
constexpr std::array<std::string_view, 1> kPrefixes = {"cu."};
#else
constexpr std::array<std::string_view, 5> kPrefixes = {"ttyS", "ttyUSB", "ttyACM", "ttyAMA",
                                                       "rfcomm"};
#endif

// Maker and product of the USB device above a tty, from /sys.
std::string UsbDescription(const fs::path& root, const std::string& name) {
    std::error_code ec;
    // canonical follows the "device" link into the /sys device tree. Any error, such as a tty with
    // no such link, gives an empty description.
    auto dir = fs::canonical(root / "sys/class/tty" / name / "device", ec);
    if (ec) {
        return {};
    }
    // Walks up at most five parents, stopping at "/". The nearest directory that has a "product"
    // file wins, with the maker prefixed when that file is present.
    for (int depth = 0; depth < 5 && dir.has_relative_path(); ++depth, dir = dir.parent_path()) {
        const std::string product = ReadLine(dir / "product");
        if (!product.empty()) {
            const std::string maker = ReadLine(dir / "manufacturer");
            return maker.empty() ? product : maker + " " + product;
        }
    }
    return {};
}

// A ttyS node exists for every possible UART; only those with hardware
// behind them report a non-zero type.
bool IsRealUart(const fs::path& root, const std::string& name) {
    const std::string type = ReadLine(root / "sys/class/tty" / name / "type");
    return !type.empty() && type != "0";
}

std::vector<HSerialDevices::Device> ScanDev(const fs::path& root) {
    std::vector<HSerialDevices::Device> found;
    std::error_code ec;
    // With the error_code form, a missing /dev yields an empty list rather than an exception.
    for (const auto& entry : fs::directory_iterator(root / "dev", ec)) {
        const std::string name = entry.path().filename().string();
        const bool known = std::any_of(kPrefixes.begin(), kPrefixes.end(),
                                       [&](std::string_view p) { return StartsWith(name, p); });
        if (!known) {
            continue;
        }
        HSerialDevices::Device device;
        device.path = UnderRoot(root, entry.path());
        if (StartsWith(name, "ttyS")) {
            if (!IsRealUart(root, name)) {
                continue;
            }
            device.description = "Serial port";
        } else {
            // The description may stay empty here; AddStableLinks may fill it from a by-id link
            // name.
            device.description = UsbDescription(root, name);
        }
        found.push_back(std::move(device));
    }
    // This is a plain string order, so "/dev/ttyUSB10" sorts before "/dev/ttyUSB2". macOS port
    // numbers follow this order.
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.path < b.path; });
    return found;
}

void AddStableLinks(const fs::path& root, std::vector<HSerialDevices::Device>& devices) {
    std::error_code ec;
    // Without USB serial devices the by-id directory may be absent; the loop then does nothing.
    for (const auto& entry : fs::directory_iterator(root / "dev/serial/by-id", ec)) {
        std::error_code linkError;
        auto target = fs::read_symlink(entry.path(), linkError);
        if (linkError) {
            continue;
        }
        // A relative target is joined to the link's directory, and UnderRoot's normalization
        // collapses it. For example, root/dev/serial/by-id/../../ttyUSB0 becomes "/dev/ttyUSB0".
        // An absolute target is moved under root.
        if (target.is_relative()) {
            target = entry.path().parent_path() / target;
        } else {
            target = root / target.relative_path();
        }
        const std::string path = UnderRoot(root, target);
        for (auto& device : devices) {
            if (device.path == path) {
                device.stableLink = UnderRoot(root, entry.path());
                // The link's file name serves as a description only when /sys supplied none.
                if (device.description.empty()) {
                    device.description = entry.path().filename().string();
                }
            }
        }
    }
}

#endif

} // namespace

// Lengths of 4 to 6 allow one to three digits after a case-insensitive "com". "com07" gives 7,
// while "COM0" and "COM300" fall outside 1..256 and give 0.
int HSerialDevices::ParseComName(const std::string& text) {
    if (text.size() < 4 || text.size() > 6) {
        return 0;
    }
    std::string head = text.substr(0, 3);
    std::transform(head.begin(), head.end(), head.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (head != "com") {
        return 0;
    }
    int number = 0;
    for (std::size_t i = 3; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            return 0;
        }
        number = number * 10 + (text[i] - '0');
    }
    return number >= 1 && number <= 256 ? number : 0;
}

std::string HSerialDevices::ResolveDeviceArgument(const std::string& argument) {
    const int number = ParseComName(argument);
    return number != 0 ? PortDevicePath(number) : argument;
}

#if defined(_WIN32)

std::string HSerialDevices::PortDevicePath(int portNumber) {
    return "\\\\.\\COM" + std::to_string(portNumber);
}

std::vector<HSerialDevices::Device> HSerialDevices::ListDevices(const fs::path&) {
    std::vector<Device> found;
    char target[512];
    // A non-zero result means the name exists. The returned target text becomes the device's
    // description.
    for (int n = 1; n <= 256; ++n) {
        const std::string name = "COM" + std::to_string(n);
        if (QueryDosDeviceA(name.c_str(), target, sizeof target) != 0) {
            found.push_back({PortDevicePath(n), target, {}});
        }
    }
    return found;
}

#else

std::string HSerialDevices::PortDevicePath(int portNumber) {
#if defined(__APPLE__)
    // Port n is the n-th of the sorted device list. Numbers outside that list fall back to a
    // /dev/cu.com path.
    const auto devices = ListDevices();
    if (portNumber >= 1 && static_cast<std::size_t>(portNumber) <= devices.size()) {
        return devices[static_cast<std::size_t>(portNumber) - 1].path;
    }
    return "/dev/cu.com" + std::to_string(portNumber);
#else
    // COM1 maps to /dev/ttyS0; nothing here checks that the node exists.
    return "/dev/ttyS" + std::to_string(portNumber - 1);
#endif
}

// AddStableLinks must run after ScanDev, because it only annotates paths already found.
std::vector<HSerialDevices::Device> HSerialDevices::ListDevices(const fs::path& root) {
    auto devices = ScanDev(root);
    AddStableLinks(root, devices);
    return devices;
}

#endif
