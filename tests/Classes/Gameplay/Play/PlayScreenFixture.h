#pragma once

#include <string>

#include "App/Constants.h"
#include "App/ObserverManager.h"
#include "Data/GameData.h"
#include "Gameplay/Play/GameScene.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/ProgressStore.h"
#include "engine/render/TextureCache.h"
#include "helpers/SceneFixture.h"
#include "helpers/ShippedGame.h"
#include "support/TempDir.h"

// The play screen on the game's built resources and shipped catalogues, on the tablet layout,
// for a player who chose the first male thrower, with a progress store of its own. A test
// plugs in what it needs, then builds the screen.
class PlayScreenFixture : public SceneFixture {
protected:
    PlayScreenFixture() {
        m_savedRoot = engine::FileUtils::getInstance()->getResourceRoot();
        engine::FileUtils::getInstance()->setResourceRoot(PELORIN_RESOURCES_DIR);
        engine::ProgressStore::setDataDirectory(data.path());
        loadShippedGame();
        ISIPAD = true;
        g_contentScaleFactor = 1;
        GameData::gender() = kGenderMale;
        GameData::player() = kCharacter1;
    }
    ~PlayScreenFixture() override {
        director()->reset();
        ObserverManager::clearListeners();
        clearShippedGame();
        engine::TextureCache::getInstance()->removeUnusedTextures();
        engine::ProgressStore::destroyInstance();
        engine::ProgressStore::setDataDirectory("");
        engine::FileUtils::getInstance()->setResourceRoot(m_savedRoot);
    }

    // A new play screen in place of the one showing.
    void build() {
        screen = GameScene::scene();
        ASSERT_NE(screen, nullptr);
        director()->replaceScene(screen.get());
        director()->step(0);
        play = dynamic_cast<GameScene*>(screen->getChildByTag(GameScene::kTag));
    }
    // Time passes in frames of 1/60 s.
    static void run(float seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) director()->step(1.0f / 60);
    }

    TempDir data;
    engine::RefPtr<engine::Scene> screen;
    GameScene* play = nullptr;

private:
    std::string m_savedRoot;
};
