#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/Script.h"

namespace engine {
class DataFolderLock;
}

namespace host {

class HostLoop;

// The whole desktop program: reads the command line, loads the script, takes its data folder,
// opens the window or the headless surface, registers the host's bridge methods, launches the
// game and runs it. Returns the exit status (0 a normal end, 1 the game or its surface could not
// start, its data folder is in use by another running game, or a screenshot or the trace could
// not be written, 2 a bad option or script, or a --data-dir that cannot be used).
class HostProgram {
public:
    int run(const std::vector<std::string>& args);

    // How a run with a window tells the player why it cannot start, beside the line on stderr:
    // an SDL message box. Replaced by tests (empty restores it); returns the previous one.
    using StartRefusal = std::function<void(const std::string& text)>;
    static StartRefusal setStartRefusal(StartRefusal show);

private:
    int start();
    // 0 when the run may go on (saving, or without saving when the default folder cannot be
    // used), else the exit status.
    int claimDataFolder(std::unique_ptr<engine::DataFolderLock>& lock) const;
    int preview() const;
    int runGame(HostLoop& loop, std::optional<Script> script);
    void configureEngine() const;
    bool launchGame() const;
    bool checkRendererName() const;
};

}  // namespace host
