#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

// Collects what the engine logs while it lives, so a test can count the lines a fault gave.
class LogCapture {
public:
    LogCapture() {
        m_previous = engine::setLogSink(
            [this](engine::LogLevel, const std::string& line) { m_lines.push_back(line); });
    }
    ~LogCapture() { engine::setLogSink(m_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return m_lines; }
    void clear() { m_lines.clear(); }

private:
    engine::LogSink m_previous;
    std::vector<std::string> m_lines;
};
