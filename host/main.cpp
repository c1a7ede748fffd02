#include "App/AppDelegate.h"
#include "engine/platform/ProgressStore.h"
#include "host/HostProgram.h"

int main(int argc, char** argv) {
    // The game's one application object; the host drives it once the window exists.
    AppDelegate game;
    const int status = host::HostProgram().run(std::vector<std::string>(argv + 1, argv + argc));
    // Writes made after the last frame's commit still reach the disk.
    engine::ProgressStore::destroyInstance();
    return status;
}
