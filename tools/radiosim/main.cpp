#include "SimOptions.h"
#include "SimServer.h"

#include <iostream>

int main(int argc, char** argv) {
    SimOptions options;
    std::string error;
    if (!options.Parse(argc, argv, error)) {
        std::cerr << "radiosim: " << error << "\n" << SimOptions::Usage();
        return 2;
    }
    if (options.help) {
        std::cout << SimOptions::Usage();
        return 0;
    }
    SimServer server(options);
    return server.Run();
}
