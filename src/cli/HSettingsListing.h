#pragma once

#include "image/HMemoryImage.h"

#include <string>
#include <vector>

class HChannelParams;
class HImageModel;

// Every decoded setting of an image as `key: value` lines, in a fixed order,
// for `pl46 show`. docs/show-format.md describes the keys.
class HSettingsListing {
  public:
    static std::vector<std::string> Lines(const HImageModel& decoded, const HImageBytes& image);

    // "<prefix>.<i>: used=.. number=".." ..." for channel i of a table.
    static std::string ChannelLine(const std::string& prefix, const HChannelParams& table, int i);

  private:
    static void AddGroups(const HImageModel& decoded, const HImageBytes& image,
                          std::vector<std::string>& lines);
    static void AddSettings(const HImageModel& decoded, std::vector<std::string>& lines);
    static void AddChannels(const std::string& prefix, const HChannelParams& table,
                            std::vector<std::string>& lines);
};
