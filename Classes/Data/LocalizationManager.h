#pragma once

#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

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

    // The label must be a text label; it stays registered (and held) for the whole process.
    static void addTranslateable(const std::string& key, engine::Node* label);
    static void updateTranslateables();

    static const Table& table();
    static size_t translateableCount();

private:
    static Table& strings();
    static std::string& language();
    static std::map<std::string, engine::RefPtr<engine::Node>>& registry();
    static unsigned& serial();
    static void mergeDictionary(const std::string& file, bool replace);
};
