#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <filesystem>

// A fresh folder that is the current directory (where the settings file and
// the default data files go) for the object's lifetime.
class HTestDirectory {
  public:
    HTestDirectory() : m_old(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }
    ~HTestDirectory() { QDir::setCurrent(m_old); }
    HTestDirectory(const HTestDirectory&) = delete;
    HTestDirectory& operator=(const HTestDirectory&) = delete;

    QString Path(const QString& name) const { return m_dir.filePath(name); }
    std::filesystem::path Root() const { return m_dir.path().toStdString(); }

  private:
    QTemporaryDir m_dir;
    QString m_old;
};
