#pragma once

#include "ScopedCurrentDirectory.h"
#include "TempDir.h"

#include <QString>
#include <filesystem>

// A fresh folder that is the current directory (where the settings file and
// the default data files go) for the object's lifetime.
class HTestDirectory {
  public:
    QString Path(const QString& name) const {
        return QString::fromStdString((m_dir / name.toStdString()).string());
    }
    std::filesystem::path Root() const { return m_dir.Path(); }

  private:
    TempDir m_dir;
    ScopedCurrentDirectory m_cwd{m_dir.Path()};
};
