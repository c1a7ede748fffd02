#pragma once

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"

// A clean director showing one empty screen, and fingers to press on it. Touch locations are
// design points, as the host hands them over.
class SceneFixture : public ::testing::Test {
protected:
    SceneFixture() {
        director()->reset();
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        director()->step(0);
    }
    ~SceneFixture() override { director()->reset(); }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static engine::TouchDispatcher* touches() { return director()->getTouchDispatcher(); }

    static void down(engine::Vec2 at, int id = 0) { touches()->touchesBegan({{id, at}}); }
    static void move(engine::Vec2 at, int id = 0) { touches()->touchesMoved({{id, at}}); }
    static void up(engine::Vec2 at, int id = 0) { touches()->touchesEnded({{id, at}}); }
    static void tap(engine::Vec2 at, int id = 0) {
        down(at, id);
        up(at, id);
    }

    engine::RefPtr<engine::Scene> scene;
};
