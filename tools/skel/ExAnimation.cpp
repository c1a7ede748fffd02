/*
 * Samples a keyed animation at a frame, which may be fractional. poseAt() finds the first key
 * later than the frame and blends from the key before it, field by field. Outside the keys the
 * nearest end pose is held, and an animation without keys gives a default pose.
 */
#include "ExAnimation.h"

namespace skel {

namespace {

double mix(double a, double b, double t) {
    return a + (b - a) * t;
}

Point mix(Point a, Point b, double t) {
    return {mix(a.x, b.x, t), mix(a.y, b.y, t)};
}

ExPose mix(const ExPose& a, const ExPose& b, double t) {
    // The copy of `a` supplies the pictures and tints; a numeric field not blended below would
    // jump from key to key.
    ExPose p = a;
    p.lean = mix(a.lean, b.lean, t);
    p.pivot = mix(a.pivot, b.pivot, t);
    p.shift = mix(a.shift, b.shift, t);
    p.waist = mix(a.waist, b.waist, t);
    p.neck = mix(a.neck, b.neck, t);
    p.armRight = mix(a.armRight, b.armRight, t);
    p.armLeft = mix(a.armLeft, b.armLeft, t);
    p.hipRight = mix(a.hipRight, b.hipRight, t);
    p.hipLeft = mix(a.hipLeft, b.hipLeft, t);
    p.kneeRight = mix(a.kneeRight, b.kneeRight, t);
    p.kneeLeft = mix(a.kneeLeft, b.kneeLeft, t);
    p.ankleRight = mix(a.ankleRight, b.ankleRight, t);
    p.ankleLeft = mix(a.ankleLeft, b.ankleLeft, t);
    p.headScaleX = mix(a.headScaleX, b.headScaleX, t);
    p.headScaleY = mix(a.headScaleY, b.headScaleY, t);
    return p;
}

}  // namespace

ExPose poseAt(const ExAnimation& animation, double frame) {
    const std::vector<KeyPose>& keys = animation.keys;
    if (keys.empty()) return {};
    if (frame <= keys.front().frame) return keys.front().pose;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (frame < keys[i].frame) {
            // Earlier keys were passed, so the frame is not before keys[i - 1] and the divisor is
            // above 0. Between keys at 8 and 14, frame 11 gives t = 0.5.
            const double t = (frame - keys[i - 1].frame) / (keys[i].frame - keys[i - 1].frame);
            return mix(keys[i - 1].pose, keys[i].pose, t);
        }
    }
    return keys.back().pose;
}

}  // namespace skel
