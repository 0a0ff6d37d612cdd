#pragma once

#include "HTransferCommand.h"

// `pl46 upload`: reads the radio's image into a data file.
class HUploadCommand final : public HTransferCommand {
  public:
    std::string_view Name() const override { return "upload"; }
    std::string_view Summary() const override { return "read a radio into a data file"; }
    void Declare(CLI::App& app) override;
    int Execute(std::ostream& out, std::ostream& err) override;

  private:
    std::string m_output;
    bool m_force = false;
};
