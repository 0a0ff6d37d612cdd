/*
 * Holds process-wide pointers to the input and output that "-" names, plus whether the input has
 * been taken. Each HCliStandardStreams object installs its streams and clears the flag; its
 * destructor restores all three previous values, so nested objects must end in reverse order.
 */
#include "HCliStandardStreams.h"

#include <cstdio>
#include <iostream>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

std::istream* g_in = &std::cin;
std::ostream* g_out = &std::cout;
bool g_taken = false;

} // namespace

HCliStandardStreams::HCliStandardStreams(std::istream& in, std::ostream& out)
    : m_previousIn(g_in), m_previousOut(g_out), m_previousTaken(g_taken) {
    g_in = &in;
    g_out = &out;
    g_taken = false;
}

HCliStandardStreams::~HCliStandardStreams() {
    g_in = m_previousIn;
    g_out = m_previousOut;
    g_taken = m_previousTaken;
}

std::istream* HCliStandardStreams::TakeInput() {
    // Only the first call after an install gets the stream; later ones get nullptr.
    if (g_taken) {
        return nullptr;
    }
    g_taken = true;
    return g_in;
}

std::ostream& HCliStandardStreams::Output() {
    return *g_out;
}

bool HCliStandardStreams::OutputIsTerminal() {
#ifdef _WIN32
    // An installed stream other than std::cout never counts as a terminal.
    return g_out == &std::cout && _isatty(_fileno(stdout)) != 0;
#else
    return g_out == &std::cout && isatty(STDOUT_FILENO) != 0;
#endif
}
