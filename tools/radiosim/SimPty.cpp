/*
 * Creates a pseudo-terminal pair and keeps the master non-blocking for the server's poll loop.
 * Hold and LetGo open and close the device end on request. Close releases both descriptors and the
 * symlink, and the destructor calls it, so a Create that fails midway still frees the master.
 */
#include "SimPty.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

SimPty::~SimPty() {
    Close();
}

bool SimPty::Create(std::string& error) {
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
        error = std::string("cannot create a pseudo-terminal: ") + std::strerror(errno);
        return false;
    }
    const char* name = ::ptsname(m_master);
    if (name == nullptr) {
        error = "pseudo-terminal has no name";
        return false;
    }
    m_devicePath = name;
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    return Hold(error);
}

bool SimPty::Hold(std::string& error) {
    // Holding twice keeps the one descriptor already open.
    if (m_slave >= 0) {
        return true;
    }
    m_slave = ::open(m_devicePath.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_slave < 0) {
        error = "cannot open " + m_devicePath + ": " + std::strerror(errno);
        return false;
    }
    // Raw from the start: the line discipline must neither echo nor edit.
    termios tio{};
    ::tcgetattr(m_slave, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(m_slave, TCSANOW, &tio);
    return true;
}

void SimPty::LetGo() {
    if (m_slave >= 0) {
        ::close(m_slave);
        m_slave = -1;
    }
}

bool SimPty::MakeLink(const std::string& path, std::string& error) {
    ::unlink(path.c_str());
    if (::symlink(m_devicePath.c_str(), path.c_str()) != 0) {
        error = "cannot link " + path + ": " + std::strerror(errno);
        return false;
    }
    m_link = path;
    return true;
}

void SimPty::Close() {
    LetGo();
    if (m_master >= 0) {
        ::close(m_master);
        m_master = -1;
    }
    if (!m_link.empty()) {
        ::unlink(m_link.c_str());
        m_link.clear();
    }
}
