/*
 * Holds the achievement catalogue, a position index over it and a list of unlock messages, all
 * process-wide statics. Loading fills the catalogue and then the index; UpdateAchievements lets
 * GameData do the counting and queues any message it returns; checkAchievements later shows them
 * one per call. The index holds pointers into the catalogue, so it must be rebuilt whenever the
 * catalogue changes.
 */
#include "AchievementManager.h"

#include "GameData.h"
#include "XMLReader.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

Catalogue& AchievementManager::catalogue() {
    static Catalogue entries;
    return entries;
}

std::vector<const Catalogue::value_type*>& AchievementManager::byPosition() {
    static std::vector<const Catalogue::value_type*> entries;
    return entries;
}

std::vector<std::string>& AchievementManager::popupMessages() {
    static std::vector<std::string> messages;
    return messages;
}

void AchievementManager::initAchievements() {
    XMLReader::openFile("achievement.xml", [](xmlNode* root) {
        readNestedCatalogue(root, "achievements", catalogue());
    });
    index();
}

void AchievementManager::loadAchievements(const std::string& text, const std::string& name) {
    XMLReader::parseText(
        text, name, [](xmlNode* root) { readNestedCatalogue(root, "achievements", catalogue()); });
    index();
}

// The enumeration counts entries in key order; a position table keeps lookups constant-time.
void AchievementManager::index() {
    // Rebuilt from scratch, so loading again does not list an entry twice.
    byPosition().clear();
    for (const auto& entry : catalogue()) byPosition().push_back(&entry);
}

// Returns a copy, so callers cannot disturb the entries the index points to.
Catalogue AchievementManager::getAchievementList() {
    return catalogue();
}

std::string AchievementManager::keyOf(int achievement) {
    if (achievement < 0 || static_cast<size_t>(achievement) >= byPosition().size()) return "";
    return byPosition()[static_cast<size_t>(achievement)]->first;
}

const PropertyMap* AchievementManager::entryOf(int achievement) {
    if (achievement < 0 || static_cast<size_t>(achievement) >= byPosition().size()) return nullptr;
    return &byPosition()[static_cast<size_t>(achievement)]->second;
}

void AchievementManager::UpdateAchievements(int achievement, int amount) {
    std::string message = GameData::updateAchievement(achievement, amount);
    if (!message.empty()) popupMessages().push_back(std::move(message));
}

void AchievementManager::checkAchievements() {
    if (popupMessages().empty()) return;
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (running == nullptr) return;
    // A tagged child of another class gives null here, and the message waits.
    auto* overlay = dynamic_cast<AchievementPopUpPresenter*>(running->getChildByTag(kOverlayTag));
    if (overlay == nullptr) return;
    // Newest first, and taken off the queue before it is shown, so a call back into this function
    // from the overlay cannot show it twice.
    std::string message = std::move(popupMessages().back());
    popupMessages().pop_back();
    overlay->showAchievementPopUp(message);
}

// The index goes with the catalogue, or its pointers would dangle.
void AchievementManager::clear() {
    catalogue().clear();
    byPosition().clear();
    popupMessages().clear();
}
