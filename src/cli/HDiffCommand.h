#pragma once

#include "HCliCommand.h"

// `pl46 diff A B`: the settings in which two data files differ. Exit codes
// as diff(1) has them: 0 the same, 1 different, 2 trouble.
class HDiffCommand final : public HCliCommand {
  public:
    static constexpr int kDifferent = 1;
    static constexpr int kTrouble = 2;

    std::string_view Name() const override { return "diff"; }
    std::string_view Summary() const override {
        return "list the settings two data files differ in";
    }
    void Declare(CLI::App& app) override;
    int Execute(std::ostream& out, std::ostream& err) override;

  private:
    std::string m_a;
    std::string m_b;
    bool m_json = false;
};
