#pragma once

#include "HCliCommand.h"
#include "HReportCommand.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Dispatches `pl46 COMMAND ARGS...` to the command of that name.
class HCliApp {
  public:
    // pdfWriter lets `report --pdf` draw PDF files; without one it is refused.
    explicit HCliApp(HReportCommand::PdfWriter pdfWriter = {});

    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

  private:
    void PrintHelp(std::ostream& out) const;

    std::vector<std::unique_ptr<HCliCommand>> m_commands;
};
