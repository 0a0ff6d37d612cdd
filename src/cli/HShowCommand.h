#pragma once

#include "HCliCommand.h"

// `pl46 show FILE`: every decoded setting of a data file, one per line.
class HShowCommand final : public HCliCommand {
  public:
    std::string_view Name() const override { return "show"; }
    std::string_view Summary() const override { return "list every setting of a data file"; }
    void Declare(CLI::App& app) override;
    int Execute(std::ostream& out, std::ostream& err) override;

  private:
    std::string m_file;
    bool m_json = false;
};
