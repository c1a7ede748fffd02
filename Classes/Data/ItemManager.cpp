/*
 * Holds two name-to-properties catalogues, filled by the nested reader from either the data files
 * or given text, and handed out by value so callers cannot alter the stored maps. Loading adds to
 * what is already there; a fresh start needs clear() first.
 */
#include "ItemManager.h"

#include "XMLReader.h"

Catalogue& ItemManager::weapons() {
    static Catalogue catalogue;
    return catalogue;
}

Catalogue& ItemManager::scenes() {
    static Catalogue catalogue;
    return catalogue;
}

void ItemManager::initItems() {
    // The name passed on must match the file's root element, or readNestedCatalogue returns
    // without adding anything.
    XMLReader::openFile("weapons.xml",
                        [](xmlNode* root) { readNestedCatalogue(root, "weapons", weapons()); });
    XMLReader::openFile("scenes.xml",
                        [](xmlNode* root) { readNestedCatalogue(root, "scenes", scenes()); });
}

void ItemManager::loadWeapons(const std::string& text, const std::string& name) {
    XMLReader::parseText(text, name,
                         [](xmlNode* root) { readNestedCatalogue(root, "weapons", weapons()); });
}

void ItemManager::loadScenes(const std::string& text, const std::string& name) {
    XMLReader::parseText(text, name,
                         [](xmlNode* root) { readNestedCatalogue(root, "scenes", scenes()); });
}

Catalogue ItemManager::getItemList() {
    return weapons();
}
Catalogue ItemManager::getSceneList() {
    return scenes();
}
PropertyMap ItemManager::getItemData(const std::string& name) {
    return weapons()[name];
}
PropertyMap ItemManager::getSceneData(const std::string& name) {
    return scenes()[name];
}

void ItemManager::clear() {
    weapons().clear();
    scenes().clear();
}
