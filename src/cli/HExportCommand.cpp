#include "HExportCommand.h"

#include "HCliDataFile.h"
#include "HCliParser.h"
#include "exchange/HChannelCsv.h"
#include "params/HImageModel.h"

#include <CLI/CLI.hpp>
#include <memory>

void HExportCommand::Declare(CLI::App& app) {
    m_file.clear();
    m_output.clear();
    m_force = false;
    app.add_option("FILE", m_file, "the data file")->required()->type_name("");
    app.add_option("-o,--output", m_output, "the CSV file to write (standard output without -o)")
        ->type_name("FILE")
        ->check(HCliParser::NotEmpty());
    app.add_flag("-f,--force", m_force, "replace FILE when it exists");
    app.footer("Writes every channel of the five groups of the data file FILE as CSV (UTF-8,\n"
               "a header line, then one line per channel). Columns:\n"
               "Group,Index,Number,Name,Used,TxMHz,RxMHz,Power,Duplex,Scan,Scramble.");
}

int HExportCommand::Execute(std::ostream& out, std::ostream& err) {
    if (!m_output.empty() && HCliDataFile::RefuseOutput(Name(), m_output, m_force, {m_file}, err)) {
        return kFailure;
    }
    HImageBytes image{};
    if (!HCliDataFile::Read(m_file, image, err)) {
        return kFailure;
    }
    const std::string csv = HChannelCsv::Export(*std::make_unique<HImageModel>(image));
    if (m_output.empty()) {
        out << csv;
        return FinishOutput(out, err);
    }
    return HCliDataFile::Write(m_output, csv, err) ? kSuccess : kFailure;
}
