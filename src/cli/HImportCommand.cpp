#include "HImportCommand.h"

#include "HCliDataFile.h"
#include "HCliText.h"
#include "exchange/HChannelCsv.h"

#include <CLI/CLI.hpp>

void HImportCommand::Declare(CLI::App& app) {
    m_file.clear();
    m_csv.clear();
    app.add_option("FILE", m_file, "the data file whose channels are changed")
        ->required()
        ->type_name("");
    app.add_option("IN.csv", m_csv, "the CSV file, as 'pl46 export' writes it")
        ->required()
        ->type_name("");
    DeclareOutput(app, m_output, m_force);
    app.footer("Applies the rows of IN.csv to the channels of FILE that they name by Group\n"
               "and Index, with the rules of the channel page, and writes the result to the\n"
               "data file OUT. An empty cell, or a column the header does not name, keeps the\n"
               "channel's value. Every row is checked first: on any error nothing is\n"
               "written (exit 1).");
}

int HImportCommand::Execute(std::ostream&, std::ostream& err) {
    // OUT may be FILE (replaced with --force, as set does), never the CSV.
    if (HCliDataFile::RefuseOutput(Name(), m_output, m_force, {m_csv}, err)) {
        return kFailure;
    }
    HImageBytes image{};
    std::string csv;
    if (!HCliDataFile::Read(m_file, image, err) ||
        !HCliDataFile::ReadText(Name(), m_csv, HChannelCsv::kMaxSize, csv, err)) {
        return kFailure;
    }
    std::vector<std::string> problems;
    if (!HChannelCsv::Import(csv, image, problems)) {
        for (const std::string& line : problems) {
            // The lines quote the CSV's cells, which may hold anything.
            err << HCliText::Name(m_csv) << ": " << HCliText::ForTerminal(line) << "\n";
        }
        err << "Nothing was written.\n";
        return kFailure;
    }
    return HCliDataFile::Write(m_output, image, err) ? kSuccess : kFailure;
}
