#pragma once

// The game's calls out to its host application. Each looks its host method up at the moment of
// the call; a host without the method makes the call do nothing and a query give 0.
class JavaCalls {
public:
    static int getScreenWidth();
    static int getScreenHeight();
    static void showOffers();
    static void getFreeCoins();
    static void hideBannerAd();
    static void showBannerAd();
    // The store page of one of our other games, by its row in the link table
    // (Utilities::getUrl); the host opens it, https links only.
    static void openProductLink(int link);
};
