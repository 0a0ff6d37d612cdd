#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// The simulated radio for one session: started with the given options, it
// prints the pseudo-terminal to open and saves its image when the session ends.
class HRadioSim {
  public:
    explicit HRadioSim(const QStringList& options);
    ~HRadioSim();
    HRadioSim(const HRadioSim&) = delete;
    HRadioSim& operator=(const HRadioSim&) = delete;

    // Empty when the simulator did not start.
    const QString& Device() const { return m_device; }
    // Waits for the end of the session; the image the radio ended with.
    QByteArray FinishAndReadImage();
    // Whether the simulator, started with -v, has told of `note` so far.
    bool HasSaid(const QString& note);

  private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_device;
    QString m_said;
};
