#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

class HChannelParams;

// One channel of a channel table: its decoded values (one per numeric
// descriptor row of the table, in row order), its name and its number text.
// Created and owned by the table, which keeps its channels side by side;
// pages edit it through GetValue/SetValue and GetText/SetText, and the table
// writes it into the image at its next Store.
class HChannelData final {
  public:
    // The most value rows a channel table has (EXP's); the values live in the
    // object, as a model holds some 290 channels and makes them at every decode.
    static constexpr int kMaxValueCount = 15;

    // Which text GetText/SetText address.
    enum TextKind : int { kNameText = 0, kNumberText = 1 };

    HChannelData(HChannelParams& owner, int groupId, int index, int valueCount);

    HChannelData(const HChannelData&) = delete;
    HChannelData& operator=(const HChannelData&) = delete;
    // Only for the table's storage, which is reserved before the first channel.
    HChannelData(HChannelData&&) = default;
    HChannelData& operator=(HChannelData&&) = delete;

    int GetGroupId() const { return m_groupId; }
    int GetIndex() const { return m_index; }
    HChannelParams& GetOwner() const { return *m_owner; }

    // Rows outside the value rows read -1 and ignore writes. Written here, as
    // loads, stores and listings ask some ten thousand values at a time.
    int GetValue(int row) const {
        return row >= 0 && row < m_valueCount ? m_values[static_cast<std::size_t>(row)] : -1;
    }
    void SetValue(int row, int value) {
        if (row >= 0 && row < m_valueCount) {
            m_values[static_cast<std::size_t>(row)] = value;
        }
    }
    int ValueCount() const { return m_valueCount; }
    // Values from row 0 on (as many as the channel has), the name and an
    // empty number text at once: every decode starts its 290 channels so.
    void Reset(std::span<const int> values, std::string_view name);

    // The name (kNameText) or the number text (kNumberText); other kinds read
    // empty and ignore writes.
    std::string GetText(int which) const;
    void SetText(int which, std::string_view text);

    const std::string& Name() const { return m_name; }
    const std::string& NumberText() const { return m_numberText; }

  private:
    HChannelParams* m_owner;
    int m_groupId;
    int m_index;
    int m_valueCount;
    std::array<int, kMaxValueCount> m_values{};
    std::string m_name;
    std::string m_numberText;
};
