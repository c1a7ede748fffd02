#pragma once

#include <string>

namespace skel {

// A point in the ex's coordinates: x to the right (away from the thrower), y up, the ground at 0.
struct Point {
    double x = 0;
    double y = 0;
};

struct Tint {
    int r = 255;
    int g = 255;
    int b = 255;

    bool operator==(const Tint&) const = default;
};

// One key pose of the ex. Angles are degrees, clockwise positive as the engine turns nodes;
// joint angles are relative to the parent limb, so bending the waist carries head and arms.
struct ExPose {
    // The whole body turns by `lean` about `pivot` (feet for falling over) and then moves by
    // `shift`.
    double lean = 0;
    Point pivot;
    Point shift;

    double waist = 0;                  // torso, head and arms about the waist
    double neck = 0;                   // head about the neck
    double armRight = 0, armLeft = 0;  // about the shoulders; the left arm is drawn mirrored
    double hipRight = 0, hipLeft = 0;
    double kneeRight = 0, kneeLeft = 0;
    double ankleRight = 0, ankleLeft = 0;
    double headScaleX = 1, headScaleY = 1;  // squash the head (a bump, a sneeze)

    std::string face = "face_normal";
    std::string armRightImage = "arm";
    std::string armLeftImage = "arm";

    Tint skin;     // head, face, hair and arms
    Tint clothes;  // torso, legs and shoes
};

// A key pose `frame` frames after the animation starts.
struct KeyPose {
    int frame = 0;
    ExPose pose;
};

}  // namespace skel
