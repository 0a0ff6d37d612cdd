#pragma once

#include "HCliCommand.h"

// `pl46 ports`: the serial devices present, for --port.
class HPortsCommand final : public HCliCommand {
  public:
    std::string_view Name() const override { return "ports"; }
    std::string_view Summary() const override { return "list the serial devices found"; }
    void Declare(CLI::App& app) override;
    int Execute(std::ostream& out, std::ostream& err) override;
};
