#pragma once

#include <string>
#include <vector>

#include "Gameplay/Skeleton/AnimatableSkeleton.h"
#include "Gameplay/Sprites/ColliderData.h"

// One of the five parts the ex is hit on.
struct ExColliderPart {
    std::string partName;
    int bodyPart;  // HitBodyPart
    ColliderData collider;
};

// The ex's hit areas, per gender and look, in the order its idle skeleton declares the parts
// (the skeleton matches colliders to parts in that order). Genders are asset genders: 2 a girl
// ex, anything else a boy.
class ExColliderTable {
public:
    static std::vector<ExColliderPart> parts(int exAssetGender, int look);
    // The same as the (part name, collider) pairs a skeleton is built with.
    static std::vector<SkelColliderPair> colliderPairs(int exAssetGender, int look);
};
