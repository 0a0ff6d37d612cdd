#include "settings/HAppSettings.h"

#include "ini/HIniFile.h"

#include <algorithm>

void HAppSettings::LoadSerial() {
    if (IniPath.empty()) {
        return;
    }
    HIniFile ini(IniPath);
    PortType = ini.ReadInt(kSection, "PORT_TYPE", 0);
    if (PortType != 0 && PortType != 1) {
        PortType = 0;
    }
    ComPort = ini.ReadInt(kSection, "COM_PORT", 1);
    if (ComPort < 1 || ComPort > 16) {
        ComPort = 1;
    }
    BaudRate = ini.ReadInt(kSection, "BAUDRATE", 9600);
    DevicePath = ini.ReadString(kSection, "DEVICE", "", 4096);
    VerifyDownload = ini.ReadInt(kSection, "VERIFY_DOWNLOAD", 0) == 1;
    ini.WriteInt(kSection, "PORT_TYPE", PortType);
    ini.WriteInt(kSection, "COM_PORT", ComPort);
}

bool HAppSettings::SaveSerial() const {
    if (IniPath.empty()) {
        return false;
    }
    HIniFile ini(IniPath);
    // Each write is tried even when an earlier one failed.
    const bool portType = ini.WriteInt(kSection, "PORT_TYPE", PortType);
    const bool comPort = ini.WriteInt(kSection, "COM_PORT", ComPort);
    const bool baudRate = ini.WriteInt(kSection, "BAUDRATE", BaudRate);
    const bool device = ini.WriteString(kSection, "DEVICE", DevicePath);
    const bool verify = ini.WriteInt(kSection, "VERIFY_DOWNLOAD", VerifyDownload ? 1 : 0);
    return portType && comPort && baudRate && device && verify;
}

HAppSettings::WindowSize HAppSettings::LoadWindowSize() const {
    if (IniPath.empty()) {
        return {kDefaultWidth, kDefaultHeight};
    }
    const HIniFile ini(IniPath);
    return {std::max(kDefaultWidth, ini.ReadInt(kSection, "CX", kDefaultWidth)),
            std::max(kDefaultHeight, ini.ReadInt(kSection, "CY", kDefaultHeight))};
}

bool HAppSettings::SaveWindowSize(WindowSize size) const {
    if (IniPath.empty()) {
        return false;
    }
    HIniFile ini(IniPath);
    const bool width = ini.WriteInt(kSection, "CX", size.width);
    const bool height = ini.WriteInt(kSection, "CY", size.height);
    return width && height;
}
