#pragma once

#include "comm/HEventData.h"

#include <chrono>
#include <cstdint>
#include <memory>

// Message numbers of the worker-thread dialogs.
inline constexpr unsigned WM_DLG_EVENT = 1025; // a record handled on the dialog's own thread
inline constexpr unsigned TM_EVENT = 1026;     // a record handled on the worker thread
inline constexpr unsigned TM_QUIT = 1027;      // ends the worker thread's loop
inline constexpr unsigned TM_TIMER = 275;      // a tick of the worker thread's timer

// One message in a worker thread's queue.
struct HThreadMessage {
    unsigned message = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
    std::unique_ptr<HEventData> record; // TM_EVENT only
    std::chrono::steady_clock::time_point time;
};
