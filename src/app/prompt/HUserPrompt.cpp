/*
 * Chooses the prompt every caller gets: the installed one, or else a single set of real dialogs
 * made on first use.
 */
#include "prompt/HUserPrompt.h"

#include "prompt/HQtUserPrompt.h"

namespace {

HUserPrompt* g_installed = nullptr;

} // namespace

HUserPrompt& HUserPrompt::Current() {
    static HQtUserPrompt dialogs;
    return g_installed != nullptr ? *g_installed : dialogs;
}

void HUserPrompt::Install(HUserPrompt* prompt) {
    g_installed = prompt;
}
