#include "App/Boot/AppDelegate.h"
#include "host/HostProgram.h"

int main(int argc, char** argv) {
    // The game's one application object; the host drives it once the window exists, and
    // commits the saved progress when the run ends.
    AppDelegate game;
    return host::HostProgram().run(std::vector<std::string>(argv + 1, argv + argc));
}
