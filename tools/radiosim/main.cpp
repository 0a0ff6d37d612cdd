#include "SimOptions.h"
#include "SimServer.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app("", "radiosim");
    SimOptions options;
    options.Declare(app);
    app.set_version_flag("--version", "radiosim " PL46_VERSION);
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return "radiosim: " + std::string(error.what()) + "\nTry 'radiosim --help'.\n";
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
