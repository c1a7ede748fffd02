// Builds the achievements, more-games, house-ad and tutorial screens through their own scene()
// functions on each of the three layouts (1024 x 768, 960 x 640, 1136 x 640), in English and
// Spanish, and checks that the built pictures and texts fit where the screens put them:
// backgrounds cover the window, rows and their texts sit inside the list window, plaques hold
// the longest product names, texts lie on the chalkboards, bubbles hold their lines, nothing
// overlaps the arrows or the back button. MenuScreenShotsTest writes these screens out to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "App/Constants.h"
#include "App/GameTypes.h"
#include "Data/AchievementManager.h"
#include "Data/GameData.h"
#include "Data/LocalizationManager.h"
#include "Gameplay/Bubbles/ThoughtBubble.h"
#include "Gameplay/QvLabelTTF.h"
#include "Menus/Achievements/AchievementCell.h"
#include "Menus/Achievements/AchievementScene.h"
#include "Menus/MoreGames/MoreGames.h"
#include "Menus/QvPrestitial/QvPrestitial.h"
#include "Menus/Tutorial/TutorialScene.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "helpers/LayoutFixture.h"
#include "helpers/LayoutGeometry.h"

using namespace engine;

namespace {

// One pass of a test's language loop: the name labels failure messages, the code goes to
// LocalizationManager::setLocalization().
struct Language {
    const char* name;
    int code;
};
const Language kLanguages[] = {{"sp", kLanguageSpanish}, {"en", kLanguageEnglish}};

// Runs once per entry of kLayouts, and the tests loop over kLanguages inside each run. A pass sets
// the language, shows a screen, measures its nodes and ends with leave(), so show() and leave()
// have to stay paired within the pass.
class MenuScreenLayoutTest : public EachLayoutFixture {
protected:
    // Shows the screen over the empty one, as the title pushes it, and returns its layer.
    template <class T>
    static T* show(const RefPtr<engine::Scene>& screen) {
        // The push comes before the lookup because running<T>() takes no scene: it can find this
        // layer only once its screen is the running one.
        push(screen);
        T* layer = running<T>();
        // A gtest ASSERT_ macro needs a function returning void, so a missing layer is recorded
        // here and null is handed back; callers repeat the check with ASSERT_NE before using the
        // pointer.
        EXPECT_NE(layer, nullptr);
        return layer;
    }

    // The back button among the layer's menus: the item carrying the "btn_back" caption, which
    // must fit across its picture.
    struct Back {
        // Plain pointers into the scene's node tree, without ownership: use them while the screen
        // is still shown. Both stay null when no button was found.
        Node* item = nullptr;
        Node* caption = nullptr;
    };
    static Back backButton(Node& layer) {
        // The caption is looked up in the language set now, so the language must not change
        // between building the screen and calling this, or the comparison below finds nothing.
        const std::string caption = LocalizationManager::getStringForKey("btn_back");
        for (const auto& child : layer.getChildren()) {
            if (!dynamic_cast<Menu*>(child.get())) continue;
            for (const auto& item : child->getChildren())
                for (const auto& label : item->getChildren()) {
                    auto* text = dynamic_cast<QvLabelTTF*>(label.get());
                    if (!text || text->getString() != caption) continue;
                    // A node's bounding box is in its parent's coordinates, so it is compared with
                    // a rectangle from (0, 0) to the item's own size, not with a box in the
                    // window.
                    const Rect box = text->boundingBox();
                    EXPECT_TRUE(inside(box, Rect({0, 0}, item->getContentSize())))
                        << "back caption " << describe(box);
                    // The first match wins; later menus and items are not looked at.
                    return {item.get(), text};
                }
        }
        // Not fatal by itself: the empty result lets the caller stop with its own ASSERT_NE on the
        // item.
        ADD_FAILURE() << "no back button";
        return {};
    }

    // The screens add their background first.
    static Sprite* background(Node& layer) {
        // Gives null both for a layer without children and for one whose first child is not a
        // Sprite; the caller reports either case as a missing background.
        return layer.getChildren().empty()
                   ? nullptr
                   : dynamic_cast<Sprite*>(layer.getChildren().front().get());
    }

    // The ASSERT_NE in here ends only this helper; the calling test goes on with its other checks.
    void expectBackgroundCovers(Node& layer) {
        Sprite* picture = background(layer);
        ASSERT_NE(picture, nullptr);
        // The window is the inner box here and the picture the outer one, the reverse of the other
        // checks, because the background may stick out past the window but must leave none of it
        // bare.
        EXPECT_TRUE(inside(window(), boxIn(*picture)))
            << "background " << describe(boxIn(*picture));
    }
};

// What one row of the achievements list shows: its container, its texts, the white badge text
// (percentage or score) and the star or the weapon's icon.
struct Row {
    Node* container = nullptr;
    // Name and description for an achievement, the name alone for a best score.
    std::vector<Node*> texts;
    Node* badge = nullptr;
    // Null on an achievement row that has no star; the rows test relies on that to tell locked
    // rows from unlocked ones.
    Node* mark = nullptr;
};

// Reads the rows through the cells' own getters, in the order the list holds them. Items whose
// normal image is not an AchievementCell are left out, which the caller notices because it
// compares the row count with the catalogue's size.
std::vector<Row> achievementRows(Menu& list) {
    std::vector<Row> rows;
    for (const auto& item : list.getChildren()) {
        auto* cell = dynamic_cast<AchievementCell*>(
            static_cast<MenuItemSprite*>(item.get())->getNormalImage());
        if (!cell) continue;
        rows.push_back({cell->getContainer(),
                        {cell->getName(), cell->getDescription()},
                        cell->getPercent(),
                        cell->getStar()});
    }
    return rows;
}

// A best-score row's container holds the weapon's icon, then the name and the score.
std::vector<Row> bestScoreRows(Menu& list) {
    // With no cell class to ask, the parts are told apart by type and order: a child that is not a
    // LabelBMFont is the icon, the first label is the name, and a label after it is the score.
    // Adding the score before the name would swap the two.
    std::vector<Row> rows;
    for (const auto& item : list.getChildren()) {
        Node* container = static_cast<MenuItemSprite*>(item.get())->getNormalImage();
        Row row{container, {}, nullptr, nullptr};
        for (const auto& child : container->getChildren()) {
            if (!dynamic_cast<LabelBMFont*>(child.get()))
                row.mark = child.get();
            else if (row.texts.empty())
                row.texts.push_back(child.get());
            else
                row.badge = child.get();
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

// Fills in the widest data first, then builds the screen once per language and measures panel,
// tabs, back button and both lists. The data has to be in place before scene() runs, since the
// rows are read without any refresh of the first tab.
TEST_P(MenuScreenLayoutTest, AchievementsPicturesFitTheirPlaces) {
    // Every other achievement unlocked, so rows with and without stars show; every percentage
    // and score as wide as it gets.
    const Catalogue list = AchievementManager::getAchievementList();
    // Position in the catalogue, used as the index into both GameData arrays; the size checks keep
    // a longer catalogue from writing past their ends.
    size_t i = 0;
    for (const auto& [key, entry] : list) {
        auto amount = entry.find("amount");
        // Reaching the full amount is what unlocks an entry: with an amount of "10", entries 0, 2,
        // 4 and so on get 10, while the odd ones keep what they had. The star check further down
        // expects this same even and odd pattern.
        if (i % 2 == 0 && amount != entry.end() && i < GameData::achievements().size())
            GameData::achievements()[i] = std::atoi(amount->second.c_str());
        if (i < GameData::achievementsPercentage().size())
            GameData::achievementsPercentage()[i] = 100;
        ++i;
    }
    for (int weapon = 0; weapon < kWeaponCount; ++weapon) {
        // setScore() is not told a weapon, so the current one is switched before each call to give
        // each weapon its own six-digit score.
        GameData::weapon() = weapon;
        GameData::setScore(123456);
    }

    for (const Language& language : kLanguages) {
        // Set before the screen is built, so that its texts and the caption backButton() looks for
        // come from the same language.
        LocalizationManager::setLocalization(language.code);
        auto* screen = show<AchievementScene>(AchievementScene::scene());
        ASSERT_NE(screen, nullptr);
        SCOPED_TRACE(language.name);
        expectBackgroundCovers(*screen);
        const Rect panel = boxIn(*screen->getPanel());
        EXPECT_TRUE(inside(panel, window())) << "panel " << describe(panel);

        std::vector<Rect> tabs;
        for (int tab : {0, 1}) {
            QvLabelTTF* caption = screen->getCaption(tab);
            Node* item = caption->getParent();
            // Measures the text through a fresh label with no box given, because the caption's own
            // content size may be that of its box and not of the words in it.
            const float used = LabelTTF::create(caption->getString(), caption->getFontName(),
                                                caption->getFontSize())
                                   ->getContentSize()
                                   .width;
            // Leaves 8 points spare across the tab: one 200 points wide may carry at most 192
            // points of text.
            EXPECT_LE(used, item->getContentSize().width - 8)
                << "tab caption \"" << caption->getString() << "\"";
            const Rect box = boxIn(*item);
            // Y grows upwards, so the tab's lowest edge is compared with the panel's highest; a
            // point of rounding is allowed either way.
            EXPECT_NEAR(box.getMinY(), panel.getMaxY(), 1) << "tab not on the panel's top edge";
            EXPECT_TRUE(inside(box, window())) << "tab " << describe(box);
            EXPECT_TRUE(box.getMinX() >= panel.getMinX() && box.getMaxX() <= panel.getMaxX());
            tabs.push_back(box);
        }
        EXPECT_FALSE(overlap(tabs[0], tabs[1]));

        const Back back = backButton(*screen);
        ASSERT_NE(back.item, nullptr);
        const Rect backBox = boxIn(*back.item);
        // The button hangs at the top, and its upper edge may be up to 8 points short of the
        // window's edge or past it. For that reason the next check covers only the left and right
        // sides.
        EXPECT_NEAR(backBox.getMaxY(), window().getMaxY(), 8) << "back " << describe(backBox);
        EXPECT_TRUE(backBox.getMinX() >= 0 && backBox.getMaxX() <= window().getMaxX());
        EXPECT_FALSE(overlap(backBox, panel));
        EXPECT_FALSE(overlap(backBox, tabs[1]));

        // The rows as the list window shows them: it draws the list in the layer's own points
        // and shows (0, 0) - (its size).
        Menu* rows = screen->getList();
        const Rect shown({0, 0}, screen->getWindow()->getSprite()->getContentSize());
        // The achievements come first because that is the tab the screen opens with; the best
        // scores then replace them in the same Menu, so the pointer taken above serves for both
        // rounds.
        for (bool bestScores : {false, true}) {
            SCOPED_TRACE(bestScores ? "best scores" : "achievements");
            if (bestScores) {
                auto tab = MenuItem::create();
                // A bare item with the second tab's tag stands in for a touch on it: clickTab()
                // gets the item as its sender. The local holds the item until the call is over.
                tab->setTag(1);
                screen->clickTab(tab.get());
            }
            const std::vector<Row> all = bestScores ? bestScoreRows(*rows) : achievementRows(*rows);
            // Fatal, because the loop below would pass without checking anything if the list came
            // back empty.
            ASSERT_EQ(all.size(), bestScores ? 18u : list.size());
            for (size_t r = 0; r < all.size(); ++r) {
                const Row& row = all[r];
                // Measured relative to the screen's layer, not the window, to be in the same
                // coordinates as the shown rectangle.
                const Rect box = boxIn(*row.container, screen);
                if (r == 0) {
                    // Only the first row has to lie in the visible part; later ones may run out
                    // below it, as the list is longer than its window, and are compared with the
                    // row above them instead.
                    EXPECT_TRUE(inside(box, shown)) << "first row " << describe(box);
                    EXPECT_NEAR(box.getMidX(), shown.getMidX(), 3) << "first row off centre";
                    // Keeps the list from starting too low: in a window 400 points high, the gap
                    // above the first row must stay under 80.
                    EXPECT_LT(shown.getMaxY() - box.getMaxY(), 0.2f * shown.size.height)
                        << "gap over the first row";
                } else {
                    // Rows run downwards, so the bottom of the previous row must be more than 4
                    // points above the top of this one.
                    EXPECT_GT(boxIn(*all[r - 1].container, screen).getMinY(), box.getMaxY() + 4)
                        << "rows " << r - 1 << " and " << r << " touch";
                }
                ASSERT_EQ(row.texts.size(), bestScores ? 1u : 2u);
                ASSERT_NE(row.badge, nullptr);
                const Rect badge = boxIn(*row.badge, screen);
                EXPECT_TRUE(inside(badge, box)) << "row " << r << " badge " << describe(badge);
                for (Node* text : row.texts) {
                    const Rect t = boxIn(*text, screen);
                    EXPECT_TRUE(inside(t, box)) << "row " << r << " text " << describe(t);
                    EXPECT_FALSE(overlap(t, badge)) << "row " << r << " text over its badge";
                }
                // Achievement rows follow the catalogue's order, so the entries given their full
                // amount above are the even rows, and just those must carry a star. Each
                // best-score row must have its icon.
                EXPECT_EQ(row.mark != nullptr, bestScores || r % 2 == 0) << "row " << r;
                // The star covers the socket at the row's left end, the icon its place.
                if (!row.mark) continue;
                const Rect mark = boxIn(*row.mark, screen);
                EXPECT_TRUE(inside(mark, box)) << "row " << r << " star or icon";
                for (Node* text : row.texts)
                    EXPECT_FALSE(overlap(boxIn(*text, screen), mark))
                        << "row " << r << " text over the star or the icon";
            }
        }
        leave();
    }
}

// Checks the names against their plaques first, then turns the grid page by page and compares the
// boxes of everything on that page with each other and with the window.
TEST_P(MenuScreenLayoutTest, MoreGamesPicturesFitTheirPlaces) {
    for (const Language& language : kLanguages) {
        LocalizationManager::setLocalization(language.code);
        auto* screen = show<MoreGames>(MoreGames::scene());
        ASSERT_NE(screen, nullptr);
        SCOPED_TRACE(language.name);
        expectBackgroundCovers(*screen);
        SlidingMenuGrid* grid = screen->getGrid();
        const auto& items = grid->getItemMenu()->getChildren();
        // The paging below takes eight items a page, so 21 of them make pages of 8, 8 and 5.
        ASSERT_EQ(items.size(), 21u);

        // Each name fits its plaque; the plaque hangs under its icon.
        struct Product {
            Node* icon;
            Node* plaque;
        };
        std::vector<Product> products;
        for (const auto& item : items) {
            // The plaque is the icon's child that carries the name.
            Node* plaque = nullptr;
            // Serves as the sign that a plaque was found: it is set together with the plaque, so
            // checking the name also covers the plaque used after it.
            QvLabelTTF* name = nullptr;
            for (const auto& child : item->getChildren())
                for (const auto& grandchild : child->getChildren())
                    if (auto* label = dynamic_cast<QvLabelTTF*>(grandchild.get())) {
                        plaque = child.get();
                        name = label;
                    }
            ASSERT_NE(name, nullptr) << "icon " << item->getTag() << " without its plaque";
            EXPECT_LE(name->getContentSize().height, plaque->getContentSize().height - 4)
                << "\"" << name->getString() << "\" is taller than the plaque";
            products.push_back({item.get(), plaque});
        }

        const Back back = backButton(*screen);
        ASSERT_NE(back.item, nullptr);
        const Rect backBox = boxIn(*back.item);
        EXPECT_NEAR(backBox.getMaxY(), window().getMaxY(), 8) << "back " << describe(backBox);
        // Guards the two indexed reads below, which also depend on the order the arrows were added
        // in: down first, then up.
        ASSERT_EQ(screen->getArrows()->getChildren().size(), 2u);
        const Rect down = boxIn(*screen->getArrows()->getChildren()[0]);
        const Rect up = boxIn(*screen->getArrows()->getChildren()[1]);

        // Every page: its icons and plaques, the arrows and the back button stay in the window
        // and out of each other's way (an icon and its own plaque meet).
        for (int page = 1; page <= grid->getPageCount(); ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            // The boxes are read straight after this call with no step() in between, so the page
            // has to be in place when it returns. The back button and the arrows were measured
            // once, before any paging, because they do not belong to the grid.
            grid->gotoPage(page, false);
            // The order matters to the pair check below: places 0 to 2 are the fixed controls, and
            // from 3 on each icon is followed directly by its own plaque.
            std::vector<std::pair<std::string, Rect>> parts = {
                {"back button", backBox}, {"down arrow", down}, {"up arrow", up}};
            const size_t first = static_cast<size_t>(page - 1) * 8;
            // The last page may be short: on page 3 the range starts at 16 and stops at 21 instead
            // of 24.
            for (size_t k = first; k < std::min(first + 8, products.size()); ++k) {
                const std::string tag = std::to_string(products[k].icon->getTag());
                parts.push_back({"icon " + tag, boxIn(*products[k].icon)});
                parts.push_back({"plaque " + tag, boxIn(*products[k].plaque)});
            }
            for (size_t i = 0; i < parts.size(); ++i) {
                EXPECT_TRUE(inside(parts[i].second, window()))
                    << parts[i].first << " " << describe(parts[i].second);
                for (size_t j = i + 1; j < parts.size(); ++j) {
                    // Skips just an icon with its own plaque. At i = 3 (icon) and j = 4 (its
                    // plaque) the pair is skipped; at i = 4 and j = 5 (the next icon) it is
                    // checked, as (4 - 3) % 2 is 1.
                    if (j == i + 1 && i >= 3 && (i - 3) % 2 == 0) continue;
                    EXPECT_FALSE(overlap(parts[i].second, parts[j].second, 2))
                        << parts[i].first << " " << describe(parts[i].second) << " and "
                        << parts[j].first << " " << describe(parts[j].second);
                }
            }
        }
        leave();
    }
}

// Goes through each ad number in both languages, building a new screen for each one, since the ad
// and the back button are both measured on the running screen.
TEST_P(MenuScreenLayoutTest, HouseAdsFitBesideTheBackButton) {
    for (const Language& language : kLanguages) {
        LocalizationManager::setLocalization(language.code);
        for (int number = 1; number <= QvPrestitial::kAdCount; ++number) {
            SCOPED_TRACE(std::string(language.name) + " ad " + std::to_string(number));
            // The scene takes its ad from this global, so it is set before scene() is called; the
            // check on getAdShown() proves that the wanted ad is the one being measured.
            g_adNumber = number;
            auto* screen = show<QvPrestitial>(QvPrestitial::scene());
            ASSERT_NE(screen, nullptr);
            ASSERT_EQ(screen->getAdShown(), number);
            // Moves the clock just past the delay after which the back button is due; looking for
            // the button before this step would be too early.
            Director::getInstance()->step(QvPrestitial::kBackButtonDelay + 0.1f);
            expectBackgroundCovers(*screen);
            // An ad with no size would pass the window and overlap checks below without showing
            // anything, so its width is checked first.
            ASSERT_GT(screen->getAdItem()->getContentSize().width, 0);
            const Rect ad = boxIn(*screen->getAdItem());
            auto* menu = screen->getChildByTag(QvPrestitial::kBackButtonTag);
            ASSERT_NE(menu, nullptr);
            const Back back = backButton(*screen);
            ASSERT_NE(back.item, nullptr);
            const Rect backBox = boxIn(*back.item);
            EXPECT_TRUE(inside(ad, window())) << "ad " << describe(ad);
            EXPECT_TRUE(inside(backBox, window(), 1)) << "back button " << describe(backBox);
            EXPECT_FALSE(overlap(ad, backBox)) << describe(ad) << " and " << describe(backBox);
            leave();
        }
    }
}

// Measures the bubbles once, then for each page works out where the text's lines really lie,
// checks them against the bubbles, and reads the drawn pixels under them to see that they are on
// the board.
TEST_P(MenuScreenLayoutTest, TutorialTextsLieOnTheChalkboardsAndBubblesHoldTheirLines) {
    for (const Language& language : kLanguages) {
        LocalizationManager::setLocalization(language.code);
        auto* screen = show<TutorialScene>(TutorialScene::scene());
        ASSERT_NE(screen, nullptr);
        SCOPED_TRACE(language.name);
        Director::getInstance()->step(0.5f);  // past the bubbles' pop

        const Back back = backButton(*screen);
        ASSERT_NE(back.item, nullptr);
        // The sign hangs from the top edge, its strings running out of the window; its caption
        // stays in.
        const Rect backBox = boxIn(*back.item);
        const Rect backCaption = boxIn(*back.caption);
        EXPECT_TRUE(inside(backCaption, window())) << "back caption " << describe(backCaption);
        std::vector<Rect> bubbles;
        for (ThoughtBubble* bubble : {screen->getPlayerBubble(), screen->getExBubble()}) {
            ASSERT_NE(bubble, nullptr);
            // The bubble's box is centred on its origin; the tail hangs from its bottom edge.
            const Size size = bubble->bubbleSize();
            // A bubble of 200 x 100 gives a rectangle from (-100, -50) to (100, 50); the node's
            // world transform then carries it into window coordinates, scale included.
            const Rect local(-size.width / 2, -size.height / 2, size.width, size.height);
            const Rect box = bubble->nodeToWorldTransform().apply(local);
            const Rect text = boxIn(*bubble->label());
            const Rect tail = boxIn(*bubble->tail());
            EXPECT_TRUE(inside(text, box))
                << "line " << describe(text) << " out of its bubble " << describe(box);
            for (const Rect& part : {box, tail})
                EXPECT_TRUE(inside(part, window())) << "bubble " << describe(part);
            EXPECT_FALSE(overlap(box, backBox)) << "bubble over the back button";
            bubbles.push_back(box);
        }
        // Needs both boxes, which the loop above guarantees: a missing bubble ends the test there.
        EXPECT_FALSE(overlap(bubbles[0], bubbles[1])) << "the bubbles overlap";

        for (int page : {1, 2}) {
            SCOPED_TRACE("page " + std::to_string(page));
            page == 1 ? screen->showPage1() : screen->showPage2();
            LabelTTF* label = screen->getPageText(page);
            // The text runs from the top of its box down as far as its lines need.
            const Size box = label->getDimensions();
            // Lays the same text out again at the same width with a height of 0, which leaves the
            // height open, to learn how tall the wrapped lines are. The label's own size would
            // give the whole box, empty part included.
            const float used =
                LabelTTF::create(label->getString(), label->getFontName(), label->getFontSize(),
                                 {box.width, 0}, label->getHorizontalAlignment())
                    ->getContentSize()
                    .height;
            EXPECT_LE(used, box.height);
            const Rect whole = boxIn(*label);
            // The box reduced to the part its lines fill, measured from the top down. The used
            // height is in the label's own points, so it is scaled by the box's height in the
            // window over its own: with 200 of 300 points used and a box 150 high in the window,
            // the strip is the top 100.
            const Rect ink = {whole.getMinX(),
                              whole.getMaxY() - used * (whole.size.height / box.height),
                              whole.size.width, used * (whole.size.height / box.height)};
            for (const Rect& bubble : bubbles)
                EXPECT_FALSE(overlap(ink, bubble)) << "a bubble over the page text";

            // The chalkboard's colour under every corner of the text, drawn without it.
            for (Node* hidden :
                 {static_cast<Node*>(label), static_cast<Node*>(screen->getPlayerBubble()),
                  static_cast<Node*>(screen->getExBubble())})
                hidden->setVisible(false);
            // Draws a frame without moving the clock. Hiding the nodes changes nothing in the
            // picture already drawn, so without this step the pixels read below would still show
            // the text and the bubbles.
            Director::getInstance()->step(0);
            // The samples lie 3 points inside each corner, to stay clear of the strip's very edge.
            for (Vec2 corner : {Vec2{ink.getMinX() + 3, ink.getMinY() + 3},
                                Vec2{ink.getMaxX() - 3, ink.getMinY() + 3},
                                Vec2{ink.getMinX() + 3, ink.getMaxY() - 3},
                                Vec2{ink.getMaxX() - 3, ink.getMaxY() - 3}}) {
                const Color4B c = pixelAt(corner);
                // Each channel may be up to 11 off the board's colour, so red passes from 51 to
                // 73, green from 79 to 101 and blue from 59 to 81.
                EXPECT_TRUE(std::abs(c.r - 0x3e) < 12 && std::abs(c.g - 0x5a) < 12 &&
                            std::abs(c.b - 0x46) < 12)
                    << "text corner (" << corner.x << ", " << corner.y
                    << ") not on the chalkboard: " << int(c.r) << "," << int(c.g) << ","
                    << int(c.b);
            }
            // Brings back the bubbles alone, which both pages share; this page's label is finished
            // with and is not turned on again here.
            for (Node* shown : {static_cast<Node*>(screen->getPlayerBubble()),
                                static_cast<Node*>(screen->getExBubble())})
                shown->setVisible(true);
        }
        leave();
    }
}

// Gives each test one run per layout, named by layoutTestName; the languages are not parameters
// here but loops inside the tests.
INSTANTIATE_TEST_SUITE_P(Layouts, MenuScreenLayoutTest, testing::ValuesIn(kLayouts),
                         layoutTestName);
