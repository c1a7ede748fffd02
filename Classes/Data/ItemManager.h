#pragma once

#include <string>

#include "NestedCatalogue.h"

// The weapons and scenes catalogues, read once at start-up.
class ItemManager {
public:
    static void initItems();
    // Fill from text (what initItems does with the two files).
    static void loadWeapons(const std::string& text, const std::string& name = "weapons.xml");
    static void loadScenes(const std::string& text, const std::string& name = "scenes.xml");

    static Catalogue getItemList();
    static Catalogue getSceneList();
    // An unknown name gives an empty map and leaves an empty entry behind.
    static PropertyMap getItemData(const std::string& name);
    static PropertyMap getSceneData(const std::string& name);

    static void clear();

private:
    static Catalogue& weapons();
    static Catalogue& scenes();
};
