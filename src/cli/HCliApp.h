#pragma once

#include "HCliCommand.h"
#include "HReportCommand.h"

#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// `pl46 COMMAND ARGS...`: every command declared as a subcommand, the one
// named run.
class HCliApp {
  public:
    // pdfWriter lets `report --pdf` draw PDF files; without one it is refused.
    explicit HCliApp(HReportCommand::PdfWriter pdfWriter = {});

    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    // With `in` as the standard input that "-" names.
    int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
            std::ostream& err);

    // The program: Run, with every exception caught as the last guard, so
    // that none ends the program unexplained; such a failure exits with 1.
    static int Main(const std::vector<std::string>& args, HReportCommand::PdfWriter pdfWriter,
                    std::ostream& out, std::ostream& err) noexcept;

  private:
    std::vector<std::unique_ptr<HCliCommand>> m_commands;
};
