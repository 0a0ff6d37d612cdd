#pragma once

#include "log/HLogSink.h"

#include <string>

class HLogClient;

#if defined(__GNUC__) || defined(__clang__)
#define PL46_PRINTF_FORMAT(formatIndex, firstArg)                                                  \
    __attribute__((format(printf, formatIndex, firstArg)))
#else
#define PL46_PRINTF_FORMAT(formatIndex, firstArg)
#endif

// Levels: 1 error, 2 warning, 3 information, 4 message traffic, 5 detail,
// 6 function entry and exit. A channel writes the messages whose level is at
// most its own level; channel level 0 writes nothing.

// Reads INI_LOG.ini in the current directory and logs the begin banner.
// False (and no banner) when there is no configuration; logging then stays
// silent and costs next to nothing.
bool LogBegin();

// Logs the end banner and turns every channel off.
void LogEnd();

// Formats the text printf-style and passes it to LogWrite. Nothing is
// formatted when no channel would take the message.
void LogPrint(int level, int channel, const char* sourceFile, int line, const char* format, ...)
    PL46_PRINTF_FORMAT(5, 6);

// The sink: appends one line to the channel's file when the level passes.
void LogWrite(int level, int channel, const char* sourceFile, int line, const std::string& text);

// As LogPrint, on the object's channel, with its prefix directly in front of the text.
void Print(const HLogClient& object, int level, const char* sourceFile, int line,
           const char* format, ...) PL46_PRINTF_FORMAT(5, 6);

// Whether a message would be written or observed: lets callers skip costly
// preparation (a hex dump) of a message that goes nowhere.
bool LogEnabled(int level, int channel);

// Every message that reaches LogWrite is also handed to the observer (an
// empty one removes it). It runs under the log's lock and must not log.
void LogSetObserver(LogObserver observer);

// The channel tables in force.
HLogConfig LogCurrentConfig();

// Free-standing code logs on channel 0.
#define PL46_LOG(level, ...) ::LogPrint((level), 0, __FILE__, __LINE__, __VA_ARGS__)
// Inside a member function of an HLogClient.
#define PL46_PRINT(level, ...) ::Print(*this, (level), __FILE__, __LINE__, __VA_ARGS__)
// Entry and exit of the dialog family's functions: exactly "FUNC_IN" and
// "FUNC_OUT" at level 6.
#define PL46_FUNC_IN() ::Print(*this, 6, __FILE__, __LINE__, "%s", "FUNC_IN")
#define PL46_FUNC_OUT() ::Print(*this, 6, __FILE__, __LINE__, "%s", "FUNC_OUT")
