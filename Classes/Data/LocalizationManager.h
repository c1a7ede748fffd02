#pragma once

#include <map>
#include <string>

#include "engine/scene/Node.h"
#include "engine/text/TextLabel.h"

// The string tables (language code -> key -> text), the current language, and the labels that
// are re-texted when the language changes.
class LocalizationManager {
public:
    using Table = std::map<std::string, std::map<std::string, std::string>>;

    static void initLocalization();
    static void addToDictionary(const std::string& file);
    static std::string getStringForKey(const std::string& key);
    static void setLocalization(int code);
    static std::string getLocalization();

    // The label must be a text label. It stays registered while it lives, shown or not, and is
    // not held: a screen's captions go with the screen.
    static void addTranslateable(const std::string& key, engine::Node* label);
    static void updateTranslateables();

    static const Table& table();
    static size_t translateableCount();

private:
    static Table& strings();
    static std::string& language();
    using Registry = std::map<std::string, engine::TextLabel*>;
    static Registry& registry();
    static void forget(const engine::TextLabel* label);
    static unsigned& serial();
    static void mergeDictionary(const std::string& file, bool replace);
};
