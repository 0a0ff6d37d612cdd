#pragma once

#include "HCliCommand.h"

// `pl46 new`: writes a built-in default image into a new data file.
class HNewCommand final : public HCliCommand {
  public:
    std::string_view Name() const override { return "new"; }
    std::string_view Summary() const override {
        return "write a new data file from a built-in image";
    }
    void Declare(CLI::App& app) override;
    int Execute(std::ostream& out, std::ostream& err) override;

  private:
    std::string m_type;
    std::string m_output;
    bool m_force = false;
};
