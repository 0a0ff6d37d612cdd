#include "SimOptions.h"
#include "SimServer.h"

#include <CLI/CLI.hpp>
#include <string>

namespace {

// The installed name, which the help and the manual page show.
constexpr const char* kName = "pl46-radiosim";

} // namespace

int main(int argc, char** argv) {
    CLI::App app("", kName);
    SimOptions options;
    options.Declare(app);
    app.set_version_flag("--version", std::string(kName) + " " PL46_VERSION);
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return std::string(kName) + ": " + error.what() + "\nTry '" + kName + " --help'.\n";
    });
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version exit 0; a usage error 2, as pl46's do.
        return app.exit(error) == 0 ? 0 : 2;
    }
    SimServer server(options);
    return server.Run();
}
