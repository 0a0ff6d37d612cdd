#pragma once

#include "HCliCommand.h"

// `pl46 report FILE`: the printed report of a data file as plain text.
class HReportCommand final : public HCliCommand {
  public:
    std::string_view Name() const override { return "report"; }
    std::string_view Summary() const override { return "print the report of a data file as text"; }
    std::string Usage() const override;
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) override;
};
