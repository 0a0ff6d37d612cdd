#include "HCliApp.h"

#include <iostream>

int main(int argc, char** argv) {
    HCliApp app;
    return app.Run({argv + 1, argv + argc}, std::cout, std::cerr);
}
