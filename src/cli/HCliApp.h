#pragma once

#include "HCliCommand.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Dispatches `pl46 COMMAND ARGS...` to the command of that name.
class HCliApp {
  public:
    HCliApp();

    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

  private:
    void PrintHelp(std::ostream& out) const;

    std::vector<std::unique_ptr<HCliCommand>> m_commands;
};
