#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/preview/PreviewRequest.h"

namespace host {

// What the command line asked for. One instance, HostOptions::current(), is filled at start-up
// and read by the rest of the program (the autoplay thrower wants its switch). The folders and
// the seed are handed to the engine's file and random services as the run starts.
struct HostOptions {
    int frameWidth = 1024;  // the frame the game sees, in pixels
    int frameHeight = 768;
    bool frameSizeGiven = false;  // --size: otherwise a sized or fullscreen window sets the frame
    bool headless = false;
    bool noDraw = false;  // headless: draw only the frames a screenshot is taken of
    int windowWidth = 0;  // the window's size in window units; 0: the frame's size
    int windowHeight = 0;
    bool fullscreen = false;         // the window starts fullscreen on its display
    std::optional<uint64_t> frames;  // stop after this many frames
    std::string scriptPath;          // empty: no script
    std::string screenshotDir = ".";
    std::string resourcesDir;      // empty: the Resources folder beside the binary
    std::string dataDir;           // empty: the XDG data folder
    std::optional<uint64_t> seed;  // none: a different game every run
    std::string rendererName;      // empty: SDL picks
    bool autoplay = false;
    bool showHelp = false;
    bool showVersion = false;
    // Draw a contact sheet instead of playing (--preview), its outlines and where it goes.
    std::optional<PreviewRequest> preview;
    bool previewColliders = false;
    std::string previewOut;  // empty: the screenshot folder, named after what is drawn
    // Straight to the play screen (--start play) with this ex and weapon.
    bool startPlay = false;
    int exGender = 2;  // the ex's asset gender: 2 a girl (the thrower is a boy), 1 a boy
    int exLook = 1;
    int startWeapon = -1;   // -1: the arrow, as a new play screen has
    std::string tracePath;  // empty: no event trace
    bool tour = false;      // play the tour instead of a script

    static HostOptions& current();
};

struct HostOptionsResult {
    std::optional<HostOptions> options;
    std::string error;  // set when options is empty
};

// Reads the arguments after the program name. The first bad option or value ends parsing with
// a message naming it.
HostOptionsResult parseHostOptions(const std::vector<std::string>& args);

std::string hostUsage();

}  // namespace host
