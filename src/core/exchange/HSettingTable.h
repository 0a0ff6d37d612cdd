#pragma once

#include "exchange/HSettingField.h"
#include "exchange/HSettingKey.h"
#include "image/HMemoryImage.h"

#include <string>
#include <string_view>
#include <vector>

class HChannelParams;
class HImageModel;

// Every setting of an image by key, in the fixed order of `pl46 show`, which
// `pl46 diff` compares and `pl46 set` changes. docs/show-format.md lists them.
class HSettingTable {
  public:
    static const std::vector<HSettingKey>& Keys();
    // The key, or nullptr when no setting has that name.
    static const HSettingKey* Find(std::string_view key);
    // The installed document of the keys and which of them can be set.
    static const char* KeysDocument();

    // "key: value" and a line break for every key: what `pl46 show` prints.
    static std::string Listing(const HImageModel& decoded, const HImageBytes& image);

    // The fields of channel line i of a table: used, number, name, ...
    static std::vector<HSettingField> ChannelFields(const HChannelParams& table, int i);

  private:
    static std::vector<HSettingKey> Build();
    static void AddGroups(std::vector<HSettingKey>& keys);
    static void AddSettings(std::vector<HSettingKey>& keys);
    static void AddChannels(std::vector<HSettingKey>& keys);
};
