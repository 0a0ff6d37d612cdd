#pragma once

#include <chrono>

// The fixed pauses of the clone protocol and the transfer. The program uses these values;
// only tests hand in shorter ones.
struct HCloneTiming {
    std::chrono::milliseconds sendPause{500};   // after Power On, before Send
    std::chrono::milliseconds answerPause{500}; // after a written block, before its answer
    std::chrono::milliseconds mergePause{100};  // before the settings are merged for a download
};
