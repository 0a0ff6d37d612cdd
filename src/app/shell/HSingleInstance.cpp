#include "shell/HSingleInstance.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <filesystem>

namespace {

std::filesystem::path PathOf(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

} // namespace

HSingleInstance::HSingleInstance(const QString& name, QObject* parent) : QObject(parent) {
    // The user's own runtime folder where there is one, so that no other user
    // can take or plant the lock.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    const QString base = QDir(folder).filePath(name);
    m_lockPath = base + QStringLiteral(".lock");
    m_callsPath = base + QStringLiteral(".calls");
    connect(&m_calls, &QFileSystemWatcher::fileChanged, this, &HSingleInstance::OnCallsChanged);
}

HSingleInstance::~HSingleInstance() = default;

QString HSingleInstance::DefaultName() {
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty()) {
        user = qEnvironmentVariable("USERNAME");
    }
    // Keep the name usable as a file name.
    user.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    return QStringLiteral("PL46Win-") + user;
}

bool HSingleInstance::Claim() {
    if (m_lock.TryLock(PathOf(m_lockPath))) {
        QFile calls(m_callsPath);
        // Calls left from an earlier run are old news.
        if (calls.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            calls.close();
            m_calls.addPath(m_callsPath);
        }
        return true;
    }
    QFile calls(m_callsPath);
    if (calls.open(QIODevice::WriteOnly | QIODevice::Append)) {
        calls.write("raise\n");
    }
    return false;
}

void HSingleInstance::OnCallsChanged() {
    QFile calls(m_callsPath);
    // Emptying the file changes it once more; an empty file is no call.
    if (calls.size() == 0 || !calls.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return;
    }
    calls.close();
    emit activationRequested();
}
