// Loads every shipped skeleton file of the ex with the game's own loader, on every look, and
// checks what the ex relies on: the hit parts and their colliders, the animations it plays and
// their lengths against the frames it listens for, every picture found, and no assertion.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "App/GameTypes.h"
#include "Gameplay/Ex/ExColliderTable.h"
#include "Gameplay/Skeleton/AnimatableSkeleton.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/MessageBox.h"
#include "helpers/SceneFixture.h"

namespace {

struct Look {
    int assetGender;  // kGenderMale: a boy ex's pictures ("guy"), kGenderFemale: a girl's
    int number;
    std::string word() const { return assetGender == kGenderMale ? "guy" : "girl"; }
    std::string root() const { return word() + std::to_string(number) + "_"; }
    std::string plist() const { return word() + std::to_string(number) + "_skel.plist"; }
};

const Look kLooks[] = {{kGenderMale, 1},   {kGenderMale, 2},   {kGenderMale, 3},
                       {kGenderFemale, 1}, {kGenderFemale, 2}, {kGenderFemale, 3}};

// The death animations the ex plays per weapon file, and the last frame it listens for before
// the end (girl, boy). The end must come after it: a callback at the end frame only ends.
struct Death {
    std::string file;
    std::vector<std::string> animations;
    int lastGirl;
    int lastBoy;
};

const Death kDeaths[] = {
    {"angryCat", {"angryCat"}, 5, 5},
    {"arrow", {"arrow", "arrow_head", "arrow_leg", "arrow_torso"}, 15, 15},
    {"bomb", {"bomb"}, 8, 8},
    {"changeOfHeart", {"changeOfHeart"}, 50, 50},
    {"coffeeCup", {"coffeeCup"}, 5, 5},
    {"fartBomb", {"fartBomb"}, 63, 63},
    {"firearrow", {"firearrow"}, 25, 25},
    {"flamethrower", {"flamethrower"}, 25, 25},
    {"itchyPowderBomb", {"itchyPowderBomb"}, 55, 55},
    {"lightningBolt", {"lightningBolt"}, 10, 10},
    {"maceBalloon", {"maceBalloon"}, 78, 123},
    {"mudPie", {"mudPie"}, 1, 1},
    {"piranha", {"piranha"}, 1, 1},
    {"rottenEgg", {"rottenEgg"}, 31, 31},
    {"shark", {"shark"}, 8, 8},
    {"tearGas", {"tearGas"}, 31, 31},
    {"uglyPotion", {"uglyPotion"}, 53, 53},
};

// Parts the ex and the hit effects look up by name (the mud pie, the piranhas, the bomb, the
// mucus and the rotten egg hang on them).
const char* const kNamedParts[] = {"head",        "torso",      "arm_right",
                                   "thigh_right", "shoe_right", "leg_right"};

class SkeletonFiles : public SceneFixture {
protected:
    SkeletonFiles() {
        m_savedRoot = files()->getResourceRoot();
        files()->setResourceRoot(PELORIN_RESOURCES_DIR);
        engine::MessageBox::reset();
    }
    ~SkeletonFiles() override {
        engine::MessageBox::reset();
        scene->removeAllChildren();
        engine::TextureCache::getInstance()->removeUnusedTextures();
        files()->setResourceRoot(m_savedRoot);
    }
    static engine::FileUtils* files() { return engine::FileUtils::getInstance(); }

    engine::RefPtr<AnimatableSkeleton> load(const std::string& file, const Look& look,
                                            std::vector<SkelColliderPair> colliders = {}) {
        auto skeleton = AnimatableSkeleton::create(file, look.root(), std::move(colliders));
        skeleton->setImages(look.plist());
        scene->addChild(skeleton);
        return skeleton;
    }

    // Plays the animation once through, a frame time per step.
    void playThrough(AnimatableSkeleton& skeleton, const std::string& name) {
        skeleton.playAnimation(name, false);
        for (int f = 0; f <= skeleton.getMaxFrames(); ++f)
            director()->step(skeleton.getSecondsPerFrame());
    }

    static std::string describe(const std::string& file, const Look& look) {
        return file + " with " + look.root();
    }

private:
    std::string m_savedRoot;
};

// Every picture a skeleton can show came from the look's sheet, not the 1x1 placeholder.
void expectImagesLoaded(const AnimatableSkeleton& skeleton, const std::string& what) {
    const std::string prefix = skeleton.getRootKey();
    for (const auto& [name, animation] : skeleton.getAnimations()) {
        for (const auto& [part, track] : animation) {
            ASSERT_NE(skeleton.getNodeWithKey(part), nullptr) << what << ": track for " << part;
        }
    }
    for (const char* image :
         {"head", "hair_back", "face_normal", "face_blink", "face_ouch", "face_dizzy",
          "face_hearts", "face_cry", "face_shock", "face_sick", "face_grit", "face_sneeze", "torso",
          "arm", "arm_bent", "arm_face", "thigh", "leg", "shoe"}) {
        SkelFrame* frame = skeleton.getImagePart(prefix + image);
        ASSERT_NE(frame, nullptr) << what << ": image " << image << " is not declared";
        EXPECT_GT(frame->getRectInPixels().size.width, 1) << what << ": " << image;
        EXPECT_GT(frame->getOriginalSize().width, 1) << what << ": " << image;
    }
}

// The middle of a collider, in the skeleton's space as the collision test places it.
engine::Vec2 colliderMiddle(QvCollidableSprite& part) {
    const ColliderData& c = part.data;
    const engine::Vec2 centre = part.getPosition() + part.colliderOffset;
    if (c.kind == kColliderCircle) return centre;
    const float theta = -engine::degreesToRadians(part.getRotation());
    const engine::Vec2 axis1{std::cos(theta), std::sin(theta)};
    const engine::Vec2 axis2{-axis1.y, axis1.x};
    return centre + axis1 * ((c.b - c.a) / 2) + axis2 * ((c.c - c.d) / 2);
}

// Whether the point (in the part's parent space) falls on the picture the part shows, its
// trimmed rectangle where the sprite draws it.
bool onDrawnPicture(QvCollidableSprite& part, engine::Vec2 point) {
    const engine::Vec2 local = part.parentToNodeTransform().apply(point);
    const engine::Vec2 origin = part.getOffsetPosition();
    const engine::Size size = part.getTextureRect().size;
    return local.x >= origin.x && local.x <= origin.x + size.width && local.y >= origin.y &&
           local.y <= origin.y + size.height;
}

TEST_F(SkeletonFiles, IdleSkeletonsGiveTheHitPartsTheirCollidersOnTheDrawnParts) {
    for (const Look& look : kLooks) {
        const std::string file = look.word() + "_idle.skel";
        const std::string what = describe(file, look);
        const std::vector<ExColliderPart> table =
            ExColliderTable::parts(look.assetGender, look.number);
        auto skeleton =
            load(file, look, ExColliderTable::colliderPairs(look.assetGender, look.number));
        for (const char* part : kNamedParts)
            EXPECT_NE(skeleton->getNodeWithKey(part), nullptr) << what << ": " << part;
        ASSERT_EQ(skeleton->getColliders().size(), table.size()) << what;
        EXPECT_EQ(skeleton->pendingColliderCount(), 0u) << what;
        skeleton->playAnimation("idle", true);
        director()->step(skeleton->getSecondsPerFrame());
        for (size_t i = 0; i < table.size(); ++i) {
            QvCollidableSprite& part = *skeleton->getColliders()[i];
            EXPECT_EQ(skeleton->getNodeWithKey(table[i].partName), &part)
                << what << ": collider " << i << " is not on " << table[i].partName;
            EXPECT_TRUE(onDrawnPicture(part, colliderMiddle(part)))
                << what << ": the " << table[i].partName << " collider misses its picture";
        }
        expectImagesLoaded(*skeleton, what);
        ASSERT_NE(skeleton->getAnimations().count("idle"), 0u) << what;
        EXPECT_GT(skeleton->getMaxFrames(), 1) << what;
        playThrough(*skeleton, "idle");
        EXPECT_TRUE(engine::MessageBox::shown().empty()) << what;
        scene->removeChild(skeleton);
    }
}

TEST_F(SkeletonFiles, DeathSkeletonsHoldEveryAnimationLongerThanItsLastCallback) {
    for (const Look& look : kLooks) {
        for (const Death& death : kDeaths) {
            const std::string file = look.word() + "_" + death.file + ".skel";
            const std::string what = describe(file, look);
            auto skeleton = load(file, look);
            for (const char* part : kNamedParts)
                EXPECT_NE(skeleton->getNodeWithKey(part), nullptr) << what << ": " << part;
            expectImagesLoaded(*skeleton, what);
            const int last = look.assetGender == kGenderFemale ? death.lastGirl : death.lastBoy;
            for (const std::string& name : death.animations) {
                ASSERT_NE(skeleton->getAnimations().count(name), 0u) << what << ": " << name;
                skeleton->playAnimation(name, false);
                EXPECT_GT(skeleton->getMaxFrames(), last) << what << ": " << name;
                for (const char* part : kNamedParts)
                    EXPECT_TRUE(skeleton->getNodeWithKey(part)->isVisible())
                        << what << ": " << name << " hides " << part;
                playThrough(*skeleton, name);
            }
            EXPECT_TRUE(engine::MessageBox::shown().empty()) << what;
            scene->removeChild(skeleton);
        }
    }
}

}  // namespace
