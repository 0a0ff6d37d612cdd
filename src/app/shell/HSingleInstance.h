#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

// Lets one copy of the program run per user. The first copy holds a lock file
// and listens on a local socket; a later copy finds the lock taken, asks the
// first one to come to the front and ends.
class HSingleInstance final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HSingleInstance)

  public:
    // name: what the lock and the socket are called; one name per user.
    explicit HSingleInstance(const QString& name, QObject* parent = nullptr);
    ~HSingleInstance() override;

    // The name used for the installed program: "PL46Win" and the user's name.
    static QString DefaultName();

    // True for the first copy, which from now on hears later starts. False
    // when another copy runs; that copy has been asked to come to the front.
    bool Claim();

  signals:
    void activationRequested();

  private:
    void OnNewConnection();

    QString m_name;
    QLockFile m_lock;
    QLocalServer m_server;
};
