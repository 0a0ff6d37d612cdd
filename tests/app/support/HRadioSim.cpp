#include "HRadioSim.h"

#include <QFile>

HRadioSim::HRadioSim(const QStringList& options, Sessions sessions) : m_sessions(sessions) {
    QStringList arguments = {QStringLiteral("-o"), m_dir.filePath(QStringLiteral("radio.l46"))};
    if (sessions == kOne) {
        arguments << QStringLiteral("--once");
    }
    arguments << options;
    m_process.start(QStringLiteral(PL46_RADIOSIM), arguments);
    if (m_process.waitForStarted(5000)) {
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
    if (m_sessions == kMany) {
        m_process.terminate();
    }
    m_process.waitForFinished(10000);
    QFile image(m_dir.filePath(QStringLiteral("radio.l46")));
    return image.open(QIODevice::ReadOnly) ? image.readAll() : QByteArray();
}
