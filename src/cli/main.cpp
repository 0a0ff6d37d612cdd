#include "HCliApp.h"
#include "HPdfModuleLoader.h"
#include "log/HLogPrint.h"

#include <iostream>

int main(int argc, char** argv) {
    // The diagnostic log, as the window keeps it: on when the current
    // directory holds an INI_LOG.ini.
    LogBegin();
    const int code =
        HCliApp::Main({argv + 1, argv + argc}, HPdfModuleLoader::Writer(), std::cout, std::cerr);
    LogEnd();
    return code;
}
