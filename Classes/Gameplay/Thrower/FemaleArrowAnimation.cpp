/*
 * Poses a bow-carrying figure built from separate sprites, with places looked up by look, weapon
 * and pose. init has to come first: it loads the sheet, makes, pictures and lays out the parts,
 * then links them so that bow, arrow and flame hang from the upper torso and that from the lower
 * one, with the legs apart. After that replaceFrame changes the pose, and the rotate methods turn
 * a torso together with whatever hangs from it.
 */
#include "Gameplay/Thrower/FemaleArrowAnimation.h"

#include <array>

#include "App/GameTypes.h"
#include "Gameplay/Sprites/ArrowFlame.h"

using engine::Vec2;

namespace {

using LookTable = std::array<Vec2, 3>;
using LookPoseTable = std::array<std::array<Vec2, 3>, 3>;

// Each group is the first of three neighbouring columns in kArrowPos, one per pose, so these must
// stay in step with that table.
constexpr int kGroupPlain = 0;
constexpr int kGroupCupid = 3;
constexpr int kGroupCrossbow = 6;

// Rows of the torso and bow tables are look - 1.
const LookTable kLowerTorsoPos = {{{-8, 65}, {-3, 79}, {2, 80}}};
const LookTable kLowerTorsoAnchor = {{{0.53f, 0.05f}, {0.5f, 0.25f}, {0.6f, 0.19f}}};
const LookTable kUpperTorsoPos = {{{28, 30}, {28, 20}, {25, 30}}};
const Vec2 kUpperTorsoAnchor = {0.67f, 0};

// Rows are looks; columns are group + pose.
const std::array<std::array<Vec2, 9>, 3> kArrowPos = {{
    {{{84, 43}, {68, 44}, {44, 45}, {65, 46}, {67, 52}, {44, 53}, {81, 30}, {66, 33}, {73, 31}}},
    {{{78, 66}, {58, 67}, {40, 69}, {71, 70}, {54, 69}, {34, 70}, {76, 52}, {67, 57}, {71, 52}}},
    {{{84, 48}, {64, 49}, {48, 51}, {80, 50}, {59, 50}, {42, 50}, {77, 36}, {67, 38}, {65, 38}}},
}};
const LookPoseTable kBowPosCrossbow = {{
    {{{91, 27}, {75, 24}, {92, 30}}},
    {{{85, 44}, {70, 46}, {83, 50}}},
    {{{75, 26}, {71, 29}, {74, 29}}},
}};
const LookTable kBowPosCupid = {{{102, 47}, {97, 71}, {104, 51}}};
const LookTable kBowPosPlain = {{{104, 43}, {98, 67}, {105, 50}}};
// Indexed by (look mod 2) x 2 + pose: looks 1 and 3 share a row.
const std::array<Vec2, 4> kFlamePos = {{{168, 97}, {153, 97}, {168, 80}, {153, 80}}};

constexpr float kLegsY = -10;
constexpr int kBowZ = -1;

}  // namespace

// Parts are removed from the leaves inward, children before the torso that carries them.
FemaleArrowAnimation::~FemaleArrowAnimation() {
    for (QvSprite* part : {m_flame.get(), m_arrow.get(), m_bow.get(), m_upperTorso.get(),
                           m_lowerTorso.get(), m_legs.get()})
        removePart(part, false);
}

bool FemaleArrowAnimation::isCrossbow() const {
    return m_weapon == kWeaponCrossbow;
}

// Any weapon other than the two tested, the fire arrow included, takes the plain columns.
int FemaleArrowAnimation::arrowGroup() const {
    if (isCrossbow()) return kGroupCrossbow;
    if (m_weapon == kWeaponChangeOfHeart) return kGroupCupid;
    return kGroupPlain;
}

void FemaleArrowAnimation::init(int, int look, int weapon, engine::Node* node) {
    weaponCategory = kWeaponCategoryBow;
    // The look is checked before it is stored because look - 1 indexes the tables directly.
    m_look = checkedLook(look);
    m_weapon = weapon;
    loadSheet("arrow", kGenderFemale, m_look);
    m_legs = createPart();
    m_upperTorso = createPart();
    m_lowerTorso = createPart();
    m_bow = createPart();
    m_arrow = createPart();
    pictureParts();
    layOutParts();

    m_upperTorso->addChild(m_bow.get(), kBowZ);
    m_upperTorso->addChild(m_arrow.get());
    m_lowerTorso->addChild(m_upperTorso.get());
    // Without a node the parts are still made and linked, and stay alive through this object's own
    // references.
    if (node) {
        node->addChild(m_legs.get());
        node->addChild(m_lowerTorso.get());
    }
    if (m_weapon == kWeaponFireArrow) {
        m_flame = createArrowFlame();
        m_upperTorso->addChild(m_flame.get());
    }
    // The first pose gives the arrow its picture and places arrow and bow, which layOutParts
    // leaves alone. It comes after the flame is made so that the flame is placed too.
    replaceFrame(kAnimationBow, 0);
}

void FemaleArrowAnimation::pictureParts() {
    if (isCrossbow()) {
        m_arrowPictures = {pictureRect("xbowA"), pictureRect("xbowB"), pictureRect("xbowC")};
        m_bowPictures = {pictureRect("xbow_armA"), pictureRect("xbow_armB"),
                         pictureRect("xbow_armC")};
    } else if (m_weapon == kWeaponChangeOfHeart) {
        m_arrowPictures = {pictureRect("arrowA_cupid"), pictureRect("arrowB_cupid"),
                           pictureRect("arrowC_cupid")};
        // A bow with a single picture gets it here, since replaceFrame changes the bow's picture
        // for the crossbow only.
        showPicture(*m_bow, pictureRect("bow_cupid"));
    } else {
        m_arrowPictures = {pictureRect("arrowA"), pictureRect("arrowB"), pictureRect("arrowC")};
        showPicture(*m_bow, pictureRect("bow"));
    }
    showPicture(*m_legs, pictureRect("legs"));
    showPicture(*m_lowerTorso, pictureRect("lowerTorso"));
    showPicture(*m_upperTorso, pictureRect("upperTorso"));
}

void FemaleArrowAnimation::layOutParts() {
    const int row = m_look - 1;
    m_legs->setPositionY(kLegsY);
    m_lowerTorso->setPosition(kLowerTorsoPos[row]);
    m_lowerTorso->setAnchorPoint(kLowerTorsoAnchor[row]);
    m_upperTorso->setPosition(kUpperTorsoPos[row]);
    m_upperTorso->setAnchorPoint(kUpperTorsoAnchor);
}

void FemaleArrowAnimation::replaceFrame(int, int frame) {
    // Calls before init, and frames that are not poses, are ignored: the frame indexes the picture
    // lists and tables directly.
    if (!m_upperTorso || !isPose(frame)) return;
    const int row = m_look - 1;
    showPicture(*m_arrow, m_arrowPictures[frame]);
    // For look 2, the Change of Heart bow and pose 1, this is row 1, column 3 + 1 = 4, giving {54,
    // 69}.
    m_arrow->setPosition(kArrowPos[row][arrowGroup() + frame]);
    if (isCrossbow()) {
        showPicture(*m_bow, m_bowPictures[frame]);
        m_bow->setPosition(kBowPosCrossbow[row][frame]);
    } else {
        m_bow->setPosition(m_weapon == kWeaponChangeOfHeart ? kBowPosCupid[row]
                                                            : kBowPosPlain[row]);
    }
    if (m_flame) placeFlame(frame);
}

void FemaleArrowAnimation::placeFlame(int frame) {
    // Pose 2 has no place in kFlamePos: its index would be 2 for look 2, which is the other row,
    // and 4 for looks 1 and 3, past the end.
    if (frame == 2) {
        m_flame->setVisible(false);
        return;
    }
    m_flame->setVisible(true);
    // Look 1 in pose 1 gives 1 x 2 + 1 = 3, and look 2 in pose 1 gives 1.
    m_flame->setPosition(kFlamePos[(m_look % 2) * 2 + frame]);
}

// Only the turns are undone; the pose last set by replaceFrame stays.
void FemaleArrowAnimation::reset() {
    rotateUpperTorso(0);
    rotateLowerTorso(0);
}

void FemaleArrowAnimation::rotateUpperTorso(float degrees) {
    if (m_upperTorso) m_upperTorso->setRotation(degrees);
}

void FemaleArrowAnimation::rotateLowerTorso(float degrees) {
    if (m_lowerTorso) m_lowerTorso->setRotation(degrees);
}
