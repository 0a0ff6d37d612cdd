#pragma once

#include "comm/HCommObserver.h"

#include <ostream>
#include <string>

// Shows a transfer: the radio's instructions as lines and its progress. On a
// terminal the progress is a bar redrawn in place; elsewhere (a pipe, a file,
// a script's log) it is one line for each tenth of each phase, naming the
// block, so that nothing depends on a carriage return. Quiet shows neither.
// Remembers how far the transfer got either way; the outcome is the record's.
class HCliProgress final : public HCommObserver {
  public:
    enum class Style { kBar, kLines, kQuiet };

    HCliProgress(std::ostream& out, Style style) : m_out(out), m_style(style) {}

    void StatusText(const std::string& text) override;
    void ProgressRange(int low, int high) override;
    void ProgressPos(int position) override;
    void BackupKept(const std::string& path) override;
    void TransferFinished(const HCommParam& param, bool errorIcon) override;

    // Where the backup's path is printed as soon as the backup is kept.
    void PrintBackupTo(std::ostream& out) { m_backupOut = &out; }

    // Blocks read, as far as the progress knows.
    int BlocksRead() const;

    // The style for `out`: the bar when it is the process's standard error
    // and that is a terminal, lines otherwise, nothing when `quiet`.
    static Style StyleFor(const std::ostream& out, bool quiet);

  private:
    void EndBar();
    void DrawBar(bool writing, int done);
    void PrintLine(bool writing, int done);

    std::ostream& m_out;
    Style m_style;
    bool m_barShown = false;
    int m_high = 0;
    int m_position = -1;
    int m_tenthsShown = 0; // of the phase under way
    bool m_writingShown = false;
    std::ostream* m_backupOut = nullptr;
};
