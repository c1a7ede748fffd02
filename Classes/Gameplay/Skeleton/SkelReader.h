#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Gameplay/Skeleton/SpriteTransformValues.h"

// What one ".skel" file says, for one root, before anything is built from it: the image parts,
// the part tree of the root and every animation with its tracks, key frames and steps, in file
// order. Texts are views into the file's bytes, so the file text must outlive it. Reading needs
// no director, renderer or resource folder: it is plain text to plain data, and the skeleton
// node builds its parts and actions from the result.
struct SkelFile {
    // Frames per second before the first "<fps>" line, and whenever one is not a usable rate.
    static constexpr float kDefaultFps = 24;

    // One line of the part tree, in file order. Groups are opened and closed around their
    // children and named at both ends, so a builder needs nothing but a stack.
    struct PartLine {
        enum class Kind : uint8_t { Sprite, GroupBegin, GroupEnd };
        Kind kind;
        std::string_view name;
    };

    enum class StepKind : uint8_t {
        Move,
        Rotate,
        Scale,
        Skew,
        Opacity,
        Idle,
        Show,
        Hide,
        ToPlace,
        ToRotation,
        ToScale,
        ToSkew,
        ToOpacity,
        ToTint,
        ToImage,
    };
    struct Step {
        StepKind kind;
        // The numbers after the keyword, as the kind reads them: a point or angle or scale in
        // x/y, a byte for opacities and colours.
        float x = 0, y = 0;
        uint8_t bytes[4] = {0, 0, 0, 0};
        // ToImage: the image part named, as an index into `images`; -1 when none is declared
        // by then.
        int32_t image = -1;
    };
    struct KeyFrame {
        float length;  // in frames, as written
        uint32_t firstStep, stepCount;
    };
    struct Track {
        std::string_view partName;
        int32_t startImage;  // index into `images`, -1 for none
        SpriteTransformValues start;
        uint32_t firstKeyFrame, keyFrameCount;
    };
    struct Animation {
        std::string_view name;
        // The rate in force where the animation was read: key frames take their length from it.
        float secondsPerFrame;
        uint32_t firstTrack, trackCount;
    };

    std::vector<std::string_view> images;  // image names without the root key, in file order
    std::vector<PartLine> parts;
    std::vector<Animation> animations;
    std::vector<Track> tracks;
    std::vector<KeyFrame> keyFrames;
    std::vector<Step> steps;
    // The rate in force at the end of the file.
    float secondsPerFrame = 1 / kDefaultFps;
};

// Reads a skeleton file's text for the root `rootKey`. Forgiving, as art files are: whatever
// the bytes, it gives a structure (possibly empty) and logs each kind of slip it met once, with
// the file name `name` and the line, never a line of the file longer than a short excerpt.
class SkelReader {
public:
    // Groups nested deeper than this are left out, so a broken file cannot build a tree too
    // deep to walk.
    static constexpr int kMaxGroupDepth = 32;

    static SkelFile read(std::string_view text, std::string_view rootKey, std::string_view name);
};
