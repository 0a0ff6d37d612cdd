#pragma once

#include "HCliCommand.h"

// `pl46 set FILE KEY=VALUE... [-o OUT]`: settings changed by their show keys.
class HSetCommand final : public HCliCommand {
  public:
    std::string_view Name() const override { return "set"; }
    std::string_view Summary() const override { return "change settings by their show keys"; }
    std::string Usage() const override;
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) override;
};
