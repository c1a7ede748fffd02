// Checks that the built interface pictures fit where the screens put them: captions land on
// their buttons, texts land on backgrounds of the contrast they are written in, pictures stay in
// the window and out of each other's way. The screens are the real ones, built by their scene()
// on each of the three layouts: the choose-your-ex screen, and the play screen with its HUD,
// its store open and closed and its retry board, written to build/test-output/layout-*.png to
// look at.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "App/Constants.h"
#include "App/Utilities.h"
#include "Classes/Gameplay/Overlay/PlayWithHUD.h"
#include "Data/GameData.h"
#include "Data/LocalizationManager.h"
#include "Gameplay/QvLabelTTF.h"
#include "Menus/SelectEx/SelectExScene.h"
#include "Menus/Store/ItemCell.h"
#include "Menus/Widgets/Button.h"
#include "Menus/Widgets/Qv9Slice.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Node.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/MessageBox.h"
#include "helpers/LayoutFixture.h"
#include "helpers/LayoutGeometry.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

int luminance(Color4B c) {
    return (299 * c.r + 587 * c.g + 114 * c.b) / 1000;
}

float overlapArea(const Rect& a, const Rect& b) {
    const float w = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
    const float h = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
    return w > 0 && h > 0 ? w * h : 0;
}

bool contains(const Size& size, Vec2 p) {
    return p.x > 0 && p.y > 0 && p.x < size.width && p.y < size.height;
}

// --- choose your ex ------------------------------------------------------------------------

class ScreenLayoutTest : public EachLayoutFixture {};

// The share of a picture's opaque pixels, drawn by `sprite`, that fall on one of the cards
// (the photographs without their 10-point margin of shadow and tape), however they are turned.
float coveredPixels(Node& sprite, const std::string& file, const std::vector<Node*>& cards) {
    SDL_Surface* loaded = IMG_Load((fs::path(PELORIN_RESOURCES_DIR) / file).string().c_str());
    EXPECT_TRUE(loaded) << file;
    if (!loaded) return 1;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    int opaque = 0, covered = 0;
    const AffineTransform toWindow = sprite.nodeToWorldTransform();
    for (int y = 0; y < rgba->h; y += 2) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; x += 2) {
            if (row[4 * x + 3] < 128) continue;
            ++opaque;
            const Vec2 at = toWindow.apply(Vec2{float(x), float(rgba->h - 1 - y)});
            for (Node* card : cards) {
                const Vec2 local = card->worldToNodeTransform().apply(at);
                const Size size = card->getContentSize();
                if (local.x > 10 && local.y > 10 && local.x < size.width - 10 &&
                    local.y < size.height - 10) {
                    ++covered;
                    break;
                }
            }
        }
    }
    SDL_FreeSurface(rgba);
    return opaque ? float(covered) / float(opaque) : 1;
}

// The real screen, built by its own scene() on each window, with the game's data in English.
TEST_P(ScreenLayoutTest, ChooseYourExPhotographsBackSignAndCaptionsFitTheWindow) {
    director()->replaceScene(SelectExScene::scene().get());
    director()->step(0);
    auto* screen = dynamic_cast<SelectExScene*>(
        director()->getRunningScene()->getChildByTag(SelectExScene::kTag));
    ASSERT_NE(screen, nullptr);
    std::vector<Node*> photos;
    for (const auto& item : screen->getExMenu()->getChildren()) photos.push_back(item.get());
    ASSERT_EQ(photos.size(), 6u);
    ASSERT_NE(screen->getBackItem(), nullptr);

    // The captions' backgrounds, read before the texts are drawn over them: the black title
    // on paper, the white line on the ribbon, at their middles and 90 points either side.
    // The hate-your-ex box the screen opens with, answered.
    while (engine::MessageBox::isShowing()) engine::MessageBox::dismiss();
    QvLabelTTF* title = screen->getLabel(0);
    QvLabelTTF* subtitle = screen->getLabel(1);
    title->setVisible(false);
    subtitle->setVisible(false);
    director()->step(0);
    const AffineTransform toScreen = screen->nodeToWorldTransform();
    for (int dx : {0, -90, 90}) {
        const Vec2 t = toScreen.apply(title->getPosition() + Vec2{float(dx), 0});
        EXPECT_GT(luminance(pixelAt(t)), 180) << "black title on paper, " << dx;
        const Vec2 u = toScreen.apply(subtitle->getPosition() + Vec2{float(dx), 0});
        EXPECT_LT(luminance(pixelAt(u)), 110) << "white line on ribbon, " << dx;
    }
    title->setVisible(true);
    subtitle->setVisible(true);

    // The window, with a little slack for the photographs' shadows.
    const Rect shown{-3, -3, window().size.width + 6, window().size.height + 6};
    for (size_t i = 0; i < photos.size(); ++i) {
        const Rect a = photos[i]->boundingBox();
        EXPECT_TRUE(inside(toScreen.apply(a), shown, 0)) << "photograph " << photos[i]->getTag();
        for (size_t j = i + 1; j < photos.size(); ++j) {
            // Tilted photographs may touch at their corners, never cover each other.
            const float shared = overlapArea(a, photos[j]->boundingBox());
            EXPECT_LT(shared, 0.04f * a.size.width * a.size.height)
                << photos[i]->getTag() << " and " << photos[j]->getTag();
        }
    }
    EXPECT_LT(coveredPixels(*screen->getBackItem()->getNormalImage(), "btn_back_top.png", photos),
              0.01f)
        << "the back sign covers a photograph";
    const Size back = screen->getBackItem()->getContentSize();
    EXPECT_TRUE(contains(back, screen->getBackCaption()->getPosition()));
    EXPECT_TRUE(
        inside(screen->getBackCaption()->boundingBox(), {0, 0, back.width, back.height}, 0));
}

// --- the play screen -----------------------------------------------------------------------

// Where a text's letters lie: its lines are written from the middle of its box outward (the
// store's names and the board's weapon name are centred in boxes taller than their lines), and
// each line's letters are about the font size tall, without the line's leading.
Rect inkOf(QvLabelTTF& label, Node* space) {
    const Size box = label.getDimensions();
    auto height = [&](const std::string& text, float width) {
        return LabelTTF::create(text, label.getFontName(), label.getFontSize(), {width, 0},
                                label.getHorizontalAlignment())
            ->getContentSize()
            .height;
    };
    const float leading = height("Ag", 0) - label.getFontSize();
    const float letters = height(label.getString(), box.width) - leading;
    const Rect whole = boxIn(label, space);
    const float h = letters * whole.size.height / box.height;
    return {whole.getMinX(), whole.getMidY() - h / 2, whole.size.width, h};
}

// A rounded box's outer rectangle, in its parent's points.
Rect outerBox(Qv9Slice& box) {
    const Size inner = box.getSize();
    const float c = Qv9Slice::kCorner;
    return box.nodeToParentTransform().apply(Rect{-inner.width / 2 - c, -inner.height / 2 - c,
                                                  inner.width + 2 * c, inner.height + 2 * c});
}

Vec2 middleOf(Node& node) {
    const Rect box = boxIn(node);
    return {box.getMidX(), box.getMidY()};
}

QvLabelTTF* captionOf(engine::MenuItemSprite& item) {
    auto* button = dynamic_cast<Button*>(item.getNormalImage());
    return button ? button->getCaption() : nullptr;
}

// The play screen with its HUD, as a round starts.
class PlayScreenLayoutTest : public EachLayoutFixture, public PlayWithHUD {
protected:
    void SetUp() override {
        EachLayoutFixture::SetUp();
        if (HasFatalFailure()) return;
        installHUD();
        showPlay();
    }
    void TearDown() override {
        uninstallHUD();
        EachLayoutFixture::TearDown();
    }
    static void seconds(float s) {
        for (int i = 0; i < int(s * 60 + 0.5f); ++i) director()->step(1.0f / 60);
    }
    // Opens the panel and lets it slide down and draw its strip.
    void open() {
        if (!menu->isShowing()) hud->showDropDown();
        seconds(0.4f);
    }
    // The bar's pieces, left to right, beside the drop-down button.
    std::vector<std::pair<const char*, Node*>> barRow() const {
        return {{"points", menu->getPointsLabel()->getParent()},
                {"coins", menu->getCoinsLabel()->getParent()},
                {"free coins", menu->getBarMenu()->getChildByTag(DropDownMenu::kFreeCoins)},
                {"trophy", menu->getBarMenu()->getChildByTag(DropDownMenu::kTrophyButton)},
                {"pause", menu->getPauseMenu()->getChildByTag(DropDownMenu::kPauseButton)}};
    }
};

// Every weapon's and scene's cell, its picture at its largest (in use): the picture, the lock
// and the star stay in the cell's column of the strip's window, the picture above its name.
TEST_P(PlayScreenLayoutTest, StoreCellsHoldTheirPicturesNamesLocksAndStarsInTheStrip) {
    open();
    for (int tab : {DropDownMenu::kTabWeapons, DropDownMenu::kTabScenes}) {
        menu->tabCallBack(menu->getTab(tab));
        const auto& order = StoreManager::storeOrder(tab);
        ASSERT_EQ(strip->getMenuChildrenCount(), order.size());
        for (size_t i = 0; i < order.size(); ++i) {
            SCOPED_TRACE(order[i].word);
            ItemCell* cell = strip->cellAt(i);
            ASSERT_NE(cell, nullptr);
            const bool inUse = cell->getItemState() == ItemCell::kInUse;
            cell->setInUse(true);
            const Rect slot = boxIn(*cell, strip);
            const Rect column{slot.getMinX(), 0, slot.size.width, StoreManager::kStripHeight};
            const Rect picture = boxIn(*cell->getPicture(), strip);
            EXPECT_TRUE(inside(
                picture, {column.getMinX() + 6, 0, column.size.width - 12, column.size.height}))
                << "picture " << describe(picture) << " in " << describe(column);
            for (auto [what, mark] :
                 {std::pair{"lock", cell->getLock()}, std::pair{"star", cell->getStar()}}) {
                const Rect box = boxIn(*mark, strip);
                EXPECT_TRUE(inside(box, column)) << what << " " << describe(box);
            }
            const Rect name = inkOf(*cell->getNameLabel(), strip);
            EXPECT_TRUE(inside(name, column)) << "name " << describe(name);
            EXPECT_GE(picture.getMinY(), name.getMaxY()) << "the picture over its name";
            cell->setInUse(inUse);
        }
    }
    // The selector rings a cell inside the strip's height.
    const Rect ring = boxIn(*strip->getSelector(), strip);
    EXPECT_LE(ring.size.height, StoreManager::kStripHeight);
    EXPECT_NEAR(ring.size.width, ItemCell::kWidth, 8);
}

// For every weapon the round can end with: the icon between the board's top and the weapon's
// name, the retry caption on its button, the score tabs inside the board.
TEST_P(PlayScreenLayoutTest, TheRetryBoardHoldsEachWeaponsIconNameAndScores) {
    for (const StoreManager::Entry& weapon : StoreManager::storeOrder(StoreManager::kWeapons)) {
        SCOPED_TRACE(weapon.word);
        GameData::weapon() = weapon.value;
        auto overlay = Node::create();
        hud->buildRetryOverlay(*overlay);
        ASSERT_EQ(overlay->getChildrenCount(), 1u);
        Node* board = overlay->getChildren()[0].get();
        ASSERT_EQ(board->getChildrenCount(), 5u);  // retry, icon, name, score, best
        const Size b = board->getContentSize();
        EXPECT_TRUE(inside(boxIn(*board), window())) << "board " << describe(boxIn(*board));

        const Rect icon = boxIn(*board->getChildren()[1], board);
        auto* name = dynamic_cast<QvLabelTTF*>(board->getChildren()[2].get());
        ASSERT_NE(name, nullptr);
        const Rect ink = inkOf(*name, board);
        EXPECT_LE(icon.getMaxY(), b.height - 10) << "icon " << describe(icon);
        EXPECT_GE(icon.getMinY(), ink.getMaxY()) << "icon over the name " << describe(ink);

        Node* retry = board->getChildren()[0]->getChildren()[0].get();
        for (const auto& child : retry->getChildren()) {
            if (auto* caption = dynamic_cast<QvLabelTTF*>(child.get())) {
                EXPECT_TRUE(inside(boxIn(*caption, retry), Rect({0, 0}, retry->getContentSize())))
                    << "retry caption " << describe(boxIn(*caption, retry));
            }
        }
        for (size_t tab : {3u, 4u}) {
            Node* scores = board->getChildren()[tab]->getChildren()[0].get();
            EXPECT_LE(boxIn(*scores, board).getMaxX(), b.width - 20) << "score tab " << tab;
        }
    }
}

// A message and an achievement over the play screen, then the round over with its retry board,
// the pan buttons and the meter showing, then the pause panel. The texts' backgrounds are read
// before the texts are drawn: the black message on its light popup, the white achievement on
// its dark one, the weapon's white name on the board's dark band.
TEST_P(PlayScreenLayoutTest, TheHudsPiecesStayInTheWindowAndTheirTextsOnTheirColours) {
    hud->showPan(true);
    hud->showPopUp(PlayOverlay::kPopUpHeadShot, play);
    hud->showAchievementPopUp("Sharpshooter");
    seconds(0.35f);
    QvSprite* popUp = hud->getPopUp();
    QvSprite* achievement = hud->getAchievementPopUp();
    ASSERT_EQ(popUp->getChildrenCount(), 1u);
    ASSERT_EQ(achievement->getChildrenCount(), 1u);
    Node* message = popUp->getChildren()[0].get();
    Node* unlocked = achievement->getChildren()[0].get();
    message->setVisible(false);
    unlocked->setVisible(false);
    director()->step(0);
    writeShot("layout-popups-plain");
    // Read in the message's lower part: the achievement's plaque, drawn on top, reaches into the
    // top of the message's popup when both are up.
    const Rect messageBox = boxIn(*popUp);
    EXPECT_GT(luminance(pixelAt({messageBox.getMidX(),
                                 messageBox.getMinY() + 0.3f * messageBox.size.height})),
              180)
        << "the message's popup";
    EXPECT_LT(luminance(pixelAt(middleOf(*achievement))), 110) << "the achievement's popup";
    message->setVisible(true);
    unlocked->setVisible(true);

    GameData::weapon() = kWeaponBomb;
    play->showRetryOverlay();
    ASSERT_FALSE(play->getOverlayLayer()->getChildren().empty());
    Node* board = play->getOverlayLayer()->getChildren().back().get();
    ASSERT_EQ(board->getChildrenCount(), 5u);
    Node* name = board->getChildren()[2].get();
    name->setVisible(false);
    director()->step(0);
    const Size b = board->getContentSize();
    EXPECT_LT(luminance(pixelAt(board->convertToWorldSpace({b.width / 2, b.height / 1.7f}))), 110)
        << "the name's band";
    name->setVisible(true);
    director()->step(0);
    writeShot("layout-hud");

    std::vector<std::pair<std::string, Node*>> pieces = {{"board", board},
                                                         {"popup", popUp},
                                                         {"achievement", achievement},
                                                         {"meter", hud->getMeterBody()}};
    for (const auto& item : hud->getPanMenu()->getChildren())
        pieces.push_back({"pan " + std::to_string(item->getTag()), item.get()});
    for (const auto& [what, piece] : pieces)
        EXPECT_TRUE(inside(boxIn(*piece), window())) << what << " " << describe(boxIn(*piece));
    // The cover is the body's own outline: the same size, so it lies exactly over it.
    EXPECT_EQ(hud->getMeterCover()->getContentSize(), hud->getMeterBody()->getContentSize());

    hud->pauseGame(true);
    seconds(0.4f);
    writeShot("layout-pause");
    // The panel runs taller than any window, along the right edge.
    Node* panel = hud->getPausePanel();
    const Rect shown = boxIn(*panel);
    EXPECT_NEAR(shown.getMaxX(), window().getMaxX(), 1) << "pause panel " << describe(shown);
    EXPECT_LE(shown.getMinY(), 0) << "pause panel " << describe(shown);
    EXPECT_GE(shown.getMaxY(), window().getMaxY()) << "pause panel " << describe(shown);
    for (const auto& item : hud->getPauseMenu()->getChildren()) {
        const Rect box = boxIn(*item, panel);
        EXPECT_LE(box.size.width, HUD::kPanelWidth - 8) << describe(box);
        EXPECT_TRUE(inside(boxIn(*item), window())) << describe(boxIn(*item));
    }
}

// Open: the panel reaches from the top past the strip, its tabs and arrows in the window; the
// bar hangs under it with its counters on their plates and the selected item's description,
// price and button in their boxes.
TEST_P(PlayScreenLayoutTest, TheOpenStoreLaysOutItsTabsStripBarAndDescription) {
    open();
    director()->step(0);
    writeShot("layout-store-open");
    const float scale = g_contentScaleFactor;
    const Rect panel = boxIn(*menu->getPanel()->getChildren().front());
    const Rect stripBox = strip->nodeToWorldTransform().apply(
        Rect{0, 0, StoreManager::kStripWidth, StoreManager::kStripHeight});
    EXPECT_LE(panel.getMinY(), stripBox.getMinY() - 10 * scale) << describe(panel);
    EXPECT_TRUE(inside(stripBox, panel)) << describe(stripBox);
    EXPECT_TRUE(inside(stripBox, window())) << describe(stripBox);
    std::vector<Rect> tabs;
    for (const auto& item : menu->getTabsMenu()->getChildren()) {
        if (!item->isVisible()) continue;
        const Rect box = boxIn(*item);
        EXPECT_TRUE(inside(box, window()))
            << "tab or arrow " << item->getTag() << " " << describe(box);
        for (const Rect& other : tabs) EXPECT_FALSE(overlap(box, other)) << item->getTag();
        tabs.push_back(box);
    }

    // The bar's pieces stand side by side in the window without covering each other.
    Node* bar = menu->getBar();
    const auto row = barRow();
    for (size_t i = 0; i < row.size(); ++i) {
        EXPECT_TRUE(inside(boxIn(*row[i].second), window())) << row[i].first;
        if (i + 1 < row.size()) {
            EXPECT_FALSE(overlap(boxIn(*row[i].second, bar), boxIn(*row[i + 1].second, bar)))
                << row[i].first << " and " << row[i + 1].first;
        }
    }
    // The counters' texts start right of their icons and stay on their plates.
    Node* points = menu->getPointsLabel()->getParent();
    const Rect pointsText = boxIn(*menu->getPointsLabel(), points);
    EXPECT_GE(pointsText.getMinX(), 56);
    EXPECT_LE(pointsText.getMaxY(), points->getContentSize().height);
    Node* coins = menu->getCoinsLabel()->getParent();
    EXPECT_TRUE(contains(coins->getContentSize(), menu->getCoinsLabel()->getPosition()));
    for (auto* item : {static_cast<engine::MenuItemSprite*>(
                           menu->getBarMenu()->getChildByTag(DropDownMenu::kFreeCoins)),
                       menu->getUseButton()}) {
        QvLabelTTF* caption = captionOf(*item);
        ASSERT_NE(caption, nullptr);
        EXPECT_TRUE(contains(item->getNormalImage()->getContentSize(), caption->getPosition()))
            << caption->getString();
    }
    // The price and its coin stay inside the price box, right of the description box; the
    // button beside them.
    auto* priceBox = dynamic_cast<Qv9Slice*>(menu->getCoinIcon()->getParent());
    auto* describeBox = dynamic_cast<Qv9Slice*>(menu->getDescriptionLabel()->getParent());
    ASSERT_TRUE(priceBox && describeBox);
    const Rect price = outerBox(*priceBox);
    const Rect coin = boxIn(*menu->getCoinIcon(), bar);
    const Rect buy = boxIn(*menu->getUseButton(), bar);
    const Rect priceShown = bar->nodeToWorldTransform().apply(price);
    EXPECT_TRUE(inside(priceShown, window())) << "price box " << describe(priceShown);
    EXPECT_TRUE(inside(coin, price)) << "coin " << describe(coin);
    EXPECT_GE(coin.getMinX(), outerBox(*describeBox).getMaxX());
    EXPECT_TRUE(inside(buy, price)) << "button " << describe(buy);
    EXPECT_FALSE(overlap(buy, coin));
    EXPECT_TRUE(inside(boxIn(*menu->getPriceLabel(), bar), price))
        << "price " << describe(boxIn(*menu->getPriceLabel(), bar));
}

// Closed: only the bar shows, along the top edge; the panel is out of the window.
TEST_P(PlayScreenLayoutTest, TheClosedStoreBarHangsInsideTheTopEdge) {
    director()->step(0);
    writeShot("layout-store-closed");
    const float top = window().getMaxY();
    auto row = barRow();
    row.insert(row.begin(), {"drop-down", menu->getDropDownButton()});
    for (const auto& [what, piece] : row) {
        const Rect box = boxIn(*piece);
        EXPECT_LE(box.getMaxY(), top + 2) << what << " " << describe(box);
        EXPECT_GE(box.getMinY(), top - 100 * g_contentScaleFactor) << what << " " << describe(box);
        EXPECT_TRUE(box.getMinX() >= 0 && box.getMaxX() <= window().getMaxX()) << what;
    }
    EXPECT_GE(boxIn(*menu->getPanel()->getChildren().front()).getMinY(), top - 1);
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Layouts, ScreenLayoutTest, testing::ValuesIn(kLayouts), layoutTestName);
INSTANTIATE_TEST_SUITE_P(Layouts, PlayScreenLayoutTest, testing::ValuesIn(kLayouts),
                         layoutTestName);
