// The XML catalogues (weapons, scenes) come from the resource folder, which a damaged install
// or a modder may have changed: reading any bytes as either catalogue and looking up what it
// holds may never crash, hang or leak.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Data/ItemManager.h"
#include "Data/XMLReader.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    ItemManager::clear();
    ItemManager::loadWeapons(text);
    ItemManager::loadScenes(text);
    for (const auto& [name, properties] : ItemManager::getItemList()) {
        fuzz::check(ItemManager::getItemData(name) == properties, "an item reads as listed");
        for (const auto& [key, value] : properties) (void)value.size();
    }
    for (const auto& [name, properties] : ItemManager::getSceneList())
        fuzz::check(ItemManager::getSceneData(name) == properties, "a scene reads as listed");
    XMLReader::parseText(text, "fuzz.xml", [](xmlNode* root) {
        for (xmlNode* child = root->children; child; child = child->next) {
            (void)XMLReader::firstChildText(child);
            (void)XMLReader::isGroupElement(child);
        }
    });
    ItemManager::clear();
    return 0;
}
