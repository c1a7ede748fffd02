/*
 * Installs a log sink for the lifetime of an object and counts the lines that contain a given
 * fragment.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"

// Collects what the engine logs while it is alive, then puts the previous sink back.
class LogCapture {
public:
    LogCapture()
        : m_previous(engine::setLogSink(
              [this](engine::LogLevel, const std::string& line) { m_lines.push_back(line); })) {}
    ~LogCapture() { engine::setLogSink(std::move(m_previous)); }
    // The sink holds this object's address, so a copy would not receive any lines.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return m_lines; }
    size_t count(const std::string& fragment) const {
        return std::count_if(m_lines.begin(), m_lines.end(), [&](const std::string& line) {
            return line.find(fragment) != std::string::npos;
        });
    }

private:
    // Declared before m_previous, whose initializer installs the sink, so the list exists before a
    // line can arrive.
    std::vector<std::string> m_lines;
    engine::LogSink m_previous;
};
