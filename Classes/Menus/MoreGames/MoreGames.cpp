/*
 * Lays out the promoted products as a paged grid of icons, with arrows to change page and a back
 * button. A product's row in kProducts identifies it throughout: it is the item's tag and the
 * number ProductLinks looks up. init builds the items, hands them to the grid and takes the page
 * count from it. The page count and page number are static, so they are shared by all instances
 * and set afresh by each init.
 */
#include "Menus/MoreGames/MoreGames.h"

#include "App/Constants.h"
#include "Data/LocalizationManager.h"
#include "Gameplay/QvLabelTTF.h"
#include "Gameplay/Sprites/QvSprite.h"
#include "Menus/MoreGames/ProductLinks.h"
#include "Menus/MoreGames/PromotionSound.h"
#include "Menus/Widgets/BackButton.h"
#include "engine/core/Director.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/platform/WebLink.h"

using engine::RefPtr;
using engine::Vec2;

namespace {
constexpr float kPhoneScale = 0.4166f;
constexpr engine::Color3B kPlaqueInk{21, 56, 8};
}  // namespace

// Row 16 is a retired product: its link is gone and it is not shown.
const MoreGames::Product MoreGames::kProducts[kProductCount] = {
    {"bubblepop", true},   {"snowball", true},   {"pizzatoss", true},    {"catapult", true},
    {"dunktank", true},    {"paperplane", true}, {"pillowfight", true},  {"waterballoon", true},
    {"pieinthesky", true}, {"tomatofest", true}, {"dodgeball", true},    {"bowling", true},
    {"spacejunk", true},   {"zombiegolf", true}, {"penguinslide", true}, {"dragonbbq", true},
    {"", false},           {"skaterush", true},  {"candycannon", true},  {"robotrumble", true},
    {"fishfling", true},   {"kitebattle", true},
};

// Returns a reference, so callers assign through it as if it were a variable; pageNumber works the
// same way.
int& MoreGames::pageCount() {
    static int count = 0;
    return count;
}

int& MoreGames::pageNumber() {
    static int number = 1;
    return number;
}

RefPtr<engine::Scene> MoreGames::scene() {
    auto scene = engine::Scene::create();
    scene->addChild(create().get());
    return scene;
}

RefPtr<MoreGames> MoreGames::create() {
    auto layer = engine::makeRef<MoreGames>();
    layer->init();
    return layer;
}

// Expects a row from 0 to kProductCount - 1, as it indexes the table unchecked. The row's word
// names both the icon file and the translated caption.
RefPtr<engine::MenuItem> MoreGames::productItem(int row) {
    const std::string icon = std::string("moreGamesIcon_") + kProducts[row].word + ".png";
    auto item = engine::MenuItemImage::create(
        icon, icon, icon, [this](engine::MenuItem* pressed) { buttonCallback(pressed); });
    // buttonCallback gets nothing but the item, so the tag has to carry the row.
    item->setTag(row);
    const float factor = engine::Director::getInstance()->getContentScaleFactor();
    if (auto plaque = QvSprite::create("label.png")) {
        const engine::Size ps = plaque->getContentSize();
        plaque->setScale(1 / factor);
        // Centred under the icon: a plaque 60 high at factor 2 sits at y = -60 / 1.5 / 2 = -20.
        // Without a plaque picture the item has no caption either.
        plaque->setPosition(item->getContentSize().width / 2, -ps.height / 1.5f / factor);
        // Two rows, "paperplane" and "skaterush", use the smaller font.
        const float fontSize = row == 5 || row == 17 ? 20 : 24;
        auto name = QvLabelTTF::create(
            LocalizationManager::getStringForKey(std::string("moregames_") + kProducts[row].word),
            "fonth.ttf", fontSize, {ps.width, 0}, QvLabelTTF::HAlign::Center,
            QvLabelTTF::VAlign::Center);
        name->setColor(kPlaqueInk);
        name->setScale(1 / factor);
        name->setPosition(ps.width / 2, ps.height / 2);
        plaque->addChild(name.get());
        item->addChild(plaque.get());
    }
    if (!ISIPAD || ISLONG) item->setScale(0.5f);
    return item;
}

bool MoreGames::init() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float w = win.width, h = win.height;
    auto background = QvSprite::create(ISLONG ? "bg_moregames_iphone5.png" : "bg_moregames.png");
    if (background) {
        background->setPosition(w / 2, h / 2);
        addChild(background.get());
    }

    // The grid takes plain pointers, so this vector holds the references that keep the items alive
    // until it has been built.
    std::vector<RefPtr<engine::MenuItem>> items;
    std::vector<engine::MenuItem*> raw;
    for (int row = 0; row < kProductCount; ++row) {
        // A hidden row is skipped but still counted, so the later products keep their numbers:
        // "skaterush" has tag 17 though it is the seventeenth item shown. Deleting the hidden row
        // from the table would shift those tags away from their links.
        if (!kProducts[row].shown) continue;
        items.push_back(productItem(row));
        raw.push_back(items.back().get());
    }
    const Vec2 origin = ISIPAD ? Vec2{220, 230} : Vec2{ISLONG ? 139.f : 95.f, 100};
    const Vec2 spacing = ISIPAD ? Vec2{200, 200} : Vec2{100, 110};
    m_grid = SlidingMenuGrid::menuWithArray(raw, 4, 2, origin, spacing, true);
    m_grid->gotoPage(0, false);
    addChild(m_grid.get());
    // The arrows step through the pages there are.
    pageCount() = m_grid->getPageCount();
    // Counts from 1, while the grid's first page is 0.
    pageNumber() = 1;

    // The tag gives the direction to pageCallback: 1 for down, 2 for up.
    auto arrow = [this](const char* normal, const char* pressed, int tag) {
        auto item = engine::MenuItemImage::create(normal, pressed, "",
                                                  [this](engine::MenuItem* i) { pageCallback(i); });
        item->setTag(tag);
        return item;
    };
    auto down = arrow("btn_down.png", "btn_down_hot.png", 1);
    auto up = arrow("btn_up.png", "btn_up_hot.png", 2);
    // Relative to the arrow menu, which stands near the top of the screen, so down needs a
    // negative y.
    down->setPosition(0, -0.75f * h);
    up->setPosition(0, 0);
    m_arrows = engine::Menu::create({down.get(), up.get()});
    const engine::Size arrowSize = down->getContentSize();
    m_arrows->setPosition(arrowSize.width * 1.1f, h - arrowSize.height);
    addChild(m_arrows.get());

    BackButton back = BackButton::create([this](engine::MenuItem* i) { returnCallback(i); });
    addChild(back.menu.get());

    if (!ISIPAD) {
        back.menu->setScale(kPhoneScale);
        m_arrows->setScale(kPhoneScale);
        // Measured inside the menu that was just scaled, so 350 here is about 146 on the layer.
        down->setPosition(down->getPosition() - Vec2{0, 350});
        back.menu->setPosition(ISLONG ? Vec2{270, 199} : Vec2{255, 199});
        m_arrows->setPosition(ISLONG ? Vec2{-55, 185} : Vec2{-75, 185});
        // The background may be missing, in which case the screen goes on without one.
        if (background) background->setScale(ISLONG ? 0.5f : kPhoneScale);
        back.shrinkSpanishForPhones(0.76f);
    }
    // With a single page, or none, the arrows would have nowhere to go.
    if (pageCount() <= 1) m_arrows->setVisible(false);
    return true;
}

// The link is opened only when the lookup for this row gives one; otherwise the player gets the
// sorry message.
void MoreGames::buttonCallback(engine::MenuItem* item) {
    int attempts = 0;
    if (const auto page = ProductLinks::find(item->getTag(), attempts))
        openLink(*page);
    else
        ProductLinks::showSorry();
}

void MoreGames::pageCallback(engine::MenuItem* item) {
    // Read from the grid again on each press, so the stored number can't lag behind the page on
    // show. Pressing down on the last page or up on the first returns without moving.
    pageNumber() = m_grid->getCurrentPage() + 1;
    if (item->getTag() == 1 && pageNumber() < pageCount())
        ++pageNumber();
    else if (item->getTag() == 2 && pageNumber() > 1)
        --pageNumber();
    else
        return;
    m_grid->gotoPage(pageNumber(), true);
}

void MoreGames::openLink(const std::string& link) {
    engine::WebLink::open(link);
}

void MoreGames::returnCallback(engine::MenuItem*) {
    engine::Director::getInstance()->popScene();
}

void MoreGames::onEnter() {
    engine::Layer::onEnter();
    // Paired with restore in onExit, which undoes the two steps in reverse order; a change to one
    // needs the matching change to the other.
    PromotionSound::silence();
}

void MoreGames::onExit() {
    PromotionSound::restore();
    engine::Layer::onExit();
}
