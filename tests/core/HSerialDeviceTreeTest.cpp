/*
 * Builds a fake /dev and /sys under a temporary directory and checks that
 * HSerialDevices::ListDevices, given that root, lists only the serial ports and describes each
 * one. The listing is sorted by device path and reports paths as /dev/... rather than under the
 * root. Each description comes from /sys vendor data, from a by-id link name, or from a generic
 * text.
 */
#include "TempDir.h"
#include "comm/HSerialDevices.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// A made-up /dev and /sys with one real UART, one phantom UART, a USB
// adapter known to /sys with a by-id link, and a modem /sys knows nothing of.
class DeviceTreeTest : public ::testing::Test {
  protected:
    // tty0 and null are plain /dev nodes with no tty class entry, and ttyS1 has type 0. None of
    // these is listed, while ttyS0, with type 4, is.
    void SetUp() override {
        root = dir.Path();
        for (const char* node : {"ttyS0", "ttyS1", "ttyUSB0", "ttyACM0", "tty0", "null"}) {
            Write(root / "dev" / node, "");
        }
        Write(root / "sys/class/tty/ttyS0/type", "4\n");
        Write(root / "sys/class/tty/ttyS1/type", "0\n");
        const auto usb = root / "sys/devices/pci0/usb1/1-1";
        Write(usb / "manufacturer", "Cable Maker\n");
        Write(usb / "product", "USB Serial\n");
        fs::create_directories(usb / "1-1:1.0/ttyUSB0");
        fs::create_directories(root / "sys/class/tty/ttyUSB0");
        // The device link points at the USB interface directory, whose parent holds manufacturer
        // and product. The expected description "Cable Maker USB Serial" joins those two files
        // without their newlines.
        fs::create_directory_symlink("../../../devices/pci0/usb1/1-1/1-1:1.0",
                                     root / "sys/class/tty/ttyUSB0/device");
        fs::create_directories(root / "dev/serial/by-id");
        fs::create_symlink("../../ttyUSB0",
                           root / "dev/serial/by-id/usb-Cable_Maker_USB_Serial-if00");
        // ttyACM0 has a by-id link but no /sys entry, so its link name becomes its description.
        fs::create_symlink("../../ttyACM0", root / "dev/serial/by-id/usb-Maker_Modem-if00");
    }

    static void Write(const fs::path& file, const char* text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    TempDir dir;
    fs::path root;
};

TEST_F(DeviceTreeTest, ListsSerialDevicesWithDescriptions) {
    const auto devices = HSerialDevices::ListDevices(root);
    // Three of the six /dev nodes are listed, ordered ttyACM0, ttyS0, ttyUSB0 by path.
    ASSERT_EQ(devices.size(), 3u);
    EXPECT_EQ(devices[0].path, "/dev/ttyACM0");
    EXPECT_EQ(devices[0].description, "usb-Maker_Modem-if00") << "named after its link";
    EXPECT_EQ(devices[0].stableLink, "/dev/serial/by-id/usb-Maker_Modem-if00");
    EXPECT_EQ(devices[1].path, "/dev/ttyS0");
    EXPECT_EQ(devices[1].description, "Serial port");
    EXPECT_EQ(devices[1].stableLink, "");
    EXPECT_EQ(devices[2].path, "/dev/ttyUSB0");
    EXPECT_EQ(devices[2].description, "Cable Maker USB Serial");
    EXPECT_EQ(devices[2].stableLink, "/dev/serial/by-id/usb-Cable_Maker_USB_Serial-if00");
}

TEST_F(DeviceTreeTest, MissingTreeListsNothing) {
    // A root with no /dev or /sys yields an empty list rather than an error.
    EXPECT_TRUE(HSerialDevices::ListDevices(root / "nowhere").empty());
}

} // namespace
