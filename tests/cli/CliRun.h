#pragma once

#include "HCliApp.h"

#include <sstream>
#include <string>
#include <utility>
#include <vector>

// What the tool reads on standard input ("-").
struct CliInput {
    std::string text;
};

// Runs the tool in-process and keeps what it printed.
struct CliRun {
    int code = -1;
    std::string out;
    std::string err;

    // `pdfWriter` stands in for the PDF module that only the built tool loads.
    explicit CliRun(const std::vector<std::string>& args,
                    HReportCommand::PdfWriter pdfWriter = {}) {
        std::ostringstream o;
        std::ostringstream e;
        HCliApp app(std::move(pdfWriter));
        code = app.Run(args, o, e);
        out = o.str();
        err = e.str();
    }

    CliRun(const std::vector<std::string>& args, const CliInput& input) {
        std::istringstream i(input.text);
        std::ostringstream o;
        std::ostringstream e;
        HCliApp app;
        code = app.Run(args, i, o, e);
        out = o.str();
        err = e.str();
    }
};
