/*
 * Swaps in its own log sink on construction and puts the previous one back on destruction, so
 * captures that overlap must end in reverse order.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

// Collects what the engine logs while it lives, so a test can check the lines a fault gave.
class LogCapture {
public:
    LogCapture() {
        // The sink holds this object's address, so the object must stay where it is. Lines aren't
        // passed on to the previous sink.
        m_previous = engine::setLogSink([this](engine::LogLevel level, const std::string& line) {
            m_lines.push_back(line);
            m_levels.push_back(level);
        });
    }
    ~LogCapture() { engine::setLogSink(m_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return m_lines; }
    void clear() {
        m_lines.clear();
        m_levels.clear();
    }

    size_t countContaining(const std::string& needle) const {
        size_t n = 0;
        // Adds 1 per matching line, however often the needle occurs in it.
        for (const auto& line : m_lines) n += line.find(needle) != std::string::npos;
        return n;
    }

    size_t countAtLeast(engine::LogLevel level) const {
        size_t n = 0;
        for (auto l : m_levels) n += l >= level;
        return n;
    }

private:
    engine::LogSink m_previous;
    std::vector<std::string> m_lines;
    std::vector<engine::LogLevel> m_levels;
};
