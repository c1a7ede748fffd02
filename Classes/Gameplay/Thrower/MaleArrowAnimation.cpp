/*
 * Builds the male bow or crossbow thrower from sprites of one sheet and poses him by swapping
 * pictures, positions and parents. init picks the sheet, lets pictureParts look up the rectangles
 * and layOutParts place pose 0, then links the parts. replaceFrame works from those stored
 * rectangles and the position tables, so init has to run first. Aiming comes in separately: the
 * arms and arrow hang on the torso and follow rotateTorso, while rotateArms adds a turn of its
 * own.
 */
#include "Gameplay/Thrower/MaleArrowAnimation.h"

#include <array>

#include "App/GameTypes.h"
#include "Gameplay/Sprites/ArrowFlame.h"

using engine::Vec2;

namespace {

using LookTable = std::array<Vec2, 3>;

// First columns of the weapon groups in kArrowPos; the pose number is added to them. Releasing the
// Change of Heart arrow therefore reads column 3 + 2 = 5.
constexpr int kGroupPlain = 0;
constexpr int kGroupCupid = 3;
constexpr int kGroupCrossbow = 6;

const LookTable kTorsoPos = {{{0, 54}, {-6, 60}, {9, 60}}};
const LookTable kTorsoAnchor = {{{0.56f, 0.032f}, {0.5f, 0.13f}, {0.58f, 0.07f}}};
const LookTable kRightArmPosCupid = {{{67, 101}, {63, 95}, {63, 100}}};
const LookTable kRightArmPosCrossbow = {{{60, 86}, {59, 87}, {61, 92}}};
const LookTable kRightArmPosPlain = {{{69, 105}, {64, 97}, {66, 102}}};
const LookTable kRightArmAnchor = {{{0, 0.43f}, {0, 0.43f}, {0, 0.45f}}};
const LookTable kArrowAnchor = {{{0.05f, 0.42f}, {0.05f, 0.42f}, {0.05f, 0.46f}}};

// Rows are looks; columns are group + pose. The crossbow has no drawn pose, so its pose 1
// column is never read.
const std::array<std::array<Vec2, 9>, 3> kArrowPos = {{
    {{{94, 99}, {41, 108}, {66, 98}, {92, 104}, {36, 103}, {61, 104}, {39, 99}, {}, {37, 99}}},
    {{{90, 94}, {36, 98}, {66, 101}, {88, 97}, {32, 97}, {62, 105}, {37, 99}, {}, {33, 99}}},
    {{{94, 102}, {42, 106}, {66, 109}, {89, 105}, {33, 105}, {61, 111}, {39, 101}, {}, {42, 101}}},
}};
// Rows are looks and columns are poses 0 to 2. The crossbow has its own table because its left arm
// keeps one position in both of its poses.
const std::array<std::array<Vec2, 3>, 3> kLeftArmPos = {{
    {{{53, 90}, {7, 101}, {6, 99}}},
    {{{49, 86}, {2, 96}, {5, 98}}},
    {{{58, 90}, {8, 104}, {12, 102}}},
}};
const LookTable kLeftArmPosCrossbow = {{{7, 101}, {2, 96}, {8, 104}}};
const std::array<Vec2, 2> kFlamePos = {{{167, 143}, {166, 143}}};

constexpr float kLegsY = -10;
constexpr int kRightArmZ = -1;
constexpr int kArrowZ = 1;
constexpr int kLeftArmZ = 2;

// How far the arrow slides per degree of arm turn so its tip stays with the hand; the art needs
// more below the horizontal than above it.
constexpr float kArrowSlideDown = 0.5f;
constexpr float kArrowSlideUp = 0.2f;

float g_previousArmRotation = 0;

}  // namespace

// The parts go children first, flame before arrow and arms before torso. Legs and torso are
// siblings under the node, so both need removing. removePart accepts null, which covers a thrower
// without a flame.
MaleArrowAnimation::~MaleArrowAnimation() {
    for (QvSprite* part : {m_flame.get(), m_arrow.get(), m_leftArm.get(), m_rightArm.get(),
                           m_torso.get(), m_legs.get()})
        removePart(part, true);
}

float MaleArrowAnimation::previousArmRotation() {
    return g_previousArmRotation;
}

bool MaleArrowAnimation::isCrossbow() const {
    return m_weapon == kWeaponCrossbow;
}

int MaleArrowAnimation::arrowGroup() const {
    if (isCrossbow()) return kGroupCrossbow;
    if (m_weapon == kWeaponChangeOfHeart) return kGroupCupid;
    return kGroupPlain;
}

// The gender argument is ignored. The look is checked before it is stored because m_look - 1
// indexes the layout tables without another test.
void MaleArrowAnimation::init(int, int look, int weapon, engine::Node* node) {
    weaponCategory = kWeaponCategoryBow;
    m_look = checkedLook(look);
    m_weapon = weapon;
    loadSheet("arrow", kGenderMale, m_look);
    m_legs = createPart();
    m_torso = createPart();
    m_leftArm = createPart();
    m_rightArm = createPart();
    m_arrow = createPart();
    pictureParts();
    layOutParts();

    m_torso->addChild(m_rightArm.get(), kRightArmZ);
    m_torso->addChild(m_arrow.get(), kArrowZ);
    m_torso->addChild(m_leftArm.get(), kLeftArmZ);
    // Legs and torso are attached side by side so that turning the torso leaves the legs still.
    // With a null node the parts stay linked to each other but hang on nothing.
    if (node) {
        node->addChild(m_legs.get());
        node->addChild(m_torso.get());
    }
    // As a child of the arrow the flame moves and turns with it. For other weapons m_flame stays
    // null, which replaceFrame checks.
    if (m_weapon == kWeaponFireArrow) {
        m_flame = createArrowFlame();
        m_flame->setPosition(kFlamePos[0]);
        m_arrow->addChild(m_flame.get());
    }
}

// The order of the stored rectangles matters to replaceFrame. For bows, m_armPictures holds the
// left arm by pose at 0 to 2 and the right arm at 3; for the crossbow it holds one left and one
// right arm, and just two arrow pictures.
void MaleArrowAnimation::pictureParts() {
    if (isCrossbow()) {
        // The crossbow-holding hand is drawn by the arrow sprite.
        m_arrowPictures = {pictureRect("armRightA_xbow"), pictureRect("armRightB_xbow")};
        m_armPictures = {pictureRect("armLeft_xbow"), pictureRect("armRight_xbow")};
        showPicture(*m_rightArm, m_armPictures[1]);
    } else {
        m_armPictures = {pictureRect("armLeftA"), pictureRect("armLeftB"), pictureRect("armLeftC")};
        if (m_weapon == kWeaponChangeOfHeart) {
            m_arrowPictures = {pictureRect("arrowA_cupid"), pictureRect("arrowB_cupid"),
                               pictureRect("arrowC_cupid")};
            m_armPictures.push_back(pictureRect("armRight_cupid"));
        } else {
            m_arrowPictures = {pictureRect("arrowA"), pictureRect("arrowB"), pictureRect("arrowC")};
            m_armPictures.push_back(pictureRect("armRight"));
        }
        showPicture(*m_rightArm, m_armPictures[3]);
    }
    showPicture(*m_arrow, m_arrowPictures[0]);
    showPicture(*m_legs, pictureRect("legs"));
    showPicture(*m_torso, pictureRect("torso"));
    showPicture(*m_leftArm, m_armPictures[0]);
}

void MaleArrowAnimation::layOutParts() {
    const int row = m_look - 1;
    m_leftArm->setPosition(isCrossbow() ? kLeftArmPosCrossbow[row] : kLeftArmPos[row][0]);
    m_legs->setPositionY(kLegsY);
    m_torso->setPosition(kTorsoPos[row]);
    if (isCrossbow())
        m_rightArm->setPosition(kRightArmPosCrossbow[row]);
    else if (m_weapon == kWeaponChangeOfHeart)
        m_rightArm->setPosition(kRightArmPosCupid[row]);
    else
        m_rightArm->setPosition(kRightArmPosPlain[row]);
    m_arrow->setPosition(kArrowPos[row][arrowGroup()]);
    m_torso->setAnchorPoint(kTorsoAnchor[row]);
    m_rightArm->setAnchorPoint(kRightArmAnchor[row]);
    m_arrow->setAnchorPoint(kArrowAnchor[row]);
}

// Both early returns come before any table or vector is indexed, so a refused pose leaves the
// thrower exactly as he was.
void MaleArrowAnimation::replaceFrame(int, int frame) {
    if (!m_torso || !isPose(frame)) return;
    // The crossbow is never drawn back: it only rests and shoots.
    if (isCrossbow() && frame == 1) return;
    const int row = m_look - 1;
    if (isCrossbow()) {
        m_leftArm->setPosition(kLeftArmPosCrossbow[row]);
        // The crossbow has two pictures for poses 0 and 2, so pose 2 is mapped to index 1 and pose
        // 0 stays at 0.
        showPicture(*m_arrow, m_arrowPictures[frame > 1 ? frame - 1 : frame]);
    } else {
        showPicture(*m_leftArm, m_armPictures[frame]);
        showPicture(*m_arrow, m_arrowPictures[frame]);
        m_leftArm->setPosition(kLeftArmPos[row][frame]);
    }
    // For look 2 with Change of Heart drawn, this reads row 1, column 3 + 1 = 4, which is {32,
    // 97}. Writing the table position also drops any slide rotateArms had added.
    m_arrow->setPosition(kArrowPos[row][arrowGroup() + frame]);
    if (!isCrossbow()) {
        if (frame == 2) {
            // The released arrow rests in the hand.
            moveToParent(*m_arrow, *m_rightArm);
            // The arrow now inherits the right arm's rotation, so keeping its own would turn it
            // twice.
            m_arrow->setRotation(0);
        } else {
            moveToParent(*m_arrow, *m_torso, kArrowZ);
        }
    }
    if (m_flame) placeFlame(frame);
}

// Pose 2 must return before the lookup, since kFlamePos has entries for poses 0 and 1 only. The
// other poses switch the flame back on after a release has hidden it.
void MaleArrowAnimation::placeFlame(int frame) {
    if (frame == 2) {
        m_flame->setVisible(false);
        return;
    }
    m_flame->setVisible(true);
    m_flame->setPosition(kFlamePos[frame]);
}

void MaleArrowAnimation::reset() {
    rotateArms(0);
    rotateTorso(0);
}

void MaleArrowAnimation::rotateTorso(float degrees) {
    if (m_torso) m_torso->setRotation(degrees);
}

// The slide is added to the arrow's current position, so it depends on the change in angle and not
// on the angle itself. Going from 0 to -10 moves the arrow by -10 * 0.5 = -5, and going on to -15
// by another -2.5.
void MaleArrowAnimation::rotateArms(float degrees) {
    if (!m_rightArm) return;
    const float previous = m_rightArm->getRotation();
    // Recorded before the equality test, so a call that repeats the current angle still updates
    // it.
    g_previousArmRotation = previous;
    if (degrees == previous) return;
    m_rightArm->setRotation(degrees);
    m_arrow->setRotation(degrees);
    const float slide = degrees < 0 ? kArrowSlideDown : kArrowSlideUp;
    m_arrow->setPosition(m_arrow->getPosition() + Vec2{0, (degrees - previous) * slide});
}
