// The miss animations on the shipped sheets: their frames (from the catalogue, or from the
// frame cache when the catalogue has none), where they stand, and how they go.
#include <gtest/gtest.h>

#include "App/Utilities.h"
#include "Gameplay/Effects/WeaponMissAnimation.h"
#include "engine/core/Director.h"
#include "engine/render/SpriteFrame.h"
#include "tests/Classes/Gameplay/Effects/ShippedArtFixture.h"

using engine::RefPtr;
using engine::Vec2;

namespace {

class WeaponMissAnimationTest : public ShippedArtFixture {
protected:
    // Hangs the new miss on the ex, where the stepped scene plays it. The returned reference keeps
    // the animation alive after it takes itself off the ex, so a test can still ask for its
    // parent.
    RefPtr<WeaponMissAnimation> miss(int weapon) {
        RefPtr<WeaponMissAnimation> animation = WeaponMissAnimation::create(weapon);
        ex->addChild(animation.get());
        return animation;
    }
};

}  // namespace

TEST_F(WeaponMissAnimationTest, EachMissStandsByItsWeaponsPlacementAndGoesAfterOnePass) {
    struct Case {
        int weapon;
        float x;
        float k;
        size_t frames;  // the sheet's frames less the flying picture
    };
    // The height is a multiple of the sprite's own: with k at -0.4 a picture 100 high stands at y
    // -40, below the ex's origin. The anchor is at the bottom centre, so that is where its lower
    // edge lies.
    const Case cases[] = {
        {kWeaponBomb, -1, -0.4f, 4},          {kWeaponChangeOfHeart, -1, -0.4f, 4},
        {kWeaponFartBomb, -5, -0.73f, 4},     {kWeaponFireArrow, -1, -0.8f, 4},
        {kWeaponFlamethrower, -1, -0.8f, 3},  {kWeaponItchyPowderBomb, 160, -0.6f, 4},
        {kWeaponLightningBolt, -1, -0.4f, 3}, {kWeaponMudPie, 70, -0.76f, 3},
        {kWeaponRottenEgg, -1, -0.8f, 3},     {kWeaponTearGas, -1, -0.4f, 4},
        {kWeaponUglyPotion, 50, -1.5f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utilities::convertWeaponTypeToString(c.weapon));
        RefPtr<WeaponMissAnimation> animation = miss(c.weapon);
        QvSprite* sprite = animation->sprite();
        ASSERT_EQ(animation->animation()->getFrames().size(), c.frames);
        EXPECT_EQ(sprite->getTexture(),
                  texture(Utilities::convertWeaponTypeToString(c.weapon) + "_weapon.png"));
        EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0));
        const float h = sprite->getContentSize().height;
        EXPECT_GT(h, 0);
        EXPECT_EQ(sprite->getPosition(), Vec2(c.x, h * c.k));
        // Stops three steps of 1/60 s short of the end of the pass, then runs six more, so both an
        // early and a late removal fail the test.
        run(c.frames * WeaponMissAnimation::kSecondsPerFrame - 0.05f);
        EXPECT_EQ(animation->getParent(), ex.get());
        run(0.1f);
        EXPECT_EQ(animation->getParent(), nullptr);
        EXPECT_EQ(sprite->getParent(), nullptr);
    }
    EXPECT_EQ(log.countContaining("no sprite frame"), 0u);
    EXPECT_EQ(log.countContaining("missing"), 0u);
}

// The fire arrow flies as the plain arrow, so even its first frame belongs to the miss.
TEST_F(WeaponMissAnimationTest,
       FramesComeFromTheCatalogueSkippingTheFlyingPictureButTheFireArrows) {
    for (int weapon : {kWeaponBomb, kWeaponFireArrow}) {
        const std::string sheet = Utilities::convertWeaponTypeToString(weapon) + "_weapon.png";
        const std::vector<SpriteFrameData> entries = SpriteSheetManager::getSprites(sheet);
        RefPtr<WeaponMissAnimation> animation = miss(weapon);
        const auto& frames = animation->animation()->getFrames();
        // The bomb's sheet has five entries and its miss four frames, so frame 0 is compared with
        // entry 1 and frame 3 with entry 4. The fire arrow's frames match entries of the same
        // index.
        const size_t skipped = weapon == kWeaponFireArrow ? 0 : 1;
        ASSERT_EQ(frames.size() + skipped, entries.size());
        for (size_t i = 0; i < frames.size(); ++i) {
            const SpriteFrameData& d = entries[i + skipped];
            EXPECT_EQ(frames[i].spriteFrame->getRect(),
                      engine::Rect(float(d.x), float(d.y), float(d.width), float(d.height)));
            EXPECT_FALSE(frames[i].spriteFrame->isRotated());
        }
    }
}

TEST_F(WeaponMissAnimationTest, WithoutCatalogueEntriesTheFramesComeFromTheCacheFromNumberTwo) {
    // Emptying the catalogue forces the fallback to the frame cache. The names run from 0002 to
    // 0005, which gives the same four frames as the catalogue does, again without the first
    // picture.
    SpriteSheetManager::clear();
    RefPtr<WeaponMissAnimation> animation = miss(kWeaponFartBomb);
    const auto& frames = animation->animation()->getFrames();
    ASSERT_EQ(frames.size(), 4u);
    auto* cache = engine::SpriteFrameCache::getInstance();
    EXPECT_EQ(frames.front().spriteFrame.get(), cache->spriteFrameByName("fartBomb0002.png"));
    EXPECT_EQ(frames.back().spriteFrame.get(), cache->spriteFrameByName("fartBomb0005.png"));
}

TEST_F(WeaponMissAnimationTest, TheMissedCatRunsRightUntilItIsTwoWindowsAway) {
    RefPtr<WeaponMissAnimation> cat = miss(kWeaponAngryCat);
    EXPECT_EQ(cat->animation()->getFrames().size(), 2u);
    run(3);
    EXPECT_NEAR(cat->getPositionX(), 300, 1);
    EXPECT_EQ(cat->getParent(), ex.get()) << "its frames loop on";
    const float window = engine::Director::getInstance()->getWinSize().width;
    const float width = cat->sprite()->getTexture()->getContentSize().width;
    // The full way is two windows plus the cat's own width; dividing by the speed gives the total
    // time. Three seconds have already run, so they come off, and the check falls 0.1 s before the
    // end; the next run passes it by 0.1 s.
    run((2 * window + width) / WeaponMissAnimation::kCatSpeed - 3 - 0.1f);
    EXPECT_EQ(cat->getParent(), ex.get());
    run(0.2f);
    EXPECT_EQ(cat->getParent(), nullptr);
}

TEST_F(WeaponMissAnimationTest, ANumberThatIsNoWeaponHasNoMiss) {
    // Weapon numbers go from 0 to kWeaponCount - 1, so these are the nearest values outside either
    // end.
    EXPECT_EQ(WeaponMissAnimation::create(kWeaponCount), nullptr);
    EXPECT_EQ(WeaponMissAnimation::create(-1), nullptr);
}
