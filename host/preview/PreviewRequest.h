#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace host {

// What `--preview` asked to draw: one animation of a skeleton file, the three poses of the
// thrower for a gender, look and weapon, or a scene with the thrower and the ex at each of the
// ex's standing points.
struct PreviewRequest {
    enum class Kind { Skeleton, Thrower, Scene };
    Kind kind = Kind::Skeleton;
    // Skeleton: the file (under the resource root), the root to build and the animation.
    std::string file;
    std::string root;
    std::string animation;
    // Thrower and scene: PlayerGender, look 1..3 and WeaponType values. A scene's ex is of the
    // other gender, with the same look.
    int gender = 0;
    int look = 1;
    int weapon = 0;
    // Scene: a Scene value.
    int scene = 0;

    // A file name for the sheet, from what is drawn: letters, digits, '-', '_' and '.' only.
    std::string defaultFileName() const;
};

struct PreviewRequestResult {
    std::optional<PreviewRequest> request;
    std::string error;  // set when request is empty
};

// The scene's word as its picture names write it: "coffeeshop", ..., "inferno".
std::string sceneWord(int scene);

// How many values --preview takes when the first one is `kind`, the kind included: a scene
// names one more thing than the others.
size_t previewValueCount(const std::string& kind);

// Reads the values after --preview: "skeleton FILE ROOT ANIMATION", "thrower GENDER LOOK
// WEAPON" or "scene SCENE GENDER LOOK WEAPON" (GENDER male or female, WEAPON its asset word or
// number, SCENE its word in any case, such as coffeeshop, or its number).
PreviewRequestResult parsePreviewRequest(const std::vector<std::string>& values);

}  // namespace host
