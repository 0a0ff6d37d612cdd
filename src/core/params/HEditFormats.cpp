/*
 * Builds the EditFormat and ListFormat values and item lists that channel and code boxes use. Text
 * boxes share one builder and differ only in length and character filter. The frequency format and
 * the lists carry the stored-to-shown conversion and value coding that HEditFormatter and the list
 * boxes apply.
 */
#include "params/HEditFormats.h"

#include "params/HChannelLayout.h"
#include "params/HChannelParams.h"
#include "params/HCharFilter.h"

EditFormat HEditFormats::Text(int maxLength, int filter) {
    EditFormat format;
    format.kind = EditFormat::kText;
    format.maxLength = maxLength;
    format.format = "%s";
    format.filter = filter;
    return format;
}

EditFormat HEditFormats::DigitCode(int length) {
    return Text(length, HCharFilter::kDigits);
}

EditFormat HEditFormats::ChannelNumber() {
    return Text(3, HCharFilter::kChannelNumber);
}

EditFormat HEditFormats::ChannelName() {
    return Text(HChannelLayout::kMaxNameLength, HCharFilter::kChannelName);
}

EditFormat HEditFormats::Frequency() {
    EditFormat format;
    format.kind = EditFormat::kReal;
    format.maxLength = 8;
    // Limits are in stored hertz: 155 to 163.575 MHz.
    format.minimum = 155'000'000;
    format.maximum = 163'575'000;
    format.format = "%7.3f";
    format.filter = HCharFilter::kDecimal;
    // Stored hertz are divided by 1,000,000 for display: 156,800,000 shows as "156.800" with
    // "%7.3f".
    format.operand = 1'000'000;
    format.operation = EditFormat::kDivide;
    return format;
}

ListFormat HEditFormats::PowerList() {
    ListFormat list;
    list.listKind = ListFormat::kNamedItems;
    list.count = HChannelParams::kPowerCodeCount;
    return list;
}

// Each item's value is its own code, so list position and stored power code agree.
std::vector<ListItem> HEditFormats::PowerItems() {
    std::vector<ListItem> items;
    for (int code = 0; code < HChannelParams::kPowerCodeCount; ++code) {
        items.push_back({HChannelParams::PowerText(code), code, true});
    }
    return items;
}

ListFormat HEditFormats::OnOffList() {
    ListFormat list;
    list.listKind = ListFormat::kNamedItems;
    list.count = 2;
    return list;
}

// Values 0 and 1 match the two positions of OnOffList.
std::vector<ListItem> HEditFormats::DuplexItems() {
    return {{"Simplex", 0, true}, {"Duplex", 1, true}};
}

std::vector<ListItem> HEditFormats::ScanItems() {
    return {{"SKIP", 0, true}, {"SCAN", 1, true}};
}

// Five numeric entries, the first shown as "OFF".
ListFormat HEditFormats::ScrambleList() {
    ListFormat list;
    list.listKind = ListFormat::kNumericRange;
    list.count = 5;
    list.firstText = "OFF";
    list.start = 0;
    list.step = 10;
    return list;
}
