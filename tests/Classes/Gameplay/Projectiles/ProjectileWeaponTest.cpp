#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "App/ObserverManager.h"
#include "App/Utilities.h"
#include "Classes/Gameplay/Play/FakePlayField.h"
#include "Gameplay/Projectiles/Arrow.h"
#include "Gameplay/Projectiles/Throwable.h"
#include "Gameplay/Projectiles/Trail.h"

using engine::Vec2;

namespace {

// Hears the events a projectile sends.
struct EventLog : Observer {
    // Copies the x position out during the call, so the log does not depend on the argument living
    // on.
    void onMiss(EventArgument* argument) {
        events.push_back({kEventWeaponMiss, argument->positionX});
    }
    void onOut(EventArgument*) { events.push_back({kEventOutOfBounds, 0}); }
    void listen() {
        ObserverManager::addListener(this, &EventLog::onMiss, kEventWeaponMiss);
        ObserverManager::addListener(this, &EventLog::onOut, kEventOutOfBounds);
    }
    struct Heard {
        Event event;
        float x;
    };
    // Kept in the order heard, which lets a test check that the miss comes before the
    // out-of-bounds event.
    std::vector<Heard> events;
};

class ProjectileTest : public ActorFixture {
protected:
    // The projectile in the thrower's place on the play layer, launched.
    engine::RefPtr<ProjectileWeapon> launch(int weapon, float power, float angle) {
        // The returned reference keeps the projectile alive even after a test removes it from the
        // thrower.
        auto projectile = Utilities::getWeapon(weapon, *field);
        thrower->addChild(projectile.get());
        projectile->prepareWeapon(power, angle);
        return projectile;
    }

    // Built by a member initialiser, which runs after the base fixture is constructed, so field
    // can already be used. The node stands at (184.32, 215.04) on the layer, and the floor check
    // in the leaving test depends on that height.
    engine::RefPtr<engine::Node> thrower = [this] {
        auto node = engine::Node::create();
        node->setPosition(0.18f * 1024, 0.28f * 768);
        field->addChild(node.get());
        return node;
    }();
};

TEST_F(ProjectileTest, EveryWeaponFliesAsItsKindAndNothingElseFlies) {
    for (int weapon = 0; weapon < kWeaponCount; ++weapon) {
        auto projectile = Utilities::getWeapon(weapon, *field);
        ASSERT_TRUE(projectile) << weapon;
        const bool arrow = dynamic_cast<Arrow*>(projectile.get()) != nullptr;
        EXPECT_EQ(arrow, isWeaponInMask(weapon, kArrowMask)) << weapon;
        EXPECT_TRUE(projectile->getImage()) << "no picture for weapon " << weapon;
        EXPECT_EQ(projectile->getPosition(), (Vec2{0, 168})) << weapon;
    }
    // The numbers just outside the range at both ends give a null pointer, not a default weapon.
    EXPECT_FALSE(Utilities::getWeapon(-1, *field));
    EXPECT_FALSE(Utilities::getWeapon(kWeaponCount, *field));
}

TEST_F(ProjectileTest, FallsByTheWeightTheCatalogueGivesAndCarriesItsSizeAsCollider) {
    struct Case {
        int weapon;
        float gravity;
        float radius;
    } cases[] = {
        {kWeaponArrow, 230, 4},
        {kWeaponCoffeeCup, 320, 4},
        {kWeaponAngryCat, 400, 35},
        {kWeaponTearGas, 320, 10},
    };
    for (const Case& c : cases) {
        auto projectile = Utilities::getWeapon(c.weapon, *field);
        EXPECT_EQ(projectile->getGravity(), c.gravity) << c.weapon;
        EXPECT_EQ(projectile->data.kind, kColliderCircle);
        EXPECT_EQ(projectile->data.a, c.radius) << c.weapon;
    }
}

// Speed is 100 + 1101 * power, so half power gives 100 + 550.5 = 650.5. Off the tablet it is
// multiplied by twice the content scale: 2 * 0.4688 = 0.9376, which turns 100 into 93.76.
TEST_F(ProjectileTest, LaunchSpeedRunsFromOneHundredToTwelveHundredAndOnePerLayout) {
    struct Case {
        bool tablet;
        float scale;
        float power;
        float speed;
    } cases[] = {
        {true, 1, 0, 100},
        {true, 1, 1, 1201},
        {true, 1, 0.5f, 650.5f},
        {false, 0.4688f, 0, 100 * 2 * 0.4688f},
        {false, 0.4688f, 1, 1201 * 2 * 0.4688f},
    };
    for (const Case& c : cases) {
        ISIPAD = c.tablet;
        g_contentScaleFactor = c.scale;
        auto projectile = Utilities::getWeapon(kWeaponBomb, *field);
        projectile->prepareWeapon(c.power, 30);
        EXPECT_FLOAT_EQ(projectile->getLaunchSpeed(), c.speed) << c.power;
        EXPECT_EQ(projectile->getLaunchAngle(), 30);
    }
}

TEST_F(ProjectileTest, FirstFrameHoldsStillThenTimeRunsAtTheWeaponsPace) {
    struct Case {
        int weapon;
        double pace;
    } cases[] = {{kWeaponArrow, 0.9},
                 {kWeaponFireArrow, 0.9},
                 {kWeaponCrossbow, 1.5},
                 {kWeaponBomb, 0.9},
                 {kWeaponFlamethrower, 0.9}};
    for (const Case& c : cases) {
        auto projectile = launch(c.weapon, 0.5f, 20);
        // The first update after a launch adds no time, whatever its length. The next two add 0.02
        // + 0.04 = 0.06 s, scaled by the pace: 0.054 s for the arrow and 0.09 s for the crossbow.
        projectile->update(0.02f);
        EXPECT_EQ(projectile->getFlightTime(), 0) << c.weapon;
        EXPECT_EQ(projectile->getPosition(), (Vec2{0, 168})) << c.weapon;
        projectile->update(0.02f);
        projectile->update(0.04f);
        EXPECT_NEAR(projectile->getFlightTime(), 0.06 * c.pace, 1e-7) << c.weapon;
        projectile->removeFromParent();
    }
}

TEST_F(ProjectileTest, FixedStepAdvancesAHundredthWhateverTheFrameTimeEvenAtFirst) {
    auto projectile = launch(kWeaponArrow, 0.5f, 20);
    auto* arrow = static_cast<Arrow*>(projectile.get());
    // With the fixed step, frames of 0.5 s and 0.001 s both count as 0.01 s. The arrow's pace of
    // 0.9 is not applied either, since that would give 0.018 and not 0.02.
    arrow->setWillUseFixedDelta(true);
    arrow->update(0.5f);
    arrow->update(0.001f);
    EXPECT_NEAR(arrow->getFlightTime(), 0.02, 1e-12);
    // A new launch gives the big steps back.
    arrow->prepareWeapon(0.5f, 20);
    EXPECT_FALSE(arrow->getWillUseFixedDelta());
}

TEST_F(ProjectileTest, FliesTheClosedFormArcAndHeadsAlongIt) {
    auto projectile = launch(kWeaponArrow, 1, 40);
    // The first of the 30 updates holds still, so 29 frames count: 29 / 60 * 0.9 = 0.435 s of
    // flight.
    for (int i = 0; i < 30; ++i) projectile->update(1 / 60.0f);
    const double t = projectile->getFlightTime();
    // The positions are compared exactly, so the arc is computed in double with this same degree
    // factor and narrowed to float only at the end. A more precise value of pi could change the
    // last digit.
    const double a = 40 * 0.017453292;
    const double x = 1201 * t * std::cos(a);
    const double y = 168 + 1201 * t * std::sin(a) - 230 * 0.5 * t * t;
    EXPECT_EQ(projectile->getPosition(), (Vec2{float(x), float(y)}));
    // The collider offset has to move with the projectile, or hits would be tested where it used
    // to be.
    EXPECT_EQ(projectile->data.offset, projectile->getPosition());

    const Vec2 before = projectile->getPosition();
    projectile->update(1 / 60.0f);
    const Vec2 d = projectile->getPosition() - before;
    // The heading comes from the step between the last two positions, not from the launch angle,
    // so the picture tips over as the arc bends. The sign is turned because a rising flight has a
    // negative rotation.
    EXPECT_NEAR(projectile->getImage()->getRotation(), -std::atan2(d.y, d.x) * 57.29578, 1e-3);
    // Rising at 40 degrees the picture is turned up, which the engine counts anticlockwise.
    EXPECT_LT(projectile->getImage()->getRotation(), -30);
}

// A weapon with a miss animation sends the miss with its x position, hides, and then sends
// out-of-bounds. The arrow sends out-of-bounds alone and stays visible. The floor lies at 0.6 *
// 215.04 = 129.02 on the layer: a start of -90 is at 125.04 and so below it, while -80 is at
// 135.04 and above it.
TEST_F(ProjectileTest, LeavingTheAreaSendsTheMissOnlyForWeaponsWithAMissAnimation) {
    EventLog log;
    log.listen();
    struct Case {
        int weapon;
        Vec2 start;  // in the thrower's coordinates
        bool miss;
    } cases[] = {
        {kWeaponArrow, {4000, 300}, false},  // past twice the limit
        {kWeaponBomb, {4000, 300}, true},
        {kWeaponBomb, {100, -90}, true},  // below the floor: 0.6 of the pivot's height
    };
    for (const Case& c : cases) {
        log.events.clear();
        auto projectile = launch(c.weapon, 0, 0);
        projectile->setVisible(true);
        projectile->returnToTerminalPosition(c.start);
        projectile->prepareWeapon(0, 0);
        // One update is enough: the area is checked even on the first frame, in which the
        // projectile does not move.
        projectile->update(0.02f);
        ASSERT_EQ(log.events.size(), c.miss ? 2u : 1u) << c.weapon;
        if (c.miss) {
            EXPECT_EQ(log.events[0].event, kEventWeaponMiss);
            EXPECT_EQ(log.events[0].x, c.start.x);
        }
        EXPECT_EQ(log.events.back().event, kEventOutOfBounds);
        EXPECT_EQ(projectile->isVisible(), !c.miss) << c.weapon;
        projectile->removeFromParent();
    }
    // Just inside the floor nothing is sent.
    log.events.clear();
    auto inside = launch(kWeaponBomb, 0, 0);
    inside->returnToTerminalPosition({100, -80});
    inside->update(0.02f);
    EXPECT_TRUE(log.events.empty());
}

TEST_F(ProjectileTest, APiercedArrowShowsItsStuckPictureAndTheFireArrowLosesItsFlame) {
    struct Case {
        int weapon;
        int part;
        Vec2 anchor;
    } cases[] = {
        {kWeaponFireArrow, kHitHead, {1.2f, 1.8f}},
        {kWeaponFireArrow, kHitTorso, {1.0f, 0.5f}},
        {kWeaponArrow, kHitHead, {1.0f, 0.5f}},
        {kWeaponChangeOfHeart, kHitHeart, {1.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        auto arrow = Arrow::create(c.weapon, *field);
        EXPECT_EQ(arrow->getFlame() != nullptr, c.weapon == kWeaponFireArrow);
        arrow->rotateImage(-12);
        // This reference keeps the old picture alive after the arrow lets go of it. Its parent can
        // then still be read, and the new picture cannot turn up at the same address.
        engine::RefPtr<QvSprite> flying(arrow->getImage());
        arrow->piercedMode(c.part);
        EXPECT_TRUE(arrow->isPierced());
        EXPECT_FALSE(arrow->getFlame());
        EXPECT_EQ(arrow->getChildByTag(0), nullptr) << "the flame is gone";
        ASSERT_TRUE(arrow->getImage());
        EXPECT_NE(arrow->getImage(), flying);
        EXPECT_EQ(flying->getParent(), nullptr);
        // The anchor depends on weapon and part together: of these cases, just the fire arrow in
        // the head has an anchor of its own. The rotation set in flight carries over to the new
        // picture.
        EXPECT_EQ(arrow->getImage()->getAnchorPoint(), c.anchor) << c.weapon << " " << c.part;
        EXPECT_EQ(arrow->getImage()->getRotation(), -12);
    }
}

TEST_F(ProjectileTest, AStuckArrowMovesAndTurnsAsMuchAsItsPart) {
    auto arrow = Arrow::create(kWeaponArrow, *field);
    auto part = QvCollidableSprite::create({});
    part->setPosition(10, 20);
    part->setRotation(5);
    arrow->setPosition(100, 100);
    arrow->setSpriteToFollow(part.get());
    // Records the part's place and rotation as the starting point, so it has to come after
    // setSpriteToFollow() and before the part moves. The part then goes by (3, -4) and 10 degrees,
    // which takes the arrow from (100, 100) to (103, 96).
    arrow->initTransformPos();
    part->setPosition(13, 16);
    part->setRotation(15);
    arrow->followSpriteTransform();
    EXPECT_EQ(arrow->getPosition(), (Vec2{103, 96}));
    EXPECT_EQ(arrow->getRotation(), 10);
    // Movement is measured from the previous call. Were it still measured from the start, this
    // call would add (3, -4) a second time.
    arrow->followSpriteTransform();  // the part held still
    EXPECT_EQ(arrow->getPosition(), (Vec2{103, 96}));
}

TEST_F(ProjectileTest, LooksAheadAQuarterSecondSoonerForTheCrossbow) {
    for (auto [weapon, ahead] :
         {std::pair{kWeaponArrow, 0.15}, std::pair{kWeaponCrossbow, 0.175}}) {
        auto projectile = launch(weapon, 0.3f, 10);
        auto* arrow = static_cast<Arrow*>(projectile.get());
        // The first update holds still and the second adds 0.02 s times the pace. The arrow is
        // then at 0.018 s and looks ahead to 0.168 s, and the crossbow is at 0.03 s and looks
        // ahead to 0.205 s.
        arrow->update(0.02f);
        arrow->update(0.02f);
        const Vec2 expected =
            ProjectileWeapon::arc(arrow->getFlightTime() + ahead, {0, 168}, arrow->getLaunchSpeed(),
                                  10, arrow->getGravity());
        EXPECT_EQ(arrow->getAdvancedPosition(), expected) << weapon;
    }
}

class TrailTest : public ActorFixture {};

TEST_F(TrailTest, DotsLieExactlyTwentyApartAndTheRemainderWaits) {
    auto trail = Trail::create(0, kWeaponArrow, *field);
    trail->initValues(55, 0);  // 55 units a second along x
    trail->setInitialPosition({0, 0});
    trail->addTrail(0);
    // The trail has reached x = 55, so dots go down at 20 and 40 and the remaining 15 units wait
    // for a later call. getDots() has the newest dot in front, while field->dots keeps the order
    // in which they were laid.
    trail->addTrail(1);
    ASSERT_EQ(trail->getDots().size(), 3u);
    EXPECT_EQ(trail->getDots()[0], (Vec2{40, 0}));
    EXPECT_EQ(trail->getDots()[1], (Vec2{20, 0}));
    trail->addTrail(1.05);  // 57.75: still short of 60
    EXPECT_EQ(trail->getDots().size(), 3u);
    trail->addTrail(1.1);  // 60.5
    EXPECT_EQ(trail->getDots().front(), (Vec2{60, 0}));
    ASSERT_EQ(field->dots.size(), 4u);
    EXPECT_EQ(field->dots[1]->getPosition(), (Vec2{20, 0}));
    EXPECT_EQ(field->dots[1]->getOpacity(), 100);
    EXPECT_FLOAT_EQ(field->dots[1]->getScale(), 0.2f);
}

TEST_F(TrailTest, DotsOnPhonesArePlacedInLayerUnitsAndTheCrossbowsAreRed) {
    ISIPAD = false;
    g_contentScaleFactor = 0.5f;
    auto red = engine::TextureCache::getInstance()->addImage("CircleStreak_red.png");
    auto plain = engine::TextureCache::getInstance()->addImage("CircleStreak.png");
    for (auto [weapon, texture] :
         {std::pair{kWeaponCrossbow, red}, std::pair{kWeaponArrow, plain}}) {
        field->dots.clear();
        auto trail = Trail::create(0, weapon, *field);
        // At zero speed the trail lays just its starting dot. The content scale of 0.5 halves both
        // its place, from (30, 40) to (15, 20), and its size, from 0.2 to 0.1.
        trail->initValues(0, 0);
        trail->setInitialPosition({30, 40});
        trail->addTrail(0);
        ASSERT_EQ(field->dots.size(), 1u);
        EXPECT_EQ(field->dots[0]->getTexture(), texture) << weapon;
        EXPECT_EQ(field->dots[0]->getPosition(), (Vec2{15, 20}));
        EXPECT_FLOAT_EQ(field->dots[0]->getScale(), 0.1f);
    }
}

TEST_F(TrailTest, AFlyingProjectileLaysItsTrailOnlyWhenAsked) {
    for (bool enabled : {false, true}) {
        field->dots.clear();
        auto projectile = Utilities::getWeapon(kWeaponBomb, *field);
        field->addChild(projectile.get());
        projectile->setTrailEnabled(enabled);
        projectile->prepareWeapon(1, 30);
        projectile->rotateImage(-30);
        // These updates give 19 / 60 * 0.9 = 0.285 s of flight at speed 1201, far more than the 20
        // units between dots, so an empty list can only mean that the trail is off.
        for (int i = 0; i < 20; ++i) projectile->update(1 / 60.0f);
        EXPECT_EQ(field->dots.empty(), !enabled);
        projectile->removeFromParent();
    }
}

}  // namespace
