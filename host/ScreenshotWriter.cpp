/*
 * Queues screenshot names and later turns them into picture files through a save callback, noting
 * failures without stopping the batch.
 */
#include "host/ScreenshotWriter.h"

#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"

namespace host {

ScreenshotWriter::ScreenshotWriter(std::string dir) : m_dir(std::move(dir)) {}

void ScreenshotWriter::request(const std::string& name) {
    m_pending.push_back(name);
}

std::string ScreenshotWriter::pathFor(const std::string& name) const {
    // A bare ".png" is too short to count as having an extension, so it becomes ".png.png";
    // "a.png" stays as it is.
    const bool hasExtension = name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
    return (std::filesystem::path(m_dir) / (hasExtension ? name : name + ".png")).string();
}

void ScreenshotWriter::writePending(const std::function<bool(const std::string& path)>& save) {
    if (m_pending.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(m_dir, error);
    if (error)
        ENGINE_LOG_ERROR("host: cannot make the screenshot folder %s: %s", m_dir.c_str(),
                         error.message().c_str());
    for (const std::string& name : m_pending) {
        const std::string path = pathFor(name);
        // Without a folder, save is skipped and the whole batch counts as failed.
        if (!error && save(path)) {
            ENGINE_LOG_INFO("host: screenshot %s", path.c_str());
            continue;
        }
        ENGINE_LOG_ERROR("host: screenshot %s was not written", path.c_str());
        m_failed = true;
    }
    // Failed names are dropped too, not retried.
    m_pending.clear();
}

}  // namespace host
