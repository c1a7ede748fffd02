#pragma once

#include <string>
#include <vector>

namespace host {

// The whole desktop program: reads the command line, loads the script, opens the window or
// the headless surface, launches the game and runs it. Returns the exit status (0 a normal
// end, 1 the game or its window could not start, 2 a bad option or script).
class HostProgram {
public:
    int run(const std::vector<std::string>& args);

private:
    int start();
    bool launchGame();
    bool checkRendererName() const;
    void takeScreenshot(const std::string& name) const;
};

}  // namespace host
