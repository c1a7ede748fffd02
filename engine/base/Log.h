#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// printf-style logging to stderr, or to a sink a test installs to read what was said. Every
// message is one line: controls in it become '?' and it is cut at 2000 bytes (printableForLog).
void logMessage(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));
void logLine(LogLevel level, const std::string& text);

using LogSink = std::function<void(LogLevel, const std::string&)>;
// Replaces the output (an empty sink restores stderr); returns the previous one.
LogSink setLogSink(LogSink sink);
void setMinimumLogLevel(LogLevel level);
LogLevel minimumLogLevel();

const char* logLevelName(LogLevel level);

}  // namespace engine

#define ENGINE_LOG_DEBUG(...) ::engine::logMessage(::engine::LogLevel::Debug, __VA_ARGS__)
#define ENGINE_LOG_INFO(...) ::engine::logMessage(::engine::LogLevel::Info, __VA_ARGS__)
#define ENGINE_LOG_WARN(...) ::engine::logMessage(::engine::LogLevel::Warning, __VA_ARGS__)
#define ENGINE_LOG_ERROR(...) ::engine::logMessage(::engine::LogLevel::Error, __VA_ARGS__)
