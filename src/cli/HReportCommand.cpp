#include "HReportCommand.h"

#include "HCliDataFile.h"
#include "HCliText.h"
#include "params/HImageModel.h"
#include "report/HReportLayout.h"

#include <memory>
#include <optional>
#include <variant>

namespace {

struct ReportOptions {
    std::string file;
    std::optional<std::string> pdf;
    std::optional<HReportCommand::Paper> paper;
};

std::optional<HReportCommand::Paper> PaperNamed(const std::string& name) {
    if (name == "a4" || name == "A4") {
        return HReportCommand::Paper::A4;
    }
    if (name == "letter" || name == "Letter") {
        return HReportCommand::Paper::Letter;
    }
    return std::nullopt;
}

// The options, or the problem to report as a usage error.
std::variant<ReportOptions, std::string> ParseOptions(const std::vector<std::string>& args) {
    ReportOptions options;
    bool haveFile = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--pdf" || arg == "--paper") {
            if (i + 1 >= args.size()) {
                return arg + " needs a value";
            }
            const std::string& value = args[++i];
            if (arg == "--pdf") {
                options.pdf = value;
            } else if (!(options.paper = PaperNamed(value))) {
                return "unknown paper '" + value + "' (a4 or letter)";
            }
        } else if (arg.starts_with("-")) {
            return "unknown option '" + arg + "'";
        } else if (haveFile) {
            return std::string("expected exactly one FILE");
        } else {
            options.file = arg;
            haveFile = true;
        }
    }
    if (!haveFile) {
        return std::string("missing FILE");
    }
    if (options.paper && !options.pdf) {
        return std::string("--paper applies to --pdf only");
    }
    return options;
}

void WriteText(const HReportLayout& layout, std::ostream& out) {
    for (int page = 1; page <= layout.TotalPages(); ++page) {
        if (page > 1) {
            out << '\f';
        }
        for (const std::string& line : layout.PageLines(page)) {
            out << line << '\n';
        }
    }
}

} // namespace

std::string HReportCommand::Usage() const {
    return "Usage: pl46 report FILE [--pdf OUT.pdf [--paper a4|letter]]\n"
           "Writes the report that the program prints for the data file FILE to standard\n"
           "output: the summary page, then the channel pages of every group in use. Each\n"
           "page after the first starts with a form feed.\n"
           "  --pdf OUT.pdf    write the printed pages into the PDF file OUT.pdf instead\n"
           "  --paper SIZE     paper of the PDF file: a4 (the default) or letter\n";
}

int HReportCommand::Run(const std::vector<std::string>& args, std::ostream& out,
                        std::ostream& err) {
    if (!args.empty() && IsHelp(args[0])) {
        out << Usage();
        return kSuccess;
    }
    const auto parsed = ParseOptions(args);
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
        return UsageError(err, *problem);
    }
    const auto& options = std::get<ReportOptions>(parsed);
    if (options.pdf && !m_pdfWriter) {
        err << "pl46 report: this build of pl46 cannot write PDF files\n";
        return kFailure;
    }
    HImageBytes image{};
    if (!HCliDataFile::Read(options.file, image, err)) {
        return kFailure;
    }
    const auto decoded = std::make_unique<HImageModel>(image);
    const HReportLayout layout(*decoded, image, options.file);
    if (options.pdf) {
        const std::string problem =
            m_pdfWriter(layout, *options.pdf, options.paper.value_or(Paper::A4));
        if (!problem.empty()) {
            err << "pl46 report: " << HCliText::ForTerminal(problem) << "\n";
            return kFailure;
        }
        return kSuccess;
    }
    WriteText(layout, out);
    return FinishOutput(out, err);
}
