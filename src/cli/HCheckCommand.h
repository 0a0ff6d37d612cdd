#pragma once

#include "HCliCommand.h"

// `pl46 check FILE`: the checks that opening a data file runs.
class HCheckCommand final : public HCliCommand {
  public:
    std::string_view Name() const override { return "check"; }
    std::string_view Summary() const override { return "check that a file is a usable data file"; }
    std::string Usage() const override;
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) override;
};
