#pragma once

#include "comm/HCommObserver.h"

#include <ostream>
#include <string>

// Shows a transfer on a terminal: the radio's instructions as lines and a
// progress bar redrawn in place. Quiet when the stream is not a terminal.
// Remembers how far the transfer got either way; the outcome is the record's.
class HCliProgress final : public HCommObserver {
  public:
    HCliProgress(std::ostream& out, bool terminal) : m_out(out), m_terminal(terminal) {}

    void StatusText(const std::string& text) override;
    void ProgressRange(int low, int high) override;
    void ProgressPos(int position) override;
    void BackupKept(const std::string& path) override;
    void TransferFinished(const HCommParam& param, bool errorIcon) override;

    // Where the backup's path is printed as soon as the backup is kept.
    void PrintBackupTo(std::ostream& out) { m_backupOut = &out; }

    // Blocks read, as far as the progress bar knows.
    int BlocksRead() const;

    // True when `out` is the process's standard error and that is a terminal.
    static bool IsTerminal(const std::ostream& out);

  private:
    void EndBar();

    std::ostream& m_out;
    bool m_terminal;
    bool m_barShown = false;
    int m_high = 0;
    int m_position = -1;
    std::ostream* m_backupOut = nullptr;
};
