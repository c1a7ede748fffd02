#pragma once

#include <string>
#include <vector>

namespace host {

// The whole desktop program: reads the command line, loads the script, opens the window or
// the headless surface, registers the host's bridge methods, launches the game and runs it.
// Returns the exit status (0 a normal end, 1 the game or its surface could not start or a
// screenshot could not be written, 2 a bad option or script).
class HostProgram {
public:
    int run(const std::vector<std::string>& args);

private:
    int start();
    int preview() const;
    // What every run does once its frames are over; returns `status`.
    static int endRun(int status);
    void configureEngine() const;
    bool checkRendererName() const;
};

}  // namespace host
