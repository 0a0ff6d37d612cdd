#pragma once

#include <istream>
#include <ostream>
#include <string_view>

// The standard input and output that "-" names wherever a command reads or
// writes a file. One run installs them for its duration (tests install
// string streams); standard input can be read for one argument only.
class HCliStandardStreams {
  public:
    HCliStandardStreams(std::istream& in, std::ostream& out);
    ~HCliStandardStreams();

    HCliStandardStreams(const HCliStandardStreams&) = delete;
    HCliStandardStreams& operator=(const HCliStandardStreams&) = delete;

    static constexpr std::string_view kName = "-";
    static bool Names(std::string_view path) { return path == kName; }
    // How messages name "-".
    static constexpr const char* kInputName = "standard input";
    static constexpr const char* kOutputName = "standard output";

    // The input, or nullptr when an earlier argument has read it already.
    static std::istream* TakeInput();
    static std::ostream& Output();
    // Whether the output is the program's own terminal, where bytes of a
    // data file have no place.
    static bool OutputIsTerminal();

  private:
    std::istream* m_previousIn;
    std::ostream* m_previousOut;
    bool m_previousTaken;
};
