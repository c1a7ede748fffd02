#pragma once

#include <string>
#include <vector>

#include "ExPose.h"

namespace skel {

enum class ExGender { Boy, Girl };

// Where one sprite part stands and how it is turned for a pose.
struct PartPlacement {
    std::string part;
    std::string image;  // image name without the look prefix
    Point position;
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;
    Tint tint;
};

// The ex's body: where its joints sit at rest, drawn to match the part pictures (each picture's
// anchor is its joint), and the sprite parts hung on them.
class ExRig {
public:
    explicit ExRig(ExGender gender);

    ExGender gender() const { return m_gender; }
    // Every sprite part, once each, in a fixed order (the order tracks are written in).
    static const std::vector<std::string>& partNames();
    // The parts in the order the skeleton file declares them for a look (1..3): earlier parts
    // are drawn in front, and the hit parts come in the order of the ex's collider table, whose
    // boys 1 and 2 list the leg before the shoe.
    std::vector<std::string> declarationOrder(int look) const;
    // Every part placed for the pose, in partNames() order.
    std::vector<PartPlacement> place(const ExPose& pose) const;

private:
    ExGender m_gender;
    Point m_neck, m_torso, m_waist, m_shoulderRight, m_shoulderLeft;
    Point m_hipRight, m_hipLeft, m_kneeRight, m_kneeLeft, m_ankleRight, m_ankleLeft;
};

}  // namespace skel
