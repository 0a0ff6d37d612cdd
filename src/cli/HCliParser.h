#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace CLI {
class App;
class Validator;
} // namespace CLI

// Reads a command line declared with CLI11 and answers what the user asked
// for besides running a command: help, the version, or a usage error, which
// names the argument at fault and shows the usage line.
class HCliParser {
  public:
    // The help layout every pl46 command shares.
    static void Style(CLI::App& app);

    // Refuses an empty value, where a name is wanted.
    static CLI::Validator NotEmpty();

    // Parses args (without the program name) into what `app` declares. The exit
    // code when the tool is done already (help or version shown, usage error
    // reported); nothing when the command is to run.
    static std::optional<int> Parse(CLI::App& app, const std::vector<std::string>& args,
                                    std::ostream& out, std::ostream& err);
};
