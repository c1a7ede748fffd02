#pragma once

#include <string>

#include "engine/menu/MenuItem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

// The house ad the host asks for, pushed over whatever runs. Each one built shows the next ad
// of the rotation, and after the last the more-games screen; tapping the ad opens the game's
// store page, and a back button comes after 2 s. Silent, and without the host's banner, while
// it shows.
class QvPrestitial : public engine::Layer {
public:
    struct HouseAd {
        const char* picture;
        int link;  // row of the product link table
    };
    static constexpr int kAdCount = 13;
    static const HouseAd kHouseAds[kAdCount + 1];  // numbered from 1
    static constexpr float kBackButtonDelay = 2;
    static constexpr float kMoreGamesDelay = 0.5f;
    static constexpr int kBackButtonTag = 10;

    static engine::RefPtr<engine::Scene> scene();
    static engine::RefPtr<QvPrestitial> create();
    bool init();

    void showPrestitialAd();
    void showBackButton();
    void showMoreGames();
    void buttonCallback();
    static void openLink(bool found, const std::string& link);

    void onEnter() override;
    void onExit() override;

    // The ad on show (0 while none), and whether its back button is there yet.
    int getAdShown() const { return m_adShown; }
    bool hasBackButton() const { return getChildByTag(kBackButtonTag) != nullptr; }
    engine::MenuItem* getAdItem() const { return m_adItem.get(); }
    // Link reads made by every house ad of this run of the game.
    static int& fetchTry();

private:
    void openAd(int number);

    engine::Size m_winSize;
    engine::RefPtr<engine::MenuItem> m_adItem;
    int m_adShown = 0;
};
