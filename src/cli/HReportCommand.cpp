/*
 * Runs the report command. The data file is read, decoded into an HImageModel and laid out as an
 * HReportLayout. The layout is then written as text page by page, or handed to the PDF writer
 * passed to the constructor. When no writer was given, --pdf is refused before any file is read.
 * PDF to standard output goes through a temporary file, because the writer only draws into a path.
 */
#include "HReportCommand.h"

#include "HCliDataFile.h"
#include "HCliParser.h"
#include "HCliStandardStreams.h"
#include "HCliText.h"
#include "params/HImageModel.h"
#include "platform/HInputFile.h"
#include "report/HReportLayout.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <map>
#include <memory>
#include <random>

namespace {

// Keys are the lower-case paper names. IsMember with ignore_case maps what the user types onto
// these keys, so kPapers.at(m_paper) finds an entry.
const std::map<std::string, HReportCommand::Paper> kPapers = {
    {"a4", HReportCommand::Paper::A4}, {"letter", HReportCommand::Paper::Letter}};

// Pages run from 1 to TotalPages, and a form feed precedes every page but the first, so a one-page
// report has none.
void WriteText(const HReportLayout& layout, std::ostream& out) {
    for (int page = 1; page <= layout.TotalPages(); ++page) {
        if (page > 1) {
            out << '\f';
        }
        // A line names the file, whose control characters stay escaped.
        for (const std::string& line : layout.PageLines(page)) {
            out << HCliText::ForTerminal(line) << '\n';
        }
    }
}

} // namespace

void HReportCommand::Declare(CLI::App& app) {
    m_file.clear();
    m_pdf.clear();
    // These values make a repeated Declare start with A4 paper and no PDF.
    m_paper = "a4";
    m_force = false;
    app.add_option("FILE", m_file, "the data file ('-': standard input)")
        ->required()
        ->type_name("");
    // Kept so that --paper and --force can need it; giving either without --pdf is a parse error.
    CLI::Option* pdf =
        app.add_option("--pdf", m_pdf,
                       "write the printed pages into the PDF file OUT ('-': standard output)")
            ->type_name("OUT")
            ->check(HCliParser::NotEmpty());
    app.add_option("--paper", m_paper, "paper of the PDF file")
        ->type_name("SIZE")
        ->transform(CLI::IsMember(kPapers, CLI::ignore_case))
        ->capture_default_str()
        ->needs(pdf);
    app.add_flag("-f,--force", m_force, "replace OUT when it exists")->needs(pdf);
    app.footer("Writes the report that the program prints for the data file FILE to standard\n"
               "output: the summary page, then the channel pages of every group in use. Each\n"
               "page after the first starts with a form feed. With --pdf the pages go into OUT\n"
               "instead; an existing OUT is replaced only with --force, and never when it is\n"
               "FILE itself.");
}

int HReportCommand::Execute(std::ostream& out, std::ostream& err) {
    const bool toPdf = !m_pdf.empty();
    // Checked first, so a build without a PDF writer fails before any file is touched.
    if (toPdf && !m_pdfWriter) {
        err << "pl46 report: this build of pl46 cannot write PDF files\n";
        return kFailure;
    }
    // Only PDF output goes to a file that may exist. Passing FILE ensures OUT is never the data
    // file itself.
    if (toPdf && HCliDataFile::RefuseOutput(Name(), m_pdf, m_force, {m_file}, err)) {
        return kFailure;
    }
    HImageBytes image{};
    if (!HCliDataFile::Read(m_file, image, err)) {
        return kFailure;
    }
    const auto decoded = std::make_unique<HImageModel>(image);
    const HReportLayout layout(*decoded, image,
                               HCliStandardStreams::Names(m_file) ? HCliStandardStreams::kInputName
                                                                  : m_file);
    // When OUT is '-', the PDF goes to standard output through PdfToOutput.
    if (toPdf && HCliStandardStreams::Names(m_pdf)) {
        return PdfToOutput(layout, err);
    }
    if (toPdf) {
        // The writer returns an empty string on success; any other text is its error message.
        const std::string problem = m_pdfWriter(layout, m_pdf, kPapers.at(m_paper));
        if (!problem.empty()) {
            err << "pl46 report: " << HCliText::ForTerminal(problem) << "\n";
            return kFailure;
        }
        return kSuccess;
    }
    WriteText(layout, out);
    return FinishOutput(out, err);
}

int HReportCommand::PdfToOutput(const HReportLayout& layout, std::ostream& err) const {
    // The PDF module draws into a file; standard output gets that file's bytes.
    std::error_code ec;
    // A random number in the name makes it unlikely that two runs pick the same temporary file.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path(ec) /
        ("pl46-report-" + std::to_string(std::random_device()()) + ".pdf");
    std::string problem = m_pdfWriter(layout, path.string(), kPapers.at(m_paper));
    std::string bytes;
    // The file is read back only after the writer succeeded, and no more than kMaxPdfSize bytes
    // are accepted.
    if (problem.empty() && HInputFile::Read(path, kMaxPdfSize, bytes) != HInputFile::kOk) {
        problem = "the PDF could not be read back from " + path.string();
    }
    // The temporary file is removed whatever happened, before any error is printed. A failed
    // removal only sets ec.
    std::filesystem::remove(path, ec);
    if (!problem.empty()) {
        err << "pl46 report: " << HCliText::ForTerminal(problem) << "\n";
        return kFailure;
    }
    // The PDF bytes go out through the same Write used for data files, with the standard-stream
    // name as target.
    return HCliDataFile::Write(std::string(HCliStandardStreams::kName), bytes, err) ? kSuccess
                                                                                    : kFailure;
}
