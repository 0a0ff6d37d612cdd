#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// One subcommand of the pl46 tool. Exit codes: 0 success, 1 failure (the
// program's message on the error stream), 2 usage error.
class HCliCommand {
  public:
    enum ExitCode : int { kSuccess = 0, kFailure = 1, kUsage = 2 };

    virtual ~HCliCommand() = default;

    virtual std::string_view Name() const = 0;
    virtual std::string_view Summary() const = 0;
    virtual std::string Usage() const = 0;
    virtual int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) = 0;

  protected:
    // Reports a usage error the same way for every command.
    int UsageError(std::ostream& err, std::string_view problem) const;
    static bool IsHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }
    // Flushes what the command printed; a full disk or a closed pipe there is
    // a failure, never reported as success.
    int FinishOutput(std::ostream& out, std::ostream& err) const;
};
