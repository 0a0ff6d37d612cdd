#pragma once

#include <string>
#include <vector>

// The arguments of the commands that take files: positional arguments in
// order, -o/--output FILE, -f/--force and -h/--help.
struct HCliArguments {
    std::vector<std::string> positionals;
    std::string output;
    bool force = false;
    bool help = false;

    // False, with the problem for the usage message, on an unknown option or
    // an --output without a FILE.
    bool Parse(const std::vector<std::string>& args, std::string& problem);
};
