// The autoplay's aim, thrown through the real touch path at every part of a near ex (the heart
// too, which the far distance asks for): the part the game's hit test then reports must be the
// one aimed at.
#include <gtest/gtest.h>

#include <string>

#include "App/GameTypeNames.h"
#include "App/GameTypes.h"
#include "Data/AchievementManager.h"
#include "Data/ItemManager.h"
#include "Data/ScriptManager.h"
#include "Data/SpriteSheetManager.h"
#include "Gameplay/Ex/Ex.h"
#include "Gameplay/Faces/PlayLayout.h"
#include "Gameplay/Overlay/HUD.h"
#include "Gameplay/Play/AimInput.h"
#include "Gameplay/Play/GameScene.h"
#include "Gameplay/Play/GameStates.h"
#include "Gameplay/Thrower/Player.h"
#include "helpers/ScreenFixture.h"
#include "host/players/AimPredictor.h"

namespace {

class AutoplayAimTest : public ScreenFixture {
protected:
    static void SetUpTestSuite() {
        ScriptManager::initScripts();
        SpriteSheetManager::initSprites();
        ItemManager::initItems();
    }
    void SetUp() override {
        ScreenFixture::SetUp();
        AchievementManager::clear();
        AchievementManager::initAchievements();
        HUD::install();
    }
    void TearDown() override {
        PlayOverlay::setFactory(nullptr);
        AchievementManager::clear();
        ScreenFixture::TearDown();
    }

    // The play screen with that thrower and weapon, waiting for a throw.
    GameScene* startPlay(int throwerGender, int look, int weapon) {
        GameData::gender() = throwerGender;
        GameData::player() = look;
        GameData::weapon() = weapon;
        show(GameScene::scene().get());
        auto* play =
            dynamic_cast<GameScene*>(director()->getRunningScene()->getChildByTag(GameScene::kTag));
        if (play == nullptr) return nullptr;
        play->setWeapon(weapon);
        play->prepareAnimation();
        for (int i = 0; i < 600 && !ready(*play); ++i) frames(1);
        return ready(*play) ? play : nullptr;
    }
    static bool ready(GameScene& play) {
        return play.getStateMachine()->isInState(GameResume::instance()) &&
               play.isCameraAtPlayer() && play.getPlayer()->isIdling() && play.getEx()->isIdling();
    }

    // A throw as the autoplay makes it: the finger down on the thrower, up to the height of
    // `degrees`, then back to the pull worked out for `part`, and let go. The part hit, or
    // kHitNone when the weapon flew by.
    static int throwAt(GameScene& play, int part, float degrees) {
        engine::TouchDispatcher* touches = director()->getTouchDispatcher();
        const engine::Vec2 pivot = PlayLayout::aimingPivot(g_contentScaleFactor);
        const engine::Rect area = play.getPlayer()->getTouchRect();
        const engine::Vec2 onThrower = play.convertToWorldSpace(
            pivot + area.origin + engine::Vec2(area.size.width / 2, area.size.height / 2));
        const float y = (45 - degrees) / 67 * 0.8f * director()->getWinSize().height;
        touches->touchesBegan({{0, onThrower}});
        touches->touchesMoved({{0, {play.convertToWorldSpace(pivot).x, y}}});
        frames(1);
        const float x =
            host::AimPredictor::pullFor(play, host::AimPredictor::partCentre(*play.getEx(), part));
        touches->touchesMoved({{0, {x, y}}});
        frames(1);
        touches->touchesEnded({{0, {x, y}}});
        for (int i = 0; i < 600 && play.getEx()->hitBodyPart() == kHitNone; ++i) frames(1);
        return GameScene::countedBodyPart(play.getEx()->hitBodyPart());
    }
};

TEST_F(AutoplayAimTest, EachPartOfANearExIsHitWhereItIsAimed) {
    struct Case {
        const char* ex;
        int throwerGender;
        int look;
        int weapon;
    };
    const Case cases[] = {
        {"girl1", kGenderMale, kCharacter1, kWeaponArrow},
        {"girl3", kGenderMale, kCharacter3, kWeaponBomb},
        {"boy1", kGenderFemale, kCharacter1, kWeaponBomb},
        {"boy2", kGenderFemale, kCharacter2, kWeaponCrossbow},
        {"boy3", kGenderFemale, kCharacter3, kWeaponArrow},
        {"girl2", kGenderMale, kCharacter2, kWeaponRottenEgg},
    };
    for (const Case& c : cases) {
        for (int part : {kHitHead, kHitHeart, kHitTorso, kHitLeg}) {
            const int steepest = host::AimPredictor::steepestAim(part);
            for (int degrees : {host::AimPredictor::kFlattestAim, steepest}) {
                SCOPED_TRACE(std::string(c.ex) + " " + GameTypeNames::hitBodyPart(part) + " at " +
                             std::to_string(degrees) + " degrees, weapon " +
                             std::to_string(c.weapon));
                GameScene* play = startPlay(c.throwerGender, c.look, c.weapon);
                ASSERT_NE(play, nullptr);
                const int hit = throwAt(*play, part, float(degrees));
                // The heart lies in the torso: a torso aim may earn the heart shot.
                if (part == kHitTorso && hit == kHitHeart) continue;
                EXPECT_EQ(GameTypeNames::hitBodyPart(hit), GameTypeNames::hitBodyPart(part));
            }
        }
    }
}

}  // namespace
