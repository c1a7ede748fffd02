#pragma once

#include <string>
#include <vector>

#include "ExAnimation.h"
#include "ExRig.h"

namespace skel {

// The ex's animations, each a short comic story told with the parts. Lengths leave room after
// the last frame the ex listens for, since a callback at the end frame replaces that frame's
// effect.
class ExAnimations {
public:
    // The breathing, blinking loop of the idle skeleton.
    static ExAnimation idle();
    // The weapon's death animations, by its asset word ("arrow" holds the four arrow hits).
    static std::vector<ExAnimation> death(const std::string& weapon, ExGender gender);
    // Every weapon word that has a death skeleton file ("arrow" also serves the crossbow).
    static const std::vector<std::string>& weapons();
};

}  // namespace skel
