/*
 * Builds the language chooser in its two forms and carries out the choice. Both forms start with
 * makeTitleAndFlags, which loads the pictures and makes the title and flags, and then place these
 * parts in their own way. One of them must have run before languageCallBack, since that rewrites
 * m_title. A flag's tag travels through the menu item to languageCallBack, which switches and
 * saves the language and then notifies the observers.
 */
#include "Menus/LocalizationMenu/LocalizationMenu.h"

#include "App/Constants.h"
#include "App/GameTypes.h"
#include "Data/GameData.h"
#include "Data/LocalizationManager.h"
#include "Gameplay/Sprites/QvSprite.h"
#include "Menus/LocalizationMenu/ActivatableMenu.h"
#include "engine/core/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

using engine::RefPtr;

namespace {
constexpr const char* kSheet = "localizationmenu.plist";
constexpr const char* kTitleKey = "localization_menu";

// The pressed look of a frame button: a little larger, darker, grown from its corner.
RefPtr<engine::MenuItemSprite> frameButton(const char* frameName,
                                           engine::MenuItem::Callback callback) {
    RefPtr<QvSprite> normal = QvSprite::createWithSpriteFrameName(frameName);
    RefPtr<QvSprite> pressed = QvSprite::createWithSpriteFrameName(frameName);
    // If either picture is missing, both are replaced by empty sprites, so the two looks stay
    // alike and the calls on pressed below have an object to work on.
    if (!normal || !pressed) {
        normal = QvSprite::create();
        pressed = QvSprite::create();
    }
    pressed->setScale(1.1f);
    pressed->setColor({75, 75, 75});
    auto item = engine::MenuItemSprite::create(normal.get(), pressed.get(), std::move(callback));
    // The item puts its images at their corner; the pressed one grows from just inside it.
    pressed->setAnchorPoint({0.05f, 0.05f});
    return item;
}
}  // namespace

RefPtr<LocalizationMenu> LocalizationMenu::create() {
    return engine::makeRef<LocalizationMenu>();
}

RefPtr<engine::MenuItemSprite> LocalizationMenu::makeButton(const char* frameName, int tag,
                                                            engine::MenuItem::Callback callback) {
    auto item = frameButton(frameName, std::move(callback));
    item->setTag(tag);
    return item;
}

void LocalizationMenu::makeTitleAndFlags() {
    // The sheet has to be in the cache before the flags, the icon and the window's pictures are
    // looked up by frame name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    auto choose = [this](engine::MenuItem* item) { languageCallBack(item); };
    auto english = makeButton("btn_us.png", kLanguageEnglish, choose);
    auto spanish = makeButton("btn_spain.png", kLanguageSpanish, choose);
    m_flags = engine::Menu::create({english.get(), spanish.get()});
    m_flags->alignItemsHorizontally(10);
    m_title = QvLabelTTF::create(LocalizationManager::getStringForKey(kTitleKey), "fonth.ttf", 40);
}

void LocalizationMenu::initInGameMenu() {
    makeTitleAndFlags();
    constexpr float w = 1024, h = 768;
    const float d = ISIPAD ? 0 : 10;
    // This form is laid out on a fixed 1024 x 768 area, not on the window's size: the flags go to
    // x = 399.36 and y = 614.4, or 604.4 on phones, where d is 10.
    m_flags->setPosition(0.39f * w, 0.8f * h - d);
    addChild(m_flags.get());
    if (auto icon = QvSprite::createWithSpriteFrameName("icon_localization.png")) {
        icon->setPosition(0.835f * w, m_flags->getPositionY() + 20);
        addChild(icon.get());
    }
    m_title->setColor({0, 0, 0});
    m_title->setPosition(0.39f * w, 0.93f * h - d);
    addChild(m_title.get());
}

void LocalizationMenu::initTitleSceneMenu() {
    makeTitleAndFlags();
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    auto shade = engine::LayerColor::create({0, 0, 0, 200});
    // The phone layouts scale their screens down; the shade must still cover the window.
    if (!ISIPAD) shade->setScale(3);
    addChild(shade.get());

    RefPtr<QvSprite> background = QvSprite::createWithSpriteFrameName("bg_localization.png");
    if (!background) background = QvSprite::create();
    background->setPosition(win.width / 2, win.height / 2);
    addChild(background.get());
    // The title, flags and close button become the background's children, so they are placed by
    // shares of its size and move along with it.
    const engine::Size bs = background->getContentSize();
    m_title->setPosition(0.635f * bs.width, 0.8f * bs.height);
    background->addChild(m_title.get());
    m_flags->setPosition(0.635f * bs.width, 0.45f * bs.height);
    background->addChild(m_flags.get());

    auto close =
        frameButton("btn_close.png", [this](engine::MenuItem* item) { exitCallBack(item); });
    m_closeMenu = engine::Menu::create({close.get()});
    m_closeMenu->setPosition(0.98f * bs.width, 0.95f * bs.height);
    background->addChild(m_closeMenu.get());
}

void LocalizationMenu::languageCallBack(engine::MenuItem* item) {
    const int tag = item->getTag();
    // Tags 1 to 4 are taken as language codes; another tag, such as 0 or 7, falls back to English,
    // so no other value is saved.
    const int code = tag >= 1 && tag <= 4 ? tag : kLanguageEnglish;
    // The switch comes first, because the title below and the observers told at the end read their
    // texts in the language set here.
    LocalizationManager::setLocalization(code);
    GameData::saveLanguage(code);
    m_title->setString(LocalizationManager::getStringForKey(kTitleKey));
    dispatch(kEventLocalizationChanged, nullptr);
}

void LocalizationMenu::exitCallBack(engine::MenuItem*) {
    // Held: removing the window may drop the last other reference to it.
    RefPtr<LocalizationMenu> self(this);
    // The title screen is optional: with no running scene, no child under the tag, or a child that
    // is no ActivatableMenu, the cast is skipped or gives null, and the window simply closes.
    if (engine::Scene* running = engine::Director::getInstance()->getRunningScene())
        if (auto* title = dynamic_cast<ActivatableMenu*>(running->getChildByTag(kTitleLayerTag)))
            title->activateMenu();
    removeFromParent();
}
