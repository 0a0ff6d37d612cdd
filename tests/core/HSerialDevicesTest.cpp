/*
 * Checks ResolveDeviceArgument: "COMn" in any letter case, with n from 1 to 256, becomes
 * /dev/ttyS(n-1) on POSIX or \\.\COMn on Windows. Every other argument passes through unchanged,
 * including COM0, COM257, "COM1x" and device paths.
 */
#include "comm/HSerialDevices.h"

#include <gtest/gtest.h>

namespace {

TEST(SerialDevicesTest, ComNamesAndPathsResolve) {
    const struct {
        const char* argument;
        const char* posixDevice;
        const char* windowsDevice;
    } cases[] = {
        {"COM1", "/dev/ttyS0", "\\\\.\\COM1"},
        {"com3", "/dev/ttyS2", "\\\\.\\COM3"},
        {"Com16", "/dev/ttyS15", "\\\\.\\COM16"},
        {"COM256", "/dev/ttyS255", "\\\\.\\COM256"},
        {"/dev/ttyUSB0", "/dev/ttyUSB0", "/dev/ttyUSB0"},
        {"COM0", "COM0", "COM0"},
        {"COM257", "COM257", "COM257"},
        {"COM1x", "COM1x", "COM1x"},
        {"/dev/serial/by-id/usb-X", "/dev/serial/by-id/usb-X", "/dev/serial/by-id/usb-X"},
    };
    for (const auto& c : cases) {
#if defined(_WIN32)
        const char* device = c.windowsDevice;
#else
        const char* device = c.posixDevice;
#endif
        EXPECT_EQ(HSerialDevices::ResolveDeviceArgument(c.argument), device) << c.argument;
    }
}

} // namespace
