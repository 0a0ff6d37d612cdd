#include "HCliApp.h"
#include "HPdfModuleLoader.h"
#include "log/HLogPrint.h"

#include <iostream>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    // Bytes pass as they are: no CR added before the LF of each CSV record
    // (CR CR LF), no end of input at a 0x1A byte of a data file.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    // The diagnostic log, as the window keeps it: on when the current
    // directory holds an INI_LOG.ini.
    LogBegin();
    const int code =
        HCliApp::Main({argv + 1, argv + argc}, HPdfModuleLoader::Writer(), std::cout, std::cerr);
    LogEnd();
    return code;
}
