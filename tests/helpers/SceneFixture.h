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

    // Runs the screen over the one showing, as the title pushes the menu screens, and back.
    static void push(const engine::RefPtr<engine::Scene>& screen) {
        director()->pushScene(screen.get());
        director()->step(0);
    }
    static void leave() {
        director()->popScene();
        director()->step(0);
    }
    // The screen's layer (its first child).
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

    engine::RefPtr<engine::Scene> scene;
};
