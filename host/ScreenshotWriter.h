#pragma once

#include <functional>
#include <string>
#include <vector>

namespace host {

// Collects the screenshots a script asks for and writes them once the next frame is drawn, as
// DIR/NAME.png (NAME has already been checked to stay inside DIR). The folder is made when the
// first picture needs it.
class ScreenshotWriter {
public:
    explicit ScreenshotWriter(std::string dir);

    void request(const std::string& name);
    // Saves every requested picture through `save` (which gets the full path and reports
    // success). A failure is logged and remembered.
    void writePending(const std::function<bool(const std::string& path)>& save);
    bool hasPending() const { return !m_pending.empty(); }
    bool anyFailed() const { return m_failed; }
    std::string pathFor(const std::string& name) const;

private:
    std::string m_dir;
    std::vector<std::string> m_pending;
    bool m_failed = false;
};

}  // namespace host
