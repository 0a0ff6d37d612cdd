#include "HImportCommand.h"

#include "HCliDataFile.h"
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
    if (HCliDataFile::RefuseExisting(Name(), m_output, m_force, err)) {
        return kFailure;
    }
    HImageBytes image{};
    std::string csv;
    if (!HCliDataFile::Read(m_file, image, err) || !HCliDataFile::ReadText(m_csv, csv, err)) {
        return kFailure;
    }
    std::vector<std::string> problems;
    if (!HChannelCsv::Import(csv, image, problems)) {
        for (const std::string& line : problems) {
            err << m_csv << ": " << line << "\n";
        }
        err << "Nothing was written.\n";
        return kFailure;
    }
    return HCliDataFile::Write(m_output, image, err) ? kSuccess : kFailure;
}
