#pragma once

#include "HCliCommand.h"

#include <cstdint>
#include <functional>
#include <string>

class HReportLayout;

// `pl46 report FILE`: the printed report of a data file as plain text, or with
// --pdf as the printed pages in a PDF file.
class HReportCommand final : public HCliCommand {
  public:
    enum class Paper { A4, Letter };
    // Draws the report into a PDF file; returns what went wrong, empty on success.
    using PdfWriter =
        std::function<std::string(const HReportLayout& layout, const std::string& path, Paper)>;

    // Without a writer, --pdf is refused: the tool was built without one.
    explicit HReportCommand(PdfWriter pdfWriter = {}) : m_pdfWriter(std::move(pdfWriter)) {}

    std::string_view Name() const override { return "report"; }
    std::string_view Summary() const override {
        return "print the report of a data file as text or PDF";
    }
    void Declare(CLI::App& app) override;
    int Execute(std::ostream& out, std::ostream& err) override;

  private:
    // A report's PDF is far smaller; the limit only guards the read-back.
    static constexpr std::uintmax_t kMaxPdfSize = 64u * 1024u * 1024u;

    int PdfToOutput(const HReportLayout& layout, std::ostream& err) const;

    PdfWriter m_pdfWriter;
    std::string m_file;
    std::string m_pdf;   // empty: the report goes to standard output as text
    std::string m_paper; // a name of the paper sizes
    bool m_force = false;
};
