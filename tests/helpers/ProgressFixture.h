#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/ProgressStore.h"
#include "helpers/TempDir.h"

// Points the game's progress store at a folder of its own for one test.
class ProgressFixture : public ::testing::Test {
protected:
    void SetUp() override { engine::ProgressStore::setDataDirectory(dir.path()); }
    void TearDown() override {
        engine::ProgressStore::destroyInstance();
        engine::ProgressStore::setDataDirectory("");
    }
    engine::ProgressStore& store() { return *engine::ProgressStore::getInstance(); }
    // Closes and reopens the store, as a new start of the game would.
    void restart() {
        engine::ProgressStore::destroyInstance();
        engine::ProgressStore::setDataDirectory(dir.path());
    }

    // The folder's file as the next start would find it, read beside the game's store, which
    // stays open with whatever it has not committed (as a game stopped now would leave it).
    std::unique_ptr<engine::ProgressStore> nextStart() {
        auto next = std::make_unique<engine::ProgressStore>();
        EXPECT_TRUE(next->open(dir.path()));
        return next;
    }

    TempDir dir;
};
