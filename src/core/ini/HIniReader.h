#pragma once

#include "ini/HIniDocument.h"

#include <cstddef>
#include <string>
#include <string_view>

// The private-profile reads of one settings text, so that several keys can be
// read from one reading of the file.
class HIniReader {
  public:
    explicit HIniReader(std::string_view text = {}) : m_document(text) {}

    // The value (surrounding blanks and one pair of matching quotes removed)
    // cut to maxLength bytes, or defaultValue when the key is missing.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue, std::size_t maxLength = 512) const;

    // The value's leading decimal number with optional sign, 0 when it does
    // not start with one, clamped to the range of int. A missing key or an
    // empty value gives defaultValue.
    int ReadInt(std::string_view section, std::string_view key, int defaultValue) const;

  private:
    static int ParseLeadingInt(std::string_view text);

    HIniDocument m_document;
};
