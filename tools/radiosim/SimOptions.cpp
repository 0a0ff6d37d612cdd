/*
 * Binds every command-line option of the simulator to a SimOptions field through CLI11, with the
 * checks that keep values in range. Most options write straight into their field. The product
 * number and type go through callbacks, so their std::optional stays empty unless given, and
 * --no-echo clears a flag that defaults to true. The fault options share one table, so each takes
 * a block from 0 to 103.
 */
#include "SimOptions.h"

#include <CLI/CLI.hpp>

namespace {

// Highest block number: blocks run from 0 to kBlockCount - 1 = 103.
constexpr int kLastBlock = 103;
// One hour in milliseconds, the upper bound for both timing options.
constexpr int kHourMs = 3600000;

// A product number: one to four hexadecimal digits.
CLI::Validator ProductNumber() {
    return CLI::Validator(
        [](const std::string& value) -> std::string {
            // Empty input is refused, and at most four digits keeps the value within 0xFFFF, the
            // two bytes SetProductNumber writes.
            const bool hex = !value.empty() && value.size() <= 4 &&
                             value.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
            // CLI11 treats an empty string as success and any other text as the error message.
            return hex ? "" : value + " is not a product number: 1 to 4 hexadecimal digits";
        },
        "");
}

} // namespace

void SimOptions::Declare(CLI::App& app) {
    app.description("A KH250S/KH350S radio on a pseudo-terminal, for trying upload and download\n"
                    "without a radio. Prints the device to open, then plays the radio's side of\n"
                    "the clone protocol.");
    app.add_option("-i,--image", imageFile,
                   "image to start from (13312 bytes); default: a built-in\n"
                   "pattern with product number 0003")
        ->type_name("FILE")
        ->check(CLI::ExistingFile.description(""));
    app.add_option("-o,--output", outputFile, "save the radio's image here after every session")
        ->type_name("FILE");
    app.add_option("-l,--link", linkPath, "also make PATH a symlink to the device")
        ->type_name("PATH");
    app.add_option("--rx-log", rxLogFile, "append every byte received from the computer")
        ->type_name("FILE");
    app.add_flag("--clone-mode", cloneMode, "the radio is already in clone mode");
    app.add_flag("--never-on", neverOn, "nobody switches the radio on");
    app.add_option("--switch-on-after", switchOnAfterMs,
                   "switch the radio on when the line has been quiet\nfor MS ms")
        ->type_name("MS")
        ->check(CLI::Range(0, kHourMs))
        ->capture_default_str();
    app.add_option("--check-repeat", checkRepeatMs, "repeat Check every MS ms until answered")
        ->type_name("MS")
        ->check(CLI::Range(1, kHourMs))
        ->capture_default_str();
    // A callback rather than a bound flag, because echo defaults to true and this flag must only
    // ever clear it.
    app.add_flag_callback(
        "--no-echo", [this] { echo = false; }, "the cable does not echo the computer's bytes");
    app.add_flag("--kli30", kli30,
                 "USB programming interface: check and strip the\n"
                 "setup packet and the write headers");

    // Each entry binds to an int whose default is -1, which no block number in the accepted range
    // can match, so an absent option never triggers its fault.
    const struct {
        const char* name;
        int* block;
        const char* help;
    } faults[] = {
        {"--bad-checksum", &badChecksumBlock, "send block N with a wrong checksum"},
        {"--wrong-block", &wrongBlockBlock, "send block N with the next block's number"},
        {"--nak-write", &nakWriteBlock, "refuse written block N"},
        {"--corrupt-write", &corruptWriteBlock,
         "acknowledge written block N but keep it with every bit inverted"},
        {"--ack-flood-write", &ackFloodWriteBlock,
         "answer every byte of written block N with ACK, so\n"
         "the echo comes back wrong; keep and acknowledge\n"
         "the block all the same"},
        {"--pull-cable", &pullReadBlock, "pull the cable instead of sending block N"},
        {"--pull-cable-write", &pullWriteBlock, "pull the cable when written block N begins"},
        {"--stall-read", &stallReadBlock,
         "hang half way through sending block N: the line\n"
         "stays open, but nothing comes back, not even the echo"},
        {"--stall-write", &stallWriteBlock,
         "hang half way through written block N: the line\n"
         "stays open, but nothing comes back, not even the echo"},
    };
    for (const auto& fault : faults) {
        app.add_option(fault.name, *fault.block, fault.help)
            ->type_name("N")
            ->check(CLI::Range(0, kLastBlock));
    }

    app.add_option_function<std::string>(
           "--product-number",
           [this](const std::string& hex) { productNumber = std::stoi(hex, nullptr, 16); },
           "product number in bytes 0004-0005")
        ->type_name("HEX")
        ->check(ProductNumber());
    app.add_option_function<int>(
           "--product-type", [this](const int& type) { productType = type; },
           "0 KH250S, 1 KH350S (bit 7 of byte 0007)")
        ->type_name("T")
        ->check(CLI::IsMember({0, 1}));
    // The range starts at 1 because the field's default, zero, means no pacing, and only an absent
    // option leaves it there.
    app.add_option("--baud", baud, "take as long as a line at N baud would")
        ->type_name("N")
        ->check(CLI::Range(1, 4000000));
    app.add_option("--chunk", chunk,
                   "hand over received bytes N at a time, as a\nUART FIFO or USB adapter does")
        ->type_name("N")
        ->check(CLI::Range(1, 4096))
        ->capture_default_str();
    app.add_flag("--realtime", realtime,
                 "run at real-time priority where allowed, so a\n"
                 "busy machine does not stretch the wire's timing");
    app.add_flag("--once", once, "serve one session, then exit");
    app.add_flag("-v,--verbose", verbose, "tell what happens on stderr");
}
