#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

// What the command line asked for. One instance, HostOptions::current(), is filled at start-up
// and read by the rest of the program (the random source wants the seed, the progress store
// the data folder, the autoplay thrower its switch).
struct HostOptions {
    int frameWidth = 1024;  // the frame the game sees, in pixels
    int frameHeight = 768;
    bool headless = false;
    std::optional<uint64_t> frames;  // stop after this many frames
    std::string scriptPath;          // empty: no script
    std::string screenshotDir = ".";
    std::string resourcesDir;  // empty until resolved: the Resources folder beside the binary
    std::string dataDir;       // empty until resolved: the XDG data folder
    std::optional<uint32_t> seed;
    std::string rendererName;  // empty: SDL picks
    bool autoplay = false;
    bool showHelp = false;
    bool showVersion = false;

    static HostOptions& current();
};

struct HostOptionsResult {
    std::optional<HostOptions> options;
    std::string error;  // set when options is empty
};

// Reads the arguments after the program name. The first bad option or value ends parsing with
// a message naming it.
HostOptionsResult parseHostOptions(const std::vector<std::string>& args);

// Fills the folders left empty: resources beside the executable, data in $XDG_DATA_HOME/pelorin
// (or ~/.local/share/pelorin).
void resolveDefaultFolders(HostOptions& options);

std::string hostUsage();

}  // namespace host
