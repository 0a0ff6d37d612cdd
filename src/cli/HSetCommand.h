#pragma once

#include "HCliCommand.h"

#include <string>
#include <vector>

// `pl46 set FILE KEY=VALUE... [-o OUT]`: settings changed by their show keys.
class HSetCommand final : public HCliCommand {
  public:
    std::string_view Name() const override { return "set"; }
    std::string_view Summary() const override { return "change settings by their show keys"; }
    void Declare(CLI::App& app) override;
    int Execute(std::ostream& out, std::ostream& err) override;

  private:
    std::string m_file;
    std::vector<std::string> m_assignments;
    std::string m_output;
    bool m_force = false;
};
