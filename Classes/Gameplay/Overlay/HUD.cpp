/*
 * Draws and drives what lies over the play layer: pan buttons, power meter, store drop-down, pause
 * panel, message and achievement popups, and the contents of the retry board. init builds each
 * part once, and later calls only move, show, enable or refill those nodes. Taps and finished
 * popups leave by two routes: direct calls on the PlayControls pointer, which may be null, and
 * events sent through dispatch. Score, coins and weapon live in GameData, so a handler changes
 * them there first and then dispatches, letting listeners read the new values. Popups are timed by
 * action sequences whose last step is a callback, so stopping a popup's actions also cancels what
 * would have followed it.
 */
#include "HUD.h"

#include <algorithm>

#include "App/AudioManager.h"
#include "App/Constants.h"
#include "App/ObserverManager.h"
#include "App/ScreenRegistry.h"
#include "App/Utilities.h"
#include "Data/GameData.h"
#include "Data/LocalizationManager.h"
#include "Gameplay/Overlay/PopUpMessageTable.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"

namespace {

constexpr const char* kFont = "fonth.ttf";
// A cover never shrinks to nothing: a texture rectangle of no height is no picture at all.
constexpr float kMinCover = 0.0001f;
// Shared by the pause panel and the meter, which both slide in and out.
constexpr float kSlideSeconds = 0.3f;
// How far in from the achievement popup's sides and top and bottom its text stays.
constexpr float kAchievementInsetX = 56;
constexpr float kAchievementInsetY = 14;

engine::Size winSize() {
    return engine::Director::getInstance()->getWinSize();
}

// Gives null when either picture is missing, so callers must test the result and leave that button
// out.
engine::RefPtr<engine::MenuItemSprite> pictureItem(const char* normal, const char* pressed,
                                                   engine::MenuItem::Callback callback) {
    auto up = QvSprite::create(normal);
    auto down = QvSprite::create(pressed);
    if (!up || !down) return nullptr;  // logged by the sprite
    return engine::MenuItemSprite::create(up.get(), down.get(), std::move(callback));
}

}  // namespace

// The controls have to be set before init, because buildDropDown passes them on to the store. The
// pointer is not owned, so whatever it points to must outlive its use by the buttons and popup
// callbacks.
engine::RefPtr<HUD> HUD::create(PlayControls* controls) {
    auto hud = engine::makeRef<HUD>();
    hud->m_controls = controls;
    return hud->init() ? hud : nullptr;
}

// Has to run before a play screen is built, since the factory is what puts a HUD in its overlay
// slot.
void HUD::install() {
    PlayOverlay::setFactory(
        [](PlayControls& controls) -> engine::RefPtr<engine::Node> { return create(&controls); });
}

// The phone layout rescales nodes from all the builders, so it comes after them. The panel is
// parked at m_panelHidden last, a position buildPause works out. Missing pictures do not make this
// fail: the parts concerned are left out or replaced by empty sprites.
bool HUD::init() {
    buildPanButtons();
    buildMeter();
    buildDropDown();
    buildPause();
    buildPopUps();
    if (!ISIPAD) applyPhoneLayout();
    m_pausePanel->setPosition(m_panelHidden);
    return true;
}

// --- building -----------------------------------------------------------------------------------

void HUD::buildPanButtons() {
    const engine::Size win = winSize();
    m_panMenu = engine::Menu::create();
    m_panMenu->setPosition(0, 0);
    // The pan tags are used as indexes here and in m_panItems and m_panSizes, so they must stay 0
    // and 1.
    const char* pictures[2][2] = {{"pan_left.png", "pan_left_hot.png"},
                                  {"pan_right.png", "pan_right_hot.png"}};
    for (int tag : {kPanLeftTag, kPanRightTag}) {
        auto item = pictureItem(pictures[tag][0], pictures[tag][1],
                                [this](engine::MenuItem* i) { panCallback(i); });
        if (!item) continue;
        const engine::Size size = item->getContentSize();
        const float x = tag == kPanLeftTag ? 1.1f * size.width : win.width - 1.1f * size.width;
        item->setPosition(x, 0.6f * size.height);
        m_panMenu->addChild(item.get(), 0, tag);
        m_panItems[tag] = item.get();
        // Kept for applyPhoneLayout, which places the buttons again in multiples of their size.
        m_panSizes[tag] = size;
    }
    addChild(m_panMenu.get());
}

void HUD::buildMeter() {
    m_meterBody = QvSprite::create("meter_body_filled.png");
    m_meterCover = QvSprite::create("meter_fill_gray.png");
    // An empty sprite stands in for a missing picture, so the rest of the class can use the meter
    // without null checks.
    if (!m_meterBody) m_meterBody = QvSprite::create();
    if (!m_meterCover) m_meterCover = QvSprite::create();
    const engine::Size body = m_meterBody->getContentSize();
    m_meterBody->setPosition(body.width / 2 * g_contentScaleFactor, winSize().height / 2);
    const engine::Size cover = m_meterCover->getContentSize();
    // The gray cover hangs from its top edge over the filled body. Making its texture rectangle
    // shorter therefore bares the body from the bottom up, which is how the meter seems to fill.
    m_meterCover->setAnchorPoint({0.5f, 1});
    m_meterCover->setPosition(cover.width / 2, cover.height);
    // The full height is measured once, while the cover is whole. fillMeter and resetMeter work
    // from it, not from the current, already shortened height.
    m_coverTextureHeight = m_meterCover->getTextureRect().size.height;
    m_meterBody->addChild(m_meterCover.get());
    addChild(m_meterBody.get());
    m_meterShown = m_meterBody->getPosition();
    // One whole unscaled width to the left. With a body 100 wide at scale 1 the centre goes from
    // 50 to -50, which puts the right edge exactly on the window's left border.
    m_meterHidden = m_meterShown - engine::Vec2(body.width, 0);
}

void HUD::buildDropDown() {
    // For the long phones' offset below: 1024 / 4.25 is about 241, half of what 1024 points
    // measure at a scale of about 0.47. The left edge thus lands half the shown width left of the
    // window's middle.
    m_dropDown = DropDownMenu::create(m_controls, this);
    // The long phones centre the panel's 1024 points, shown at the phones' scale.
    if (ISLONG)
        m_dropDown->setPositionX(winSize().width / 2 - m_dropDown->getContentSize().width / 4.25f);
    addChild(m_dropDown.get());
}

void HUD::buildPause() {
    const engine::Size win = winSize();
    m_pauseShade = engine::LayerColor::create({0, 0, 0, 200});
    m_pauseShade->setVisible(false);
    // The order is message popup 4, shade 5, achievement popup 15, title and panel 20. Pausing
    // therefore dims a message but leaves an achievement on top of the shade.
    addChild(m_pauseShade.get(), 5);

    m_pauseTitle =
        QvLabelTTF::create(LocalizationManager::getStringForKey("game_paused"), kFont, 80);
    LocalizationManager::addTranslateable("game_paused", m_pauseTitle.get());
    m_pauseTitle->setVisible(false);
    m_pauseTitle->setPosition(win.width / 2, win.height / 2);
    addChild(m_pauseTitle.get(), 20);

    m_pausePanel = engine::LayerColor::create({0, 0, 0, 255}, kPanelWidth, 1024);
    addChild(m_pausePanel.get(), 20);
    m_pauseMenu = engine::Menu::create();
    const float scale = engine::Director::getInstance()->getContentScaleFactor();
    struct Row {
        const char* normal;
        const char* pressed;
        void (HUD::*callback)(engine::MenuItem*);
    };
    const Row rows[] = {{"btn_mainmenu.png", "btn_mainmenu_hot.png", &HUD::mainMenuCallback},
                        {"btn_restart.png", "btn_restart_hot.png", &HUD::replayCallback},
                        {"btn_resume.png", "btn_resume_hot.png", &HUD::resumeCallback}};
    for (const Row& row : rows) {
        // Copied out so that the lambda holds its own member pointer; `row` refers to a local
        // array that is gone when the button is tapped.
        auto callback = row.callback;
        auto item = pictureItem(row.normal, row.pressed,
                                [this, callback](engine::MenuItem* i) { (this->*callback)(i); });
        if (!item) continue;
        item->setScale(scale);
        m_pauseMenu->addChild(item.get());
    }
    // Done once the items are in the menu and scaled, because the column is laid out from the
    // items present at this moment.
    m_pauseMenu->alignItemsVertically(1);
    m_pauseMenu->setPosition(static_cast<int>(kPanelWidth) / 2, win.height / 2);
    m_pausePanel->addChild(m_pauseMenu.get());
    // Both resting places have the same height, so the panel slides in sideways from just beyond
    // the right border.
    m_panelShown = {win.width - kPanelWidth, 0};
    m_panelHidden = {win.width, 0};
}

void HUD::buildPopUps() {
    const engine::Size win = winSize();
    m_popUp = QvSprite::create("popup.png");
    m_achievementPopUp = QvSprite::create("popup_achievements.png");
    // As with the meter, empty sprites replace missing pictures, since the popup methods use both
    // without a null check.
    if (!m_popUp) m_popUp = QvSprite::create();
    if (!m_achievementPopUp) m_achievementPopUp = QvSprite::create();
    m_popUp->setPosition(win.width / 2, 0.75f * win.height);
    m_popUp->setVisible(false);
    addChild(m_popUp.get(), 4);
    m_achievementPopUp->setPosition(win.width / 2, 0.85f * win.height);
    m_achievementPopUp->setVisible(false);
    addChild(m_achievementPopUp.get(), 15);
}

// Phones show the tablet artwork at their content scale. The pan menu shrinks about the middle
// of the window, so its items are put out beyond the corners for the scaling to bring back.
void HUD::applyPhoneLayout() {
    const engine::Size win = winSize();
    m_dropDown->setScale(g_contentScaleFactor);
    m_pauseTitle->setScale(0.6f);
    m_pausePanel->setAnchorPoint({1, 0});
    // Scaling works about the anchor, so the panel shrinks towards its lower right corner and
    // stays against the window's right side.
    m_pausePanel->setScale(g_contentScaleFactor);
    m_pauseMenu->setPosition(static_cast<int>(kPanelWidth) / 2, 160 / g_contentScaleFactor);
    m_meterBody->setScale(g_contentScaleFactor);
    m_popUp->setScale(g_contentScaleFactor);
    m_panMenu->setScale(g_contentScaleFactor);
    if (m_panItems[kPanLeftTag]) {
        const engine::Size s = m_panSizes[kPanLeftTag];
        // For example, in a window 480 wide with a scale of 0.5 and a button 40 wide, x is -120
        // here and shows at 240 + 0.5 * (-120 - 240) = 60.
        m_panItems[kPanLeftTag]->setPosition(-3 * s.width, -1.5f * s.height);
    }
    if (m_panItems[kPanRightTag]) {
        const engine::Size s = m_panSizes[kPanRightTag];
        m_panItems[kPanRightTag]->setPosition(win.width + 3 * s.width, -1.5f * s.height);
    }
}

// --- enabling and pause ----------------------------------------------------------------------

void HUD::setScaleChildren(float scale) {
    // Only the store takes this scale; on phones the other parts got theirs in applyPhoneLayout.
    m_dropDown->setScale(scale);
}

void HUD::enableDropDown(bool enabled) {
    m_dropDown->enableDropDownMenu(enabled);
    // enablePause switches the pan buttons too, so the later of the two calls decides whether they
    // take taps.
    m_panMenu->setEnabled(enabled);
}

void HUD::enablePause(bool enabled) {
    // Remembered for keyPressed, so that the keys obey the same switch as the store bar's pause
    // button.
    m_pauseEnabled = enabled;
    m_dropDown->enablePauseMenu(enabled);
    m_panMenu->setEnabled(enabled);
}

void HUD::enablePauseMenu(bool enabled) {
    m_pauseMenu->setEnabled(enabled);
}

// Carries out the pause on the overlay only; the request itself travels as kEventPauseGame. The
// three panel buttons are not touched here: their callbacks disable them, and enablePauseMenu has
// to enable them again before the next pause.
void HUD::pauseGame(bool paused) {
    m_paused = paused;
    m_panMenu->setEnabled(!paused);
    m_pauseTitle->setVisible(paused);
    m_pauseShade->setVisible(paused);
    // Drops a slide still under way, so that quick pausing and resuming does not leave two moves
    // pulling at the panel. The new move starts from wherever the panel is.
    m_pausePanel->stopAllActions();
    m_pausePanel->runAction(
        engine::MoveTo::create(kSlideSeconds, paused ? m_panelShown : m_panelHidden));
    enablePause(!paused);
    // Popups freeze in mid-sequence and carry on with their remaining time, so a closing callback
    // cannot arrive during the pause.
    for (QvSprite* popUp : {m_popUp.get(), m_achievementPopUp.get()}) {
        if (paused)
            popUp->pauseSchedulerAndActions();
        else
            popUp->resumeSchedulerAndActions();
    }
}

bool HUD::coversPlay() const {
    // m_paused drops as soon as the resume begins, so the panel no longer counts while it slides
    // out. The message popup is not counted at all.
    return m_paused || m_achievementPopUp->isVisible() || dropDownIsShowing();
}

void HUD::mainMenuCallback(engine::MenuItem* item) {
    (void)item;
    // Disabled first, so a second tap cannot run the callback again while the screen changes.
    m_pauseMenu->setEnabled(false);
    GameData::weapon() = kWeaponArrow;
    GameData::setScore(0);
    // Sent before the listeners are cleared below; afterwards nobody would hear that the score is
    // back to zero.
    dispatch(kEventPointsChanged, nullptr);
    GameData::isBalloonTargetAdded() = false;
    ObserverManager::clearListeners();
    AudioManager::playBackgroundMusic(AudioManager::kTitleMusic, true);
    if (auto title = ScreenRegistry::build(Screen::kTitle))
        engine::Director::getInstance()->replaceScene(title.get());
}

void HUD::replayCallback(engine::MenuItem* item) {
    (void)item;
    m_pauseMenu->setEnabled(false);
    // The same event is sent to pause and to resume, so this one ends the pause before the round
    // is reset.
    dispatch(kEventPauseGame, nullptr);
    GameData::weapon() = kWeaponArrow;
    GameData::willRemoveBalloonTarget() = true;
    GameData::setScore(0);
    dispatch(kEventPointsChanged, nullptr);
    // Comes last, so that whoever resets the round already finds the arrow, the balloon flag and a
    // score of zero in place.
    dispatch(kEventResetGame, nullptr);
}

// The item is not used, which lets keyPressed call this with null.
void HUD::resumeCallback(engine::MenuItem* item) {
    (void)item;
    m_pauseMenu->setEnabled(false);
    dispatch(kEventPauseGame, nullptr);
}

// Escape and P ask for the pause as the store bar's pause button would, and Escape takes the
// panel's resume while paused; both only while those buttons would take a tap.
bool HUD::keyPressed(GameKey key) {
    // The result tells whether the key was used; false leaves it for others. Pausing works with
    // either key, but while paused only kKeyBack resumes, and kKeyPause is reported as unused.
    if (key != kKeyBack && key != kKeyPause) return false;
    if (m_paused) {
        if (key != kKeyBack || !m_pauseMenu->isEnabled()) return false;
        resumeCallback(nullptr);
        return true;
    }
    if (!m_pauseEnabled) return false;
    dispatch(kEventPauseGame, nullptr);
    return true;
}

// --- view and meter ----------------------------------------------------------------------------

void HUD::showPan(bool visible) {
    m_panMenu->setVisible(visible);
}

bool HUD::isPanButtonsVissible() const {
    return m_panMenu->isVisible();
}

void HUD::panCallback(engine::MenuItem* item) {
    // With the ex at the near position the pan buttons do nothing.
    if (GameData::exPosition() == kExPositionNear) return;
    if (m_controls == nullptr) return;
    if (item->getTag() == kPanRightTag)
        m_controls->exView();
    else
        m_controls->playerView(0, 0.5f);
}

void HUD::showMeter(bool show) {
    // A request to show is turned into hiding while the ex is at the far position, so callers need
    // not check for that themselves.
    const bool shown = show && GameData::exPosition() != kExPositionFar;
    m_meterBody->stopAllActions();
    m_meterBody->runAction(
        engine::MoveTo::create(kSlideSeconds, shown ? m_meterShown : m_meterHidden));
}

void HUD::fillMeter(float fraction) {
    // The cover takes the part not yet filled. A fraction of 1 or more would leave zero or less,
    // so kMinCover is the floor.
    const float covered = std::max(1 - fraction, kMinCover);
    const engine::Rect rect = m_meterCover->getTextureRect();
    const float s = engine::Director::getInstance()->getContentScaleFactor();
    // With a full height of 200 and a fraction of 0.25, the cover is 200 * 0.75 = 150 high here.
    // At a scale of 2 the other branch gives the same: 2 * 200 / 2 * 0.75 = 150.
    if (s == 1) {
        m_meterCover->setTextureRect(
            {rect.origin.x, rect.origin.y, rect.size.width, m_coverTextureHeight * covered});
    } else {
        m_meterCover->setTextureRect({rect.origin.x, rect.origin.y, rect.size.width / s,
                                      2 * m_coverTextureHeight / s * covered});
    }
}

void HUD::resetMeter() {
    const engine::Rect rect = m_meterCover->getTextureRect();
    const float s = engine::Director::getInstance()->getContentScaleFactor();
    // The full cover height, equal to what fillMeter computes for a fraction of 0.
    const float height = s == 1 ? m_coverTextureHeight : m_coverTextureHeight * 2 / s;
    m_meterCover->setTextureRect({rect.origin.x, rect.origin.y, rect.size.width, height});
}

// --- the store drop-down -------------------------------------------------------------------------

void HUD::showDropDown() {
    m_dropDown->showMenuBodyCallBack();
}

bool HUD::dropDownIsShowing() const {
    return m_dropDown->isShowing();
}

// --- popups --------------------------------------------------------------------------------------

engine::RefPtr<engine::FiniteTimeAction> HUD::popIn() {
    // Spawn starts all three together, so the step lasts as long as its longest part, 0.3 seconds,
    // and the delay that callers put after it counts from then. Each call builds new actions, as a
    // running one cannot be shared between the popups.
    return engine::Spawn::create(engine::FadeIn::create(0.05f),
                                 engine::ScaleTo::create(0.3f, 1.2f * g_contentScaleFactor),
                                 engine::ScaleTo::create(0.3f, g_contentScaleFactor));
}

// Credits the message's bonus at once, then shows its text and queues the closing steps its table
// row asks for. The popup is up for 0.3 seconds of growing, row.seconds of standing and 0.1 of
// shrinking, so a row with 2 seconds closes after 2.4.
void HUD::showPopUp(int message, PlayControls* scene) {
    // Set anew for each message, so that an earlier one that wanted kEventPopupDone has no effect
    // on this one.
    m_askForDone = false;
    const PopUpMessageRow& row = popUpMessageRow(message);
    if (row.afterwards == PopUpMessageRow::kAskForDone) m_askForDone = true;
    if (row.bonus > 0) {
        // Score and coins get the same amount, before the events below go out, so the counters
        // read the new totals.
        GameData::addScore(static_cast<uint32_t>(row.bonus));
        GameData::creditCoins(row.bonus);
        // The bonus is earned now: a player who quits before the next hit keeps it.
        GameData::saveData();
    }
    // The store bar's counters hear of every message, with a bonus or without.
    dispatch(kEventCoinsChanged, nullptr);
    dispatch(kEventPointsChanged, nullptr);

    // An empty key skips the lookup and shows the popup without words.
    const std::string text = *row.key ? LocalizationManager::getStringForKey(row.key) : "";
    auto label = QvLabelTTF::create(text, kFont, 35, m_popUp->getContentSize(),
                                    QvLabelTTF::HAlign::Center, QvLabelTTF::VAlign::Center);
    // The popup sprite is reused, so the previous message's label has to go before the new one is
    // added.
    m_popUp->removeAllChildren(true);
    if (label) {
        label->setColor({0, 0, 0});
        const engine::Size size = m_popUp->getContentSize();
        label->setPosition(size.width / 2, size.height / 2);
        m_popUp->addChild(label.get());
    }

    std::vector<engine::RefPtr<engine::FiniteTimeAction>> steps = {
        engine::Show::create(), popIn(), engine::DelayTime::create(row.seconds),
        engine::ScaleTo::create(0.1f, 0.1f), engine::Hide::create()};
    // Appends a callback as the next step. It holds `steps` by reference, so it may only be used
    // inside this method.
    auto then = [&steps](std::function<void()> fn) {
        steps.push_back(engine::CallFunc::create(std::move(fn)));
    };
    if (scene == nullptr || row.afterwards == PopUpMessageRow::kAskForDone ||
        row.afterwards == PopUpMessageRow::kNothing) {
        // Also the way out for a null `scene`, which keeps the branches below from capturing a
        // null pointer. For kNothing the call is harmless, because showPopUpDone dispatches only
        // when m_askForDone is set.
        then([this] { showPopUpDone(); });
    } else if (row.afterwards == PopUpMessageRow::kPopupInactiveFlagCleared) {
        then([scene] { scene->setIsPopupActive(false); });
    } else if (row.afterwards == PopUpMessageRow::kPopupInactive) {
        then([scene] { scene->popupInactive(); });
    } else {
        // The state changes before the popup is reported inactive, so popupInactive already runs
        // in the post-game state. These lambdas keep a bare pointer, so the popup's actions must
        // be stopped before `scene` goes away.
        then([scene] { scene->changeStateToPostGame(); });
        then([scene] { scene->popupInactive(); });
        steps.push_back(engine::DelayTime::create(3));
    }
    m_popUp->setScale(0.1f);
    // A new message replaces one still running, and the replaced one's closing callback is never
    // called.
    m_popUp->stopAllActions();
    m_popUp->runAction(engine::Sequence::create(steps).get());
}

void HUD::showPopUpDone() {
    if (m_askForDone) dispatch(kEventPopupDone, nullptr);
}

void HUD::stopPopUp() {
    // Visibility is left as it is, unlike in unschedulePopupActions. In both, the closing callback
    // is dropped along with the actions, so no kEventPopupDone or call to the controls follows.
    stopAllActions();
    m_popUp->stopAllActions();
    if (m_popUp->getChildrenCount() > 0) m_popUp->removeAllChildren(true);
}

void HUD::unschedulePopupActions() {
    m_popUp->stopAllActions();
    m_popUp->setVisible(false);
    m_popUp->removeAllChildren(true);
}

void HUD::showAchievementPopUp(const std::string& text) {
    // The text keeps inside the plaque's trim, so a long description wraps before the edge.
    const engine::Size whole = m_achievementPopUp->getContentSize();
    // The inset comes off both sides: a plaque of 400 by 100 leaves 400 - 112 = 288 by 100 - 28 =
    // 72. The floor of 0 covers the empty sprite used when the picture is missing, whose size
    // would otherwise turn negative.
    const engine::Size box{std::max(0.f, whole.width - 2 * kAchievementInsetX),
                           std::max(0.f, whole.height - 2 * kAchievementInsetY)};
    auto label = QvLabelTTF::create(text, kFont, 30, box, QvLabelTTF::HAlign::Center,
                                    QvLabelTTF::VAlign::Center);
    m_achievementPopUp->removeAllChildren(true);
    if (label) {
        label->setColor({255, 255, 255});
        const engine::Size size = m_achievementPopUp->getContentSize();
        label->setPosition(size.width / 2, size.height / 2);
        m_achievementPopUp->addChild(label.get());
    }
    m_achievementPopUp->setScale(0.1f);
    m_achievementPopUp->stopAllActions();
    // The round holds still from now on, not from the end of the grow-in: a touch in between
    // would start a throw under the popup.
    if (m_controls) m_controls->onAchievementPause();
    // Takes 0.3 + 2 + 0.1 = 2.4 seconds in all. The callback follows Hide, so coversPlay no longer
    // counts this popup when achievementPopUpDone runs.
    m_achievementPopUp->runAction(
        engine::Sequence::create(engine::Show::create(), popIn(), engine::DelayTime::create(2),
                                 engine::ScaleTo::create(0.1f, 0.1f), engine::Hide::create(),
                                 engine::CallFunc::create([this] { achievementPopUpDone(); })));
}

// The next unlock waiting keeps the round held; after the last one the round goes on.
void HUD::achievementPopUpDone() {
    // Leaving early means onAchievementDone is not sent between popups. With three unlocks in a
    // row the controls hear onAchievementPause three times and onAchievementDone once, so the
    // calls must not be matched by counting.
    if (!AchievementManager::popupMessages().empty()) {
        checkAchievements();
        return;
    }
    if (m_controls) m_controls->onAchievementDone();
}

void HUD::checkAchievements() {
    AchievementManager::checkAchievements();
}

void HUD::addCoins(int32_t amount) {
    // The balance changes first, because the store's text and the listeners of the event show what
    // GameData holds.
    GameData::creditCoins(amount);
    m_dropDown->updateCoinsText();
    dispatch(kEventCoinsChanged, nullptr);
    GameData::saveData();
}

// --- the retry board
// -------------------------------------------------------------------------------

void HUD::buildRetryOverlay(engine::Node& overlay) {
    const engine::Size win = winSize();
    auto background = QvSprite::create("retry_bg.png");
    // Without the background nothing is added to `overlay`, not even the retry button.
    if (!background) return;  // logged by the sprite
    // Everything below is a child of the background, so it is placed in the picture's own unscaled
    // points and shrinks with it.
    background->setScale(g_contentScaleFactor);
    background->setPosition(ISIPAD ? engine::Vec2(win.width / 2, win.height / 2)
                                   : engine::Vec2(win.width / 2, win.height / 1.7f));
    const engine::Size bg = background->getContentSize();

    // The retry button shrinks about its middle while pressed.
    auto normal = QvSprite::create("btn_retry.png");
    auto pressed = QvSprite::create("btn_retry.png");
    if (normal && pressed) {
        // The button ends up under `overlay`, but its callback uses this HUD, which must therefore
        // still exist while the button can be tapped.
        auto retry = engine::MenuItemSprite::create(
            normal.get(), pressed.get(), [this](engine::MenuItem* item) {
                // The menu is created after this callback, so it is looked up through the item's
                // parent. Disabling it before the event keeps a second tap from resetting the game
                // twice.
                if (auto* menu = dynamic_cast<engine::Menu*>(item->getParent()))
                    menu->setEnabled(false);
                dispatch(kEventResetGame, nullptr);
            });
        pressed->setScale(0.8f);
        const engine::Size n = normal->getContentSize();
        const engine::Size p = pressed->getContentSize();
        // 0.4 is half of the 0.8 scale. With both pictures 100 wide the offset is 50 - 40 = 10,
        // and the 80 points shown run from 10 to 90, centred on the normal picture.
        pressed->setPosition(n.width * 0.5f - p.width * 0.4f, n.height * 0.5f - p.height * 0.4f);
        auto caption = QvLabelTTF::create(LocalizationManager::getStringForKey("retry"), kFont, 44);
        if (LocalizationManager::getLocalization() == "sp") caption->setScale(0.4f);
        caption->setPosition(120, 65);
        retry->addChild(caption.get());
        auto menu = engine::Menu::create(std::vector<engine::MenuItem*>{retry.get()});
        menu->setPosition(bg.width / 2, n.height / 6);
        background->addChild(menu.get());
    }

    // One word serves both lookups: "x" would give the frame "x_icon.png" and the text key
    // "x_name". A new weapon needs both entries.
    const std::string word = Utilities::convertWeaponTypeToString(GameData::weapon());
    const std::string iconFrame = word + "_icon.png";
    auto* frames = engine::SpriteFrameCache::getInstance();
    // The sheet is loaded only when the frame is not cached yet. If the sprite still cannot be
    // made, the board goes without an icon.
    if (!frames->hasSpriteFrame(iconFrame)) frames->addSpriteFramesWithFile("weapons.plist");
    if (auto icon = QvSprite::createWithSpriteFrameName(iconFrame)) {
        icon->setScale(0.9f);
        icon->setPosition(bg.width / 2, bg.height / 1.3f);
        background->addChild(icon.get());
    }
    // The text box is as large as the board, so a long name wraps and stays centred.
    auto name = QvLabelTTF::create(LocalizationManager::getStringForKey(word + "_name"), kFont, 35,
                                   bg, QvLabelTTF::HAlign::Center, QvLabelTTF::VAlign::Center);
    name->setColor({255, 255, 255});
    name->setPosition(bg.width / 2, bg.height / 1.7f);
    background->addChild(name.get());

    struct Tab {
        const char* icon;
        float y;
        uint32_t value;
    };
    // The values are read once, here, so score and high score must be final before the board is
    // built. On a board 320 high the rows sit at 100 and about 145, the high score above the
    // score.
    const Tab tabs[] = {
        {"retry_xp.png", bg.height / 3.2f, GameData::getScore()},
        {"retry_highscore.png", bg.height / 2.2f, GameData::getWeaponHighScore(GameData::weapon())},
    };
    for (const Tab& t : tabs) {
        auto icon = QvSprite::create(t.icon);
        auto tab = QvSprite::create("tab_scores.png");
        // A missing picture drops this row only.
        if (!icon || !tab) continue;
        icon->setPosition(bg.width / 5.5f, t.y);
        const engine::Size iconSize = icon->getContentSize();
        const engine::Size tabSize = tab->getContentSize();
        // In the icon's own points, as the tab is its child. An icon 50 wide puts the tab's left
        // edge at 60, so a tab 100 wide is centred at 110.
        tab->setPosition(iconSize.width * 1.2f + tabSize.width / 2, tabSize.height / 2);
        icon->addChild(tab.get());
        auto value = QvLabelTTF::create(std::to_string(t.value), kFont, 25, tabSize,
                                        QvLabelTTF::HAlign::Center, QvLabelTTF::VAlign::Center);
        value->setColor({255, 255, 255});
        value->setPosition(tabSize.width / 2, tabSize.height / 2);
        tab->addChild(value.get());
        // Compares pointers, not text, which works because `t` refers to an element of this same
        // array. Only the high score row gets the tilted label.
        if (t.icon == tabs[1].icon) {
            auto best = QvLabelTTF::create(LocalizationManager::getStringForKey("best"), kFont, 16);
            best->setColor({249, 217, 14});
            best->setRotation(-30);
            best->setPosition(-best->getContentSize().width / 5, 0);
            tab->addChild(best.get());
        }
        background->addChild(icon.get());
    }
    overlay.addChild(background.get());
}
