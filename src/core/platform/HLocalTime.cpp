#include "platform/HLocalTime.h"

#include <chrono>

// Takes one clock reading and splits it into local calendar fields and the milliseconds past the
// second, so both parts belong to the same instant.
HLocalTime HLocalTime::Now() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    HLocalTime time;
    time.m_millis =
        static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
#if defined(_WIN32)
    localtime_s(&time.m_fields, &seconds);
#else
    localtime_r(&seconds, &time.m_fields);
#endif
    return time;
}
