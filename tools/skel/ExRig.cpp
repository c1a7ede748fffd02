/*
 * Turns a pose's joint angles into a position, rotation, scale, picture and tint for each body
 * part, by chaining turns from the whole body out to the limbs. The constructor sets the joints at
 * rest and nothing here moves them later, so place() depends only on the gender and the pose. Each
 * turn is built about a rest joint and composed under its parent's, so a part's final transform
 * maps rest coordinates straight to posed ones.
 */
#include "ExRig.h"

#include <cmath>
#include <numbers>

namespace skel {

namespace {

// A turn by `angle` (clockwise, y up) followed by a move: p -> R p + t.
struct Transform {
    double angle = 0;
    Point move;

    Point apply(Point p) const {
        const double a = angle * std::numbers::pi / 180;
        return {p.x * std::cos(a) + p.y * std::sin(a) + move.x,
                -p.x * std::sin(a) + p.y * std::cos(a) + move.y};
    }
    // This transform after `child`.
    Transform then(const Transform& child) const {
        // The child's move is made in the parent's unturned frame, so it has to be turned by this
        // angle before this move is added. Angles simply add and are not wrapped: 300 and 100 give
        // 400.
        Transform turnOnly{angle, {}};
        Point m = turnOnly.apply(child.move);
        return {angle + child.angle, {m.x + move.x, m.y + move.y}};
    }
    // Picks the move that leaves the centre where it was. For centre (0, 178) and 90 degrees the
    // bare turn gives (178, 0), so the move is (-178, 178); the centre stays put and (0, 278)
    // lands on (100, 178).
    static Transform about(Point centre, double angle) {
        Transform t{angle, {}};
        Point turned = t.apply(centre);
        t.move = {centre.x - turned.x, centre.y - turned.y};
        return t;
    }
};

}  // namespace

// The joints are the pivots of the drawings in assets/exes/guy and assets/exes/girl, moved from
// the drawings' body coordinates (x - 100, 340 - y) into the ex's.
ExRig::ExRig(ExGender gender) : m_gender(gender) {
    if (gender == ExGender::Boy) {
        m_neck = {-15, 267};
        // Only the anchor of the torso picture; the torso turns about m_waist, so bending the
        // waist moves this point too.
        m_torso = {5, 215};
        m_waist = {0, 178};
        m_shoulderRight = {-28, 250};
        m_shoulderLeft = {28, 250};
        m_hipRight = {-13, 178};
        m_hipLeft = {13, 178};
        m_kneeRight = {-13, 100};
        m_kneeLeft = {13, 100};
        m_ankleRight = {-13, 24};
        m_ankleLeft = {13, 24};
    } else {
        m_neck = {-14, 256};
        m_torso = {3, 200};
        m_waist = {0, 168};
        m_shoulderRight = {-21, 234};
        m_shoulderLeft = {21, 234};
        m_hipRight = {-11, 168};
        m_hipLeft = {11, 168};
        m_kneeRight = {-11, 92};
        m_kneeLeft = {11, 92};
        m_ankleRight = {-11, 20};
        m_ankleLeft = {11, 20};
    }
}

const std::vector<std::string>& ExRig::partNames() {
    static const std::vector<std::string> names = {
        "arm_right",   "face",      "head",       "torso",      "arm_left", "hair_back",
        "thigh_right", "leg_right", "shoe_right", "thigh_left", "leg_left", "shoe_left"};
    return names;
}

std::vector<std::string> ExRig::declarationOrder(int look) const {
    // Both branches add the same five parts, so each look declares exactly the names in
    // partNames(); only the place of leg and shoe differs.
    const bool legBeforeShoe = m_gender == ExGender::Boy && (look == 1 || look == 2);
    // The right arm is in front of the face so its hand can cover mouth and eyes.
    std::vector<std::string> order = {"arm_right", "face",      "head",       "torso",
                                      "arm_left",  "hair_back", "thigh_right"};
    if (legBeforeShoe) {
        order.insert(order.end(),
                     {"leg_right", "shoe_right", "thigh_left", "leg_left", "shoe_left"});
    } else {
        order.insert(order.end(),
                     {"shoe_right", "leg_right", "thigh_left", "shoe_left", "leg_left"});
    }
    return order;
}

std::vector<PartPlacement> ExRig::place(const ExPose& pose) const {
    Transform root = Transform::about(pose.pivot, pose.lean);
    // Added after the turn, so the shift runs along the ground's axes whatever the lean.
    root.move.x += pose.shift.x;
    root.move.y += pose.shift.y;
    const Transform torso = root.then(Transform::about(m_waist, pose.waist));
    const Transform head = torso.then(Transform::about(m_neck, pose.neck));
    const Transform armRight = torso.then(Transform::about(m_shoulderRight, pose.armRight));
    const Transform armLeft = torso.then(Transform::about(m_shoulderLeft, pose.armLeft));
    // The thighs hang from the root, not the torso, so a waist bend leaves the legs standing while
    // lean and shift still carry them.
    const Transform thighRight = root.then(Transform::about(m_hipRight, pose.hipRight));
    const Transform thighLeft = root.then(Transform::about(m_hipLeft, pose.hipLeft));
    const Transform legRight = thighRight.then(Transform::about(m_kneeRight, pose.kneeRight));
    const Transform legLeft = thighLeft.then(Transform::about(m_kneeLeft, pose.kneeLeft));
    const Transform shoeRight = legRight.then(Transform::about(m_ankleRight, pose.ankleRight));
    const Transform shoeLeft = legLeft.then(Transform::about(m_ankleLeft, pose.ankleLeft));

    auto at = [](const std::string& part, const std::string& image, const Transform& t, Point pivot,
                 Tint tint, double sx = 1, double sy = 1) {
        // The pivot is the joint at rest; applying the part's transform gives where that joint
        // ends up, and t.angle already sums the turns of all parents.
        return PartPlacement{part, image, t.apply(pivot), t.angle, sx, sy, tint};
    };
    const double hx = pose.headScaleX, hy = pose.headScaleY;
    return {
        at("arm_right", pose.armRightImage, armRight, m_shoulderRight, pose.skin),
        at("face", pose.face, head, m_neck, pose.skin, hx, hy),
        at("head", "head", head, m_neck, pose.skin, hx, hy),
        at("torso", "torso", torso, m_torso, pose.clothes),
        // The left arm is the right arm's picture mirrored about the shoulder.
        at("arm_left", pose.armLeftImage, armLeft, m_shoulderLeft, pose.skin, -1, 1),
        at("hair_back", "hair_back", head, m_neck, pose.skin, hx, hy),
        at("thigh_right", "thigh", thighRight, m_hipRight, pose.clothes),
        at("leg_right", "leg", legRight, m_kneeRight, pose.clothes),
        at("shoe_right", "shoe", shoeRight, m_ankleRight, pose.clothes),
        at("thigh_left", "thigh", thighLeft, m_hipLeft, pose.clothes),
        at("leg_left", "leg", legLeft, m_kneeLeft, pose.clothes),
        at("shoe_left", "shoe", shoeLeft, m_ankleLeft, pose.clothes),
    };
}

}  // namespace skel
