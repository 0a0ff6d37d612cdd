#pragma once

#include "HCliApp.h"

#include <sstream>
#include <string>
#include <vector>

// Runs the tool in-process and keeps what it printed.
struct CliRun {
    int code = -1;
    std::string out;
    std::string err;

    explicit CliRun(const std::vector<std::string>& args) {
        std::ostringstream o;
        std::ostringstream e;
        HCliApp app;
        code = app.Run(args, o, e);
        out = o.str();
        err = e.str();
    }
};
