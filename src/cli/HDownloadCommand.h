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
    // Reads the radio and prints what a download would change, radio -> result.
    int DryRun(const HImageBytes& document, std::ostream& out, std::ostream& err);
    // Reads the radio back and compares it with what was written.
    int Verify(const HImageBytes& written, std::ostream& out, std::ostream& err);
    // Reads the radio's image; false with the failure on `err`.
    bool ReadRadio(HImageBytes& radio, std::ostream& out, std::ostream& err);

    std::string m_file;
    bool m_dryRun = false;
    bool m_verify = false;
};
