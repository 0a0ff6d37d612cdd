/*
 * Reads a frequency typed in MHz into whole hertz and judges it against the band of the frequency
 * edit format and the channel step. The constructor walks the text once, keeping integer megahertz
 * and at most six fraction digits. Any other character, or a second separator, ends the walk early
 * and leaves the text marked as no number. Error, Warning and Hertz all work from the stored
 * hertz, which is cut down to the channel step before the band check; Warning and Hertz each run
 * Error again.
 */
#include "params/HFrequencyEntry.h"

#include "params/HEditFormats.h"
#include "params/HEditFormatter.h"
#include "text/HFormatText.h"

#include <algorithm>

namespace {

constexpr long long kHertzPerMegahertz = 1'000'000;
constexpr int kHertzDigits = 6;
// More megahertz than this are no frequency of any band; the count stops here.
constexpr long long kMegahertzCeiling = 1'000'000'000;

// Integer division cuts down to a multiple of the step: with a 25 000 Hz step, 156 812 500 becomes
// 156 800 000.
long long Stepped(long long hertz) {
    return hertz / HEditFormatter::kChannelStepHz * HEditFormatter::kChannelStepHz;
}

std::string Megahertz(long long hertz) {
    return FormatText("%.3f", static_cast<double>(hertz) / kHertzPerMegahertz);
}

std::string Band() {
    const EditFormat band = HEditFormats::Frequency();
    return Megahertz(static_cast<long long>(band.minimum)) + " to " +
           Megahertz(static_cast<long long>(band.maximum)) + " MHz";
}

} // namespace

HFrequencyEntry::HFrequencyEntry(std::string_view typed) : m_typed(typed) {
    long long megahertz = 0;
    long long fraction = 0;
    int fractionDigits = 0;
    bool separator = false;
    bool digits = false;
    for (const char ch : typed) {
        if (ch == '.' || ch == ',') {
            if (separator) {
                return;
            }
            separator = true;
        } else if (ch >= '0' && ch <= '9') {
            digits = true;
            const int digit = ch - '0';
            if (!separator) {
                // The ceiling keeps megahertz * 10, and the later hertz product, inside long long
                // for any number of typed digits.
                megahertz = std::min(megahertz * 10 + digit, kMegahertzCeiling);
            } else if (fractionDigits < kHertzDigits) {
                fraction = fraction * 10 + digit;
                ++fractionDigits;
            } else {
                // Digits past the sixth fraction place are below 1 Hz, so a nonzero one only marks
                // the text as altered for Warning.
                m_belowHertz = m_belowHertz || digit != 0;
            }
        } else {
            return;
        }
    }
    // Scales the fraction to millionths: "156.8" leaves fraction 8 with one digit, which becomes
    // 800 000 here, so m_exactHz is 156 800 000.
    for (int k = fractionDigits; k < kHertzDigits; ++k) {
        fraction *= 10;
    }
    // A text that is only a separator, such as ".", gets here without digits and stays no number.
    m_number = digits;
    m_exactHz = megahertz * kHertzPerMegahertz + fraction;
}

bool HFrequencyEntry::InBand() const {
    const EditFormat band = HEditFormats::Frequency();
    const long long hertz = Stepped(m_exactHz);
    return hertz >= static_cast<long long>(band.minimum) &&
           hertz <= static_cast<long long>(band.maximum);
}

std::string HFrequencyEntry::Error() const {
    if (m_typed.empty()) {
        return "The frequency box is empty. Type a frequency of " + Band() + ".";
    }
    if (!m_number) {
        return "The frequency \"" + m_typed +
               "\" is not a number of MHz. Type digits with one \".\" or \",\" as the decimal "
               "point, e.g. 156.800.";
    }
    if (!InBand()) {
        return "The frequency \"" + m_typed + "\" is refused: it must be " + Band() +
               ", with \".\" or \",\" as the decimal point, e.g. 156.800.";
    }
    return {};
}

std::string HFrequencyEntry::Warning() const {
    if (!Error().empty() || (Stepped(m_exactHz) == m_exactHz && !m_belowHertz)) {
        return {};
    }
    return "The frequency " + m_typed + " MHz is not on the " +
           FormatText("%lld", HEditFormatter::kChannelStepHz / 1000) +
           " kHz channel step; it was taken as " + Megahertz(Hertz()) + " MHz.";
}

long long HFrequencyEntry::Hertz() const {
    return Error().empty() ? Stepped(m_exactHz) : 0;
}

std::string HFrequencyEntry::ErrorOf(const std::string& typed) {
    return HFrequencyEntry(typed).Error();
}

std::string HFrequencyEntry::WarningOf(const std::string& typed) {
    return HFrequencyEntry(typed).Warning();
}
