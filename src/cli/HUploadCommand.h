#pragma once

#include "HTransferCommand.h"

// `pl46 upload`: reads the radio's image into a data file.
class HUploadCommand final : public HTransferCommand {
  public:
    std::string_view Name() const override { return "upload"; }
    std::string_view Summary() const override { return "read a radio into a data file"; }
    std::string Usage() const override;
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) override;
};
