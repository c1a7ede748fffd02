/*
 * Shows the thrower as two sprites, legs and a body hung on them, and aims by turning the body
 * alone, so the legs stay still. The pose and weapon arguments change nothing.
 */
#include "Gameplay/Thrower/FemaleFlamethrower.h"

#include <array>

#include "App/GameTypes.h"

namespace {

// These places are in the legs' own space, because the body is their child; kLegsY therefore moves
// both.
const std::array<engine::Vec2, 3> kBodyPos = {{{69, 183}, {62, 198}, {61, 188}}};
const std::array<engine::Vec2, 3> kBodyAnchor = {{{0.37f, 0.25f}, {0.33f, 0.3f}, {0.29f, 0.24f}}};
constexpr float kLegsY = -10;

}  // namespace

FemaleFlamethrower::~FemaleFlamethrower() {
    for (QvSprite* part : {m_body.get(), m_legs.get()})
        if (part) part->removeFromParent(false);
}

void FemaleFlamethrower::init(int, int look, int, engine::Node* node) {
    weaponCategory = kWeaponCategoryFlamethrower;
    const int checked = checkedLook(look);
    loadSheet("throw", kGenderFemale, checked);
    m_legs = createPart();
    m_body = createPart();
    showPicture(*m_body, pictureRect("flamethrower"));
    showPicture(*m_legs, pictureRect("legs"));
    m_legs->setPositionY(kLegsY);
    m_body->setPosition(kBodyPos[checked - 1]);
    m_body->setAnchorPoint(kBodyAnchor[checked - 1]);
    m_legs->addChild(m_body.get());
    if (node) node->addChild(m_legs.get());
}

void FemaleFlamethrower::replaceFrame(int, int) {}

void FemaleFlamethrower::reset() {
    rotateLowerTorso(0);
}

// The body takes the lower torso's turn; an upper torso turn falls to the base class, which
// ignores it.
void FemaleFlamethrower::rotateLowerTorso(float degrees) {
    if (m_body) m_body->setRotation(degrees);
}
