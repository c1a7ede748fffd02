#pragma once

#include "App/Constants.h"
#include "App/ObserverManager.h"
#include "Data/GameData.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/WebLink.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/MessageBox.h"
#include "helpers/SceneFixture.h"
#include "helpers/ShippedGame.h"

// The game's own data and pictures on the tablet layout, in English, with full volumes, under
// an empty screen the menu screens are pushed over.
class MenuScreenFixture : public SceneFixture {
protected:
    MenuScreenFixture() {
        ISIPAD = true;
        ISLONG = false;
        loadShippedGame();
        GameData::bMuteBGM() = false;
        GameData::bMuteSFX() = false;
        audio()->setBackgroundMusicVolume(1);
        audio()->setEffectsVolume(1);
        engine::MessageBox::reset();
        engine::WebLink::clearRequests();
    }
    ~MenuScreenFixture() override {
        ObserverManager::clearListeners();
        clearShippedGame();
        engine::MessageBox::reset();
        engine::WebLink::clearRequests();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    }

    static engine::AudioEngine* audio() { return engine::AudioEngine::getInstance(); }
};
