/*
 * Free functions that front the one HLogSink. LogBegin loads the configuration and hands a copy to
 * the sink, the print functions format only after asking the sink whether the message goes
 * anywhere, and LogEnd turns every channel off again.
 */
#include "log/HLogPrint.h"

#include "log/HLogClient.h"
#include "log/VersionInfo.h"
#include "platform/HExecutablePath.h"
#include "text/HFormatText.h"

#include <cstdarg>
#include <cstdio>
#include <system_error>

bool LogBegin() {
    std::error_code ec;
    const std::filesystem::path directory = std::filesystem::current_path(ec);
    HLogConfig config;
    if (ec || !config.Load(directory)) {
        return false;
    }
    // The configuration is copied into the sink before the banner is logged, otherwise the banner
    // would find every channel off.
    HLogSink::Instance().Configure(config);
    VersionInfo version;
    version.LoadFromFile(HExecutablePath::Running());
    LogPrint(3, 0, __FILE__, __LINE__,
             "**************The log output begins.[Ver.%s][Inner Ver.%s] *****************",
             VersionInfo::kProgramVersion, version.GetFileVersion().c_str());
    return true;
}

void LogEnd() {
    // The end banner is written before Reset, which closes the files.
    LogPrint(3, 0, __FILE__, __LINE__, "**************The log output ended.*****************");
    HLogSink::Instance().Reset();
}

void LogPrint(int level, int channel, const char* sourceFile, int line, const char* format, ...) {
    if (!LogEnabled(level, channel)) {
        return;
    }
    va_list args;
    va_start(args, format);
    std::string text = FormatTextV(format, args);
    va_end(args);
    LogWrite(level, channel, sourceFile, line, text);
}

void LogWrite(int level, int channel, const char* sourceFile, int line, const std::string& text) {
    HLogSink::Instance().Write(level, channel, sourceFile, line, text);
}

void Print(const HLogClient& object, int level, const char* sourceFile, int line,
           const char* format, ...) {
    // The enable check uses the object's channel, and GetLogPrefix is only called once the message
    // will be passed on.
    const int channel = object.GetLogChannel();
    if (!LogEnabled(level, channel)) {
        return;
    }
    va_list args;
    va_start(args, format);
    std::string text = object.GetLogPrefix() + FormatTextV(format, args);
    va_end(args);
    LogWrite(level, channel, sourceFile, line, text);
}

bool LogEnabled(int level, int channel) {
    return HLogSink::Instance().Enabled(level, channel);
}

void LogSetObserver(LogObserver observer) {
    HLogSink::Instance().SetObserver(std::move(observer));
}

// Returned by value: a copy taken under the sink's lock.
HLogConfig LogCurrentConfig() {
    return HLogSink::Instance().Config();
}
