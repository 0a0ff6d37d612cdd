#include "HCliApp.h"
#include "HPdfModuleLoader.h"

#include <iostream>

int main(int argc, char** argv) {
    HCliApp app(HPdfModuleLoader::Writer());
    return app.Run({argv + 1, argv + argc}, std::cout, std::cerr);
}
