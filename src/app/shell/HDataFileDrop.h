#pragma once

#include <QString>

class QMimeData;

// What a drag onto the main window offers: exactly one local data file.
class HDataFileDrop {
  public:
    // The local path of the one ".L46" file (any case) dragged; empty otherwise.
    static QString FileOf(const QMimeData* data);
};
