/*
 * Shows six tappable pictures and turns a tap into the gender and player values stored for the
 * play screen. init loads the sprite sheet and builds the menus and labels; a tap then runs
 * selExCallback, stamp and enterGame in turn, linked by action sequences. m_selectable admits a
 * single tap, and m_chosenTag and m_chosenPosition carry the choice from one step to the next.
 * returnCallback leads back to the title, from the button or from the back key.
 */
#include "SelectExScene.h"

#include <array>

#include "App/AudioManager.h"
#include "App/Constants.h"
#include "App/GameTypes.h"
#include "App/ScreenRegistry.h"
#include "App/Utilities.h"
#include "Data/GameData.h"
#include "Data/LocalizationManager.h"
#include "Gameplay/QvLabelTTF.h"
#include "Gameplay/Sprites/QvSprite.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/SpriteFrameCache.h"

namespace {

constexpr const char* kFont = "fonth.ttf";
const engine::Size kDesign{1024, 768};
constexpr float kPressedScale = 0.985f;
// These shifts move the design centre 512, 384 to 242, 159, and on long phones to 284, 159.
const engine::Vec2 kPhoneShift{-270, -225};
const engine::Vec2 kLongPhoneShift{-228, -225};
// Multiplied by the layer's own 0.4166 this gives 0.5, the scale at which the background is
// finally drawn.
constexpr float kLongPhoneBackgroundScale = 1.200192f;

struct ExRow {
    const char* frame;
    int tag;
    engine::Vec2 position;  // fractions of the tablet design size
    float rotation;
};

// Boys first, then girls; tags 1-3 are the boys' looks, 4-6 the girls' looks plus 3.
const std::array<ExRow, 6> kExes = {{
    {"sel_boy1", 1, {0.75f, 0.745f}, 8.5f},
    {"sel_boy3", 3, {0.52f, 0.7f}, 2.9f},
    {"sel_boy2", 2, {0.3f, 0.7f}, 0},
    {"sel_girl2", 5, {0.78f, 0.35f}, 0},
    {"sel_girl1", 4, {0.32f, 0.35f}, 6.1f},
    {"sel_girl3", 6, {0.55f, 0.32f}, -8.3f},
}};

bool isSpanish() {
    return LocalizationManager::getLocalization() == "sp";
}

}  // namespace

engine::RefPtr<engine::Scene> SelectExScene::scene() {
    auto scene = engine::Scene::create();
    if (auto layer = create()) scene->addChild(layer.get(), 0, kTag);
    return scene;
}

engine::RefPtr<SelectExScene> SelectExScene::create() {
    auto layer = engine::makeRef<SelectExScene>();
    return layer->init() ? layer : nullptr;
}

bool SelectExScene::init() {
    // The photographs are looked up by frame name, so the sheet has to be loaded before
    // addExButtons runs.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("exselect.plist");
    m_selectable = false;
    const engine::Size win = engine::Director::getInstance()->getWinSize();

    auto background = QvSprite::create(ISLONG ? "bg_selectyourex_iphone5.png" : "bg.png");
    if (background) {
        background->setPosition(win.width / 2, win.height / 2);
        addChild(background.get());
    }
    AudioManager::playBackgroundMusic("Choose_Your_Ex_screen.mp3", true);

    addExButtons();
    m_selectable = true;
    addBackButton();
    addLabels();

    if (!ISIPAD) {
        setScale(kPhoneLayerScale);
        if (ISLONG && background) background->setScale(kLongPhoneBackgroundScale);
    }
    return true;
}

// Turns each row's fractions into points: sel_boy1 lands at 0.75 * 1024 = 768 and 0.745 * 768 =
// 572.16, and after the ordinary phone shift at 498, 347.16. The row's tag goes on the menu item,
// where selExCallback reads it back.
void SelectExScene::addExButtons() {
    m_exMenu = engine::Menu::create();
    m_exMenu->setPosition(0, 0);
    for (const ExRow& row : kExes) {
        // Both looks use the same frame, the pressed one drawn slightly smaller. A row without its
        // picture is skipped and the others are still built.
        auto normal = QvSprite::createWithSpriteFrameName(row.frame);
        auto pressed = QvSprite::createWithSpriteFrameName(row.frame);
        if (!normal || !pressed) continue;  // logged by the sprite
        auto item = engine::MenuItemSprite::create(
            normal.get(), pressed.get(), [this](engine::MenuItem* i) { selExCallback(i); });
        pressed->setScale(kPressedScale);
        engine::Vec2 position{row.position.x * kDesign.width, row.position.y * kDesign.height};
        if (!ISIPAD) position = position + (ISLONG ? kLongPhoneShift : kPhoneShift);
        item->setPosition(position);
        item->setRotation(row.rotation);
        m_exMenu->addChild(item.get(), 0, row.tag);
    }
    addChild(m_exMenu.get());
}

void SelectExScene::addBackButton() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    auto normal = QvSprite::create("btn_back_top.png");
    auto pressed = QvSprite::create("btn_back_top_hot.png");
    // Without its pictures there is no button and m_backItem stays null; the back key still
    // reaches returnCallback.
    if (!normal || !pressed) return;  // logged by the sprite
    m_backItem = engine::MenuItemSprite::create(normal.get(), pressed.get(),
                                                [this](engine::MenuItem* i) { returnCallback(i); });
    m_backCaption = QvLabelTTF::create(LocalizationManager::getStringForKey("btn_back"), kFont, 44);
    m_backCaption->setColor({0, 0, 0});
    engine::Vec2 captionAt{85, 60};
    if (isSpanish()) {
        captionAt.x += 5;
        m_backCaption->setScale(ISIPAD ? 0.78f : 0.76f);
    }
    m_backCaption->setPosition(captionAt);
    m_backItem->addChild(m_backCaption.get());

    m_backMenu = engine::Menu::create(std::vector<engine::MenuItem*>{m_backItem.get()});
    engine::Vec2 menuAt{0.86f * win.width, 0.916f * win.height};
    // The phone shift is in the coordinates of the scaled layer: 225 there is about 94 points on
    // the window, at 0.4166.
    if (!ISIPAD) menuAt = menuAt + (ISLONG ? engine::Vec2(300, 185) : engine::Vec2(225, 185));
    m_backMenu->setPosition(menuAt);
    addChild(m_backMenu.get());
}

void SelectExScene::addLabels() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const char* keys[2] = {"label_selex1", "label_selex2"};
    const float tabletY[2] = {0.98f, 0.939f};
    const float phoneY[2] = {525, 498};
    for (int i = 0; i < 2; ++i) {
        auto label = QvLabelTTF::create(LocalizationManager::getStringForKey(keys[i]), kFont, 24);
        if (i == 0) label->setColor({0, 0, 0});
        // Tablets place the text by shares of the window, phones by fixed points of the scaled
        // layer, so the phone numbers depend on kPhoneLayerScale.
        if (ISIPAD)
            label->setPosition(0.157f * win.width, tabletY[i] * win.height);
        else
            label->setPosition(ISLONG ? -120.0f : -100.0f, phoneY[i]);
        addChild(label.get());
        m_labels[i] = label;
    }
}

void SelectExScene::onEnter() {
    engine::Layer::onEnter();
    Utilities::showPrompt(kAlertHateEx);
}

// Closes the gate first, so a second tap during the 0.2 s pulse or the stamping is ignored;
// nothing opens it again on this screen. Position and tag are copied because stamp runs later and
// is not given the item.
void SelectExScene::selExCallback(engine::MenuItem* item) {
    if (!m_selectable) return;
    m_selectable = false;
    AudioManager::playSoundEffect("Choose_ex.mp3");
    m_chosenPosition = item->getPosition();
    m_chosenTag = item->getTag();
    item->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.1f),
                                             engine::ScaleTo::create(0.1f, 1.0f),
                                             engine::CallFunc::create([this] { stamp(); })));
}

void SelectExScene::stamp() {
    // Tags above 3 are girls: tag 5 gives player 2 with kGenderMale, tag 2 gives player 2 with
    // kGenderFemale. Both values are stored before the mark is made, so they are set even when its
    // picture is missing and the game starts at once.
    const int t = m_chosenTag;
    GameData::gender() = t > 3 ? kGenderMale : kGenderFemale;
    GameData::player() = t > 3 ? t - 3 : t;

    auto mark = QvSprite::create("select_stamp.png");
    if (!mark) {
        enterGame();
        return;
    }
    // Where the photograph sits on the screen: the phones' shift is already in its position.
    mark->setPosition(m_chosenPosition.x + 50, m_chosenPosition.y - 50);
    // The mark starts invisible and six times its size, then fades in while it shrinks into place.
    mark->setScale(6);
    mark->setOpacity(0);
    addChild(mark.get());
    // The spawn lasts as long as its longest part, 0.1 s, so the spoken line comes about 1.1 s
    // after the mark appears and the game about 3.1 s after it.
    mark->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeIn::create(0.05f),
                              engine::CallFunc::create([this] { playStampSound(); }),
                              engine::ScaleTo::create(0.1f, 1)),
        engine::DelayTime::create(1),
        engine::CallFunc::create([this] { playHateSoundFromGender(); }),
        engine::DelayTime::create(2), engine::CallFunc::create([this] { enterGame(); })));
}

void SelectExScene::playStampSound() {
    AudioManager::playSoundEffect("red_skull_on_ex.mp3");
}

void SelectExScene::playHateSoundFromGender() {
    // stamp has already stored this gender, which is the thrower's and not that of the chosen ex.
    AudioManager::playHateSoundEffect(GameData::gender());
}

void SelectExScene::enterGame() {
    // Built before the current scene is replaced, so a failed build leaves this screen showing.
    auto play = ScreenRegistry::build(Screen::kPlay);
    if (!play) {
        ENGINE_LOG_WARN("Debug: the play screen could not be built");
        return;
    }
    engine::Director::getInstance()->replaceScene(play.get());
}

// The item is not used, which is why keyPressed can pass null.
void SelectExScene::returnCallback(engine::MenuItem* item) {
    (void)item;
    AudioManager::playBackgroundMusic(AudioManager::kTitleMusic, true);
    if (auto title = ScreenRegistry::build(Screen::kTitle))
        engine::Director::getInstance()->replaceScene(title.get());
}

bool SelectExScene::keyPressed(GameKey key) {
    if (key != kKeyBack) return false;
    returnCallback(nullptr);
    return true;
}
