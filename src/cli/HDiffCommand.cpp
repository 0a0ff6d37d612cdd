#include "HDiffCommand.h"

#include "HCliDataFile.h"
#include "exchange/HImageDiff.h"

#include <CLI/CLI.hpp>

void HDiffCommand::Declare(CLI::App& app) {
    m_a.clear();
    m_b.clear();
    app.add_option("A", m_a, "the first data file")->required()->type_name("");
    app.add_option("B", m_b, "the second data file")->required()->type_name("");
    app.footer("Prints one line per setting in which the data files A and B differ,\n"
               "'KEY: VALUE_A -> VALUE_B', with the keys of 'pl46 show'.\n"
               "Exit code 0 when they hold the same settings, 1 when they differ, 2 on trouble.");
}

int HDiffCommand::Execute(std::ostream& out, std::ostream& err) {
    HImageBytes a{};
    HImageBytes b{};
    if (!HCliDataFile::Read(m_a, a, err) || !HCliDataFile::Read(m_b, b, err)) {
        return kTrouble;
    }
    const std::vector<std::string> lines = HImageDiff::Lines(a, b);
    for (const std::string& line : lines) {
        out << line << "\n";
    }
    if (FinishOutput(out, err) != kSuccess) {
        return kTrouble;
    }
    return lines.empty() ? kSuccess : kDifferent;
}
