/*
 * Turns the game's trace records and the director's scene changes into JSON lines in one file. The
 * constructor hooks into both sources and keeps what was installed before; from then on each
 * record or scene change goes through write, which has line build the text around a freshly taken
 * play snapshot. A null m_file means nothing was hooked, and m_failed, once set, ends the output.
 */
#include "host/TraceWriter.h"

#include <cerrno>
#include <cstring>

#include "Gameplay/Play/PlaySnapshot.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Scene.h"

namespace host {

namespace {

// Names come from the code and the asset words, but a string in a trace is quoted safely
// whatever it holds.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, are not taken for negative control
    // characters and pass through unchanged.
    for (unsigned char ch : text) {
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += char(ch);
        } else if (ch < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", ch);
            out += escaped;
        } else {
            out += char(ch);
        }
    }
    return out + "\"";
}

std::string snapshotJson(const PlaySnapshot& s) {
    return "{\"weapon\":" + quoted(s.weapon) + ",\"scene\":" + quoted(s.scene) +
           ",\"gender\":" + quoted(s.gender) + ",\"look\":" + quoted(s.look) +
           ",\"distance\":" + quoted(s.distance) + ",\"part\":" + quoted(s.part) +
           ",\"target\":" + quoted(s.target) + ",\"score\":" + std::to_string(s.score) +
           ",\"coins\":" + std::to_string(s.coins) + ",\"streak\":" + std::to_string(s.streak) +
           "}";
}

// A screen is known by the class of its first layer ("GameScene", "SplashScreen").
std::string screenName(engine::Scene* scene) {
    if (!scene) return "none";
    // With no layer to name the screen, the scene's own class stands in.
    if (scene->getChildren().empty()) return engine::typeName(typeid(*scene));
    const engine::Node& first = *scene->getChildren().front();
    return engine::typeName(typeid(first));
}

}  // namespace

TraceWriter::TraceWriter(const std::string& path)
    : m_path(path), m_file(std::fopen(path.c_str(), "w")) {
    if (!m_file) {
        ENGINE_LOG_ERROR("host: cannot write the trace to '%s': %s", path.c_str(),
                         std::strerror(errno));
        // Leaving before the hooks go in means write never runs with a null file.
        return;
    }
    m_previousSink = GameTrace::setSink([this](const GameTrace::Record& r) { record(r); });
    m_previousHook = engine::Director::getInstance()->setSceneChangeHook(
        [this](engine::Scene* running) { write("screen", screenName(running), {}); });
}

TraceWriter::~TraceWriter() {
    if (!m_file) return;
    // Both hooks capture this and write to m_file, so the previous ones go back before the file is
    // closed.
    GameTrace::setSink(std::move(m_previousSink));
    engine::Director::getInstance()->setSceneChangeHook(std::move(m_previousHook));
    std::fclose(m_file);
}

void TraceWriter::record(const GameTrace::Record& r) {
    switch (r.kind) {
        case GameTrace::Kind::Event:
            write("event", r.name, {});
            break;
        case GameTrace::Kind::State:
            // Extra fields start with a comma because line puts them straight after the name.
            write("state", r.name, ",\"machine\":" + quoted(r.machine));
            break;
        case GameTrace::Kind::Sound: {
            char volume[32];
            std::snprintf(volume, sizeof volume, "%g", double(r.volume));
            write("sound", r.name,
                  ",\"sound\":" + quoted(GameTrace::soundName(r.sound)) + ",\"volume\":" + volume);
            break;
        }
    }
}

std::string TraceWriter::line(uint64_t frame, const char* kind, const std::string& name,
                              const std::string& fields) {
    return "{\"frame\":" + std::to_string(frame) + ",\"kind\":" + quoted(kind) +
           ",\"event\":" + quoted(name) + fields +
           ",\"snapshot\":" + snapshotJson(PlaySnapshot::take()) + "}\n";
}

void TraceWriter::write(const char* kind, const std::string& name, const std::string& fields) {
    const std::string text =
        line(engine::Director::getInstance()->getTotalFrames(), kind, name, fields);
    if (m_failed) return;
    // Output is buffered, so a full disk may show only at the flush; a line counts as written when
    // both calls succeed.
    if (std::fputs(text.c_str(), m_file) >= 0 && std::fflush(m_file) == 0) return;
    m_failed = true;
    ENGINE_LOG_ERROR("host: cannot write the trace to '%s': %s", m_path.c_str(),
                     std::strerror(errno));
}

}  // namespace host
