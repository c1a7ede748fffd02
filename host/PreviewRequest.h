#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

// What `--preview` asked to draw: one animation of a skeleton file, or the three poses of the
// thrower for a gender, look and weapon.
struct PreviewRequest {
    enum class Kind { Skeleton, Thrower };
    Kind kind = Kind::Skeleton;
    // Skeleton: the file (under the resource root), the root to build and the animation.
    std::string file;
    std::string root;
    std::string animation;
    // Thrower: PlayerGender, look 1..3 and WeaponType values.
    int gender = 0;
    int look = 1;
    int weapon = 0;

    // A file name for the sheet, from what is drawn: letters, digits, '-', '_' and '.' only.
    std::string defaultFileName() const;
};

struct PreviewRequestResult {
    std::optional<PreviewRequest> request;
    std::string error;  // set when request is empty
};

// Reads the four values after --preview: "skeleton FILE ROOT ANIMATION" or
// "thrower GENDER LOOK WEAPON" (GENDER male or female, WEAPON its asset word or number).
PreviewRequestResult parsePreviewRequest(const std::vector<std::string>& values);

}  // namespace host
