#pragma once

#include "engine/base/Ref.h"

namespace host {

class BannerStrip;
class GameEntries;
class HostLoop;
class RewardPanel;

// The host methods the game calls, with desktop behaviour, registered in the engine's host
// bridge for as long as this object lives: the screen size is the surface's pixel size; the
// offer wall and the rewarded video put up a panel of the host's own, and accepting it
// credits coins through the game's add-coins entry; the banner calls show and hide a strip;
// a product link opens in the browser.
class DesktopBridge {
public:
    static constexpr int kOfferWallCoins = 100;
    static constexpr int kVideoCoins = 25;

    DesktopBridge(const HostLoop& loop, GameEntries& entries);
    ~DesktopBridge();
    DesktopBridge(const DesktopBridge&) = delete;
    DesktopBridge& operator=(const DesktopBridge&) = delete;

    // What is on screen, for tests; null when not shown.
    RewardPanel* panel() const { return m_panel.get(); }
    BannerStrip* banner() const { return m_banner.get(); }

    // The store page of a row of the game's link table, opened in the browser (https only).
    static void openProductLink(int link);

private:
    void registerMethods();
    // One panel at a time: asking again while one is up changes nothing.
    void showPanel(bool offerWall);
    void closePanel(bool accepted);
    void showBanner();
    void hideBanner();

    const HostLoop& m_loop;
    GameEntries& m_entries;
    engine::RefPtr<RewardPanel> m_panel;
    engine::RefPtr<BannerStrip> m_banner;
};

}  // namespace host
