/*
 * Formats printf-style messages, drops those below a minimum level and writes the rest as single
 * lines to a sink or stderr. logMessage builds the text and hands it to logLine, which cleans it
 * and picks the output. The sink and the level are process-wide.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "engine/base/PrintableText.h"

namespace engine {

namespace {
LogSink& sink() {
    static LogSink s;
    return s;
}
LogLevel& minimumLevel() {
    static LogLevel level = LogLevel::Debug;
    return level;
}
}  // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void logLine(LogLevel level, const std::string& text) {
    // Relies on LogLevel being declared from least to most severe.
    if (level < minimumLevel()) return;
    // Each message is one line of the log whatever it carries: the call sites quote the outside
    // text they echo, and this catches what the libraries' own messages bring along.
    constexpr size_t kLongestLine = 2000;
    const std::string line = printableForLog(text, kLongestLine);
    if (sink()) {
        sink()(level, line);
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", logLevelName(level), line.c_str());
}

void logMessage(LogLevel level, const char* format, ...) {
    // Tested here as well as in logLine, so a dropped message costs no formatting.
    if (level < minimumLevel()) return;
    va_list args;
    va_start(args, format);
    va_list copy;
    // Measuring uses up the list it reads, so it gets a copy and args stays fresh for the real
    // write.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (n > 0) {
        // One more than n for the terminator: "abc" measures 3 and needs 4.
        std::vector<char> buffer(static_cast<size_t>(n) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<size_t>(n));
    }
    va_end(args);
    logLine(level, text);
}

LogSink setLogSink(LogSink s) {
    LogSink previous = std::move(sink());
    sink() = std::move(s);
    return previous;
}

void setMinimumLogLevel(LogLevel level) {
    minimumLevel() = level;
}

LogLevel minimumLogLevel() {
    return minimumLevel();
}

}  // namespace engine
