// Draws the real menu screens, built by their own scene() functions, on the three layouts in
// English and Spanish, and writes each to build/test-output/screen-*.png to look at. Every
// screen must fill the window: no corner is left unpainted.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "App/Constants.h"
#include "App/GameTypes.h"
#include "Data/GameData.h"
#include "Data/LocalizationManager.h"
#include "Menus/Achievements/AchievementScene.h"
#include "Menus/LocalizationMenu/LocalizationMenu.h"
#include "Menus/MoreGames/MoreGames.h"
#include "Menus/QvPrestitial/QvPrestitial.h"
#include "Menus/Tutorial/TutorialScene.h"
#include "engine/scene/Sprite.h"
#include "helpers/LayoutFixture.h"

using namespace engine;

namespace {

struct Shot {
    Layout layout;
    const char* language;
    int code;
};

std::vector<Shot> shots() {
    std::vector<Shot> all;
    for (const Layout& layout : kLayouts)
        for (auto [language, code] :
             {std::pair{"en", int(kLanguageEnglish)}, std::pair{"sp", int(kLanguageSpanish)}})
            all.push_back({layout, language, code});
    return all;
}

std::string shotName(const testing::TestParamInfo<Shot>& info) {
    return std::string("w") + info.param.layout.name + "_" + info.param.language;
}

class MenuScreenShotsTest : public LayoutFixture, public testing::WithParamInterface<Shot> {
protected:
    void SetUp() override {
        startLayout(GetParam().layout);
        // Some progress to show: a few unlocked, one nearly there, a best score.
        for (int i = 0; i < 12; i += 3) {
            GameData::achievements()[size_t(i)] = 10;
            GameData::achievementsPercentage()[size_t(i)] = 100;
        }
        GameData::achievementsPercentage()[1] = 99.9f;
        LocalizationManager::setLocalization(GetParam().code);
    }

    // Shows the screen, lets `seconds` pass after `prepare`, and writes the frame.
    void shoot(const RefPtr<engine::Scene>& screen, const std::string& name, float seconds = 0,
               const std::function<void()>& prepare = {}) {
        push(screen);
        if (prepare) prepare();
        director()->step(seconds);
        director()->step(0);
        // The last frame drawn is still in the renderer's target.
        writeShot("screen-" + name + "-" + GetParam().language);
        const Layout& l = GetParam().layout;
        for (auto [x, y] :
             {std::pair{2, 2}, std::pair{l.pixelWidth - 3, 2}, std::pair{2, l.pixelHeight - 3},
              std::pair{l.pixelWidth - 3, l.pixelHeight - 3}}) {
            const Color4B c = renderer().readPixel(x, y);
            EXPECT_FALSE(c.r == 0 && c.g == 0 && c.b == 0)
                << name << ": corner " << x << ", " << y << " unpainted";
        }
        leave();
    }
};

}  // namespace

TEST_P(MenuScreenShotsTest, ScreensFillTheWindow) {
    shoot(AchievementScene::scene(), "achievements", 0, [] {
        auto* screen = running<AchievementScene>();
        Menu* list = screen->getList();
        list->setPositionY((screen->getTopLimit() + screen->getBottomLimit()) / 2 -
                           (screen->getBottomLimit() - screen->getTopLimit()) * 0.45f);
    });
    shoot(AchievementScene::scene(), "bestscores", 0, [] {
        auto* screen = running<AchievementScene>();
        auto tab = MenuItem::create();
        tab->setTag(1);
        screen->clickTab(tab.get());
    });
    // Past the bubbles' pop, which starts them transparent.
    shoot(TutorialScene::scene(), "tutorial1", 0.5f);
    shoot(TutorialScene::scene(), "tutorial2", TutorialScene::kPageSeconds + 0.1f);
    for (int page = 1; page <= 3; ++page)
        shoot(MoreGames::scene(), "moregames" + std::to_string(page), 0.5f, [page] {
            auto* screen = running<MoreGames>();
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
