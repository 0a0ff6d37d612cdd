#pragma once

#include "HCliCommand.h"

// `pl46 check FILE`: the checks that opening a data file runs.
class HCheckCommand final : public HCliCommand {
  public:
    std::string_view Name() const override { return "check"; }
    std::string_view Summary() const override { return "check that a file is a usable data file"; }
    void Declare(CLI::App& app) override;
    int Execute(std::ostream& out, std::ostream& err) override;

  private:
    std::string m_file;
};
