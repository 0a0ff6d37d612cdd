/*
 * Builds text edit formats with a length limit and a character filter; a digit code is text whose
 * filter allows digits only.
 */
#include "pages/HEditFormats.h"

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
