// Draws the real menu screens, built by their own scene() functions, on the three layouts in
// English and Spanish, and writes each to build/test-output/screen-*.png to look at. Every
// screen must fill the window: no corner is left unpainted.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "App/Constants.h"
#include "App/GameTypes.h"
#include "Data/AchievementManager.h"
#include "Data/GameData.h"
#include "Data/LocalizationManager.h"
#include "Data/ScriptManager.h"
#include "Menus/Achievements/AchievementScene.h"
#include "Menus/LocalizationMenu/LocalizationMenu.h"
#include "Menus/MoreGames/MoreGames.h"
#include "Menus/QvPrestitial/QvPrestitial.h"
#include "Menus/Tutorial/TutorialScene.h"
#include "engine/core/Director.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BMFontCache.h"
#include "engine/text/FontCache.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct Shot {
    const char* name;
    int frameWidth, frameHeight;  // the screen
    float designWidth, designHeight;
    const char* language;
    int code;
};

std::vector<Shot> shots() {
    std::vector<Shot> all;
    for (auto [w, h, dw, dh] :
         {std::tuple{1024, 768, 1024.f, 768.f}, std::tuple{960, 640, 480.f, 320.f},
          std::tuple{1136, 640, 568.f, 320.f}})
        for (auto [language, code] :
             {std::pair{"en", int(kLanguageEnglish)}, std::pair{"sp", int(kLanguageSpanish)}})
            all.push_back({"", w, h, dw, dh, language, code});
    return all;
}

std::string shotName(const testing::TestParamInfo<Shot>& info) {
    return "w" + std::to_string(info.param.frameWidth) + "x" +
           std::to_string(info.param.frameHeight) + "_" + info.param.language;
}

class MenuScreenShotsTest : public testing::TestWithParam<Shot> {
protected:
    void SetUp() override {
        const Shot& s = GetParam();
        auto* director = Director::getInstance();
        director->reset();
        director->setFrameSize({float(s.frameWidth), float(s.frameHeight)});
        director->setDesignResolutionSize(s.designWidth, s.designHeight,
                                          ResolutionPolicy::ExactFit);
        m_renderer = SdlRenderer::createHeadless(s.frameWidth, s.frameHeight);
        ASSERT_TRUE(m_renderer);
        director->setRenderer(m_renderer.get());
        Constants::initConstants();
        LocalizationManager::initLocalization();
        ScriptManager::clear();
        ScriptManager::initScripts();
        AchievementManager::clear();
        AchievementManager::initAchievements();
        GameData::initGameData();
        GameData::prepareAchievements();
        // Some progress to show: a few unlocked, one nearly there, a best score.
        for (int i = 0; i < 12; i += 3) {
            GameData::achievements()[size_t(i)] = 10;
            GameData::achievementsPercentage()[size_t(i)] = 100;
        }
        GameData::achievementsPercentage()[1] = 99.9f;
        LocalizationManager::setLocalization(s.code);
        director->runWithScene(engine::Scene::create().get());
        director->step(0);
    }
    void TearDown() override {
        auto* director = Director::getInstance();
        director->setRenderer(nullptr);
        director->reset();
        director->setDesignResolutionSize(1024, 768, ResolutionPolicy::ExactFit);
        director->setFrameSize({1024, 768});
        Constants::initConstants();
        LocalizationManager::initLocalization();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        BMFontCache::getInstance()->purge();
        FontCache::getInstance()->purge();
    }

    // Shows the screen, lets `seconds` pass after `prepare`, and writes the frame.
    void shoot(const RefPtr<engine::Scene>& screen, const std::string& name, float seconds = 0,
               const std::function<void()>& prepare = {}) {
        auto* director = Director::getInstance();
        director->pushScene(screen.get());
        director->step(0);
        if (prepare) prepare();
        director->step(seconds);
        director->step(0);
        const Shot& s = GetParam();
        const fs::path out = fs::path(PELORIN_BINARY_DIR) / "test-output" /
                             ("screen-" + name + "-" + std::to_string(s.frameWidth) + "x" +
                              std::to_string(s.frameHeight) + "-" + s.language + ".png");
        fs::create_directories(out.parent_path());
        // The last frame drawn is still in the renderer's target.
        EXPECT_TRUE(m_renderer->saveScreenshot(out.string())) << out;
        for (auto [x, y] :
             {std::pair{2, 2}, std::pair{s.frameWidth - 3, 2}, std::pair{2, s.frameHeight - 3},
              std::pair{s.frameWidth - 3, s.frameHeight - 3}}) {
            const Color4B c = m_renderer->readPixel(x, y);
            EXPECT_FALSE(c.r == 0 && c.g == 0 && c.b == 0)
                << name << ": corner " << x << ", " << y << " unpainted";
        }
        director->popScene();
        director->step(0);
    }

    std::unique_ptr<SdlRenderer> m_renderer;
};

}  // namespace

TEST_P(MenuScreenShotsTest, ScreensFillTheWindow) {
    shoot(AchievementScene::scene(), "achievements", 0, [] {
        auto* screen = static_cast<AchievementScene*>(
            Director::getInstance()->getRunningScene()->getChildren().front().get());
        Menu* list = screen->getList();
        list->setPositionY((screen->getTopLimit() + screen->getBottomLimit()) / 2 -
                           (screen->getBottomLimit() - screen->getTopLimit()) * 0.45f);
    });
    shoot(AchievementScene::scene(), "bestscores", 0, [] {
        auto* screen = static_cast<AchievementScene*>(
            Director::getInstance()->getRunningScene()->getChildren().front().get());
        auto tab = MenuItem::create();
        tab->setTag(1);
        screen->clickTab(tab.get());
    });
    // Past the bubbles' pop, which starts them transparent.
    shoot(TutorialScene::scene(), "tutorial1", 0.5f);
    shoot(TutorialScene::scene(), "tutorial2", TutorialScene::kPageSeconds + 0.1f);
    for (int page = 1; page <= 3; ++page)
        shoot(MoreGames::scene(), "moregames" + std::to_string(page), 0.5f, [page] {
            auto* screen = static_cast<MoreGames*>(
                Director::getInstance()->getRunningScene()->getChildren().front().get());
            screen->getGrid()->gotoPage(page, false);
        });
    g_adNumber = 1;
    shoot(QvPrestitial::scene(), "housead", QvPrestitial::kBackButtonDelay + 0.1f);
    // The language window over a screen of the title's kind.
    auto behind = engine::Scene::create();
    auto picture = Sprite::create(ISLONG ? "bg_mainscreen_iphone5.png" : "bg_mainscreen.png");
    const Size win = Director::getInstance()->getWinSize();
    picture->setPosition(win.width / 2, win.height / 2);
    picture->setScale(win.height / picture->getContentSize().height);
    behind->addChild(picture.get());
    // The title screen shrinks its layer, and the window with it, on the phone layouts.
    auto title = Layer::create();
    if (!ISIPAD) title->setScale(0.4166f);
    behind->addChild(title.get());
    auto window = LocalizationMenu::create();
    window->initTitleSceneMenu();
    title->addChild(window.get());
    shoot(behind, "language");
}

INSTANTIATE_TEST_SUITE_P(Layouts, MenuScreenShotsTest, testing::ValuesIn(shots()), shotName);
