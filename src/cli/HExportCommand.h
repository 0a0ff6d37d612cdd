#pragma once

#include "HCliCommand.h"

// `pl46 export FILE [--format F] [-o OUT.csv]`: the channels of a data file as CSV.
class HExportCommand final : public HCliCommand {
  public:
    std::string_view Name() const override { return "export"; }
    std::string_view Summary() const override { return "write the channels of a data file as CSV"; }
    void Declare(CLI::App& app) override;
    int Execute(std::ostream& out, std::ostream& err) override;

  private:
    std::string m_file;
    std::string m_output;
    std::string m_format;
    bool m_force = false;
};
