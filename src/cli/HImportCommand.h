#pragma once

#include "HCliCommand.h"

// `pl46 import FILE IN.csv -o OUT`: channels of a CSV applied to a data file.
class HImportCommand final : public HCliCommand {
  public:
    std::string_view Name() const override { return "import"; }
    std::string_view Summary() const override { return "apply channels from a CSV file"; }
    std::string Usage() const override;
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) override;
};
