#pragma once

#include <array>
#include <map>
#include <string>

#include "Gameplay/Sprites/QvSprite.h"
#include "engine/base/Geometry.h"

// Where the empty forearm hangs once the weapon has left it, in the torso's coordinates (male,
// entry look - 1) or the upper torso's (female, entry 2 x look - 1; the even entries are not
// used).
extern const std::array<engine::Vec2, 3> MALE_FOREARM_POS;
extern const std::array<engine::Vec2, 6> FEMALE_FOREARM_POS;

// The hand of a thrower who throws: an arm, a forearm that holds the weapon until the throw,
// and the aim icon. Pose 1 (throwFrame1) has the weapon in the hand, hung from the arm; pose 2
// (throwFrame2) swings the arm forward and hangs the empty hand from the torso.
class ThrowAnimation {
public:
    virtual ~ThrowAnimation();

    virtual void throwFrame1(int weapon) = 0;
    virtual void throwFrame2() = 0;

    QvSprite* getAimIcon() const { return m_aimIcon.get(); }

protected:
    ThrowAnimation() = default;

    // The aim icon (hidden) and the hand's two pictures: the empty hand and the one holding
    // `weapon`. `arm` and `forearm` are parts made by the member.
    void buildHand(engine::RefPtr<QvSprite> arm, engine::RefPtr<QvSprite> forearm,
                   const engine::Rect& emptyHand, const engine::Rect& weaponInHand, int weapon);
    // The forearm holds `weapon`, hanging from the arm.
    void holdInHand(int gender, int look, int weapon);
    // The arm swings forward and the empty hand hangs from `holder` at `position`.
    void release(engine::Node& holder, const engine::Vec2& position);
    // The aim icon comes up while aiming at an ex who stands near.
    void showAimIconWhenNear();
    void hideAimIcon();
    void removeHand();

    // Pictures by name: "forearm1" and the weapon's asset word. Other names give nothing.
    engine::Rect picture(const std::string& name) const;

    std::map<std::string, engine::Rect> m_pictures;
    engine::RefPtr<QvSprite> m_arm, m_forearm, m_aimIcon;

private:
    // Where the forearm sits in the arm with `weapon` in hand.
    static engine::Vec2 inHandOffset(int gender, int look, int weapon);
};
