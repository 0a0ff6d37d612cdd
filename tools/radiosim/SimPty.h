#pragma once

#include <string>

// The pseudo-terminal the computer's side opens as its serial device. The
// simulator keeps a descriptor of the device open itself while no client is
// there, because a master without any open device end reports a hang-up
// without pause; once a client speaks, it lets go, so that the client's close
// shows as a hang-up and ends the session.
class SimPty {
  public:
    SimPty() = default;
    ~SimPty();
    SimPty(const SimPty&) = delete;
    SimPty& operator=(const SimPty&) = delete;

    bool Create(std::string& error);
    const std::string& DevicePath() const { return m_devicePath; }
    int Master() const { return m_master; }

    bool Holding() const { return m_slave >= 0; }
    void LetGo();
    bool Hold(std::string& error);

    bool MakeLink(const std::string& path, std::string& error);
    // Closes both ends and removes the link: the cable is out.
    void Close();

  private:
    int m_master = -1;
    int m_slave = -1;
    std::string m_devicePath;
    std::string m_link;
};
