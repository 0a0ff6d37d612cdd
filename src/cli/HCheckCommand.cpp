/*
 * Implements `pl46 check`: Declare binds one required FILE to m_file, and Execute turns the file
 * check's result into either a refusal on the error stream or an "ok" line.
 */
#include "HCheckCommand.h"

#include "HCliDataFile.h"
#include "HCliText.h"
#include "document/HDataFile.h"

#include <CLI/CLI.hpp>

void HCheckCommand::Declare(CLI::App& app) {
    m_file.clear();
    app.add_option("FILE", m_file, "the data file")->required()->type_name("");
    app.footer("Runs the checks that opening FILE in the program runs. Prints 'ok' and exits 0\n"
               "when the file can be opened; prints why it is refused and exits 1 otherwise.");
}

int HCheckCommand::Execute(std::ostream& out, std::ostream& err) {
    const std::string refused =
        HCliDataFile::CheckMessage(HDataFile::CheckDataFile(m_file), m_file);
    // An empty message is the only sign that the file passed. After that, the flush of `out`
    // decides between success and failure.
    if (!refused.empty()) {
        err << refused << "\n";
        return kFailure;
    }
    out << "ok: " << HCliText::Name(m_file) << "\n";
    return FinishOutput(out, err);
}
