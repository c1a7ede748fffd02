#pragma once

#include <gtest/gtest.h>

#include "App/GameTypes.h"
#include "App/Observer.h"
#include "App/ObserverManager.h"
#include "App/ScreenRegistry.h"
#include "Data/GameData.h"
#include "Gameplay/Overlay/HUD.h"
#include "Gameplay/Play/GameScene.h"
#include "Menus/Achievements/AchievementScene.h"
#include "Menus/Store/DropDownMenu.h"
#include "Menus/Store/StoreManager.h"
#include "Menus/Title/TitleScene.h"
#include "engine/core/Director.h"
#include "helpers/ScreenFixture.h"
#include "helpers/ShippedGame.h"

// Counts one event, as a listener of the bus.
class EventCounter : public Observer {
public:
    explicit EventCounter(Event event) {
        ObserverManager::addListener(this, &EventCounter::count, event);
    }
    void count(EventArgument*) { ++times; }
    int times = 0;
};

// A play screen with its HUD and store, as the title starts a round for a player who chose the
// first male thrower: new play screens carry a HUD until the test ends.
class PlayWithHUD {
protected:
    static void installHUD() {
        GameData::gender() = kGenderMale;
        GameData::player() = 1;
        HUD::install();
        // The screens the pause panel and the store open.
        ScreenRegistry::set(Screen::kTitle, &TitleScene::scene);
        ScreenRegistry::set(Screen::kAchievements, &AchievementScene::scene);
    }
    static void uninstallHUD() { PlayOverlay::setFactory(nullptr); }

    // Shows a new play screen in place of the one running.
    void showPlay() {
        auto* director = engine::Director::getInstance();
        auto screen = GameScene::scene();
        if (director->getRunningScene())
            director->replaceScene(screen.get());
        else
            director->runWithScene(screen.get());
        director->step(0);
        engine::Scene* running = director->getRunningScene();
        play = dynamic_cast<GameScene*>(running->getChildByTag(GameScene::kTag));
        hud = dynamic_cast<HUD*>(running->getChildByTag(PlayOverlay::kTag));
        ASSERT_NE(play, nullptr);
        ASSERT_NE(hud, nullptr);
        menu = hud->getDropDown();
        strip = menu->getStore();
    }

    GameScene* play = nullptr;
    HUD* hud = nullptr;
    DropDownMenu* menu = nullptr;
    StoreManager* strip = nullptr;
};

// The play screen with its HUD on the shipped catalogues, in one of the layouts.
class PlayWithHUDFixture : public ScreenFixture, public PlayWithHUD {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        loadShippedGame();
        installHUD();
    }
    void TearDown() override {
        uninstallHUD();
        ScreenFixture::TearDown();
        clearShippedGame();
    }
};
