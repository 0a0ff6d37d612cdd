#pragma once

#include "platform/HInstanceLock.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

// Lets one copy of the program run per user. The first copy holds a lock and
// watches a small file of calls; a later copy finds the lock taken, writes a
// call into that file, asking the first one to come to the front, and ends.
// Only files: the program needs no network library for this.
class HSingleInstance final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HSingleInstance)

  public:
    // name: what the lock and the call file are called; one name per user.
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
    void OnCallsChanged();

    QString m_lockPath;
    QString m_callsPath;
    HInstanceLock m_lock;
    QFileSystemWatcher m_calls;
};
