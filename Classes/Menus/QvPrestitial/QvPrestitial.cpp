/*
 * Builds a full-screen advertisement picked by the global g_adNumber, which init reads and then
 * advances by one. In range, init makes a tappable picture, and showPrestitialAd sizes it and
 * times the back button; out of range, init restarts the count and times a switch to the
 * more-games screen. Both waits are actions run on the layer itself. onEnter and onExit bracket
 * the stay with sound off and sound back.
 */
#include "Menus/QvPrestitial/QvPrestitial.h"

#include <functional>

#include "App/Constants.h"
#include "App/ScreenRegistry.h"
#include "Gameplay/Sprites/QvSprite.h"
#include "Menus/MoreGames/ProductLinks.h"
#include "Menus/MoreGames/PromotionSound.h"
#include "Menus/Widgets/BackButton.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/platform/WebLink.h"

using engine::RefPtr;

namespace {
constexpr float kPhoneScale = 0.4166f;

// The sequence waits, then calls `then` once. Both callers run it on the layer that their callback
// captures as `this`.
void after(engine::Node& node, float seconds, std::function<void()> then) {
    node.runAction(engine::Sequence::create(engine::DelayTime::create(seconds).get(),
                                            engine::CallFunc::create(std::move(then)).get())
                       .get());
}
}  // namespace

// Row 0 is a filler so that the ad number indexes the table directly: ad 1 reads row 1, whose link
// is 0. kAdCount has to grow with the rows, since init tests the number against it.
const QvPrestitial::HouseAd QvPrestitial::kHouseAds[kAdCount + 1] = {
    {"", -1},
    {"housead_bubblepop.jpg", 0},
    {"housead_snowball.jpg", 1},
    {"housead_pizzatoss.jpg", 2},
    {"housead_catapult.jpg", 3},
    {"housead_dunktank.jpg", 4},
    {"housead_paperplane.jpg", 5},
    {"housead_pillowfight.jpg", 6},
    {"housead_waterballoon.jpg", 7},
    {"housead_pieinthesky.jpg", 8},
    {"housead_tomatofest.jpg", 9},
    {"housead_dodgeball.jpg", 10},
    {"housead_bowling.jpg", 11},
    {"housead_spacejunk.jpg", 12},
};

int& QvPrestitial::fetchTry() {
    static int tries = 0;
    return tries;
}

RefPtr<engine::Scene> QvPrestitial::scene() {
    auto scene = engine::Scene::create();
    scene->addChild(create().get());
    return scene;
}

RefPtr<QvPrestitial> QvPrestitial::create() {
    auto layer = engine::makeRef<QvPrestitial>();
    layer->init();
    return layer;
}

bool QvPrestitial::init() {
    m_winSize = engine::Director::getInstance()->getWinSize();
    auto background = QvSprite::create(ISLONG ? "bg_moregames_iphone5.png" : "bg_moregames.png");
    if (background) {
        background->setPosition(m_winSize.width / 2, m_winSize.height / 2);
        if (!ISIPAD) background->setScale(ISLONG ? 0.5f : kPhoneScale);
        addChild(background.get());
    }
    // With 13 ads the cycle has 14 steps: number 13 shows the last picture and leaves 14, then 14
    // fails this test, is reset to 0 and leaves 1 for the next screen.
    if (g_adNumber >= 1 && g_adNumber <= kAdCount) {
        const int number = g_adNumber;
        const char* picture = kHouseAds[number].picture;
        // The callback keeps its own copy of the number, because g_adNumber has moved on by the
        // time the player taps.
        auto item = engine::MenuItemImage::create(
            picture, picture, "", [this, number](engine::MenuItem*) { openAd(number); });
        m_adItem = RefPtr<engine::MenuItem>(item.get());
        m_adShown = number;
        ENGINE_LOG_INFO("Debug: house ad %d", number);
        showPrestitialAd();
    } else {
        ENGINE_LOG_INFO("Debug: house ads seen, more games next");
        g_adNumber = 0;
        after(*this, kMoreGamesDelay, [this] { showMoreGames(); });
    }
    ++g_adNumber;
    return true;
}

void QvPrestitial::showPrestitialAd() {
    const float width = m_adItem->getContentSize().width;
    // A picture 512 wide in a 1024 window gets 0.8 * 1024 / 512 = 1.6. A width of 0 would mean
    // dividing by zero, so the scale is then left alone.
    if (width > 0) m_adItem->setScale((ISLONG ? 0.7f : 0.8f) * m_winSize.width / width);
    addChild(engine::Menu::create({m_adItem.get()}).get());
    after(*this, kBackButtonDelay, [this] { showBackButton(); });
}

void QvPrestitial::showBackButton() {
    BackButton back = BackButton::create([this](engine::MenuItem*) { buttonCallback(); });
    if (!ISIPAD) {
        back.menu->setScale(kPhoneScale);
        back.menu->setPosition(ISLONG ? engine::Vec2{350, 199} : engine::Vec2{255, 199});
    }
    addChild(back.menu.get(), 0, kBackButtonTag);
}

void QvPrestitial::showMoreGames() {
    // The more-games screen takes this one's place, so its back button returns to what the
    // house ad covered.
    if (auto moreGames = ScreenRegistry::build(Screen::kMoreGames))
        engine::Director::getInstance()->replaceScene(moreGames.get());
}

void QvPrestitial::buttonCallback() {
    engine::Director::getInstance()->popScene();
}

void QvPrestitial::openAd(int number) {
    const auto page = ProductLinks::find(kHouseAds[number].link, fetchTry());
    openLink(page.has_value(), page.value_or(""));
}

void QvPrestitial::openLink(bool found, const std::string& link) {
    if (found)
        engine::WebLink::open(link);
    else
        ProductLinks::showSorry();
}

void QvPrestitial::onEnter() {
    engine::Layer::onEnter();
    PromotionSound::silence();
}

void QvPrestitial::onExit() {
    // Undoes onEnter in reverse order: the sound first, then the base class.
    PromotionSound::restore();
    engine::Layer::onExit();
}
