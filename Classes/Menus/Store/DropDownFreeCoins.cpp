// The bar's ways out of the store: the free-coins offer (handed to the host's rewarded video or
// offer wall) and the achievements screen.
#include "App/Constants.h"
#include "App/JavaCalls.h"
#include "App/ScreenRegistry.h"
#include "Data/GameData.h"
#include "Data/LocalizationManager.h"
#include "Gameplay/Faces/PlayControls.h"
#include "Menus/Store/DropDownMenu.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr const char* kFont = "fonth.ttf";

// Makes one offer button with three looks, the disabled one matching the pressed one. It returns
// null when a picture fails, so the caller has to test the result before using it.
engine::RefPtr<engine::MenuItemSprite> offerItem(const char* key,
                                                 engine::MenuItem::Callback callback) {
    auto normal = Button::create("button_normal.png", key, kFont, 50);
    auto pressed = Button::create("button_hot.png", key, kFont, 51);
    auto disabled = Button::create("button_hot.png", key, kFont, 51);
    if (!normal || !pressed || !disabled) return nullptr;  // logged by the pictures
    pressed->setTextColor({121, 199, 36});
    disabled->setTextColor({121, 199, 36});
    auto item = engine::MenuItemSprite::create(normal.get(), pressed.get(), disabled.get(),
                                               std::move(callback));
    item->setScale(0.75f * engine::Director::getInstance()->getContentScaleFactor());
    return item;
}

}  // namespace

void DropDownMenu::getFreeCoinsCallBack(engine::MenuItem*) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    // A second call while the offer is up does nothing, and with no running scene there is nothing
    // to attach it to.
    if (m_freeCoinsOverlay || !running) return;
    // Sent here on opening and once more by removeGetFreeCoinsOverlay, so the events come in
    // pairs.
    dispatch(kEventGetFreeCoins, nullptr);
    // This also slides the panel shut if it was open.
    enableMenu(false);

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float engineScale = engine::Director::getInstance()->getContentScaleFactor();
    m_freeCoinsOverlay = engine::LayerColor::create({0, 0, 0, 150}, win.width, win.height);
    // The overlay hangs on the running scene and not on this menu, so it does not move with the
    // bar or the panel and has to be taken down explicitly.
    running->addChild(m_freeCoinsOverlay.get(), kFreeCoinsZOrder);

    auto board = QvSprite::create("retry_bg.png");
    if (!board) {  // logged by the sprite; without its board the offer has no way back
        removeGetFreeCoinsOverlay();
        return;
    }
    board->setScale(g_contentScaleFactor);
    board->setPosition(win.width / 2, win.height / 2);
    m_freeCoinsOverlay->addChild(board.get());
    // What follows is placed by shares of the board's unscaled size, so the layout holds whatever
    // g_contentScaleFactor is.
    const engine::Size b = board->getContentSize();

    // The board is the retry board: the title goes on its band, where the retry board writes
    // the weapon's name, on one line, smaller when the words are longer than the band; the
    // oval above holds a coin, as it holds the weapon there. The buttons stand below the band.
    auto title =
        QvLabelTTF::create(LocalizationManager::getStringForKey("GET FREE COINS!"), kFont, 70);
    const float room = 0.9f * b.width;
    const float titleWidth = title->getContentSize().width;
    // A board 600 wide leaves room for 540: a title 720 wide is drawn at 540 / 720 = 0.75, one 500
    // wide at full size.
    if (titleWidth > room) title->setScale(room / titleWidth);
    title->setPosition(0.5f * b.width, b.height / 1.7f);
    board->addChild(title.get());
    if (auto coin = QvSprite::createWithSpriteFrameName("icon_coin.png")) {
        coin->setScale(1.6f);
        coin->setPosition(0.5f * b.width, b.height / 1.3f);
        board->addChild(coin.get());
    }

    m_freeCoinsMenu = engine::Menu::create();
    // The menu's origin is the middle of the board, so the item offsets below count from there.
    m_freeCoinsMenu->setPosition(0.5f * b.width, 0.5f * b.height);
    auto video = offerItem("WATCH VIDEO AD", [this](engine::MenuItem* i) { showVideo(i); });
    auto offers = offerItem("CHECK OFFERS", [this](engine::MenuItem* i) { showOffers(i); });
    // Both buttons are added or neither. With a height of 100 they sit 45 and 140 below the
    // middle, 95 apart, and each is drawn 75 high when the content scale factor is 1.
    if (video && offers) {
        const float itemHeight = video->getContentSize().height;
        video->setPosition(0, -0.45f * itemHeight);
        offers->setPosition(0, -1.4f * itemHeight);
        m_freeCoinsMenu->addChild(video.get());
        m_freeCoinsMenu->addChild(offers.get());
    }
    board->addChild(m_freeCoinsMenu.get());

    auto backUp = QvSprite::create("btn_back_top.png");
    auto backDown = QvSprite::create("btn_back_top_hot.png");
    if (backUp && backDown) {
        auto back = engine::MenuItemSprite::create(
            backUp.get(), backDown.get(),
            [this](engine::MenuItem* i) { removeGetFreeCoinsOverlay(i); });
        auto caption =
            QvLabelTTF::create(LocalizationManager::getStringForKey("btn_back"), kFont, 44);
        caption->setColor({0, 0, 0});
        caption->setPosition(85, 60);
        back->addChild(caption.get());
        back->setScale(0.7f * engineScale);
        auto backMenu = engine::Menu::create(std::vector<engine::MenuItem*>{back.get()});
        backMenu->setPosition(0.8f * b.width, 0.88f * b.height);
        board->addChild(backMenu.get());
    }
}

void DropDownMenu::showVideo(engine::MenuItem*) {
    // The offer is closed first, so the menus are enabled and the closing event is sent before the
    // host is called.
    removeGetFreeCoinsOverlay();
    JavaCalls::getFreeCoins();
}

void DropDownMenu::showOffers(engine::MenuItem*) {
    removeGetFreeCoinsOverlay();
    JavaCalls::showOffers();
}

// The common end of the offer, reached from the back button, from both offer buttons and when the
// board is missing. With no overlay it returns at once, so a closing event is not sent without an
// opening one.
void DropDownMenu::removeGetFreeCoinsOverlay(engine::MenuItem*) {
    if (!m_freeCoinsOverlay) return;
    dispatch(kEventGetFreeCoins, nullptr);
    enableMenu(true);
    // Held: this runs inside the overlay's own button.
    engine::RefPtr<engine::LayerColor> gone = std::move(m_freeCoinsOverlay);
    // This menu hangs inside the overlay, so its reference is dropped together with it.
    m_freeCoinsMenu = nullptr;
    gone->removeFromParent(true);
}

void DropDownMenu::achievementCallBack(engine::MenuItem*) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    engine::RefPtr<engine::Scene> achievements =
        running ? ScreenRegistry::build(Screen::kAchievements) : nullptr;
    // Tested before the game is touched: with no screen to push, play is not held and the menu
    // stays enabled.
    if (!achievements) return;
    if (m_controls) m_controls->holdPlay();
    enableMenu(false);
    // Kept for onEnter, which puts the value back and enables the menu when this node comes on
    // screen again.
    m_sceneBeforeAchievements = GameData::scene();
    engine::Director::getInstance()->pushScene(achievements.get());
}
