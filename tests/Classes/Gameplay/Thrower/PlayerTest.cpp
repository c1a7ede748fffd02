/*
 * Tests the male and female throwers on a fake play field, from taking a weapon through aim,
 * flight and hit or miss to the next weapon. onStage puts a player on the field, arms it and gives
 * it a target that the test can switch to touching. From there the usual order is prepareAim,
 * prepareWeapon, attack and then update once per frame, with applyRotation carrying the aim over
 * to body and weapon. The turning test swaps the drawn poses for recorders, so it reads the angles
 * passed to them instead of sprites.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "App/ObserverManager.h"
#include "Classes/Gameplay/Play/FakePlayField.h"
#include "Gameplay/Projectiles/Arrow.h"
#include "Gameplay/Projectiles/Throwable.h"
#include "Gameplay/Thrower/FemaleAnimation.h"
#include "Gameplay/Thrower/FemalePlayer.h"
#include "Gameplay/Thrower/MaleAnimation.h"
#include "Gameplay/Thrower/MalePlayer.h"
#include "Gameplay/Thrower/PlayerStates.h"
#include "engine/actions/DelayTime.h"

using engine::Vec2;

namespace {

// Poses that only remember how they were last turned.
template <class Base>
struct TurnRecorder : Base {
    // The base depends on the template parameter, so its member is found only through `this->`.
    explicit TurnRecorder(int category) { this->weaponCategory = category; }
    void init(int, int, int, engine::Node*) override {}
    void replaceFrame(int, int) override {}
    void reset() override {}
    float first = 0, second = 0;  // torso / lower torso, arms / upper torso
};
struct MaleTurns : TurnRecorder<MaleAnimation> {
    using TurnRecorder::TurnRecorder;
    void rotateTorso(float d) override { first = d; }
    void rotateArms(float d) override { second = d; }
};
struct FemaleTurns : TurnRecorder<FemaleAnimation> {
    using TurnRecorder::TurnRecorder;
    void rotateLowerTorso(float d) override { first = d; }
    void rotateUpperTorso(float d) override { second = d; }
};

// Puts a recorder where the player would build its drawn pose. The look or weapon passed to
// prepareImage is ignored; the category given at construction decides how the player turns.
// turns() dereferences m_animation, so it may be called only once prepareImage has run.
template <class PlayerClass, class Turns>
struct RecordingPlayer : PlayerClass {
    RecordingPlayer(PlayField& field, int family) : PlayerClass(field), category(family) {}
    void prepareImage(int) override { this->m_animation = std::make_unique<Turns>(category); }
    Turns& turns() const { return static_cast<Turns&>(*this->m_animation); }
    int category;
};

// A target that answers as told.
struct Target : Collidable {
    // The other body is ignored: the test sets `touching` to choose the frame in which the hit
    // happens.
    bool willCollide(Collidable*) override { return touching; }
    bool touching = false;
};

class PlayerTest : public ActorFixture {
protected:
    // The player joins the field before it is armed, so it is already on the running screen when
    // the weapon comes. The target belongs to the fixture and is handed over by address.
    template <class P>
    engine::RefPtr<P> onStage(engine::RefPtr<P> player, int weapon) {
        player->setPosition(0.18f * 1024, 0.28f * 768);
        field->addChild(player.get());
        player->setWeapon(weapon);
        player->setTarget(&target);
        return player;
    }
    Target target;
};

TEST_F(PlayerTest, TheBodyTurnsInAngleBands) {
    struct Step {
        float angle;
        float first, second;
    };
    // The steps of a case run on one player, so an angle outside the bands shows the turns left by
    // the step before. For the male bow, 22.9 turns the torso by -22.9; 30 leaves it there and
    // turns the arms by 23 - 30 = -7; 46 and -23 change nothing; -10 turns the torso to 10 while
    // the arms stay at -7.
    struct Case {
        const char* name;
        bool female;
        int category;
        std::vector<Step> steps;
    } cases[] = {
        {"male bow",
         false,
         kWeaponCategoryBow,
         {{22.9f, -22.9f, 0},
          {30, -22.9f, -7},
          {46, -22.9f, -7},
          {-23, -22.9f, -7},
          {-10, 10, -7}}},
        {"female bow",
         true,
         kWeaponCategoryBow,
         {{22.9f, -22.9f, 0}, {30, -22.9f, -7}, {45.9f, -22.9f, -22.9f}, {46, -22.9f, -22.9f}}},
        {"male flamethrower",
         false,
         kWeaponCategoryFlamethrower,
         {{20, -20, 0}, {23, -20, 0}, {40, -20, 0}}},
        {"female flamethrower", true, kWeaponCategoryFlamethrower, {{-22, 22, 0}, {30, 22, 0}}},
    };
    for (const Case& c : cases) {
        engine::RefPtr<Player> player;
        // The two recording players are unrelated template types, so the reader of their turns is
        // wrapped in a function. The lambda holds its own reference to the player, which keeps the
        // full type at hand while `player` sees only the base.
        std::function<std::pair<float, float>()> turned;
        if (c.female) {
            auto p =
                engine::makeRef<RecordingPlayer<FemalePlayer, FemaleTurns>>(*field, c.category);
            turned = [p] { return std::pair{p->turns().first, p->turns().second}; };
            player = engine::RefPtr<Player>(p.get());
        } else {
            auto p = engine::makeRef<RecordingPlayer<MalePlayer, MaleTurns>>(*field, c.category);
            turned = [p] { return std::pair{p->turns().first, p->turns().second}; };
            player = engine::RefPtr<Player>(p.get());
        }
        onStage(player, kWeaponArrow);
        for (const Step& s : c.steps) {
            player->prepareWeapon(s.angle, 0.5f);
            player->applyRotation();
            EXPECT_FLOAT_EQ(turned().first, s.first) << c.name << " at " << s.angle;
            EXPECT_FLOAT_EQ(turned().second, s.second) << c.name << " at " << s.angle;
        }
        // Takes the player off the field so that the next case starts without it.
        player->removeFromParent();
    }
}

TEST_F(PlayerTest, LaunchPointsTurnWithTheAimExceptForThrows) {
    // Turns the base point counterclockwise about the origin, then adds an offset that does not
    // turn. For {114, 140} at -20 degrees with {10, 0} this gives about (165.0, 92.6).
    auto turned = [](Vec2 b, float degrees, Vec2 offset) {
        const double a = degrees * 0.017453292;
        return Vec2{float(b.x * std::cos(a) - b.y * std::sin(a)) + offset.x,
                    float(b.y * std::cos(a) + b.x * std::sin(a)) + offset.y};
    };
    // At angle 0 the expected point is simply base plus offset: the male arrow's {160, 169} is
    // {160, 115} + {0, 54}. Bomb and mud pie expect {0, 250} at whatever angle they are given.
    struct Case {
        bool female;
        int weapon;
        float angle;
        Vec2 expected;
    } cases[] = {
        {false, kWeaponArrow, 0, {160, 169}},
        {false, kWeaponCrossbow, 30, turned({160, 115}, 30, {0, 54})},
        {false, kWeaponBomb, 40, {0, 250}},
        {false, kWeaponFlamethrower, 0, {124, 140}},
        {false, kWeaponFlamethrower, -20, turned({114, 140}, -20, {10, 0})},
        {true, kWeaponArrow, 0, {112, 168}},
        {true, kWeaponFireArrow, 45, turned({120, 93}, 45, {-8, 75})},
        {true, kWeaponMudPie, -22, {0, 250}},
        {true, kWeaponFlamethrower, 10, turned({132, 135}, 10, {0, 0})},
    };
    for (const Case& c : cases) {
        engine::RefPtr<Player> player =
            c.female ? engine::RefPtr<Player>(FemalePlayer::create(*field).get())
                     : engine::RefPtr<Player>(MalePlayer::create(*field).get());
        onStage(player, c.weapon);
        player->prepareWeapon(c.angle, 0);
        EXPECT_EQ(player->getWeaponPos(), c.expected) << c.weapon << " at " << c.angle;
        // prepareWeapon has already worked out the launch point; this call moves the weapon there
        // and turns its picture, whose rotation has the opposite sign to the aim.
        player->applyRotation();
        EXPECT_EQ(player->getWeapon()->getPosition(), c.expected);
        EXPECT_EQ(player->getWeapon()->getImageRotation(), -c.angle);
        player->removeFromParent();
    }
}

TEST_F(PlayerTest, APiercedArrowStaysInTheExWhenTheNextWeaponComes) {
    auto player = onStage(MalePlayer::create(*field), kWeaponArrow);
    // Held here because setWeapon drops the player's weapon, and its parent is read afterwards.
    engine::RefPtr<ProjectileWeapon> loose(player->getWeapon());
    player->setWeapon(kWeaponArrow);
    EXPECT_EQ(loose->getParent(), nullptr) << "an arrow still in hand is replaced";

    engine::RefPtr<ProjectileWeapon> stuck(player->getWeapon());
    // Piercing is what makes the difference: the same swap that detached the loose arrow above now
    // leaves this one a child of the player.
    static_cast<Arrow*>(stuck.get())->piercedMode(kHitTorso);
    player->setWeapon(kWeaponBomb);
    EXPECT_EQ(stuck->getParent(), player.get());
    EXPECT_NE(player->getWeapon(), stuck.get());
    EXPECT_TRUE(dynamic_cast<Throwable*>(player->getWeapon()));
    EXPECT_FALSE(player->getWeapon()->isVisible());

    GameData::exPosition() = kExPositionMiddle;
    engine::RefPtr<ProjectileWeapon> bomb(player->getWeapon());
    player->setWeapon(kWeaponMudPie);
    EXPECT_EQ(bomb->getParent(), nullptr);
    EXPECT_FALSE(player->getWeapon()->isTrailEnabled()) << "trails only at the near distance";
}

TEST_F(PlayerTest, TheFlamethrowerKeepsOneHiddenStoppedEmitterWhileInHand) {
    auto player = onStage(FemalePlayer::create(*field), kWeaponFlamethrower);
    // A plain pointer, good only while the flamethrower is in hand. It is not read again once the
    // arrow replaces it below.
    engine::ParticleSystem* flame = player->getFlameParticle();
    ASSERT_TRUE(flame);
    EXPECT_EQ(flame->getParent(), player.get());
    EXPECT_FALSE(flame->isVisible());
    EXPECT_FALSE(flame->isActive());
    // Taking the same weapon again must keep the emitter, not build a second one.
    player->setWeapon(kWeaponFlamethrower);
    EXPECT_EQ(player->getFlameParticle(), flame);

    player->prepareAim();
    player->attack();
    EXPECT_TRUE(flame->isVisible());
    EXPECT_TRUE(flame->isActive());
    EXPECT_FALSE(player->getWeapon()->isVisible()) << "the flame point flies unseen";
    run(1 / 60.0f, 3);
    EXPECT_EQ(flame->getSourcePosition(), player->getWeapon()->getPosition());

    // A miss puts the flame out and the flight stops where it is.
    EventArgument where{0};
    // The player hears this because it listens while it is on the screen; nothing calls it
    // directly.
    Observable().dispatch(kEventWeaponMiss, &where);
    EXPECT_FALSE(player->isAttacking());
    EXPECT_FALSE(flame->isActive());
    const Vec2 stopped = player->getWeapon()->getPosition();
    player->update(1 / 60.0f);
    EXPECT_EQ(player->getWeapon()->getPosition(), stopped);

    player->setWeapon(kWeaponArrow);
    EXPECT_FALSE(player->getFlameParticle());
    // The getter could return null while the emitter still hung in the tree, so the children are
    // searched as well.
    EXPECT_EQ(player->getChildren().end(),
              std::find_if(player->getChildren().begin(), player->getChildren().end(),
                           [](const auto& child) {
                               return dynamic_cast<engine::ParticleSystem*>(child.get());
                           }));
}

TEST_F(PlayerTest, AThrowRunsFromAimToHitAndComesBackWithTheNextWeapon) {
    field->followCamera = true;
    auto player = onStage(MalePlayer::create(*field), kWeaponArrow);
    player->prepareAim();
    ASSERT_TRUE(player->getStateMachine()->isInState(PlayerAim::instance()));
    player->prepareAim();  // ignored outside idle
    EXPECT_TRUE(player->getStateMachine()->isInState(PlayerAim::instance()));
    player->prepareWeapon(20, 0.5f);
    player->update(1 / 60.0f);
    // The hit replaces the weapon in hand, so this reference keeps the thrown one readable
    // afterwards.
    engine::RefPtr<ProjectileWeapon> thrown(player->getWeapon());
    EXPECT_EQ(thrown->getPosition(), player->getWeaponPos());

    player->attack();
    EXPECT_TRUE(player->isAttacking());
    EXPECT_TRUE(thrown->isVisible());
    EXPECT_EQ(field->bubbleTimerResets, 1);
    EXPECT_EQ(field->followed, thrown.get());
    EXPECT_FALSE(field->cameraAtPlayer);
    EXPECT_FLOAT_EQ(thrown->getLaunchSpeed(), 650.5f);
    EXPECT_EQ(thrown->getLaunchAngle(), 20);

    player->update(1 / 60.0f);  // the first frame holds still
    player->update(1 / 60.0f);
    EXPECT_GT(thrown->getPosition().x, player->getWeaponPos().x);

    // The hit is tested where the last frame left the projectile, before it moves again.
    const Vec2 at = thrown->getPosition();
    // The next update does everything at once: it finds the hit, goes back to idle, takes a new
    // weapon, clears the aim angle and has the trails removed.
    target.touching = true;
    player->update(1 / 60.0f);
    EXPECT_EQ(thrown->getPosition(), at);
    EXPECT_TRUE(player->isIdling());
    EXPECT_FALSE(player->isAttacking());
    EXPECT_NE(player->getWeapon(), thrown.get());
    EXPECT_EQ(player->getAimAngle(), 0);
    EXPECT_EQ(field->trailsRemoved, 1);
    EXPECT_EQ(field->trailSwitches, 1);
    // Nothing more is tested until the next throw.
    player->update(1 / 60.0f);
    EXPECT_TRUE(player->isIdling());
}

// The weapon is a child of the player, so its place on the field is its own x plus the player's.
// The limit is 2 x 2048 = 4096: at 4095 the follow action still runs, at exactly 4096 it is
// stopped.
TEST_F(PlayerTest, TheCameraLetsGoOncePastTwiceTheLimit) {
    auto player = onStage(MalePlayer::create(*field), kWeaponArrow);
    player->prepareAim();
    player->attack();
    // Any action with the follow tag will do; 100 seconds keep it from ending by itself during the
    // test.
    auto follow = engine::DelayTime::create(100);
    follow->setTag(Player::kFollowActionTag);
    field->runAction(follow.get());
    player->getWeapon()->setPosition(2 * 2048 - player->getPosition().x - 1, 300);
    EXPECT_FALSE(player->checkCollision());
    EXPECT_TRUE(field->getActionByTag(Player::kFollowActionTag));
    player->getWeapon()->setPosition(2 * 2048 - player->getPosition().x, 300);
    player->checkCollision();
    EXPECT_FALSE(field->getActionByTag(Player::kFollowActionTag));
}

// Weapon -1 leaves both weapon and animation null, so each call below has to cope without them.
TEST_F(PlayerTest, NoWeaponMeansNothingToThrowAndNothingBreaks) {
    auto player = onStage(MalePlayer::create(*field), -1);
    EXPECT_FALSE(player->getWeapon());
    EXPECT_FALSE(player->getAnimation());
    player->prepareAim();
    player->applyRotation();
    player->attack();
    player->update(1 / 60.0f);
    EXPECT_FALSE(player->checkCollision());
    player->removeWeapon();
}

TEST_F(PlayerTest, ListensWhileOnTheScreenAndClearsTheBusWhenItLeaves) {
    auto player = MalePlayer::create(*field);
    field->addChild(player.get());
    // The bus is shared, so these exact counts hold only if nothing else listens to the two
    // events.
    EXPECT_EQ(ObserverManager::listenerCount(kEventExHit), 1u);
    EXPECT_EQ(ObserverManager::listenerCount(kEventWeaponMiss), 1u);
    player->removeFromParent();
    EXPECT_EQ(ObserverManager::listenerCount(kEventExHit), 0u);
}

}  // namespace
