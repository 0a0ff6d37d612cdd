/*
 * Runs pl46 export, which writes a data file's channels as CSV in either the channels or the chirp
 * format. Execute checks the output before reading anything, so a refused output costs no read. It
 * then reads the image, wraps it in HImageModel and picks the line end by destination. Standard
 * output gets LF, finished through FinishOutput. A file gets CR LF and is replaced whole by
 * HCliDataFile::Write.
 */
#include "HExportCommand.h"

#include "HCliDataFile.h"
#include "HCliParser.h"
#include "HCliStandardStreams.h"
#include "exchange/HChannelCsv.h"
#include "exchange/HChirpCsv.h"
#include "exchange/HCsvWriter.h"
#include "params/HImageModel.h"

#include <CLI/CLI.hpp>
#include <memory>

namespace {

const std::string kChannels = "channels";
const std::string kChirp = "chirp";

} // namespace

void HExportCommand::Declare(CLI::App& app) {
    m_file.clear();
    m_output.clear();
    m_format = kChannels;
    m_force = false;
    app.add_option("FILE", m_file, "the data file ('-': standard input)")
        ->required()
        ->type_name("");
    app.add_option("-o,--output", m_output, "the CSV file to write ('-' or no -o: standard output)")
        ->type_name("FILE")
        ->check(HCliParser::NotEmpty());
    app.add_option("--format", m_format,
                   "channels: every channel, for 'pl46 import'; chirp: the used EXP channels in "
                   "CHIRP's CSV")
        ->type_name("F")
        ->transform(CLI::IsMember({kChannels, kChirp}, CLI::ignore_case))
        ->capture_default_str();
    app.add_flag("-f,--force", m_force, "replace FILE when it exists");
    app.footer("Writes the channels of the data file FILE as CSV (UTF-8, a header line, then one\n"
               "line per channel). A file gets CR LF line ends, standard output LF.\n"
               "\n"
               "The channels format (the default) holds every channel of the five groups, in\n"
               "the columns Group,Index,Number,Name,Used,TxMHz,RxMHz,Power,Duplex,Scan,Scramble.\n"
               "A name or number that a spreadsheet would read as a formula or a number (+A1,\n"
               "007) is written after an apostrophe, which spreadsheets read as 'text'; import\n"
               "takes it off again.\n"
               "\n"
               "The chirp format holds the used EXP channels in CHIRP's columns: Location is the\n"
               "channel number, Frequency the RX frequency, Duplex and Offset give TX (Duplex\n"
               "'off' for TX INH), Skip 'S' a channel not scanned, Power Low or High. Scramble\n"
               "codes and Power Up have no CHIRP column (Power Up is written as High).");
}

int HExportCommand::Execute(std::ostream& out, std::ostream& err) {
    // No -o and "-o -" both mean standard output, which needs no overwrite checks.
    const bool toOutput = m_output.empty() || HCliStandardStreams::Names(m_output);
    // The input path is passed, so a file cannot be exported over the data file it comes from,
    // under any path or link.
    if (!toOutput && HCliDataFile::RefuseOutput(Name(), m_output, m_force, {m_file}, err)) {
        return kFailure;
    }
    HImageBytes image{};
    if (!HCliDataFile::Read(m_file, image, err)) {
        return kFailure;
    }
    const auto model = std::make_unique<HImageModel>(image);
    // Pipes and consoles get LF, which Windows no longer turns into CR CR LF.
    const std::string_view lineEnd = toOutput ? HCsvWriter::kLf : HCsvWriter::kCrLf;
    // Any format other than chirp gets the channels layout, which is the default.
    const std::string csv = m_format == kChirp ? HChirpCsv::Export(*model, lineEnd)
                                               : HChannelCsv::Export(*model, lineEnd);
    if (toOutput) {
        out << csv;
        return FinishOutput(out, err);
    }
    // A failed write leaves any earlier file in place and puts the reason on err.
    return HCliDataFile::Write(m_output, csv, err) ? kSuccess : kFailure;
}
