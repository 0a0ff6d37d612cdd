#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// The simulated radio for one session, or for many until it is finished:
// started with the given options, it prints the pseudo-terminal to open and
// saves its image when a session ends.
class HRadioSim {
  public:
    enum Sessions { kOne, kMany };

    explicit HRadioSim(const QStringList& options, Sessions sessions = kOne);
    ~HRadioSim();
    HRadioSim(const HRadioSim&) = delete;
    HRadioSim& operator=(const HRadioSim&) = delete;

    // Empty when the simulator did not start.
    const QString& Device() const { return m_device; }
    // Waits for the end of the session (ends a radio of many sessions); the
    // image the radio ended with.
    QByteArray FinishAndReadImage();

  private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_device;
    Sessions m_sessions;
};
