/*
 * Builds and runs the in-game store: a bar with counters and buttons, and a panel of tabs and
 * items that slides in from above the window. init makes the parts, then joins them into menus and
 * selects the weapons tab. A tab tap goes through activeTab, which fills the strip held by
 * m_store, and refreshTab, which updates the texts; the use button equips the selected cell and
 * may close the panel. m_activeTab and m_showing steer these paths. Observer events refresh the
 * counters and texts between onEnter and onExit.
 */
#include "Menus/Store/DropDownMenu.h"

#include "App/AudioManager.h"
#include "App/Constants.h"
#include "App/ObserverManager.h"
#include "App/Utilities.h"
#include "Data/GameData.h"
#include "Data/LocalizationManager.h"
#include "Gameplay/Faces/PlayControls.h"
#include "Gameplay/Faces/PlayOverlay.h"
#include "Menus/LocalizationMenu/LocalizationMenu.h"
#include "engine/actions/MoveTo.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/SpriteFrameCache.h"

namespace {

constexpr const char* kFont = "fonth.ttf";
constexpr const char* kTabSound = "shop_inventory_button.mp3";
constexpr engine::Color3B kTabPressedColor{121, 199, 36};
constexpr engine::Color3B kDisabledTint{150, 150, 150};
constexpr float kCoinsScale = 25.0f / 28.0f;
constexpr float kPriceRoom = 110;

engine::Size winSize() {
    return engine::Director::getInstance()->getWinSize();
}

float engineScale() {
    return engine::Director::getInstance()->getContentScaleFactor();
}

// Gives an empty sprite when the frame is missing, so callers can use the result without a null
// test.
engine::RefPtr<QvSprite> frameSprite(const char* name) {
    auto sprite = QvSprite::createWithSpriteFrameName(name);
    return sprite ? sprite : QvSprite::create();  // logged by the sprite
}

// A button of sheet frames; the disabled look, when asked for, is the normal frame greyed.
engine::RefPtr<engine::MenuItemSprite> frameItem(const char* normal, const char* pressed,
                                                 bool greyedWhenDisabled,
                                                 engine::MenuItem::Callback callback) {
    auto up = frameSprite(normal);
    auto down = frameSprite(pressed);
    // Stays null unless a greyed look is asked for, and is passed on as null in that case.
    engine::RefPtr<QvSprite> off;
    if (greyedWhenDisabled) {
        off = frameSprite(normal);
        off->setColor(kDisabledTint);
    }
    auto item =
        engine::MenuItemSprite::create(up.get(), down.get(), off.get(), std::move(callback));
    item->setScale(engineScale());
    return item;
}

// Falls back to a bare button with the same key, so that callers such as makeTab can set colours
// and text without a null test.
engine::RefPtr<Button> frameButton(const char* frame, const char* key, float size) {
    auto button = Button::createSpriteFrame(frame, key, kFont, size);
    return button ? button : Button::createBare(key);
}

}  // namespace

// The two pointers are set before init because building the strip hands m_controls to the store.
// Either may be null as far as this class's own calls go: each of them tests first.
engine::RefPtr<DropDownMenu> DropDownMenu::create(PlayControls* controls, PlayOverlay* overlay) {
    auto menu = engine::makeRef<DropDownMenu>();
    menu->m_controls = controls;
    menu->m_overlay = overlay;
    return menu->init() ? menu : nullptr;
}

// Covers a menu destroyed while still registered; after onExit the flag is false and there is
// nothing to remove. The event list has to match the ones in onEnter and onExit.
DropDownMenu::~DropDownMenu() {
    if (m_listening) {
        for (Event e : {kEventCoinsChanged, kEventPointsChanged, kEventDescriptionChanged,
                        kEventAdFinished, kEventAdStarted, kEventLocalizationChanged})
            ObserverManager::removeListener(this, e);
    }
}

// The order matters: buildDescription, buildArrows, buildBar and buildTabs make the buttons that
// buildMenus then adds to menus. activeTab comes after them all, since it uses the tabs, the
// arrows, the store and m_optionsGroup.
bool DropDownMenu::init() {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("dropdown_menu.plist");
    m_panel = engine::Node::create();
    m_bar = engine::Node::create();
    buildDescription();
    buildBackgroundAndStrip();
    buildArrows();
    buildBar();
    buildTabs();
    buildMenus();
    m_localization = LocalizationMenu::create();
    m_localization->initInGameMenu();
    m_localization->setVisible(false);
    m_bar->addChild(m_localization.get());
    buildOptions();

    addChild(m_bar.get());
    addChild(m_panel.get());
    // Names the other item tab as the previous one, so that activeTab enables scenes and disables
    // weapons, which leaves weapons as the tab shown.
    m_activeTab = kTabScenes;
    activeTab(kTabWeapons);
    m_showing = false;
    m_bar->setAnchorPoint({0, 0});
    m_panel->setAnchorPoint({0, 0});
    placeClosed();
    resetMoveButtons();
    updateDescription();
    return true;
}

// The bar's resting height follows from the background's. With a window 768 high and, say, a
// background 300 high, a tablet gets 768 - 300 * 1.7 = 258, which puts the bar's buttons, at y 480
// inside it, at 738.
float DropDownMenu::closedBarY() const {
    const float f = ISIPAD ? 1.7f : 0.53f;
    return winSize().height - m_background->getContentSize().height * f;
}

// Sets at once the same two places that showMenuBody slides to when it closes. The panel starts at
// the window's top edge, so its contents lie above the view.
void DropDownMenu::placeClosed() {
    m_bar->setPosition(0, closedBarY());
    m_panel->setPosition(0, winSize().height);
}

// --- building -----------------------------------------------------------------------------------

void DropDownMenu::buildDescription() {
    // The price and description boxes belong to the bar and not to the panel, so they travel with
    // the bar when the store opens.
    m_priceBox = Qv9Slice::create();
    m_priceBox->setColor({44, 117, 93});
    m_descriptionBox = Qv9Slice::create();
    m_descriptionBox->setColor({248, 255, 231});
    if (ISIPAD) {
        m_priceBox->setPosition(510, 645);
        m_priceBox->setSize({900, 150});
        m_descriptionBox->setPosition(400, 645);
        m_descriptionBox->setSize({600, 120});
    } else {
        m_priceBox->setPosition(510, 630);
        m_priceBox->setSize({900, 130});
        m_descriptionBox->setPosition(400, 630);
        m_descriptionBox->setSize({600, 100});
    }
    m_bar->addChild(m_priceBox.get());
    m_bar->addChild(m_descriptionBox.get());

    // The text keeps 50 points clear of the box's rounded ends.
    const engine::Size inner = m_descriptionBox->getSize();
    const engine::Size box{inner.width + 2 * Qv9Slice::kCorner - 100, inner.height};
    m_descriptionLabel = QvLabelTTF::create("WEAPON DESCRIPTION", "corbel.ttf", 40, box,
                                            QvLabelTTF::HAlign::Center, QvLabelTTF::VAlign::Center);
    m_descriptionLabel->setColor({79, 78, 78});
    m_descriptionLabel->setPosition(0, 0);
    m_descriptionBox->addChild(m_descriptionLabel.get());

    m_priceLabel = QvLabelTTF::create("", kFont, 50);
    m_priceLabel->setColor({253, 230, 79});
    m_priceLabel->setHorizontalAlignment(QvLabelTTF::HAlign::Left);
    m_priceLabel->setPosition(400, 45);
    m_priceBox->addChild(m_priceLabel.get());
    m_coinIcon = frameSprite("icon_coin.png");
    m_coinIcon->setPosition(290, 45);
    m_priceBox->addChild(m_coinIcon.get());

    // The first call creates m_useButton, so it has to come before the button is placed. The
    // button gets its callback later, from updateDescription.
    setUseButtonLook(ItemCell::kLocked);
    m_useButton->setPosition(870, ISIPAD ? 600 : 580);
}

void DropDownMenu::buildBackgroundAndStrip() {
    const engine::Size win = winSize();
    m_background = QvSprite::create("bg_dropdown.png");
    // An empty sprite stands in for a missing picture, because the content size is read below and
    // again by closedBarY.
    if (!m_background) m_background = QvSprite::create();  // logged by the sprite
    if (ISIPAD) {
        m_background->setAnchorPoint({0.5f, 1});
        m_background->setPosition(win.width / 2, win.height);
    } else {
        m_background->setPosition(512, 635);
    }
    m_panel->addChild(m_background.get());
    setContentSize(m_background->getContentSize());

    m_store = StoreManager::create(m_controls);
    m_store->setPosition(ISIPAD ? engine::Vec2{75, 490} : engine::Vec2{82.5f, 510});
    m_panel->addChild(m_store.get());
}

void DropDownMenu::buildArrows() {
    // Both arrows share one callback; moveMenuCallBack tells them apart by the tags set below.
    auto page = [this](engine::MenuItem* i) { moveMenuCallBack(i); };
    m_nextArrow = frameItem("btn_arrow_next.png", "btn_arrow_next_hot.png", false, page);
    m_backArrow = frameItem("btn_arrow_back.png", "btn_arrow_back_hot.png", false, page);
    m_nextArrow->setTag(kNextArrow);
    m_backArrow->setTag(kBackArrow);
    m_nextArrow->setPosition(ISIPAD ? engine::Vec2{981, 579} : engine::Vec2{1018, 590});
    m_backArrow->setPosition(ISIPAD ? engine::Vec2{48, 579} : engine::Vec2{35, 590});
}

void DropDownMenu::buildBar() {
    auto box = frameSprite("btn_box_dropdown.png");
    box->setPosition(48, 475);
    m_bar->addChild(box.get());

    m_dropDownButton = frameItem("btn_dropdown.png", "btn_dropdown_glow.png", true,
                                 [this](engine::MenuItem* i) { showMenuBodyCallBack(i); });
    m_dropDownButton->setTag(kDropDownButton);
    m_dropDownButton->setPosition(48, 480);
    // Half a turn marks the closed state; showMenuBody sets 0 on opening and 180 again on closing.
    m_dropDownButton->setRotation(180);

    auto points = frameSprite("bar_experience_short.png");
    points->setPosition(202, 480);
    m_bar->addChild(points.get());
    m_pointsLabel =
        QvLabelTTF::create("0", kFont, 25, points->getContentSize(), QvLabelTTF::HAlign::Left);
    m_pointsLabel->setPosition(170, 20);
    points->addChild(m_pointsLabel.get());

    auto money = frameSprite("bar_money_short.png");
    money->setPosition(413, 480);
    m_bar->addChild(money.get());
    m_coinsLabel =
        engine::LabelBMFont::create("0", "fonth_small.fnt", 25, engine::TextHAlignment::Left);
    // Our bitmap font is drawn at 28 pixels: the coins read as large as the points beside them.
    m_coinsLabel->setScale(kCoinsScale);
    m_coinsLabel->setPosition(90, 45);
    money->addChild(m_coinsLabel.get());
    // These write into the two labels, so both have to exist by now. They replace the placeholder
    // zeros with the current values.
    updateCoinsText();
    updatePointsText();

    auto freeUp = Button::create("btn_freecoins.png", "tab_getFreeCoin", kFont, 22);
    auto freeDown = Button::create("btn_freecoins_hot.png", "tab_getFreeCoin", kFont, 25);
    if (freeUp && freeDown) {
        freeUp->setTextPosition({-30, 3});
        freeDown->setTextPosition({-40, -3});
    }
    m_freeCoinsButton = engine::MenuItemSprite::create(
        freeUp.get(), freeDown.get(), [this](engine::MenuItem* i) { getFreeCoinsCallBack(i); });
    m_freeCoinsButton->setTag(kFreeCoins);
    m_freeCoinsButton->setScale(engineScale());
    m_freeCoinsButton->setPosition(772, 480);
    // Reads the two pictures back from the button, so it has to follow the button's creation.
    fitFreeCoinsCaption();

    m_trophyButton = frameItem("btn_trophy.png", "btn_trophy_hot.png", false,
                               [this](engine::MenuItem* i) { achievementCallBack(i); });
    m_trophyButton->setTag(kTrophyButton);
    m_trophyButton->setPosition(898, 480);

    m_pauseButton = frameItem("btn_pause.png", "btn_pause_hot.png", true,
                              [this](engine::MenuItem* i) { pauseCallBack(i); });
    m_pauseButton->setTag(kPauseButton);
    m_pauseButton->setPosition(982, 480);
}

// The bar's free-coins caption shares its button with the coin picture on the right: it stays
// on one line in the part left of the coin (0.6 of the width about the caption's middle), drawn
// smaller when the words would not fit, whatever the language.
void DropDownMenu::fitFreeCoinsCaption() {
    for (engine::Node* image :
         {m_freeCoinsButton->getNormalImage(), m_freeCoinsButton->getSelectedImage()}) {
        // The cast gives null for a missing picture or one that is not a Button, and such a look
        // is skipped.
        auto* button = dynamic_cast<Button*>(image);
        if (!button || !button->getCaption()) continue;
        QvLabelTTF* caption = button->getCaption();
        // Dropping the text box first stops the words from wrapping, so the width measured below
        // is that of a single line.
        caption->setDimensions({0, 0});
        const float room = 0.6f * button->getContentSize().width;
        const float width = caption->getContentSize().width;
        // A button 200 wide leaves 120: a caption 160 wide is drawn at 120 / 160 = 0.75. The scale
        // is set to 1 when the words fit, so that an earlier shrink does not stay behind.
        caption->setScale(width > room ? room / width : 1);
    }
}

// The free-coins tab differs from the others in its pictures, its smaller text, its untouched text
// colour and its callback, which opens the offer where the others switch the strip.
engine::RefPtr<engine::MenuItemSprite> DropDownMenu::makeTab(int tag, const char* key) {
    const bool special = tag == kFreeCoins;
    const float size = special ? 20 : 30;
    const char* up = special ? "btn_shop_special.png" : "btn_shop.png";
    const char* down = special ? "btn_shop_special_hot.png" : "btn_shop_hot.png";
    auto normal = frameButton(up, key, size);
    auto pressed = frameButton(down, key, size + 1);
    // The disabled look repeats the pressed one because activeTab disables the chosen tab: it then
    // reads as held down and cannot be tapped again.
    auto disabled = frameButton(down, key, size + 1);
    if (!special) {
        pressed->setTextColor(kTabPressedColor);
        disabled->setTextColor(kTabPressedColor);
    }
    auto item = engine::MenuItemSprite::create(normal.get(), pressed.get(), disabled.get());
    if (special)
        item->setCallback([this](engine::MenuItem* i) { getFreeCoinsCallBack(i); });
    else
        item->setCallback([this](engine::MenuItem* i) { tabCallBack(i); });
    item->setTag(tag);
    item->setScale(engineScale());
    return item;
}

void DropDownMenu::buildTabs() {
    const float y = ISIPAD ? 730 : 738;
    struct Row {
        int tag;
        const char* key;
        float x;
    };
    const Row rows[] = {{kTabWeapons, "tab_wep", 120},
                        {kTabScenes, "tab_scene", 320},
                        {kFreeCoins, "tab_getFreeCoin", 720},
                        {kTabOptions, "tab_options", 920}};
    // m_tabs holds references of its own, which getTab searches; buildMenus later adds the same
    // items to m_tabsMenu.
    for (const Row& row : rows) {
        auto tab = makeTab(row.tag, row.key);
        tab->setPosition(row.x, y);
        m_tabs.push_back(tab);
    }
}

void DropDownMenu::buildMenus() {
    m_tabsMenu = engine::Menu::create();
    m_tabsMenu->addChild(m_backArrow.get(), 0, kBackArrow);
    m_tabsMenu->addChild(m_nextArrow.get(), 0, kNextArrow);
    for (const auto& tab : m_tabs) m_tabsMenu->addChild(tab.get(), 0, tab->getTag());
    if (ISIPAD) {
        m_tabsMenu->setPosition(0, 0);
    } else {
        // On phones the tabs and arrows are shrunk and raised as a group, so their separate
        // positions are not the final ones.
        m_tabsMenu->setPosition(0, 30);
        m_tabsMenu->setScale(0.95f);
    }
    m_panel->addChild(m_tabsMenu.get());

    m_barMenu = engine::Menu::create();
    m_barMenu->setPosition(0, 0);
    m_barMenu->addChild(m_dropDownButton.get(), 0, kDropDownButton);
    m_barMenu->addChild(m_freeCoinsButton.get(), 0, kFreeCoins);
    m_barMenu->addChild(m_trophyButton.get(), 0, kTrophyButton);
    // The use button sits in the bar's menu, so enableDropDownMenu switches it on and off with the
    // rest of the bar.
    m_barMenu->addChild(m_useButton.get());
    m_bar->addChild(m_barMenu.get());

    // Pause has a menu of its own so that enablePauseMenu can switch it without touching the rest
    // of the bar.
    m_pauseMenu = engine::Menu::create();
    m_pauseMenu->setPosition(0, 0);
    m_pauseMenu->addChild(m_pauseButton.get(), 0, kPauseButton);
    m_bar->addChild(m_pauseMenu.get());
}

// Searches the panel's tabs only and gives null for an unknown tag. The bar's free-coins button
// carries the same tag as the tab, but it is not in m_tabs and is not found here.
engine::MenuItem* DropDownMenu::getTab(int tag) const {
    for (const auto& tab : m_tabs)
        if (tab->getTag() == tag) return tab.get();
    return nullptr;
}

// --- on the screen
// --------------------------------------------------------------------------------

void DropDownMenu::onEnter() {
    engine::Node::onEnter();
    // The play screen forgets its scene when the achievements screen is pushed over it.
    if (m_sceneBeforeAchievements >= 0) {
        // achievementCallBack stored this value. It is put back once and then set to -1, which
        // means that nothing is waiting to be restored.
        GameData::scene() = m_sceneBeforeAchievements;
        m_sceneBeforeAchievements = -1;
    }
    // Undoes the enableMenu(false) that achievementCallBack made before pushing its screen.
    enableMenu(true);
    // Guards against registering twice, which keeps one registration for the single removal in
    // onExit.
    if (m_listening) return;
    m_listening = true;
    ObserverManager::addListener(this, &DropDownMenu::updateCoinsText, kEventCoinsChanged);
    ObserverManager::addListener(this, &DropDownMenu::updatePointsText, kEventPointsChanged);
    ObserverManager::addListener(this, &DropDownMenu::updateDescription, kEventDescriptionChanged);
    ObserverManager::addListener(this, &DropDownMenu::onAdFinished, kEventAdFinished);
    ObserverManager::addListener(this, &DropDownMenu::onAdStarted, kEventAdStarted);
    ObserverManager::addListener(this, &DropDownMenu::onLocalizationChanged,
                                 kEventLocalizationChanged);
}

void DropDownMenu::onExit() {
    // Clearing the flag here tells the destructor that the listeners are already gone, and lets
    // the next onEnter add them again.
    if (m_listening) {
        m_listening = false;
        for (Event e : {kEventCoinsChanged, kEventPointsChanged, kEventDescriptionChanged,
                        kEventAdFinished, kEventAdStarted, kEventLocalizationChanged})
            ObserverManager::removeListener(this, e);
    }
    engine::Node::onExit();
}

void DropDownMenu::updateCoinsText(EventArgument*) {
    m_coinsLabel->setString(std::to_string(GameData::coin()));
}

void DropDownMenu::updatePointsText(EventArgument*) {
    m_pointsLabel->setString(std::to_string(GameData::getScore()));
}

void DropDownMenu::onAdFinished(EventArgument*) {
    ENGINE_LOG_INFO("AD FINISHED, ACTIVATE BUTTON");
    // Acts on the panel's tab alone; the bar's free-coins button keeps its state.
    if (engine::MenuItem* tab = getTab(kFreeCoins)) tab->setEnabled(true);
}

void DropDownMenu::onAdStarted(EventArgument*) {
    ENGINE_LOG_INFO("AD STARTED, DEACTIVATE BUTTON");
    if (engine::MenuItem* tab = getTab(kFreeCoins)) tab->setEnabled(false);
}

// --- enabling ------------------------------------------------------------------------------------

void DropDownMenu::enableMenu(bool enabled) {
    // Passing false does more than disable: through enableDropDownMenu it also closes an open
    // panel, with all that showMenuBody does on closing.
    enableDropDownMenu(enabled);
    enablePauseMenu(enabled);
}

void DropDownMenu::enableDropDownMenu(bool enabled) {
    // Closed before the menus are switched off, since the button that would close it is about to
    // stop working.
    if (!enabled && m_showing) showMenuBody(false);
    m_tabsMenu->setEnabled(enabled);
    // The button is switched as well as its menu, because its greyed picture belongs to the item's
    // own disabled state.
    m_dropDownButton->setEnabled(enabled);
    m_barMenu->setEnabled(enabled);
}

void DropDownMenu::enablePauseMenu(bool enabled) {
    // As with the drop-down button, disabling the item itself is what brings up its greyed look.
    m_pauseButton->setEnabled(enabled);
    m_pauseMenu->setEnabled(enabled);
}

// --- opening and closing
// --------------------------------------------------------------------------

void DropDownMenu::showMenuBodyCallBack(engine::MenuItem*) {
    showMenuBody(!m_showing);
}

void DropDownMenu::showMenuBody(bool open) {
    PlayControls* play = m_controls;
    // Ends a slide still under way, so that a quick second tap starts from the current place and
    // two moves do not pull the same node in different directions.
    m_panel->stopAllActions();
    m_bar->stopAllActions();
    if (open) {
        // Rendering is switched on before the slide starts, so the strip is active while it comes
        // into view.
        m_store->activateRender(true);
        if (play) play->showMenu(true);
        m_panel->runAction(engine::MoveTo::create(
                               kSlideSeconds, ISIPAD ? engine::Vec2{0, 0} : engine::Vec2{0, -90})
                               .get());
        // The bar moves down with the panel: its buttons, at y 480 inside it, end at 175 on
        // tablets and at 135 on phones.
        m_bar->runAction(engine::MoveTo::create(
                             kSlideSeconds, ISIPAD ? engine::Vec2{0, -305} : engine::Vec2{0, -345})
                             .get());
        m_showing = true;
        m_dropDownButton->setRotation(0);
    } else {
        m_store->activateRender(false);
        m_panel->runAction(engine::MoveTo::create(kSlideSeconds, {0, winSize().height}).get());
        m_bar->runAction(engine::MoveTo::create(kSlideSeconds, {0, closedBarY()}).get());
        // Cleared before the calls below, so that if one of them leads back to enableDropDownMenu,
        // it does not begin a second close.
        m_showing = false;
        m_dropDownButton->setRotation(180);
        if (play) play->showMenu(false);
        m_store->retrieveData();
        introduceBalloon();
    }
    // The meter is the opposite of the panel: hidden while the store is open and shown again when
    // it closes.
    if (PlayOverlay* hud = m_overlay) hud->showMeter(!open);
}

// The first time the panel closes on a balloon, the player is told what it is for.
void DropDownMenu::introduceBalloon() {
    PlayControls* play = m_controls;
    // The flag reads the other way round from its name: true means the player has already been
    // told. It is set and saved below, so the message is not repeated.
    if (!play || !play->hasBalloonTarget() || GameData::firstTimeUsingBalloonTarget()) return;
    if (PlayOverlay* hud = m_overlay) hud->showPopUp(PlayOverlay::kPopUpHitBalloon, play);
    GameData::firstTimeUsingBalloonTarget() = true;
    GameData::saveBalloonTargetUsed();
}

// --- tabs and paging
// -------------------------------------------------------------------------------

void DropDownMenu::tabCallBack(engine::MenuItem* item) {
    // Both arrows are hidden first. For weapons and scenes, activeTab shows the next arrow again
    // if it is needed; for options they stay hidden.
    m_nextArrow->setVisible(false);
    m_backArrow->setVisible(false);
    activeTab(item->getTag());
    refreshTab();
}

void DropDownMenu::activeTab(int tab) {
    // The previous tab is enabled before the new one is disabled. In the opposite order, choosing
    // the tab that is already active would leave it enabled.
    if (engine::MenuItem* previous = getTab(m_activeTab)) previous->setEnabled(true);
    if (tab == kTabWeapons || tab == kTabScenes) {
        getTab(tab)->setEnabled(false);
        // The strip has to be filled before resetMoveButtons, which counts its cells.
        m_store->populateMenu(tab);
        resetMoveButtons();
        m_store->showCursor(true);
        m_optionsGroup->setVisible(false);
    } else if (tab == kTabOptions) {
        // Options has no items, so the cells are removed and the cursor hidden, and the options
        // group takes their place.
        getTab(tab)->setEnabled(false);
        m_optionsGroup->setVisible(true);
        m_store->showCursor(false);
        m_store->removeItems();
    } else {
        ENGINE_LOG_WARN("Debug: the store has no tab %d", tab);
        return;
    }
    AudioManager::playSoundEffect(kTabSound);
    m_activeTab = tab;
}

// Swaps the whole set of item texts for the language menu or back, according to the tab that
// activeTab has just recorded.
void DropDownMenu::refreshTab() {
    const bool options = m_activeTab == kTabOptions;
    m_localization->setVisible(options);
    m_descriptionLabel->setVisible(!options);
    m_priceLabel->setVisible(!options);
    m_coinIcon->setVisible(!options);
    m_useButton->setVisible(!options);
    if (!options) {
        m_store->refreshTab();
        // Comes after the coin was made visible above, because it hides the coin again for an item
        // without a price.
        updateDescription();
    }
}

void DropDownMenu::resetMoveButtons() {
    // A freshly filled strip stands at its start, so there is nothing to go back to. Next appears
    // only when the cells outnumber the visible places; with exactly kVisibleCells it stays
    // hidden.
    m_nextArrow->setVisible(m_store->getMenuChildrenCount() > StoreManager::kVisibleCells);
    m_backArrow->setVisible(false);
}

void DropDownMenu::moveMenuCallBack(engine::MenuItem* item) {
    // The store does the move and reports where the strip now stands: an arrow is hidden at the
    // end it points to, and both show in between. A result outside the three cases leaves the
    // arrows as they were.
    switch (m_store->moveMenutoRight(item->getTag() == kNextArrow)) {
        case StoreManager::kAtEnd:
            m_nextArrow->setVisible(false);
            m_backArrow->setVisible(true);
            break;
        case StoreManager::kAtStart:
            m_nextArrow->setVisible(true);
            m_backArrow->setVisible(false);
            break;
        case StoreManager::kMoved:
            m_nextArrow->setVisible(true);
            m_backArrow->setVisible(true);
            break;
        default:
            break;
    }
}

// --- the selected item
// ------------------------------------------------------------------------------

void DropDownMenu::updateDescription(EventArgument*) {
    // Also runs on kEventDescriptionChanged, which can arrive while options are showing; without
    // this test the coin hidden by refreshTab could be made visible again.
    if (m_activeTab != kTabWeapons && m_activeTab != kTabScenes) return;
    ItemCell* cell = m_store->getActiveItem();
    if (!cell) return;
    if (auto* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName("icon_coin.png"))
        m_coinIcon->initWithSpriteFrame(frame);
    // An item without a price shows none, and no coin beside it.
    m_coinIcon->setVisible(cell->hasPrice());
    if (!cell->hasPrice())
        m_priceLabel->setString("");
    else if (cell->getPrice() == 0)
        m_priceLabel->setString(LocalizationManager::getStringForKey("FREE"));
    else
        m_priceLabel->setString(std::to_string(cell->getPrice()));
    // Between the coin and the box's rounded end there is room for four digits; a longer word
    // ("GRATIS") is drawn smaller rather than over the edge.
    const float width = m_priceLabel->getContentSize().width;
    // Text 220 wide is drawn at 110 / 220 = 0.5. The scale goes back to 1 as soon as the next
    // item's text fits.
    m_priceLabel->setScale(width > kPriceRoom ? kPriceRoom / width : 1);
    // setUseButtonLook creates the button without a callback, so it is given one here, once there
    // is a selected cell to act on.
    m_useButton->setCallback([this](engine::MenuItem* i) { useItemCallBack(i); });
    // The description's key is the item's own word with _desc added, taken from the selected
    // weapon or from the background on show.
    const std::string word =
        m_activeTab == kTabWeapons
            ? Utilities::convertWeaponTypeToString(m_store->getSelectedWeapon())
            : Utilities::convertSceneTypeToString(m_store->getShowingBackground());
    m_descriptionLabel->setString(LocalizationManager::getStringForKey(word + "_desc"));
    setUseButtonLook(cell->getItemState());
}

// A locked item offers btn_buy and an owned one btn_use; other states, such as in use, show the
// star without a key. The first call creates the button, and later ones swap the pictures and keep
// the same item, so its place, callback and menu are unaffected.
void DropDownMenu::setUseButtonLook(int state) {
    const char* up = "icon_star.png";
    const char* down = "icon_star.png";
    const char* key = "";
    if (state == ItemCell::kLocked) {
        up = "btn_buy.png", down = "btn_buy_hot.png", key = "btn_buy";
    } else if (state == ItemCell::kOwned) {
        up = "btn_use.png", down = "btn_use_hot.png", key = "btn_use";
    }
    auto normal = frameButton(up, key, 30);
    auto pressed = frameButton(down, key, 33);
    // A button without a caption has no text to move and is passed over.
    for (Button* b : {normal.get(), pressed.get()})
        if (b->getCaption()) b->setTextPosition({0, 5});
    if (!m_useButton) {
        m_useButton = engine::MenuItemSprite::create(normal.get(), pressed.get());
        return;
    }
    m_useButton->setNormalImage(normal.get());
    m_useButton->setSelectedImage(pressed.get());
}

void DropDownMenu::useItemCallBack(engine::MenuItem*) {
    if (m_activeTab != kTabWeapons && m_activeTab != kTabScenes) return;
    // Must run before the state is read below, because equipItem may change it. A cell that is
    // owned afterwards keeps the panel open, with the button now offering btn_use.
    refreshSelectedItem();
    ItemCell* cell = m_store->getActiveItem();
    if (!cell || cell->getItemState() == ItemCell::kOwned) return;
    // Gone into use (or still locked): the play screen takes it as the panel closes.
    if (m_activeTab == kTabWeapons)
        m_store->resetCurrentWeapon();
    else
        m_store->resetCurrentScene();
    if (m_showing) showMenuBody(false);
}

void DropDownMenu::refreshSelectedItem() {
    ItemCell* cell = m_store->getActiveItem();
    if (!cell) return;
    // An item already in use is not equipped again, but its description is still refreshed. The
    // state is handed over as it was before the call.
    if (cell->getItemState() != ItemCell::kInUse) cell->equipItem(cell->getItemState());
    updateDescription();
}

void DropDownMenu::pauseCallBack(engine::MenuItem*) {
    // Only announces the request; neither the panel nor the menus are changed here.
    dispatch(kEventPauseGame, nullptr);
}
