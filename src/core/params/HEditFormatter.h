#pragma once

#include "params/EditFormat.h"

#include <string>

// The conversions of one edit box between its stored number or raw text and
// the text it shows. Holds a reference: keep the EditFormat alive meanwhile.
class HEditFormatter {
  public:
    // Frequencies typed in MHz are cut down to this grid.
    static constexpr long long kChannelStepHz = 25000;

    // Keeps a reference: the format must outlive the formatter.
    explicit HEditFormatter(const EditFormat& format) : m_format(format) {}

    // The nearer limit for a number outside minimum..maximum, when either
    // limit is set; a number that is not finite counts as 0.
    double Clamp(double number) const;
    // Stored number -> shown number.
    double ToShown(double stored) const;
    // Shown text of a stored number, suffix included.
    std::string NumberText(double stored) const;
    // Shown text of a raw text, trailing blanks removed.
    std::string RawTextShown(const std::string& raw) const;

    // The text before the first character that occurs in the suffix.
    std::string CutAtSuffix(const std::string& text) const;
    // Leading decimal number of a text, "." or "," its decimal point; 0
    // when it starts with none.
    static double LeadingNumber(const std::string& text);
    // Shown number -> stored number, truncated to a whole number where the
    // conversion makes one.
    double FromShown(double shown) const;
    // Shown number -> stored number without truncation.
    double FromShownExact(double shown) const;
    // A frequency in MHz cut down to the channel grid.
    static double TruncateToChannelStep(double megahertz);

    // A code text filled up with "0" to the box's length.
    std::string PadCode(const std::string& text) const;

  private:
    const EditFormat& m_format;
};
