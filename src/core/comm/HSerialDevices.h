#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Where serial devices live on this platform. The settings name a port by
// number ("COM_PORT", 1..16; the port itself takes 1..256); on Linux port n is
// /dev/ttyS(n-1), so COM1 is /dev/ttyS0. USB adapters have names of their own
// (/dev/ttyUSB0, /dev/ttyACM0, /dev/serial/by-id/...), which the configuration
// and the command line take as device paths. On macOS port n is the n-th of the
// /dev/cu.* devices in name order; on Windows it is \\.\COMn.
class HSerialDevices {
  public:
    struct Device {
        std::string path;        // what to open, e.g. /dev/ttyUSB0
        std::string description; // maker and product where the system tells them
        std::string stableLink;  // a /dev/serial/by-id link to it, if any
    };

    static std::string PortDevicePath(int portNumber);

    // The device a command-line argument names: "COM3" or "com3" by number,
    // anything else as a path.
    static std::string ResolveDeviceArgument(const std::string& argument);

    // Serial devices present, in name order. `root` replaces "/" so tests can
    // hand in a made-up /dev and /sys tree.
    static std::vector<Device> ListDevices(const std::filesystem::path& root = "/");

    // The port number a "COMn" text names, or 0 when it names none.
    static int ParseComName(const std::string& text);
};
