#include "render/PrintingInProgress.h"

namespace {

// Printing runs on the user-interface thread only.
int g_scopes = 0;

} // namespace

PrintingInProgress::Scope::Scope() {
    ++g_scopes;
}

PrintingInProgress::Scope::~Scope() {
    --g_scopes;
}

bool PrintingInProgress::IsSet() {
    return g_scopes > 0;
}
