// Builds every screen through its own scene() on each of the three layouts, in English and
// Spanish, and checks every label shown by where its letters are drawn: no label is cut off by
// its own picture or by the window, and the labels written on a plate painted in a picture (the
// choose-your-ex ribbon, the language window's band, the store's tabs, the thought bubbles)
// keep their letters on it. Each screen is written to build/test-output/labels-*.png to look at.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "App/Constants.h"
#include "App/GameTypes.h"
#include "Classes/Gameplay/Overlay/PlayWithHUD.h"
#include "Data/GameData.h"
#include "Data/LocalizationManager.h"
#include "Menus/Achievements/AchievementScene.h"
#include "Menus/LocalizationMenu/LocalizationMenu.h"
#include "Menus/MoreGames/MoreGames.h"
#include "Menus/QvPrestitial/QvPrestitial.h"
#include "Menus/SelectEx/SelectExScene.h"
#include "Menus/Title/TitleScene.h"
#include "Menus/Tutorial/TutorialScene.h"
#include "Menus/Widgets/Button.h"
#include "engine/ui/MessageBox.h"
#include "helpers/LayoutFixture.h"
#include "helpers/LayoutGeometry.h"
#include "helpers/TextInk.h"

using namespace engine;

namespace {

struct Case {
    Layout layout;
    const char* language;
    int code;
};

std::vector<Case> cases() {
    std::vector<Case> all;
    for (const Layout& layout : kLayouts)
        for (auto [language, code] :
             {std::pair{"en", int(kLanguageEnglish)}, std::pair{"sp", int(kLanguageSpanish)}})
            all.push_back({layout, language, code});
    return all;
}

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.layout.name << " " << c.language;
}

std::string caseName(const testing::TestParamInfo<Case>& info) {
    return std::string("w") + info.param.layout.name + "_" + info.param.language;
}

bool shown(Node& node) {
    for (Node* n = &node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// Plates painted in pictures, in fractions of the picture's size.
// The red ribbon across the top left of the choose-your-ex board, left of its notch, on the
// board and on the long phone's board.
const Rect kRibbon{0, 0.915f, 0.343f, 0.045f};
const Rect kLongRibbon{0.058f, 0.92f, 0.31f, 0.04f};
// A store tab between the rivets at its two ends.
const Rect kTabBetweenRivets{0.14f, 0, 0.72f, 1};
// The language window's band above the flags, inside its dashed line.
const Rect kLanguageBand{0.02f, 0.735f, 0.965f, 0.23f};

// A plate painted in a picture: the part of `picture` (in its own points) that a label's
// letters must stay on.
struct Plate {
    Node* picture;
    Rect part;
};

// The part of a picture given in fractions of its size.
Plate partOf(Node* picture, const Rect& fractions) {
    if (!picture) return {nullptr, {}};
    const Size s = picture->getContentSize();
    return {picture,
            {fractions.getMinX() * s.width, fractions.getMinY() * s.height,
             fractions.size.width * s.width, fractions.size.height * s.height}};
}

// A thought bubble's box, whose origin is its middle: the inner part and half its corners.
Plate bubblePlate(ThoughtBubble* bubble) {
    const Size inner = bubble->innerSize();
    const float c = ThoughtBubble::kCorner / 2;
    return {
        bubble,
        {-inner.width / 2 - c, -inner.height / 2 - c, inner.width + 2 * c, inner.height + 2 * c}};
}

Rect plateInWindow(const Plate& plate) {
    return plate.picture->nodeToWorldTransform().apply(plate.part);
}

class LabelsFitTest : public LayoutFixture,
                      public testing::WithParamInterface<Case>,
                      public PlayWithHUD {
protected:
    void SetUp() override {
        startLayout(GetParam().layout);
        LocalizationManager::setLocalization(GetParam().code);
    }
    void TearDown() override {
        uninstallHUD();
        LayoutFixture::TearDown();
    }

    // Every label shown under `root`: its letters inside its own picture and the window. The
    // store's strip scrolls its cells past its ends; the store test keeps their names in them.
    void expectLabelsWhole(Node& root, const std::string& screen) {
        for (const auto& child : root.getChildren()) {
            if (dynamic_cast<StoreManager*>(child.get())) continue;
            expectLabelsWhole(*child, screen);
            if (!shown(*child)) continue;
            const std::optional<Rect> ink = labelInk(*child);
            if (!ink) continue;
            const std::string text = labelText(*child);
            EXPECT_TRUE(inside(*ink, Rect({0, 0}, child->getContentSize())))
                << screen << ": \"" << text << "\" cut by its picture, letters " << describe(*ink)
                << " in " << child->getContentSize().width << " x "
                << child->getContentSize().height;
            // A list's rows scrolled or paged away are out of sight, not cut.
            const Rect drawn = child->nodeToWorldTransform().apply(*ink);
            if (!overlap(drawn, window(), 0)) continue;
            EXPECT_TRUE(inside(drawn, window()))
                << screen << ": \"" << text << "\" leaves the window at " << describe(drawn);
        }
    }

    // The label's letters on its plate.
    void expectOnPlate(Node* label, const Plate& plate, const std::string& what) {
        ASSERT_NE(label, nullptr) << what;
        ASSERT_NE(plate.picture, nullptr) << what;
        const std::optional<Rect> ink = labelInk(*label);
        ASSERT_TRUE(ink) << what;
        const Rect drawn = label->nodeToWorldTransform().apply(*ink);
        EXPECT_TRUE(inside(drawn, plateInWindow(plate), 0))
            << what << ": \"" << labelText(*label) << "\" " << describe(drawn) << " off its plate "
            << describe(plateInWindow(plate));
    }

    void look(const std::string& screen) {
        director()->step(0);
        writeShot("labels-" + screen + "-" + GetParam().language);
        expectLabelsWhole(*director()->getRunningScene(), screen);
    }

    static std::string labelText(Node& node) {
        if (auto* label = dynamic_cast<TextLabel*>(&node)) return label->getString();
        return "";
    }
};

}  // namespace

TEST_P(LabelsFitTest, EveryLabelOfTheMenuScreensIsWholeAndOnItsPlate) {
    push(TitleScene::scene());
    look("title");
    // The language window, as the title opens it.
    auto* title = running<TitleScene>();
    ASSERT_NE(title, nullptr);
    auto window = LocalizationMenu::create();
    window->initTitleSceneMenu();
    title->addChild(window.get());
    look("language");
    // The title sits on the band above the flags, inside its dashed line.
    Node* band = window->getTitle() ? window->getTitle()->getParent() : nullptr;
    expectOnPlate(window->getTitle(), partOf(band, kLanguageBand), "language title");
    leave();

    push(SelectExScene::scene());
    while (engine::MessageBox::isShowing()) engine::MessageBox::dismiss();
    look("selectex");
    auto* selectEx = running<SelectExScene>();
    ASSERT_NE(selectEx, nullptr);
    // The subtitle is written on the red ribbon, left of its notch.
    Node* background = selectEx->getChildren().front().get();
    expectOnPlate(selectEx->getLabel(1), partOf(background, ISLONG ? kLongRibbon : kRibbon),
                  "choose-your-ex subtitle");
    leave();

    push(TutorialScene::scene());
    director()->step(0.5f);
    look("tutorial1");
    auto* tutorial = running<TutorialScene>();
    ASSERT_NE(tutorial, nullptr);
    for (ThoughtBubble* bubble : {tutorial->getPlayerBubble(), tutorial->getExBubble()}) {
        ASSERT_NE(bubble, nullptr);
        expectOnPlate(bubble->label(), bubblePlate(bubble), "tutorial bubble");
    }
    // The two bubbles stand apart, with the room of a corner between them.
    const Rect player = boxIn(*tutorial->getPlayerBubble()->fill(0));
    const Rect ex = boxIn(*tutorial->getExBubble()->fill(0));
    EXPECT_GE(ex.getMinX() - player.getMaxX(), ThoughtBubble::kCorner / 2)
        << "bubbles " << describe(player) << " and " << describe(ex);
    director()->step(TutorialScene::kPageSeconds);
    look("tutorial2");
    leave();

    push(AchievementScene::scene());
    look("achievements");
    auto tab = MenuItem::create();
    tab->setTag(1);
    running<AchievementScene>()->clickTab(tab.get());
    look("bestscores");
    leave();

    for (int page = 1; page <= 3; ++page) {
        push(MoreGames::scene());
        running<MoreGames>()->getGrid()->gotoPage(page, false);
        director()->step(0.5f);
        look("moregames" + std::to_string(page));
        leave();
    }
    g_adNumber = 1;
    push(QvPrestitial::scene());
    director()->step(QvPrestitial::kBackButtonDelay + 0.1f);
    look("housead");
    leave();
}

TEST_P(LabelsFitTest, EveryLabelOfThePlayScreenIsWholeAndOnItsPlate) {
    installHUD();
    showPlay();
    look("play");
    hud->pauseGame(true);
    for (int i = 0; i < 30; ++i) director()->step(1.0f / 60);
    look("pause");
    hud->pauseGame(false);

    GameData::weapon() = kWeaponBomb;
    play->showRetryOverlay();
    look("retry");

    showPlay();
    hud->showDropDown();
    for (int i = 0; i < 30; ++i) director()->step(1.0f / 60);
    look("store");
    // The free-coins tab's caption keeps between the rivets at its ends.
    auto* freeCoins = dynamic_cast<MenuItemSprite*>(menu->getTab(DropDownMenu::kFreeCoins));
    ASSERT_NE(freeCoins, nullptr);
    auto* button = dynamic_cast<Button*>(freeCoins->getNormalImage());
    ASSERT_NE(button, nullptr);
    expectOnPlate(button->getCaption(), partOf(button, kTabBetweenRivets), "free-coins tab");
}

INSTANTIATE_TEST_SUITE_P(Layouts, LabelsFitTest, testing::ValuesIn(cases()), caseName);
