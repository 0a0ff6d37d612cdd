#pragma once

#include "HCliCommand.h"

// `pl46 show FILE`: every decoded setting of a data file, one per line.
class HShowCommand final : public HCliCommand {
  public:
    std::string_view Name() const override { return "show"; }
    std::string_view Summary() const override { return "list every setting of a data file"; }
    std::string Usage() const override;
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) override;
};
