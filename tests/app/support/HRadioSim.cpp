/*
 * Runs the simulator as a child process that saves its image into a temporary folder, takes the
 * device path from its first output line, and later collects that image or its accumulated
 * standard error.
 */
#include "HRadioSim.h"

#include <QFile>

HRadioSim::HRadioSim(const QStringList& options) {
    QStringList arguments = {QStringLiteral("--once"), QStringLiteral("-o"),
                             m_dir.filePath(QStringLiteral("radio.l46"))};
    arguments << options;
    m_process.start(QStringLiteral(PL46_RADIOSIM), arguments);
    if (m_process.waitForStarted(5000)) {
        // Waits in steps of up to five seconds until a whole line is ready; if a wait times out,
        // the line read is empty and so is the device.
        while (!m_process.canReadLine() && m_process.waitForReadyRead(5000)) {
        }
        m_device = QString::fromLocal8Bit(m_process.readLine()).trimmed();
    }
}

HRadioSim::~HRadioSim() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QByteArray HRadioSim::FinishAndReadImage() {
    m_process.waitForFinished(10000);
    QFile image(m_dir.filePath(QStringLiteral("radio.l46")));
    return image.open(QIODevice::ReadOnly) ? image.readAll() : QByteArray();
}

bool HRadioSim::HasSaid(const QString& note) {
    // The standard error read here is drained from the process, so it is accumulated; otherwise a
    // note read by an earlier call would be lost.
    m_said += QString::fromLocal8Bit(m_process.readAllStandardError());
    return m_said.contains(note);
}
