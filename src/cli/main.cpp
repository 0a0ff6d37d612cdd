#include "HCliApp.h"
#include "HPdfModuleLoader.h"

#include <iostream>

int main(int argc, char** argv) {
    return HCliApp::Main({argv + 1, argv + argc}, HPdfModuleLoader::Writer(), std::cout, std::cerr);
}
