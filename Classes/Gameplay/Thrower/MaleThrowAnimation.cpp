/*
 * Poses a hand throw from legs and torso placed side by side under the node, with the arm and the
 * aim icon hung on the torso. Turning the torso therefore carries the whole upper body. The
 * forearm changes parents: it hangs on the arm while it holds the weapon and on the torso once the
 * weapon is released.
 */
#include "Gameplay/Thrower/MaleThrowAnimation.h"

#include <array>

#include "App/GameTypes.h"
#include "App/Utilities.h"

using engine::Vec2;

namespace {

using LookTable = std::array<Vec2, 3>;

const LookTable kTorsoPos = {{{5, 60}, {14, 54}, {1, 67}}};
const LookTable kTorsoAnchor = {{{0.44f, 0.032f}, {0.43f, 0.082f}, {0.35f, 0.097f}}};
const LookTable kArmPos = {{{3, 105}, {5, 105}, {9, 109}}};
const LookTable kArmAnchor = {{{0.81f, 0.5f}, {0.83f, 0.62f}, {0.84f, 0.4f}}};
constexpr float kLegsY = -10;

}  // namespace

MaleThrowAnimation::~MaleThrowAnimation() {
    removeHand();
    for (QvSprite* part : {m_torso.get(), m_legs.get()})
        if (part) part->removeFromParent(false);
}

void MaleThrowAnimation::init(int, int look, int weapon, engine::Node* node) {
    weaponCategory = kWeaponCategoryThrow;
    m_look = checkedLook(look);
    m_weapon = weapon;
    loadSheet("throw", kGenderMale, m_look);
    m_legs = createPart();
    m_torso = createPart();
    // Fills m_arm, m_forearm and m_aimIcon, so it must run before the lines below that dereference
    // them.
    buildHand(createPart(), createPart(), pictureRect("forearm1"),
              pictureRect(Utilities::convertWeaponTypeToString(weapon)), weapon);
    showPicture(*m_arm, pictureRect("arm"));
    showPicture(*m_legs, pictureRect("legs"));
    showPicture(*m_torso, pictureRect("torso"));
    m_legs->setPositionY(kLegsY);

    const int row = m_look - 1;
    m_torso->setPosition(kTorsoPos[row]);
    m_torso->setAnchorPoint(kTorsoAnchor[row]);
    m_arm->setPosition(kArmPos[row]);
    m_arm->setAnchorPoint(kArmAnchor[row]);

    m_torso->addChild(m_arm.get());
    m_torso->addChild(m_aimIcon.get());
    if (node) {
        node->addChild(m_legs.get());
        node->addChild(m_torso.get());
    }
    // Until this call hangs it on the arm, the forearm has no parent.
    throwFrame1(weapon);
}

void MaleThrowAnimation::replaceFrame(int, int frame) {
    if (!m_torso || !isPose(frame)) return;
    if (frame == 0) throwFrame1(m_weapon);
    if (frame == 2) throwFrame2();
}

void MaleThrowAnimation::throwFrame1(int weapon) {
    if (m_torso) holdInHand(kGenderMale, m_look, weapon);
}

// MalePlayer passes the negated aim, so an aim of 10 leaves the torso at -10 and it is set back to
// 0 here, while an aim of -10 leaves it at 10, which is kept.
void MaleThrowAnimation::throwFrame2() {
    if (!m_torso) return;
    // A throw from a torso leaning back starts from the upright pose.
    if (m_torso->getRotation() < 0) reset();
    release(*m_torso, MALE_FOREARM_POS[m_look - 1]);
}

void MaleThrowAnimation::reset() {
    rotateArms(0);
    rotateTorso(0);
    // Must come last: rotateTorso(0) itself shows the icon when the ex is near.
    hideAimIcon();
}

void MaleThrowAnimation::rotateTorso(float degrees) {
    if (!m_torso) return;
    m_torso->setRotation(degrees);
    showAimIconWhenNear();
}

void MaleThrowAnimation::rotateArms(float degrees) {
    if (m_arm) m_arm->setRotation(degrees);
}
