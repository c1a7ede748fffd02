/*
 * Builds the flamethrower pose from two sprites of one sheet, the body hung on the legs so that a
 * single addChild brings both into the scene. Aiming turns the body about its per-look anchor
 * point while the legs keep still.
 */
#include "Gameplay/Thrower/MaleFlamethrower.h"

#include <array>

#include "App/GameTypes.h"

namespace {

const std::array<engine::Vec2, 3> kBodyPos = {{{69, 178}, {83, 174}, {74, 177}}};
const std::array<engine::Vec2, 3> kBodyAnchor = {{{0.38f, 0.09f}, {0.45f, 0.12f}, {0.38f, 0.1f}}};
constexpr float kLegsY = -10;

}  // namespace

MaleFlamethrower::~MaleFlamethrower() {
    for (QvSprite* part : {m_body.get(), m_legs.get()})
        if (part) part->removeFromParent(false);
}

void MaleFlamethrower::init(int, int look, int, engine::Node* node) {
    weaponCategory = kWeaponCategoryFlamethrower;
    // A look outside 1..3 becomes 1, which keeps checked - 1 inside the three-row tables: look 2
    // reads index 1, position (83, 174).
    const int checked = checkedLook(look);
    loadSheet("throw", kGenderMale, checked);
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

void MaleFlamethrower::replaceFrame(int, int) {}

void MaleFlamethrower::reset() {
    rotateTorso(0);
}

void MaleFlamethrower::rotateTorso(float degrees) {
    if (m_body) m_body->setRotation(degrees);
}
