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

} // namespace

bool HCliProgress::IsTerminal(const std::ostream& out) {
    return &out == &std::cerr && StandardErrorIsTerminal();
}

void HCliProgress::EndBar() {
    if (m_barShown) {
        m_out << "\n";
        m_barShown = false;
    }
}

void HCliProgress::StatusText(const std::string& text) {
    if (m_terminal) {
        EndBar();
        m_out << text << std::endl;
    }
}

void HCliProgress::ProgressRange(int, int high) {
    m_high = high;
}

void HCliProgress::ProgressPos(int position) {
    m_position = position;
    if (!m_terminal || m_high <= 0) {
        return;
    }
    // Position i means block i is done, so i + 1 of the range are.
    const int done = std::min(position + 1, m_high);
    const int filled = done * kBarWidth / m_high;
    const bool writing = position >= kBlocks;
    m_out << "\r" << (writing ? "Writing " : "Reading ") << "["
          << std::string(static_cast<std::size_t>(filled), '#')
          << std::string(static_cast<std::size_t>(kBarWidth - filled), '.') << "] "
          << (writing ? done - kBlocks : done) << "/" << kBlocks << std::flush;
    m_barShown = true;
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
    // Block 0 may come with the handshake, before the bar moves.
    return m_position < 0 ? 0 : std::min(m_position + 1, kBlocks);
}
