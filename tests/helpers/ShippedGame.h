#pragma once

#include "Data/AchievementManager.h"
#include "Data/GameData.h"
#include "Data/ItemManager.h"
#include "Data/LocalizationManager.h"
#include "Data/ScriptManager.h"
#include "Data/SpriteSheetManager.h"

// The game's shipped catalogues (strings in English, scripts, achievements, items, sprite
// sheets) read afresh from the resource root, and a fresh progress over them: what the real
// screens read when they are built.
inline void loadShippedGame() {
    LocalizationManager::initLocalization();
    ScriptManager::clear();
    ScriptManager::initScripts();
    AchievementManager::clear();
    AchievementManager::initAchievements();
    ItemManager::clear();
    ItemManager::initItems();
    SpriteSheetManager::clear();
    SpriteSheetManager::initSprites();
    GameData::initGameData();
    GameData::prepareAchievements();
}

// Leaves no catalogue or progress behind for the next test.
inline void clearShippedGame() {
    GameData::initGameData();
    LocalizationManager::initLocalization();
    ScriptManager::clear();
    AchievementManager::clear();
    ItemManager::clear();
    SpriteSheetManager::clear();
}
