/*
 * A test keeps one on the stack: the constructor swaps in a sink that appends to a public list,
 * and the destructor puts the saved sink back.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

// Collects warning and error lines while in scope, restoring the previous sink after.
class CapturedLog {
public:
    CapturedLog() {
        m_previous = engine::setLogSink([this](engine::LogLevel level, const std::string& text) {
            if (level >= engine::LogLevel::Warning) lines.push_back(text);
        });
    }
    ~CapturedLog() { engine::setLogSink(m_previous); }
    // The installed sink holds this object's address, so a copy could not take over the capture.
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    size_t countContaining(const std::string& needle) const {
        size_t n = 0;
        for (const auto& line : lines) n += line.find(needle) != std::string::npos;
        return n;
    }

    std::vector<std::string> lines;

private:
    engine::LogSink m_previous;
};
