/*
 * Builds the hand-throwing figure and switches it between holding the weapon and having thrown it.
 * The arm and aim icon come from the base classes, and this class hangs them on its own upper
 * torso, so turning either torso moves them too. Setup ends with the weapon in hand; pose 2
 * releases it and pose 0 takes it up again.
 */
#include "Gameplay/Thrower/FemaleThrowAnimation.h"

#include <array>

#include "App/GameTypes.h"
#include "App/Utilities.h"

using engine::Vec2;

namespace {

using LookTable = std::array<Vec2, 3>;

const LookTable kLowerTorsoPos = {{{-10, 65}, {-3, 81}, {2, 80}}};
const LookTable kLowerTorsoAnchor = {{{0.44f, 0.03f}, {0.5f, 0.25f}, {0.6f, 0.19f}}};
const LookTable kUpperTorsoPos = {{{28, 30}, {26, 27}, {21, 30}}};
const LookTable kUpperTorsoAnchor = {{{0.33f, 0.35f}, {0.45f, 0.084f}, {0.38f, 0.026f}}};
const LookTable kArmPos = {{{12, 99}, {4, 54}, {11, 51}}};
const LookTable kArmAnchor = {{{0.85f, 0.45f}, {0.9f, 0.22f}, {0.85f, 0.6f}}};
constexpr float kLegsY = -10;

}  // namespace

FemaleThrowAnimation::~FemaleThrowAnimation() {
    // The hand goes first, while the upper torso that carries it is still in place.
    removeHand();
    for (QvSprite* part : {m_upperTorso.get(), m_lowerTorso.get(), m_legs.get()})
        if (part) part->removeFromParent(false);
}

void FemaleThrowAnimation::init(int, int look, int weapon, engine::Node* node) {
    weaponCategory = kWeaponCategoryThrow;
    m_look = checkedLook(look);
    m_weapon = weapon;
    loadSheet("throw", kGenderFemale, m_look);
    m_legs = createPart();
    m_upperTorso = createPart();
    m_lowerTorso = createPart();
    // Must run before the arm and the aim icon are used below, as nothing else in this method sets
    // them.
    buildHand(createPart(), createPart(), pictureRect("forearm1"),
              pictureRect(Utilities::convertWeaponTypeToString(weapon)), weapon);
    showPicture(*m_arm, pictureRect("arm"));
    showPicture(*m_legs, pictureRect("legs"));
    showPicture(*m_lowerTorso, pictureRect("lowerTorso"));
    showPicture(*m_upperTorso, pictureRect("upperTorso"));
    m_legs->setPositionY(kLegsY);

    const int row = m_look - 1;
    m_lowerTorso->setPosition(kLowerTorsoPos[row]);
    m_lowerTorso->setAnchorPoint(kLowerTorsoAnchor[row]);
    m_upperTorso->setPosition(kUpperTorsoPos[row]);
    m_upperTorso->setAnchorPoint(kUpperTorsoAnchor[row]);
    m_arm->setPosition(kArmPos[row]);
    m_arm->setAnchorPoint(kArmAnchor[row]);

    m_upperTorso->addChild(m_arm.get());
    m_upperTorso->addChild(m_aimIcon.get());
    m_lowerTorso->addChild(m_upperTorso.get());
    if (node) {
        node->addChild(m_legs.get());
        node->addChild(m_lowerTorso.get());
    }
    throwFrame1(weapon);
}

void FemaleThrowAnimation::replaceFrame(int, int frame) {
    if (!m_upperTorso || !isPose(frame)) return;
    if (frame == 0) throwFrame1(m_weapon);
    if (frame == 2) throwFrame2();
}

void FemaleThrowAnimation::throwFrame1(int weapon) {
    if (m_upperTorso) holdInHand(kGenderFemale, m_look, weapon);
}

// An aim past 23 degrees gives the upper torso a negative turn, for example -7 at aim 30, and that
// triggers the reset. A lean of the lower torso alone does not.
void FemaleThrowAnimation::throwFrame2() {
    if (!m_upperTorso) return;
    // A throw from a torso leaning back starts from the upright pose.
    if (m_upperTorso->getRotation() < 0) reset();
    // Looks 1, 2 and 3 read entries 1, 3 and 5.
    release(*m_upperTorso, FEMALE_FOREARM_POS[2 * m_look - 1]);
}

void FemaleThrowAnimation::reset() {
    rotateLowerTorso(0);
    rotateUpperTorso(0);
    // Has to come last: rotateLowerTorso runs the nearness check, which can bring the icon back.
    hideAimIcon();
}

void FemaleThrowAnimation::rotateUpperTorso(float degrees) {
    if (m_upperTorso) m_upperTorso->setRotation(degrees);
}

void FemaleThrowAnimation::rotateLowerTorso(float degrees) {
    if (!m_lowerTorso) return;
    m_lowerTorso->setRotation(degrees);
    showAimIconWhenNear();
}
