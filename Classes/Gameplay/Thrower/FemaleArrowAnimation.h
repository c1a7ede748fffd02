#pragma once

#include <vector>

#include "Gameplay/Thrower/FemaleAnimation.h"

// The female thrower with a bow or a crossbow: legs and a lower torso carrying the upper torso,
// which holds the bow and the arrow (and the fire arrow's flame). Each pose swaps the arrow's
// picture and moves it and the bow.
class FemaleArrowAnimation : public FemaleAnimation {
public:
    ~FemaleArrowAnimation() override;

    void init(int gender, int look, int weapon, engine::Node* node) override;
    void replaceFrame(int id, int frame) override;
    void reset() override;
    void rotateUpperTorso(float degrees) override;
    void rotateLowerTorso(float degrees) override;

private:
    bool isCrossbow() const;
    int arrowGroup() const;
    void pictureParts();
    void layOutParts();
    void placeFlame(int frame);

    int m_look = 1;
    int m_weapon = 0;
    engine::RefPtr<QvSprite> m_legs, m_upperTorso, m_lowerTorso, m_bow, m_arrow, m_flame;
    std::vector<engine::Rect> m_arrowPictures;
    // The crossbow's three poses; the other bows keep one picture.
    std::vector<engine::Rect> m_bowPictures;
};
