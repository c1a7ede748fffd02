#pragma once

#include <vector>

#include "Gameplay/Thrower/MaleAnimation.h"

// The male thrower with a bow or a crossbow: legs, a torso holding both arms and the arrow (and
// the fire arrow's flame on the arrow). Drawing the bow swaps the left arm and the arrow;
// releasing puts the arrow in the right hand.
class MaleArrowAnimation : public MaleAnimation {
public:
    ~MaleArrowAnimation() override;

    void init(int gender, int look, int weapon, engine::Node* node) override;
    void replaceFrame(int id, int frame) override;
    void reset() override;
    void rotateTorso(float degrees) override;
    // Turns the right arm and the arrow, and slides the arrow so its tip follows the hand.
    void rotateArms(float degrees) override;

    // The right arm's rotation the last call to rotateArms found, of whichever thrower made it.
    static float previousArmRotation();

private:
    bool isCrossbow() const;
    // Column of the arrow table where the weapon's poses start.
    int arrowGroup() const;
    void pictureParts();
    void layOutParts();
    void placeFlame(int frame);

    int m_look = 1;
    int m_weapon = 0;
    engine::RefPtr<QvSprite> m_legs, m_torso, m_leftArm, m_rightArm, m_arrow, m_flame;
    std::vector<engine::Rect> m_armPictures;
    std::vector<engine::Rect> m_arrowPictures;
};
