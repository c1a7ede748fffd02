#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "App/Constants.h"
#include "App/ObserverManager.h"
#include "App/ScreenRegistry.h"
#include "Data/GameData.h"
#include "Data/LocalizationManager.h"
#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/WebLink.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MessageBox.h"
#include "helpers/ProgressFixture.h"

// A game screen on a clean director, in one of the three layouts, with the shipped string
// tables and a progress store of its own. Touches go in as the host sends them (design
// points); time passes in frames of 1/60 s.
class ScreenFixture : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        engine::AudioEngine::getInstance()->setHeadless(true);
        engine::AudioEngine::getInstance()->shutdown();
        engine::WebLink::clearRequests();
        useLayout(1024, 768);
        LocalizationManager::initLocalization();
        GameData::initGameData();
    }
    void TearDown() override {
        director()->reset();
        ScreenRegistry::clear();
        engine::MessageBox::reset();
        ObserverManager::clearListeners();
        LocalizationManager::initLocalization();
        engine::AudioEngine::getInstance()->shutdown();
        useLayout(1024, 768);
        director()->reset();
        ProgressFixture::TearDown();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }

    // 1024x768 is the tablet layout, 480x320 the phone, 568x320 the long phone.
    static void useLayout(float width, float height) {
        director()->reset();
        director()->setFrameSize({width, height});
        director()->setDesignResolutionSize(width, height, engine::ResolutionPolicy::ExactFit);
        Constants::initConstants();
    }

    static void show(engine::Scene* scene) {
        if (director()->getRunningScene())
            director()->replaceScene(scene);
        else
            director()->runWithScene(scene);
        director()->step(0);
    }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) director()->step(1.0f / 60);
    }
    static void seconds(float s) { frames(static_cast<int>(std::lround(s * 60))); }

    static void tap(engine::Vec2 at) {
        director()->getTouchDispatcher()->touchesBegan({{0, at}});
        director()->getTouchDispatcher()->touchesEnded({{0, at}});
    }
    // Where a node's middle is on the screen, in design points.
    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Size s = node->getContentSize();
        return node->convertToWorldSpace({s.width / 2, s.height / 2});
    }

    static size_t audioCount(engine::AudioRequestKind kind, const std::string& file) {
        size_t n = 0;
        for (const auto& r : engine::AudioEngine::getInstance()->record())
            if (r.kind == kind && r.file == file) ++n;
        return n;
    }
};
