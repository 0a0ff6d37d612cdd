/*
 * Runs the import command. FILE and IN.csv are each read in full. HCsvImport::Import then applies
 * the CSV's rows to the image in memory. The changed image is written to OUT only when the import
 * succeeds. Notices are always printed. Problems are printed only on failure. Every message starts
 * with the CSV's display name.
 */
#include "HImportCommand.h"

#include "HCliDataFile.h"
#include "HCliStandardStreams.h"
#include "HCliText.h"
#include "exchange/HChannelCsv.h"
#include "exchange/HCsvImport.h"

#include <CLI/CLI.hpp>

// Clearing these before the options are added means a second Declare on the same object starts
// from empty values, not from the last run's.
void HImportCommand::Declare(CLI::App& app) {
    m_file.clear();
    m_csv.clear();
    m_skipInvalid = false;
    app.add_option("FILE", m_file, "the data file whose channels are changed ('-': standard input)")
        ->required()
        ->type_name("");
    app.add_option("IN.csv", m_csv,
                   "the CSV file, as 'pl46 export' writes it or in CHIRP's columns ('-': "
                   "standard input)")
        ->required()
        ->type_name("");
    // OUT and --force come from the shared helper and feed RefuseOutput and Write in Execute.
    DeclareOutput(app, m_output, m_force);
    app.add_flag("--skip-invalid", m_skipInvalid,
                 "import a CHIRP CSV without the rows the radio cannot take, which are listed");
    app.footer("Applies the rows of IN.csv to the channels of FILE and writes the result to the\n"
               "data file OUT ('-': standard output, never a terminal). Every row is checked\n"
               "first: on any error nothing is written (exit 1), and each error names its line\n"
               "and column.\n"
               "\n"
               "The program's own CSV names channels by Group and Index and follows the rules of\n"
               "the channel page. An empty cell, or a column the header does not name, keeps the\n"
               "channel's value. What spreadsheets write is taken: ';' as the separator, ',' as\n"
               "the decimal point, fixed channel numbers without their leading zeros (6 for\n"
               "06), blanks around cells, words in any case, empty columns and rows, UTF-8\n"
               "with or without a byte-order mark, CR LF, LF or CR line ends.\n"
               "\n"
               "A CHIRP CSV (its header names Location and Frequency) replaces the EXP channels:\n"
               "its rows become EXP channels 0, 1, ... in order, the others unused. Location\n"
               "gives the channel number (5 is 005), Frequency the RX frequency, Duplex '+' or\n"
               "'-' with Offset, or 'split' with Offset as TX, the TX frequency; Duplex 'off'\n"
               "is TX INH. Skip 'S' is a channel not scanned. Power is Low when it names a low\n"
               "level (Low, L1) or at most 1 W, else Normal. Names are taken in upper case and\n"
               "cut to 12 characters, with a notice. Rows outside 155.000-163.575 MHz, with a\n"
               "tone, or in a mode other than FM are listed; with --skip-invalid they are\n"
               "skipped, otherwise nothing is written.");
}

int HImportCommand::Execute(std::ostream&, std::ostream& err) {
    // OUT may be FILE (replaced with --force, as set does), never the CSV.
    if (HCliDataFile::RefuseOutput(Name(), m_output, m_force, {m_csv}, err)) {
        return kFailure;
    }
    // Both inputs are read before any row is parsed, and the CSV read is capped at
    // HChannelCsv::kMaxSize. Either failure ends the command with nothing written.
    HImageBytes image{};
    std::string csv;
    if (!HCliDataFile::Read(m_file, image, err) ||
        !HCliDataFile::ReadText(Name(), m_csv, HChannelCsv::kMaxSize, csv, err)) {
        return kFailure;
    }
    // When IN.csv is '-', messages name the CSV by the standard-input name; otherwise they use its
    // path as HCliText::Name renders it.
    const std::string source =
        HCliStandardStreams::Names(m_csv) ? HCliStandardStreams::kInputName : HCliText::Name(m_csv);
    HImportOutcome outcome;
    // Import changes image in place and fills outcome. When it returns false the image is never
    // written, so changes from accepted rows never reach OUT.
    const bool imported = HCsvImport::Import(csv, image, m_skipInvalid, outcome);
    // The lines quote the CSV's cells, which may hold anything.
    for (const std::string& line : outcome.notices) {
        err << source << ": " << HCliText::ForTerminal(line) << "\n";
    }
    // Problems are listed only on failure; notices were printed above in both cases.
    if (!imported) {
        for (const std::string& line : outcome.problems) {
            err << source << ": " << HCliText::ForTerminal(line) << "\n";
        }
        err << "Nothing was written.";
        // The --skip-invalid hint appears only when every problem is an invalid row. With 3
        // invalid rows and 3 problems it is shown. With 3 invalid rows and 4 problems it is not,
        // because one problem would remain after skipping.
        if (outcome.invalidRows > 0 &&
            outcome.invalidRows == static_cast<int>(outcome.problems.size())) {
            err << " Add --skip-invalid to import the other rows.";
        }
        err << "\n";
        return kFailure;
    }
    // This point is reached only after every row was accepted, and the result of the write decides
    // the exit code.
    return HCliDataFile::Write(m_output, image, err) ? kSuccess : kFailure;
}
