/*
 * Passes each request to the host as a static method call on the class that HostClasses::kMain
 * names, through the engine's HostBridge. Queries hand back the host's integer, commands hand back
 * nothing, and no state is kept here.
 */
#include "JavaCalls.h"

#include "HostClasses.h"
#include "engine/platform/HostBridge.h"

namespace {

int query(const char* method) {
    return engine::HostBridge::getInstance()->callStaticIntMethod(HostClasses::kMain, method);
}

void command(const char* method) {
    engine::HostBridge::getInstance()->callStaticVoidMethod(HostClasses::kMain, method);
}

}  // namespace

int JavaCalls::getScreenWidth() {
    return query("getScreenWidth");
}
int JavaCalls::getScreenHeight() {
    return query("getScreenHeight");
}
void JavaCalls::showOffers() {
    command("showOffers");
}
void JavaCalls::getFreeCoins() {
    command("getFreeCoins");
}
void JavaCalls::hideBannerAd() {
    command("hideBannerAd");
}
void JavaCalls::showBannerAd() {
    command("showBannerAd");
}
// Calls the bridge itself because command has no way to pass an argument.
void JavaCalls::openProductLink(int link) {
    engine::HostBridge::getInstance()->callStaticVoidMethod(HostClasses::kMain, "openProductLink",
                                                            link);
}
