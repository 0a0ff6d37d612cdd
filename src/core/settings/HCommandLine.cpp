#include "settings/HCommandLine.h"

namespace {

// "-x" and "/x" are switches; an absolute path such as "/home/a.L46" is not,
// which a second slash tells.
bool IsSwitch(const std::string& argument) {
    if (argument[0] == '-') {
        return true;
    }
    return argument[0] == '/' && argument.find('/', 1) == std::string::npos;
}

} // namespace

HCommandLine::HCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.size() == 1) {
        const std::string& only = arguments.front();
        m_mMode = only == "/m" || only == "/M" || only == "-m" || only == "-M";
    }
    for (const std::string& argument : arguments) {
        if (!argument.empty() && !IsSwitch(argument)) {
            m_fileName = argument;
            break;
        }
    }
}
