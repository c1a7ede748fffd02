#pragma once

#include <gtest/gtest.h>

#include "engine/actions/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "tests/helpers/EnginePrinters.h"

// Nodes on screen (so their actions run) and a way to advance the action manager alone.
class ActionFixture : public ::testing::Test {
protected:
    void TearDown() override { engine::Director::getInstance()->reset(); }

    static engine::RefPtr<engine::Node> runningNode() {
        auto node = engine::Node::create();
        node->onEnter();
        return node;
    }
    static engine::ActionManager& actions() {
        return *engine::Director::getInstance()->getActionManager();
    }
    static void step(float dt) { actions().update(dt); }
    // Steps by dt until the node has no action left; returns how many steps it took, or -1 if
    // it had not finished after `limit` steps.
    static int stepUntilIdle(engine::Node& node, float dt, int limit = 1000) {
        for (int i = 1; i <= limit; ++i) {
            step(dt);
            if (node.numberOfRunningActions() == 0) return i;
        }
        return -1;
    }
};
