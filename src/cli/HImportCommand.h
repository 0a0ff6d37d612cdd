#pragma once

#include "HCliCommand.h"

// `pl46 import FILE IN.csv -o OUT`: channels of a CSV (the program's own or
// CHIRP's) applied to a data file.
class HImportCommand final : public HCliCommand {
  public:
    std::string_view Name() const override { return "import"; }
    std::string_view Summary() const override { return "apply channels from a CSV file"; }
    void Declare(CLI::App& app) override;
    int Execute(std::ostream& out, std::ostream& err) override;

  private:
    std::string m_file;
    std::string m_csv;
    std::string m_output;
    bool m_force = false;
    bool m_skipInvalid = false;
};
