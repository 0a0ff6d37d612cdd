#include "params/HEditFormats.h"

#include "params/HChannelLayout.h"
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
    format.minimum = 155'000'000;
    format.maximum = 163'575'000;
    format.format = "%7.3f";
    format.filter = HCharFilter::kDecimal;
    format.operand = 1'000'000;
    format.operation = EditFormat::kDivide;
    return format;
}
