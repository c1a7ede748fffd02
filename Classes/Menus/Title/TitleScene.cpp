/*
 * Builds the title menu from a table of buttons and routes their taps to other screens, web links
 * or the language window. A button's row number is its tag, which ties the table, the menu lookup
 * and the switch in buttonCallback together. Opening a screen or the window disables the menu; it
 * is enabled again by onEnter when the title returns, or by a call to activateMenu while the title
 * stays in place. Caption sizes follow the language, first in init and later through the
 * localization event heard between onEnter and onExit.
 */
#include "TitleScene.h"

#include <array>
#include <map>

#include "App/AudioManager.h"
#include "App/Constants.h"
#include "App/ObserverManager.h"
#include "App/ScreenRegistry.h"
#include "Data/LocalizationManager.h"
#include "Gameplay/Sprites/QvSprite.h"
#include "Menus/Widgets/Button.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/WebLink.h"
#include "engine/render/SpriteFrameCache.h"

namespace {

constexpr const char* kFont = "fonth.ttf";
constexpr float kPressedScale = 1.1f;
const engine::Vec2 kPressedAnchor{0.05f, 0.03f};
constexpr float kPhoneLayerScale = 0.4166f;
// Applied inside the scaled layer, so -270 shifts the buttons by about 112 points on screen (270 *
// 0.4166).
const engine::Vec2 kPhoneMenuPosition{-270, -225};
const engine::Vec2 kLongPhoneMenuPosition{-228, -225};
// Multiplied by the layer's 0.4166 this gives 0.5, so the long phone's background ends up at half
// its own size.
constexpr float kLongPhoneBackgroundScale = 1.200192f;

struct ButtonRow {
    const char* frame;
    const char* key;
    engine::Vec2 position;
    engine::Vec2 captionOffset;
    float sizeWide;   // en, ch, kr, jp
    float sizeOther;  // every other language
};

// Rows must stand in the order of ButtonTag: row 3 is the more games button because
// kButtonMoreGames is 3. A row too many does not compile, but a missing one does and leaves a null
// frame name at the end.
const std::array<ButtonRow, TitleScene::kButtonCount> kButtons = {{
    {"btn_play.png", "main_play", {240, 245}, {25, -73}, 35, 35},
    {"btn_tutorial.png", "main_tutorial", {430, 225}, {0, -60}, 27, 18},
    {"btn_trophymain.png", "main_achievements", {597, 225}, {0, -65}, 17, 27},
    {"btn_moregames.png", "main_moregames", {765, 232}, {0, -59}, 25, 25},
    {"btn_fb.png", "", {830, 738}, {0, 0}, 0, 0},
    {"btn_twitter.png", "", {910, 738}, {0, 0}, 0, 0},
    {"btn_privacypolicy.png", "main_privacypolicy", {210, 743}, {0, 5}, 30, 20},
    {"btn_selectlanguage.png", "main_language", {512, 750}, {0, 0}, 30, 25},
}};

// Codes outside these four take the second size column.
bool usesFirstSizeColumn(const std::string& code) {
    return code == "en" || code == "ch" || code == "kr" || code == "jp";
}

// Called twice per row, since the normal and the pressed picture are separate objects with their
// own scale and anchor. The first-column size is provisional; changeFontSize sets the right one at
// the end of init.
engine::RefPtr<Button> makeButton(const ButtonRow& row) {
    auto button = Button::createSpriteFrame(row.frame, row.key, kFont, row.sizeWide);
    if (button) button->setTextPosition(row.captionOffset);
    return button;
}

}  // namespace

engine::RefPtr<engine::Scene> TitleScene::scene() {
    auto scene = engine::Scene::create();
    // If the layer cannot be made the caller still gets a scene, just an empty one.
    if (auto layer = create()) scene->addChild(layer.get(), 0, kTag);
    return scene;
}

engine::RefPtr<TitleScene> TitleScene::create() {
    auto layer = engine::makeRef<TitleScene>();
    return layer->init() ? layer : nullptr;
}

bool TitleScene::init() {
    // Must come before the buttons, which look up their frames by name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("mainmenu.plist");
    engine::Director::getInstance()->setClearColor({0, 0, 0, 255});
    const engine::Size win = engine::Director::getInstance()->getWinSize();

    auto background = QvSprite::create(ISLONG ? "bg_mainscreen_iphone5.png" : "bg_mainscreen.png");
    // A missing background is tolerated: the buttons are built without it, and the scaling further
    // down tests the pointer again.
    if (background) {
        background->setPosition(win.width / 2, win.height / 2);
        addChild(background.get());
    }

    m_menu = engine::Menu::create();
    m_menu->setPosition(0, 0);
    for (int tag = 0; tag < kButtonCount; ++tag) {
        const ButtonRow& row = kButtons[static_cast<size_t>(tag)];
        auto normal = makeButton(row);
        auto pressed = makeButton(row);
        // The tag comes from the loop and not from a running count, so leaving one button out does
        // not shift the tags of those after it.
        if (!normal || !pressed) {
            ENGINE_LOG_WARN("Debug: title button %s has no picture; left out", row.frame);
            continue;
        }
        auto item = engine::MenuItemSprite::create(
            normal.get(), pressed.get(), [this](engine::MenuItem* i) { buttonCallback(i); });
        // The item pins its pictures by their corner; the pressed one grows out of its own.
        pressed->setScale(kPressedScale);
        pressed->setAnchorPoint(kPressedAnchor);
        item->setPosition(row.position);
        m_menu->addChild(item.get(), 0, tag);
    }
    addChild(m_menu.get());
    // Needs the filled menu, as it finds the buttons through their tags. The argument is unused,
    // so null will do.
    changeFontSize(nullptr);

    if (!ISIPAD) {
        setScale(kPhoneLayerScale);
        // Replaces the origin set above; on a tablet the table's positions apply unshifted and
        // unscaled.
        m_menu->setPosition(ISLONG ? kLongPhoneMenuPosition : kPhoneMenuPosition);
        if (ISLONG && background) background->setScale(kLongPhoneBackgroundScale);
    }
    return true;
}

void TitleScene::onEnter() {
    engine::Layer::onEnter();
    // Coming back from the pause menu the music is already playing: it goes on as it is.
    if (!engine::AudioEngine::getInstance()->isBackgroundMusicPlaying())
        AudioManager::playBackgroundMusic(AudioManager::kTitleMusic, true);
    // Undoes the disabling done by pushScreen when the pushed screen is popped and the title
    // enters again.
    activateMenu();
    ObserverManager::addListener(this, &TitleScene::changeFontSize, kEventLocalizationChanged);
}

// onEnter registers afresh at each entry, so the registration has to end here to keep the two
// paired.
void TitleScene::onExit() {
    ObserverManager::clearListeners();
    engine::Layer::onExit();
}

// Null also when init left the button out, which is why changeFontSize tests each result. It needs
// m_menu, so init must have run.
Button* TitleScene::getButton(int tag, bool pressed) const {
    auto* item = dynamic_cast<engine::MenuItemSprite*>(m_menu->getChildByTag(tag));
    if (item == nullptr) return nullptr;
    return dynamic_cast<Button*>(pressed ? item->getSelectedImage() : item->getNormalImage());
}

// Sets sizes only, not the caption texts. Normal and pressed pictures are both changed so that a
// caption does not jump between languages' sizes while held down; the tutorial's, for example,
// gets 27 in the first column and 18 in the second.
void TitleScene::changeFontSize(EventArgument* argument) {
    (void)argument;
    const bool wide = usesFirstSizeColumn(LocalizationManager::getLocalization());
    for (int tag = 0; tag < kButtonCount; ++tag) {
        const ButtonRow& row = kButtons[static_cast<size_t>(tag)];
        for (bool pressed : {false, true})
            if (Button* button = getButton(tag, pressed))
                button->setTextSize(wide ? row.sizeWide : row.sizeOther);
    }
}

// The way back for the language window: it lies on this layer as a child, so closing it does not
// run onEnter.
void TitleScene::activateMenu() {
    m_menu->setEnabled(true);
}

void TitleScene::buttonCallback(engine::MenuItem* item) {
    AudioManager::playSoundEffect("Main_Menu_buttons.mp3");
    switch (item->getTag()) {
        case kButtonPlay:
            // Replaces the title instead of covering it, so there is no title to return to and the
            // menu needs no disabling. If the screen cannot be built, the title stays usable.
            if (auto next = ScreenRegistry::build(Screen::kSelectEx))
                engine::Director::getInstance()->replaceScene(next.get());
            break;
        case kButtonTutorial:
        case kButtonAchievements:
        case kButtonMoreGames:
            pushScreen(item->getTag());
            break;
        case kButtonFacebook:
            engine::WebLink::open(kFacebookUrl);
            break;
        case kButtonTwitter:
            engine::WebLink::open(kTwitterUrl);
            break;
        case kButtonPrivacyPolicy:
            engine::WebLink::open(kPrivacyPolicyUrl);
            break;
        case kButtonLanguage:
            openLanguageWindow();
            break;
        default:
            break;
    }
}

// A tag other than tutorial or achievements means more games; buttonCallback passes just those
// three.
void TitleScene::pushScreen(int tag) {
    const Screen pushed = tag == kButtonTutorial       ? Screen::kTutorial
                          : tag == kButtonAchievements ? Screen::kAchievements
                                                       : Screen::kMoreGames;
    auto screen = ScreenRegistry::build(pushed);
    // A menu disabled without a screen over it would never come back.
    if (!screen) {
        ENGINE_LOG_WARN("Debug: title button %d has no screen to show", tag);
        return;
    }
    m_menu->setEnabled(false);
    engine::Director::getInstance()->pushScene(screen.get());
}

void TitleScene::openLanguageWindow() {
    auto window = ScreenRegistry::buildLanguageWindow();
    // Leaves the menu enabled when there is no window, since nothing would then call activateMenu.
    if (!window) return;
    addChild(window.get());
    m_menu->setEnabled(false);
}
