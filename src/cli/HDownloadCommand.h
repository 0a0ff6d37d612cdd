#pragma once

#include "HTransferCommand.h"

// `pl46 download`: writes the settings of a data file into the radio.
class HDownloadCommand final : public HTransferCommand {
  public:
    std::string_view Name() const override { return "download"; }
    std::string_view Summary() const override {
        return "write a data file's settings into a radio";
    }
    void Declare(CLI::App& app) override;
    int Execute(std::ostream& out, std::ostream& err) override;

  private:
    std::string m_file;
};
