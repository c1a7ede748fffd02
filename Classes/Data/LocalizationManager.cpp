/*
 * Keeps one key-to-text dictionary per language and turns keys into text for the language in use.
 * Start-up empties the tables, merges three property lists into them and selects English, so it
 * has to run before lookups can find anything. Choosing a language stores its code and then walks
 * the registry of labels, looking each one's key up again. The registry holds plain pointers,
 * which stay valid because a label's farewell callback removes its entries.
 */
#include "LocalizationManager.h"

#include "App/GameTypes.h"
#include "engine/base/Log.h"
#include "engine/data/PropertyList.h"
#include "engine/data/QuotedText.h"
#include "engine/text/TextLabel.h"

namespace {

// These are both the top-level keys read from the property lists and the codes setLocalization
// stores. A code used there but absent here would have no dictionary, and lookups would return
// bare keys.
constexpr const char* kLanguageCodes[] = {"en", "ch", "kr", "jp", "sp"};

}  // namespace

LocalizationManager::Table& LocalizationManager::strings() {
    static Table table;
    return table;
}

std::string& LocalizationManager::language() {
    static std::string code = "en";
    return code;
}

// Never destroyed: labels that outlive the other statics still take their leave of it.
LocalizationManager::Registry& LocalizationManager::registry() {
    static Registry* labels = new Registry();
    return *labels;
}

unsigned& LocalizationManager::serial() {
    static unsigned next = 0;
    return next;
}

const LocalizationManager::Table& LocalizationManager::table() {
    return strings();
}

size_t LocalizationManager::translateableCount() {
    return registry().size();
}

void LocalizationManager::initLocalization() {
    // The registry is emptied along with the serial number reset below. Restarting the numbers
    // with old entries in place could produce a name already taken and overwrite that label.
    registry().clear();
    strings().clear();
    mergeDictionary("localization.plist", true);
    addToDictionary("localizationscript.plist");
    addToDictionary("localizationachievements.plist");
    language() = "en";
    serial() = 0;
}

void LocalizationManager::addToDictionary(const std::string& file) {
    mergeDictionary(file, false);
}

// Every language keeps a dictionary, present in the file or not, so lookups never miss a level.
void LocalizationManager::mergeDictionary(const std::string& file, bool replace) {
    engine::ValueMap root = engine::PropertyList::dictionaryFromFile(file);
    if (root.empty()) ENGINE_LOG_WARN("Localization: %s gave no strings", file.c_str());
    for (const char* code : kLanguageCodes) {
        auto& target = strings()[code];
        if (replace) target.clear();
        auto found = root.find(code);
        if (found == root.end()) continue;
        // A key already present is overwritten, so the file merged last wins.
        for (const auto& [key, text] : found->second.asMap()) target[key] = text.asString();
    }
}

// A missing key comes back unchanged, so text that has already been translated normally passes
// through a second lookup intact.
std::string LocalizationManager::getStringForKey(const std::string& key) {
    auto dictionary = strings().find(language());
    if (dictionary == strings().end()) return key;
    auto text = dictionary->second.find(key);
    return text == dictionary->second.end() ? key : text->second;
}

void LocalizationManager::setLocalization(int code) {
    switch (code) {
        case kLanguageChinese:
            language() = "ch";
            break;
        case kLanguageJapanese:
            language() = "jp";
            break;
        case kLanguageKorean:
            language() = "kr";
            break;
        case kLanguageSpanish:
            language() = "sp";
            break;
        default:
            language() = "en";
            break;
    }
    updateTranslateables();
}

std::string LocalizationManager::getLocalization() {
    return language();
}

void LocalizationManager::addTranslateable(const std::string& key, engine::Node* node) {
    auto* label = dynamic_cast<engine::TextLabel*>(node);
    if (label == nullptr) {
        ENGINE_LOG_WARN("Localization: %s registered without a text label",
                        engine::quotedForLog(key).c_str());
        return;
    }
    // The serial number lets several labels share a key: "play" registered at serial 3 is filed as
    // "play--3".
    registry()[key + "--" + std::to_string(serial())] = label;
    ++serial();
    label->setFarewell(&LocalizationManager::forget);
}

// Matches by pointer, so a label registered under several keys loses all its entries at once.
void LocalizationManager::forget(const engine::TextLabel* label) {
    std::erase_if(registry(), [label](const auto& entry) { return entry.second == label; });
}

void LocalizationManager::updateTranslateables() {
    for (const auto& [registryKey, label] : registry()) {
        // Cuts at the first "--" to recover the key, so keys themselves must not contain that
        // sequence.
        std::string text = getStringForKey(registryKey.substr(0, registryKey.find("--")));
        // An empty translation leaves the label showing its previous text.
        if (!text.empty()) label->setString(text);
    }
}
