/*
 * Scans the command-line arguments for a help or version request and writes the answer to the
 * given stream with exit code 0. When neither is found, nothing is returned and the window starts.
 * The version text is joined at compile time from PL46_VERSION.
 */
#include "shell/HWindowUsage.h"

std::optional<int> HWindowUsage::Answer(const std::vector<std::string>& arguments,
                                        std::ostream& out) {
    // The first request found wins, so "--version --help" prints only the version. Scanning stops
    // at "--", so "-- --help" starts the window with a file of that name. Anything else, /m
    // included, is left for the window.
    for (const std::string& argument : arguments) {
        if (argument == "--") {
            break;
        }
        if (argument == "-h" || argument == "--help") {
            out << Help();
            return 0;
        }
        if (argument == "--version") {
            out << Version() << "\n";
            return 0;
        }
    }
    return std::nullopt;
}

std::string HWindowUsage::Version() {
    // Adjacent literal joining: PL46_VERSION has to expand to a string literal.
    return "PL46Win " PL46_VERSION;
}

std::string HWindowUsage::Help() {
    return "Usage: PL46Win [FILE]\n"
           "  or:  PL46Win /m\n"
           "The program window of PL46: reads the memory of a KH250S or KH350S marine VHF\n"
           "handheld radio over its programming cable (Radio > Upload), lets you edit its\n"
           "channels, channel groups, weather channels, DSC identity (MMSI), ATIS and SAME\n"
           "codes, keeps the settings in .L46 data files, prints a report, and writes the\n"
           "settings back into the radio (Radio > Download).\n"
           "\n"
           "Arguments:\n"
           "  FILE          open this data file; without it the window starts with the\n"
           "                default settings of a KH250S\n"
           "  /m            as the only argument (also -m, /M, -M): ask for the access\n"
           "                code of the M mode, which the title then shows\n"
           "  -h, --help    print this help and exit\n"
           "  --version     print the version and exit\n"
           "\n"
           "Only one window runs for a user: a second start brings the first to the front.\n"
           "Help > Help Topics (F1) describes every page; pl46(1) does the same work on\n"
           "the command line.\n";
}
