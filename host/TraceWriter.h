#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "App/GameTrace.h"
#include "engine/core/Director.h"

namespace host {

// Writes the game's trace (--trace FILE): one JSON object a line for every event sent on the
// event bus, every state change of a state machine, every change of the running screen and
// every sound started:
//   {"frame":N,"kind":"event"|"state"|"screen"|"sound","event":NAME[,"machine":OWNER]
//    [,"sound":"effect"|"voice"|"music","volume":V],"snapshot":{...}}
// Installed for as long as it lives; the file is flushed line by line, so a run that dies
// still leaves what it saw. A file that cannot be opened or written is reported with the
// system's reason, once, and nothing more is written to it.
class TraceWriter {
public:
    explicit TraceWriter(const std::string& path);
    ~TraceWriter();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    bool isOpen() const { return m_file != nullptr; }
    // A line could not be written: the trace is not whole.
    bool failed() const { return m_failed; }

    // One line, as written; `fields` are the kind's own, written after the name.
    static std::string line(uint64_t frame, const char* kind, const std::string& name,
                            const std::string& fields);

private:
    void write(const char* kind, const std::string& name, const std::string& fields);
    void record(const GameTrace::Record& r);

    std::string m_path;
    std::FILE* m_file = nullptr;
    bool m_failed = false;
    GameTrace::Sink m_previousSink;
    engine::Director::SceneChangeHook m_previousHook;
};

}  // namespace host
