#pragma once

#include "HCliCommand.h"

// `pl46 new`: writes a built-in default image into a new data file.
class HNewCommand final : public HCliCommand {
  public:
    std::string_view Name() const override { return "new"; }
    std::string_view Summary() const override {
        return "write a new data file from a built-in image";
    }
    std::string Usage() const override;
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) override;
};
