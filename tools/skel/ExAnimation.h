#pragma once

#include <string>
#include <vector>

#include "ExPose.h"

namespace skel {

// One named animation of the ex: key poses at increasing frames from 0, and the frame at which
// it ends. The last pose is held until the end, so the animation's frame count in the file is
// end + 1 and it plays on past its last key pose.
struct ExAnimation {
    std::string name;
    int end = 0;
    std::vector<KeyPose> keys;
};

// The pose `frame` frames in: numbers are interpolated between the key poses around it,
// pictures and tints are those of the last key pose reached.
ExPose poseAt(const ExAnimation& animation, double frame);

}  // namespace skel
