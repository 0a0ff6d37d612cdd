/*
 * Shared machinery of every pl46 subcommand. Run parses and executes a command standing alone.
 * DeclareWithOutputMode adds the common --quiet and --verbose flags after the command's own
 * declarations. ExecuteParsed calls Execute, sending the diagnostic log to err for that call alone
 * when --verbose is given. The output helpers add the -o/--force pair and turn a failed final
 * flush into exit code 1.
 */
#include "HCliCommand.h"

#include "HCliParser.h"
#include "HCliStandardStreams.h"
#include "log/HLogPrint.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace {

// Hands the diagnostic log's records to a stream for its lifetime.
class LogToStream {
  public:
    // The stream is captured by reference. The destructor clears the observer, so nothing writes
    // to it after this object is gone.
    explicit LogToStream(std::ostream& stream) {
        LogSetObserver([&stream](int level, int channel, const char* sourceFile, int line,
                                 const std::string& text) {
            stream << HLogSink::FormatLine(level, channel, sourceFile, line, text) << std::endl;
        });
    }
    ~LogToStream() { LogSetObserver({}); }
    LogToStream(const LogToStream&) = delete;
    LogToStream& operator=(const LogToStream&) = delete;
};

} // namespace

int HCliCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const HCliStandardStreams streams(std::cin, out);
    CLI::App app(std::string(Summary()), "pl46 " + std::string(Name()));
    HCliParser::Style(app);
    DeclareWithOutputMode(app);
    if (const auto done = HCliParser::Parse(app, args, out, err)) {
        return *done;
    }
    return ExecuteParsed(out, err);
}

void HCliCommand::DeclareWithOutputMode(CLI::App& app) {
    Declare(app);
    // Reset before binding, so a command object parsed a second time does not keep the previous
    // parse's --quiet or --verbose.
    m_quiet = false;
    m_verbose = false;
    DeclareOutputMode(app, m_quiet, m_verbose);
}

void HCliCommand::DeclareOutputMode(CLI::App& app, bool& quiet, bool& verbose) {
    CLI::Option* quietOption = app.add_flag(
        "-q,--quiet", quiet, "print only errors and the result: no instructions,\nno progress");
    app.add_flag("-v,--verbose", verbose,
                 "also write the diagnostic log's records to standard\nerror")
        ->excludes(quietOption);
}

bool HCliCommand::TakeOutputMode(bool quiet, bool verbose) {
    // Either place can set a mode. For example, quiet=true from before the name plus
    // m_verbose=true from after it gives false.
    m_quiet = m_quiet || quiet;
    m_verbose = m_verbose || verbose;
    return !(m_quiet && m_verbose);
}

int HCliCommand::ExecuteParsed(std::ostream& out, std::ostream& err) {
    if (!m_verbose) {
        return Execute(out, err);
    }
    // The log's destructor runs after Execute returns, so only the records written during Execute
    // reach err.
    const LogToStream log(err);
    return Execute(out, err);
}

void HCliCommand::DeclareOutput(CLI::App& app, std::string& output, bool& force) {
    output.clear();
    force = false;
    app.add_option("-o,--output", output, "the data file to write ('-': standard output)")
        ->required()
        ->type_name("FILE")
        ->check(HCliParser::NotEmpty());
    app.add_flag("-f,--force", force, "replace FILE when it exists");
}

int HCliCommand::FinishOutput(std::ostream& out, std::ostream& err) const {
    // The stream's error state is sticky, so a write that failed earlier in the command also fails
    // this test, not only the flush.
    if (out.flush().good()) {
        return kSuccess;
    }
    err << "pl46 " << Name()
        << ": the output could not be written; check the disk or the program it goes to\n";
    return kFailure;
}
