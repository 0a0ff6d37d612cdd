/*
 * Splits a command's arguments in one pass into flags, the --output value and positionals,
 * stopping at the first problem it finds.
 */
#include "HCliArguments.h"

bool HCliArguments::Parse(const std::vector<std::string>& args, std::string& problem) {
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& arg = args[k];
        if (arg == "-h" || arg == "--help") {
            help = true;
        } else if (arg == "-f" || arg == "--force") {
            force = true;
        } else if (arg == "-o" || arg == "--output") {
            // A -o given last, or followed by an empty argument, is refused. The next argument is
            // taken as is, so "-o -f" names the file "-f".
            if (k + 1 >= args.size() || args[k + 1].empty()) {
                problem = "--output needs a FILE";
                return false;
            }
            output = args[++k];
        } else if (arg.size() > 1 && arg[0] == '-') {
            problem = "unexpected argument '" + arg + "'";
            return false;
        } else {
            positionals.push_back(arg);
        }
    }
    return true;
}
