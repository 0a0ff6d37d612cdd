#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
}

// One subcommand of the pl46 tool. Exit codes: 0 success, 1 failure (the
// program's message on the error stream), 2 usage error.
class HCliCommand {
  public:
    enum ExitCode : int { kSuccess = 0, kFailure = 1, kUsage = 2 };

    virtual ~HCliCommand() = default;

    virtual std::string_view Name() const = 0;
    virtual std::string_view Summary() const = 0;

    // Declares the command's arguments, options and help on `app`, bound to
    // the command's own fields, which it first sets back to their defaults.
    virtual void Declare(CLI::App& app) = 0;
    // Runs the command on the arguments parsed into its fields.
    virtual int Execute(std::ostream& out, std::ostream& err) = 0;

    // `pl46 NAME ARGS...`: reads the arguments, then runs the command.
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

    // Declare, and the options every command takes: --quiet and --verbose.
    void DeclareWithOutputMode(CLI::App& app);
    // --quiet and --verbose, which exclude each other, bound to the flags.
    static void DeclareOutputMode(CLI::App& app, bool& quiet, bool& verbose);
    // Takes --quiet and --verbose given before the command's name; false
    // when they and the command's own exclude each other.
    bool TakeOutputMode(bool quiet, bool verbose);
    // Execute, with the diagnostic log's records on `err` under --verbose.
    int ExecuteParsed(std::ostream& out, std::ostream& err);

  protected:
    // --quiet: only errors and the final result.
    bool Quiet() const { return m_quiet; }

    // -o FILE, which must be given, and --force to replace it: for the
    // commands that write a data file.
    static void DeclareOutput(CLI::App& app, std::string& output, bool& force);
    // Flushes what the command printed; a full disk or a closed pipe there is
    // a failure, never reported as success.
    int FinishOutput(std::ostream& out, std::ostream& err) const;

  private:
    bool m_quiet = false;
    bool m_verbose = false;
};
