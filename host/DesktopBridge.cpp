/*
 * Answers the game's calls to its host by registering lambdas under fixed names and signatures,
 * and takes them back on destruction. Two of the calls put up a panel whose answer returns through
 * closePanel, which pays out coins only on acceptance. A null m_panel or m_banner means that
 * overlay is not up, and the show and hide methods branch on it.
 */
#include "host/DesktopBridge.h"

#include <cstdint>

#include "App/HostClasses.h"
#include "App/Utilities.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/WebLink.h"
#include "host/BannerStrip.h"
#include "host/GameEntries.h"
#include "host/HostLoop.h"
#include "host/RewardPanel.h"

namespace host {

namespace {
struct MethodName {
    const char* name;
    const char* signature;
};
// The destructor's list of what to take back. Each row must match a registration in
// registerMethods, both name and signature; a method added there without a row here would stay
// registered after this object is gone.
constexpr MethodName kMethods[] = {
    {"getScreenWidth", "()I"},   {"getScreenHeight", "()I"}, {"showOffers", "()V"},
    {"getFreeCoins", "()V"},     {"hideBannerAd", "()V"},    {"showBannerAd", "()V"},
    {"openProductLink", "(I)V"},
};
}  // namespace

DesktopBridge::DesktopBridge(const HostLoop& loop, GameEntries& entries)
    : m_loop(loop), m_entries(entries) {
    registerMethods();
}

// Lambdas that capture this must leave the bridge before the object dies, or a later call from the
// game would reach a dead object.
DesktopBridge::~DesktopBridge() {
    engine::HostBridge* bridge = engine::HostBridge::getInstance();
    for (const MethodName& m : kMethods)
        bridge->unregisterStaticMethod(HostClasses::kMain, m.name, m.signature);
    engine::Director* director = engine::Director::getInstance();
    // Taken down directly, not through closePanel, so a panel still open at shutdown credits
    // nothing.
    if (m_panel) director->removeOverlay(m_panel.get());
    if (m_banner) director->removeOverlay(m_banner.get());
}

void DesktopBridge::registerMethods() {
    engine::HostBridge* bridge = engine::HostBridge::getInstance();
    bridge->registerStaticMethod(HostClasses::kMain, "getScreenWidth", "()I", [this]() -> int32_t {
        return int32_t(m_loop.screenPixels().width);
    });
    bridge->registerStaticMethod(HostClasses::kMain, "getScreenHeight", "()I", [this]() -> int32_t {
        return int32_t(m_loop.screenPixels().height);
    });
    bridge->registerStaticMethod(HostClasses::kMain, "showOffers", "()V",
                                 [this] { showPanel(true); });
    bridge->registerStaticMethod(HostClasses::kMain, "getFreeCoins", "()V",
                                 [this] { showPanel(false); });
    bridge->registerStaticMethod(HostClasses::kMain, "hideBannerAd", "()V",
                                 [this] { hideBanner(); });
    bridge->registerStaticMethod(HostClasses::kMain, "showBannerAd", "()V",
                                 [this] { showBanner(); });
    bridge->registerStaticMethod(HostClasses::kMain, "openProductLink", "(I)V",
                                 [](int32_t link) { openProductLink(link); });
}

void DesktopBridge::openProductLink(int link) {
    // The link table's rows end in a marker that is no part of the page's address.
    std::string url = Utilities::getUrl(link);
    // Cuts from the marker's first occurrence to the end: "page/urlChecker7" becomes "page". A row
    // holding nothing but the marker ends up empty and is reported below.
    const size_t marker = url.find("/urlChecker");
    if (marker != std::string::npos) url.resize(marker);
    if (url.empty()) {
        ENGINE_LOG_WARN("host: no store page for product %d", link);
        return;
    }
    engine::WebLink::open(url);
}

void DesktopBridge::showPanel(bool offerWall) {
    if (m_panel) return;
    ENGINE_LOG_INFO("host: showing the %s", offerWall ? "offer wall" : "rewarded video");
    m_panel = RewardPanel::create(
        offerWall ? RewardPanel::Kind::OfferWall : RewardPanel::Kind::RewardedVideo,
        [this](bool accepted) { closePanel(accepted); });
    engine::Director::getInstance()->addOverlay(m_panel.get());
}

void DesktopBridge::closePanel(bool accepted) {
    // Read before the panel is let go, since the messages and the amount below depend on it.
    const bool offerWall = m_panel->kind() == RewardPanel::Kind::OfferWall;
    engine::Director::getInstance()->removeOverlay(m_panel.get());
    // Cleared before the credit, so showPanel will accept a new request by the time addCoins
    // reaches the game.
    m_panel = nullptr;
    if (!accepted) {
        ENGINE_LOG_INFO("host: %s declined", offerWall ? "offer wall" : "rewarded video");
        return;
    }
    const int coins = offerWall ? kOfferWallCoins : kVideoCoins;
    ENGINE_LOG_INFO("host: %s accepted, crediting %d coins",
                    offerWall ? "offer wall" : "rewarded video", coins);
    m_entries.addCoins(coins, true);
}

void DesktopBridge::showBanner() {
    if (m_banner) return;
    m_banner = BannerStrip::create();
    engine::Director::getInstance()->addOverlay(m_banner.get());
}

void DesktopBridge::hideBanner() {
    if (!m_banner) return;
    engine::Director::getInstance()->removeOverlay(m_banner.get());
    m_banner = nullptr;
}

}  // namespace host
