#pragma once

#include <string>
#include <vector>

#include "ExAnimation.h"
#include "ExRig.h"

namespace skel {

// Writes one ".skel" file for the ex: the image names every look fills from its images plist,
// one root per look ("guy1_" ..) declaring the parts in the rig's order for that look, and the
// animations, each part's track following the rig through the key poses.
class SkelFileWriter {
public:
    // Key frames are cut at most this many frames long, so parts that swing about a far joint
    // (the head of a body falling over) follow the arc rather than its chord.
    static constexpr int kMaxStepFrames = 3;
    static constexpr int kFramesPerSecond = 24;

    // Every image name the parts show; the look sheets draw exactly these.
    static const std::vector<std::string>& imageNames();

    static std::string write(const std::string& name, const ExRig& rig,
                             const std::vector<ExAnimation>& animations);
};

}  // namespace skel
