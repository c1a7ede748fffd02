#pragma once

#include "App/Constants.h"
#include "App/ObserverManager.h"
#include "Data/AchievementManager.h"
#include "Data/GameData.h"
#include "Data/LocalizationManager.h"
#include "Data/ScriptManager.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/WebLink.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/MessageBox.h"
#include "helpers/SceneFixture.h"

// The game's own data and pictures on the tablet layout, in English, with full volumes, under
// an empty screen the menu screens are pushed over.
class MenuScreenFixture : public SceneFixture {
protected:
    MenuScreenFixture() {
        ISIPAD = true;
        ISLONG = false;
        LocalizationManager::initLocalization();
        ScriptManager::clear();
        ScriptManager::initScripts();
        AchievementManager::clear();
        AchievementManager::initAchievements();
        GameData::initGameData();
        GameData::prepareAchievements();
        GameData::bMuteBGM() = false;
        GameData::bMuteSFX() = false;
        audio()->setBackgroundMusicVolume(1);
        audio()->setEffectsVolume(1);
        engine::MessageBox::reset();
        engine::WebLink::clearRequests();
    }
    ~MenuScreenFixture() override {
        ObserverManager::clearListeners();
        LocalizationManager::initLocalization();
        engine::MessageBox::reset();
        engine::WebLink::clearRequests();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    }

    static engine::AudioEngine* audio() { return engine::AudioEngine::getInstance(); }
    // Runs the screen over the empty one, as the title pushes it.
    static void push(const engine::RefPtr<engine::Scene>& screen) {
        director()->pushScene(screen.get());
        director()->step(0);
    }
    // The screen's layer (its only child).
    template <class T>
    static T* layerOf(engine::Scene* screen) {
        return screen && !screen->getChildren().empty()
                   ? dynamic_cast<T*>(screen->getChildren().front().get())
                   : nullptr;
    }
    template <class T>
    static T* running() {
        return layerOf<T>(director()->getRunningScene());
    }
};
