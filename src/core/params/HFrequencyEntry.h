#pragma once

#include <string>
#include <string_view>

// A channel frequency as the user types it into a box, in MHz, with "." or
// "," as the decimal point. Only a frequency of the band is taken; one off
// the 25 kHz channel step is taken cut down to it, with a note saying so.
// Values read from files and radios keep the box's own clamping instead.
class HFrequencyEntry {
  public:
    explicit HFrequencyEntry(std::string_view typed);

    // Why the text is not taken, naming it and the rule; empty when it is.
    std::string Error() const;
    // What became of a frequency that was taken altered; empty when it was
    // taken as typed, and for a refused text.
    std::string Warning() const;
    // The frequency taken, in hertz on the channel step; 0 for a refused text.
    long long Hertz() const;

    // The same, as the rules of an edit box.
    static std::string ErrorOf(const std::string& typed);
    static std::string WarningOf(const std::string& typed);

  private:
    bool InBand() const;

    std::string m_typed;
    bool m_number = false;
    // What was typed, in hertz; digits below 1 Hz only mark it as altered.
    long long m_exactHz = 0;
    bool m_belowHertz = false;
};
