#include "text/HTrimText.h"

std::string WithoutTrailingBlanks(std::string text) {
    // npos + 1 is 0: a text of blanks only becomes empty.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}
