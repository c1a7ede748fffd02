/*
 * Handles the throwing hand: an arm, a forearm whose picture shows either the weapon or an empty
 * hand, and the aim icon. buildHand must run first, since holdInHand and release use the parts
 * without checking them. Those two then move the forearm back and forth between the arm and the
 * holder that the caller names.
 */
#include "Gameplay/Thrower/ThrowAnimation.h"

#include "App/GameTypes.h"
#include "App/Utilities.h"
#include "Data/GameData.h"
#include "Gameplay/Thrower/StopMotionParts.h"
#include "engine/base/Log.h"

using engine::Vec2;

// The released forearm's position on the torso, one row per look from 1 to 3.
const std::array<Vec2, 3> MALE_FOREARM_POS = {{{-14, 154}, {-23, 161}, {-13, 168}}};
const std::array<Vec2, 6> FEMALE_FOREARM_POS = {{{}, {-8, 150}, {}, {-8, 111}, {}, {-14, 109}}};

namespace {

const char* const kEmptyHand = "forearm1";
const char* const kAimIconFile = "icon_aim.png";
const Vec2 kAimIconPos = {172, 74};
constexpr float kReleasedArmRotation = 90;
constexpr float kReleasedForearmRotation = 30;

// Where the forearm sits on the arm while it holds this weapon, by look, for each gender.
struct InHand {
    int weapon;
    std::array<Vec2, 3> male;
    std::array<Vec2, 3> female;
};

// Rows are found by weapon number, so their order is free. Adding a weapon means raising the array
// size too.
const std::array<InHand, 9> kInHand = {{
    {kWeaponAngryCat, {{{-7, 9}, {-47, 6}, {-46, 8}}}, {{{-43, 1}, {-47, 6}, {-47, 6}}}},
    {kWeaponBomb, {{{-18, 10}, {-16, 5}, {-16, 8}}}, {{{-12, 1}, {-16, 5}, {-13, 10}}}},
    {kWeaponFartBomb, {{{-18, 4}, {-15, 8}, {-16, 8}}}, {{{-18, 4}, {-15, 8}, {-14, 9}}}},
    {kWeaponItchyPowderBomb, {{{-4, 10}, {-16, 5}, {-16, 8}}}, {{{-13, 4}, {-16, 5}, {-16, 7}}}},
    {kWeaponLightningBolt, {{{-45, 7}, {-38, 8}, {-33, 8}}}, {{{-40, 2}, {-38, 8}, {-37, 7}}}},
    {kWeaponMudPie, {{{-16, 10}, {-16, 5}, {-16, 8}}}, {{{-13, 4}, {-16, 5}, {-14, 10}}}},
    {kWeaponRottenEgg, {{{-14, 9}, {-16, 5}, {-16, 8}}}, {{{-13, 4}, {-16, 5}, {-13, 7}}}},
    {kWeaponTearGas, {{{-18, 9}, {-16, 5}, {-16, 8}}}, {{{-12, 4}, {-16, 5}, {-14, 7}}}},
    {kWeaponUglyPotion, {{{-5, 9}, {-16, 5}, {-17, 8}}}, {{{-13, 5}, {-16, 5}, {-14, 7}}}},
}};

}  // namespace

ThrowAnimation::~ThrowAnimation() = default;

void ThrowAnimation::buildHand(engine::RefPtr<QvSprite> arm, engine::RefPtr<QvSprite> forearm,
                               const engine::Rect& emptyHand, const engine::Rect& weaponInHand,
                               int weapon) {
    m_arm = std::move(arm);
    m_forearm = std::move(forearm);
    m_aimIcon = QvSprite::create(kAimIconFile);
    // Without its picture the icon is an empty sprite, so the poses need not ask.
    if (!m_aimIcon) m_aimIcon = QvSprite::create();
    m_aimIcon->setPosition(kAimIconPos);
    m_aimIcon->setVisible(false);
    m_pictures[kEmptyHand] = emptyHand;
    // holdInHand looks the picture up by the same converted name, so it must be given the weapon
    // passed here; another one finds no entry and shows an empty rectangle.
    m_pictures[Utilities::convertWeaponTypeToString(weapon)] = weaponInHand;
    // The table positions therefore place the forearm's lower left corner, and it turns about that
    // corner.
    m_forearm->setAnchorPoint({0, 0});
}

engine::Rect ThrowAnimation::picture(const std::string& name) const {
    auto it = m_pictures.find(name);
    return it == m_pictures.end() ? engine::Rect{} : it->second;
}

// The look must already be 1..3, as it is not checked here. A male of look 2 with the bomb gets
// (-16, 5); a weapon without a row is logged and gets (0, 0).
Vec2 ThrowAnimation::inHandOffset(int gender, int look, int weapon) {
    for (const InHand& row : kInHand) {
        if (row.weapon != weapon) continue;
        return gender == kGenderMale ? row.male[look - 1] : row.female[look - 1];
    }
    ENGINE_LOG_WARN("Debug: weapon %d is not thrown by hand", weapon);
    return {};
}

void ThrowAnimation::holdInHand(int gender, int look, int weapon) {
    // Undoes the tilt left by release. The arm's own 90 degrees stay until rotateArms changes
    // them.
    m_forearm->setRotation(0);
    m_forearm->setPosition(inHandOffset(gender, look, weapon));
    showPicture(*m_forearm, picture(Utilities::convertWeaponTypeToString(weapon)));
    moveToParent(*m_forearm, *m_arm);
}

void ThrowAnimation::release(engine::Node& holder, const Vec2& position) {
    m_arm->setRotation(kReleasedArmRotation);
    m_forearm->setRotation(kReleasedForearmRotation);
    m_forearm->setPosition(position);
    showPicture(*m_forearm, picture(kEmptyHand));
    // Off the arm, the forearm no longer swings with the arm's 90 degrees; its position and its
    // own 30 degrees now count from the holder.
    moveToParent(*m_forearm, holder);
    m_aimIcon->setVisible(false);
}

void ThrowAnimation::showAimIconWhenNear() {
    // Only ever shows the icon; hiding it is left to hideAimIcon and release.
    if (m_aimIcon && !m_aimIcon->isVisible() && GameData::exPosition() == kExPositionNear)
        m_aimIcon->setVisible(true);
}

void ThrowAnimation::hideAimIcon() {
    if (m_aimIcon) m_aimIcon->setVisible(false);
}

void ThrowAnimation::removeHand() {
    // Each part leaves whatever parent it has, so this works in either pose, and null parts are
    // skipped in case buildHand never ran.
    for (QvSprite* part : {m_forearm.get(), m_aimIcon.get(), m_arm.get()})
        if (part) part->removeFromParent(false);
}
