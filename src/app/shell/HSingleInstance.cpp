#include "shell/HSingleInstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QRegularExpression>

namespace {

// A later start waits at most this long for the first copy to take its call.
constexpr int kCallTimeoutMs = 2000;

} // namespace

HSingleInstance::HSingleInstance(const QString& name, QObject* parent)
    : QObject(parent), m_name(name), m_lock(QDir::temp().filePath(name + QStringLiteral(".lock"))) {
    connect(&m_server, &QLocalServer::newConnection, this, &HSingleInstance::OnNewConnection);
}

HSingleInstance::~HSingleInstance() {
    m_server.close();
    m_lock.unlock();
}

QString HSingleInstance::DefaultName() {
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty()) {
        user = qEnvironmentVariable("USERNAME");
    }
    // Keep the name usable as a file and socket name.
    user.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    return QStringLiteral("PL46Win-") + user;
}

bool HSingleInstance::Claim() {
    // A lock left by a copy that crashed is stale and taken over.
    if (m_lock.tryLock(0)) {
        QLocalServer::removeServer(m_name);
        m_server.setSocketOptions(QLocalServer::UserAccessOption);
        m_server.listen(m_name);
        return true;
    }
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (socket.waitForConnected(kCallTimeoutMs)) {
        socket.write("raise\n");
        socket.waitForBytesWritten(kCallTimeoutMs);
        socket.disconnectFromServer();
    }
    return false;
}

void HSingleInstance::OnNewConnection() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        socket->disconnectFromServer();
        emit activationRequested();
    }
}
