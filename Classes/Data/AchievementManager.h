#pragma once

#include <string>
#include <vector>

#include "Achievements.h"
#include "NestedCatalogue.h"

// What shows an unlock message: the play screen's overlay (the running scene's child tagged 1).
class AchievementPopUpPresenter {
public:
    virtual ~AchievementPopUpPresenter() = default;
    virtual void showAchievementPopUp(const std::string& message) = 0;
};

// The achievements catalogue, read once at start-up, and the queue of unlock messages waiting
// to be shown.
class AchievementManager {
public:
    static constexpr int kOverlayTag = 1;

    static void initAchievements();
    // Fill from text (what initAchievements does with the file).
    static void loadAchievements(const std::string& text,
                                 const std::string& name = "achievement.xml");
    static Catalogue getAchievementList();

    static void UpdateAchievements(int achievement, int amount);
    // Hands the newest queued message to the running overlay. Without an overlay the message
    // stays queued for the next call.
    static void checkAchievements();

    // The key of the achievement at that position, "" when the catalogue has no such entry.
    static std::string keyOf(int achievement);
    // Its properties, or null when the catalogue has no such entry.
    static const PropertyMap* entryOf(int achievement);

    static std::vector<std::string>& popupMessages();
    static void clear();

private:
    static Catalogue& catalogue();
    static std::vector<const Catalogue::value_type*>& byPosition();
    static void index();
};
