#include "HCliProgress.h"

#include "HCliText.h"
#include "comm/HPlCommonCommunication.h"

#include <algorithm>
#include <iostream>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

bool StandardErrorIsTerminal() {
#if defined(_WIN32)
    return _isatty(2) != 0;
#else
    return ::isatty(2) != 0;
#endif
}

constexpr int kBarWidth = 40;
constexpr int kBlocks = HPlCommonCommunication::kBlockCount;

const char* PhaseName(bool writing) {
    return writing ? "Writing" : "Reading";
}

} // namespace

HCliProgress::Style HCliProgress::StyleFor(const std::ostream& out, bool quiet) {
    if (quiet) {
        return Style::kQuiet;
    }
    return &out == &std::cerr && StandardErrorIsTerminal() ? Style::kBar : Style::kLines;
}

void HCliProgress::EndBar() {
    if (m_barShown) {
        m_out << "\n";
        m_barShown = false;
    }
}

void HCliProgress::StatusText(const std::string& text) {
    if (m_style != Style::kQuiet) {
        EndBar();
        m_out << text << std::endl;
    }
}

void HCliProgress::ProgressRange(int, int high) {
    m_high = high;
}

void HCliProgress::ProgressPos(int position) {
    m_position = position;
    if (m_high <= 0) {
        return;
    }
    // Position i means block i is done, so i + 1 of the range are.
    const bool writing = position >= kBlocks;
    const int done = std::min(position + 1, m_high) - (writing ? kBlocks : 0);
    if (m_style == Style::kBar) {
        DrawBar(writing, done);
    } else if (m_style == Style::kLines) {
        PrintLine(writing, done);
    }
}

void HCliProgress::DrawBar(bool writing, int done) {
    const int filled = done * kBarWidth / kBlocks;
    m_out << "\r" << PhaseName(writing) << " ["
          << std::string(static_cast<std::size_t>(filled), '#')
          << std::string(static_cast<std::size_t>(kBarWidth - filled), '.') << "] " << done << "/"
          << kBlocks << std::flush;
    m_barShown = true;
}

void HCliProgress::PrintLine(bool writing, int done) {
    if (writing != m_writingShown) {
        m_writingShown = writing;
        m_tenthsShown = 0;
    }
    const int tenths = done * 10 / kBlocks;
    if (tenths <= m_tenthsShown) {
        return;
    }
    m_tenthsShown = tenths;
    // Flushed, so that a script's log shows the transfer as it goes.
    m_out << PhaseName(writing) << " block " << done << " of " << kBlocks << " ("
          << done * 100 / kBlocks << " %)" << std::endl;
}

void HCliProgress::BackupKept(const std::string& path) {
    if (m_backupOut != nullptr) {
        EndBar();
        // Flushed now: the file that restores the radio stays named even if
        // the program is killed while it writes the radio.
        *m_backupOut << "Backup of the radio's image: " << HCliText::Name(path) << std::endl;
    }
}

void HCliProgress::TransferFinished(const HCommParam&, bool) {
    EndBar();
}

int HCliProgress::BlocksRead() const {
    // Block 0 may come with the handshake, before the progress moves.
    return m_position < 0 ? 0 : std::min(m_position + 1, kBlocks);
}
