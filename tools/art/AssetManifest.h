#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PixelRect.h"

namespace art {

// An SVG source and the values for its {{placeholders}}. A value starting with '@' names a file
// (relative to the asset folder) whose text is the value.
struct ArtSource {
    std::string path;  // relative to the asset folder
    std::map<std::string, std::string> values;
};

// One picture rasterised on its own to a file of its own (PNG, or JPEG for a ".jpg" name).
struct PictureEntry {
    std::string output;
    PixelSize size;
    ArtSource source;
    int line = 0;
};

// One frame of a sheet: its name in the sheet's property list and in SpriteSheets.xml.
struct FrameEntry {
    std::string name;
    PixelSize size;
    ArtSource source;
    // Where the part turns, as a fraction of the untrimmed picture (x right, y up). Only frames
    // of an anchored sheet carry one; skeleton parts take it whenever they show the frame.
    std::optional<FrameAnchor> anchor;
    int line = 0;
};

// A sheet: one texture, the property list the sprite-frame cache reads, and its entry in
// SpriteSheets.xml.
struct SheetEntry {
    std::string texture;    // "mainmenu.png"
    std::string plist;      // "mainmenu.plist" unless the manifest names another
    bool trim = true;       // false for sheets whose users ignore frame offsets
    bool anchored = false;  // a skeleton's images: every frame has an anchor point
    std::vector<FrameEntry> frames;
    int line = 0;
};

// The list of everything the art build makes, read from a plain text file:
//
//   font <family>                                  the font the SVG text needs, checked first
//   picture <output> <W>x<H> <source> [key=value ...]
//   sheet <texture.png> [plist=<name.plist>] [trim=no] [anchors=yes]
//   frame <name> <W>x<H> <source> [anchor=<x>,<y>] [key=value ...]   (inside a sheet)
//   end                                            closes the sheet
//
// A sheet with anchors=yes holds a skeleton's images: its property list also gives each frame's
// anchor point (anchor=, a fraction of the frame's size, y up; every frame needs one) in the
// form the skeleton loader reads. Words are separated by blanks; double quotes keep blanks inside a
// word (and are dropped);
// '#' starts a comment at the beginning of a word.
struct AssetManifest {
    std::vector<std::string> fonts;
    std::vector<PictureEntry> pictures;
    std::vector<SheetEntry> sheets;

    // Every file the build writes: pictures, sheet textures and property lists.
    std::vector<std::string> outputs() const;

    // The manifest, or nothing when any line is wrong; every fault is logged as
    // "<name>:<line>: <what>".
    static std::optional<AssetManifest> parse(std::string_view text,
                                              const std::string& name = "manifest");
};

}  // namespace art
