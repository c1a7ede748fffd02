/*
 * Runs the game's launch and answers the host afterwards. Launch fixes the design size, fills the
 * data managers, loads or creates saved progress, installs the host handlers and the screen
 * factories, and only then starts a scene: the splash, or a screen set beforehand through
 * setFirstScene. Later host calls arrive through HostEntryHandlers and act on whichever scene is
 * running, or on GameData when that scene has no part to receive them.
 */
#include "App/Boot/AppDelegate.h"

#include <cmath>

#include "App/Boot/HostEntryHandlers.h"
#include "App/Boot/SplashScreen.h"
#include "App/Constants.h"
#include "App/ForegroundHandler.h"
#include "App/JavaCalls.h"
#include "App/ScreenRegistry.h"
#include "App/Utilities.h"
#include "Data/AchievementManager.h"
#include "Data/GameData.h"
#include "Data/ItemManager.h"
#include "Data/LocalizationManager.h"
#include "Data/ScriptManager.h"
#include "Data/SpriteSheetManager.h"
#include "Gameplay/Balloon/BalloonTarget.h"
#include "Gameplay/Bubbles/ThoughtBubble.h"
#include "Gameplay/Effects/WeaponHitEffects.h"
#include "Gameplay/Faces/CoinCreditReceiver.h"
#include "Gameplay/Overlay/HUD.h"
#include "Gameplay/Play/GameScene.h"
#include "Menus/Achievements/AchievementScene.h"
#include "Menus/LocalizationMenu/LocalizationMenu.h"
#include "Menus/MoreGames/MoreGames.h"
#include "Menus/QvPrestitial/QvPrestitial.h"
#include "Menus/SelectEx/SelectExScene.h"
#include "Menus/Title/TitleScene.h"
#include "Menus/Tutorial/TutorialScene.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/platform/ProgressStore.h"
#include "engine/scene/Scene.h"

namespace {

// Built on first use, so a factory can be stored at any moment before launch, even during static
// initialisation.
AppDelegate::SceneFactory& firstSceneFactory() {
    static AppDelegate::SceneFactory factory;
    return factory;
}

engine::ProgressStore& store() {
    return *engine::ProgressStore::getInstance();
}

// A store that lost "isReady" but still holds saved progress is not a first run: the owned
// strings and the coin balance are only ever written together by a save.
bool hasSavedProgress() {
    // INT32_MIN is the answer for a missing balance, so a player saved with 0 coins still counts
    // as having progress.
    return !store().getStringForKey("weapons", "").empty() ||
           store().getIntegerForKey("coins", INT32_MIN) != INT32_MIN;
}

}  // namespace

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() {
    // The handler set is a static that can outlive this object; once emptied, a late host call is
    // logged and ignored.
    HostEntryHandlers::instance().clear();
}

// Picks by width over height, both bounds inclusive: 1024x768 gives 1.33 and the tablet size,
// 960x640 gives exactly 1.5 and 480x320, 1136x640 gives 1.775 and 568x320. The width must be the
// long side, since a portrait ratio falls below 1 and would select the tablet size.
engine::Size AppDelegate::chooseDesignSize(float screenWidth, float screenHeight) {
    const float ratio = screenWidth / screenHeight;
    if (static_cast<double>(ratio) <= 1.3509) return {1024, 768};
    if (ratio <= 1.5f) return {480, 320};
    return {568, 320};
}

bool AppDelegate::applicationDidFinishLaunching() {
    auto* director = engine::Director::getInstance();
    const float width = static_cast<float>(JavaCalls::getScreenWidth());
    const float height = static_cast<float>(JavaCalls::getScreenHeight());
    ENGINE_LOG_INFO("Debug:: w: %f, h: %f", width, height);
    ENGINE_LOG_INFO("Debug:: ratio: %f", width / height);
    const engine::Size design = chooseDesignSize(width, height);
    director->setDesignResolutionSize(design.width, design.height,
                                      engine::ResolutionPolicy::ExactFit);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);

    ScriptManager::initScripts();
    SpriteSheetManager::initSprites();
    ItemManager::initItems();
    AchievementManager::initAchievements();
    GameData::initGameData();
    // Must follow initGameData, because a first start saves whatever GameData holds at this point
    // as the player's defaults.
    loadProgress();
    LocalizationManager::initLocalization();
    installHostEntries();
    // Both installs come before any scene runs, as the splash finds the title screen only through
    // the registry.
    installScreens();

    if (firstSceneFactory()) {
        // The splash normally does this in its init. It comes before the factory call so that the
        // screen being built can already read the device-class values.
        Constants::initConstants();
        engine::RefPtr<engine::Scene> first = firstSceneFactory()();
        if (!first) {
            ENGINE_LOG_ERROR("Debug: the screen asked to start on could not be built");
            // No scene has been started at this point, so the failure is left to the caller.
            return false;
        }
        director->runWithScene(first.get());
        return true;
    }
    director->runWithScene(SplashScreen::scene().get());
    return true;
}

// Three cases: the mark is present and progress is loaded; the mark is missing but progress
// exists, so it is loaded and the mark restored; neither exists, so defaults are saved and
// achievements prepared. Treating the second case as a first start would overwrite the player's
// coins and weapons.
void AppDelegate::loadProgress() {
    if (store().getBoolForKey("isReady", false)) {
        GameData::loadData();
        GameData::loadAchievement();
        ENGINE_LOG_INFO("Debug: saved progress loaded (%u coins)", GameData::coin());
        return;
    }
    const bool firstStart = !hasSavedProgress();
    if (!firstStart) {
        ENGINE_LOG_WARN(
            "Progress: the first-run mark is missing but saved progress exists; keeping it");
        GameData::loadData();
        GameData::loadAchievement();
    } else {
        GameData::saveData();
        GameData::prepareAchievements();
    }
    // Set after the load or save above, so the mark never precedes the data it vouches for.
    store().setBoolForKey("isReady", true);
    // Said only once it is so: a store that cannot save has already said why.
    if (store().flush() && firstStart)
        ENGINE_LOG_INFO("Debug: first start: progress defaults written");
}

// The screens that lead from one to the next without knowing each other's code.
void AppDelegate::installScreens() {
    ScreenRegistry::set(Screen::kTitle, &TitleScene::scene);
    ScreenRegistry::set(Screen::kTutorial, &TutorialScene::scene);
    ScreenRegistry::set(Screen::kAchievements, &AchievementScene::scene);
    ScreenRegistry::set(Screen::kMoreGames, &MoreGames::scene);
    ScreenRegistry::set(Screen::kSelectEx, &SelectExScene::scene);
    ScreenRegistry::set(Screen::kPlay, &GameScene::scene);
    ScreenRegistry::set(Screen::kPrestitial, &QvPrestitial::scene);
    // The language window is a node laid over a screen, not a scene, so it has its own slot. Its
    // title menu is set up here, and a failed create is passed on as null.
    ScreenRegistry::setLanguageWindow([]() -> engine::RefPtr<engine::Node> {
        engine::RefPtr<LocalizationMenu> window = LocalizationMenu::create();
        if (window) window->initTitleSceneMenu();
        return window;
    });
    HUD::install();
    WeaponHitEffects::install();
    BalloonTarget::install();
    ThoughtBubble::install();
}

void AppDelegate::installHostEntries() {
    auto& handlers = HostEntryHandlers::instance();
    handlers.setAddCoins(&AppDelegate::addCoins);
    handlers.setSetVolume(&AppDelegate::setVolume);
    handlers.setShowPrestitial(&AppDelegate::showPrestitial);
}

void AppDelegate::applicationDidEnterBackground() {
    auto* director = engine::Director::getInstance();
    director->stopAnimation();
    director->pause();
    engine::AudioEngine::getInstance()->pauseBackgroundMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    auto* director = engine::Director::getInstance();
    director->resume();
    director->startAnimation();
    engine::AudioEngine::getInstance()->resumeBackgroundMusic();
    // Runs last, so that whatever the handler pauses is not started again by the resume calls
    // above.
    ForegroundHandler::run();
}

// The renderer keeps its textures across a new surface; the game only tells whoever listens.
void AppDelegate::applicationSurfaceRecreated() {
    engine::NotificationCenter::getInstance()->postNotification("event_come_to_foreground");
}

// Exactly one of two places takes the amount: the running scene's overlay if it has one, otherwise
// GameData, followed by a save. The cast gives null both for a missing child and for a child of
// another type, so either case falls back to GameData. The prompt is independent of that choice.
void AppDelegate::addCoins(int32_t amount, bool showPrompt) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    auto* overlay = running ? dynamic_cast<CoinCreditReceiver*>(
                                  running->getChildByTag(CoinCreditReceiver::kOverlayTag))
                            : nullptr;
    if (overlay) {
        overlay->addCoins(amount);
    } else {
        GameData::creditCoins(amount);
        GameData::saveData();
    }
    if (showPrompt) Utilities::showPrompt(kAlertReceivedCoins);
}

void AppDelegate::setVolume(int32_t level) {
    auto* audio = engine::AudioEngine::getInstance();
    // The level is cast without scaling, so 1 becomes 1.0f, for music and effects alike.
    audio->setBackgroundMusicVolume(static_cast<float>(level));
    audio->setEffectsVolume(static_cast<float>(level));
}

void AppDelegate::showPrestitial() {
    if (!ScreenRegistry::has(Screen::kPrestitial)) {
        ENGINE_LOG_WARN("Debug: no house-ad screen to show");
        return;
    }
    // Pushed rather than replaced, so the screen underneath is kept and returns when this one is
    // popped. A factory that yields null leaves the running screen as it is.
    if (auto scene = ScreenRegistry::build(Screen::kPrestitial))
        engine::Director::getInstance()->pushScene(scene.get());
}

// Read only during launch, so a factory set after that changes nothing.
void AppDelegate::setFirstScene(SceneFactory factory) {
    firstSceneFactory() = std::move(factory);
}
