#include "SimOptions.h"

#include <cstdlib>
#include <functional>
#include <map>

namespace {

bool ToInt(const std::string& text, int base, int low, int high, int& out) {
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, base);
    if (*end != '\0' || value < low || value > high) {
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

} // namespace

const char* SimOptions::Usage() {
    return "usage: radiosim [options]\n"
           "A KH250S/KH350S radio on a pseudo-terminal, for trying upload and download\n"
           "without a radio. Prints the device to open, then plays the radio's side of\n"
           "the clone protocol.\n"
           "\n"
           "  -i, --image FILE          image to start from (13312 bytes); default: a\n"
           "                            built-in pattern with product number 0003\n"
           "  -o, --output FILE         save the radio's image here after every session\n"
           "  -l, --link PATH           also make PATH a symlink to the device\n"
           "      --rx-log FILE         append every byte received from the computer\n"
           "      --clone-mode          the radio is already in clone mode\n"
           "      --never-on            nobody switches the radio on\n"
           "      --switch-on-after MS  switch the radio on when the line has been quiet\n"
           "                            for MS ms (default 1500)\n"
           "      --check-repeat MS     repeat Check every MS ms until answered (2000)\n"
           "      --no-echo             the cable does not echo the computer's bytes\n"
           "      --kli30               USB programming interface: check and strip the\n"
           "                            setup packet and the write headers\n"
           "      --bad-checksum N      send block N with a wrong checksum\n"
           "      --wrong-block N       send block N with the next block's number\n"
           "      --nak-write N         refuse written block N\n"
           "      --corrupt-write N     acknowledge written block N but keep it with\n"
           "                            every bit inverted\n"
           "      --pull-cable N        pull the cable instead of sending block N\n"
           "      --pull-cable-write N  pull the cable when written block N begins\n"
           "      --product-number HEX  product number in bytes 0004-0005\n"
           "      --product-type T      0 KH250S, 1 KH350S (bit 7 of byte 0007)\n"
           "      --baud N              take as long as a line at N baud would\n"
           "      --chunk N             hand over received bytes N at a time, as a\n"
           "                            UART FIFO or USB adapter does (default 1)\n"
           "      --realtime            run at real-time priority where allowed, so a\n"
           "                            busy machine does not stretch the wire's timing\n"
           "      --once                serve one session, then exit\n"
           "  -v, --verbose             tell what happens on stderr\n"
           "  -h, --help                this text\n";
}

bool SimOptions::Parse(int argc, char** argv, std::string& error) {
    using Setter = std::function<bool(const std::string&)>;
    const auto text = [](std::string& field) {
        return Setter([&field](const std::string& v) {
            field = v;
            return !v.empty();
        });
    };
    const auto number = [](int& field, int low, int high) {
        return Setter(
            [&field, low, high](const std::string& v) { return ToInt(v, 10, low, high, field); });
    };
    const auto block = [&number](int& field) { return number(field, 0, 103); };
    const std::map<std::string, Setter> withValue = {
        {"-i", text(imageFile)},
        {"--image", text(imageFile)},
        {"-o", text(outputFile)},
        {"--output", text(outputFile)},
        {"-l", text(linkPath)},
        {"--link", text(linkPath)},
        {"--rx-log", text(rxLogFile)},
        {"--switch-on-after", number(switchOnAfterMs, 0, 3600000)},
        {"--check-repeat", number(checkRepeatMs, 1, 3600000)},
        {"--bad-checksum", block(badChecksumBlock)},
        {"--wrong-block", block(wrongBlockBlock)},
        {"--nak-write", block(nakWriteBlock)},
        {"--corrupt-write", block(corruptWriteBlock)},
        {"--pull-cable", block(pullReadBlock)},
        {"--pull-cable-write", block(pullWriteBlock)},
        {"--product-number",
         [this](const std::string& v) {
             int n = 0;
             const bool ok = ToInt(v, 16, 0, 0xFFFF, n);
             productNumber = n;
             return ok;
         }},
        {"--product-type",
         [this](const std::string& v) {
             int n = 0;
             const bool ok = ToInt(v, 10, 0, 1, n);
             productType = n;
             return ok;
         }},
        {"--baud", number(baud, 1, 4000000)},
        {"--chunk", number(chunk, 1, 4096)},
    };
    const std::map<std::string, bool*> flags = {
        {"--clone-mode", &cloneMode},
        {"--never-on", &neverOn},
        {"--kli30", &kli30},
        {"--once", &once},
        {"--realtime", &realtime},
        {"-v", &verbose},
        {"--verbose", &verbose},
        {"-h", &help},
        {"--help", &help},
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--no-echo") {
            echo = false;
        } else if (const auto flag = flags.find(arg); flag != flags.end()) {
            *flag->second = true;
        } else if (const auto option = withValue.find(arg); option != withValue.end()) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            if (!option->second(argv[++i])) {
                error = "bad value for " + arg + ": " + argv[i];
                return false;
            }
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
    return true;
}
