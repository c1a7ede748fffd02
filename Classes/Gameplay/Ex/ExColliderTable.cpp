/*
 * Builds the five hit areas of the ex from fixed numbers picked by gender, either as full records
 * or as name and collider pairs. The pairs are derived from the full list, so the part order is
 * decided in one place. Both calls return a fresh vector.
 */
#include "Gameplay/Ex/ExColliderTable.h"

#include "App/GameTypes.h"

namespace {

ColliderData circle(engine::Vec2 offset, float radius) {
    // The radius sits in the slot where a box keeps its first number, so the kind has to be
    // checked before that slot is read.
    return {kColliderCircle, offset, radius, 0, 0, 0};
}

// Boxes sit on the part's centre.
ColliderData box(float a, float b, float c, float d) {
    return {kColliderBox, {0.5f, 0.5f}, a, b, c, d};
}

}  // namespace

std::vector<ExColliderPart> ExColliderTable::parts(int exAssetGender, int look) {
    const bool girl = exAssetGender == kGenderFemale;
    ExColliderPart head{"head", kHitHead,
                        circle(girl ? engine::Vec2{15, 12} : engine::Vec2{15, 13}, 30)};
    ExColliderPart torso{"torso", kHitTorso, girl ? box(20, 10, 40, 30) : box(30, 20, 43, 22)};
    ExColliderPart thigh{"thigh_right", kHitThigh,
                         girl ? box(10, 20, 15, 65) : box(10, 20, 30, 60)};
    ExColliderPart shoe{"shoe_right", kHitShoe, girl ? box(20, 15, -10, 20) : box(30, 15, -10, 25)};
    ExColliderPart leg{"leg_right", kHitLeg, girl ? box(7.5f, 20, 20, 80) : box(10, 20, 20, 80)};
    // The first two boys' skeletons declare the leg before the shoe.
    if (!girl && (look == kCharacter1 || look == kCharacter2))
        return {head, torso, thigh, leg, shoe};
    return {head, torso, thigh, shoe, leg};
}

std::vector<SkelColliderPair> ExColliderTable::colliderPairs(int exAssetGender, int look) {
    std::vector<SkelColliderPair> pairs;
    for (const ExColliderPart& part : parts(exAssetGender, look))
        pairs.push_back({part.partName, part.collider});
    return pairs;
}
