/*
 * Walks from the director's running scene to the play screen, its HUD and the HUD's drop-down
 * store, afresh on each call, so a finder queued before a scene change answers for the screen
 * running when it is called.
 */
#include "host/players/StoreControls.h"

#include "Gameplay/Overlay/HUD.h"
#include "Gameplay/Play/GameScene.h"
#include "Menus/Store/DropDownMenu.h"
#include "Menus/Store/StoreManager.h"
#include "engine/core/Director.h"
#include "engine/menu/Menu.h"
#include "engine/scene/Scene.h"

namespace host::StoreControls {

HUD* runningHud() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    auto* play =
        running ? dynamic_cast<GameScene*>(running->getChildByTag(GameScene::kTag)) : nullptr;
    // An overlay that is not a HUD casts to null, which the finders below pass on to their
    // callers.
    return play ? dynamic_cast<HUD*>(play->getOverlay()) : nullptr;
}

DropDownMenu* runningStore() {
    HUD* hud = runningHud();
    return hud ? hud->getDropDown() : nullptr;
}

engine::Node* openButton() {
    DropDownMenu* store = runningStore();
    return store ? store->getDropDownButton() : nullptr;
}

// The arrows are looked up in the same menu as the tabs, so one tag search serves both.
engine::Node* tab(int tag) {
    DropDownMenu* store = runningStore();
    return store && store->getTabsMenu() ? store->getTabsMenu()->getChildByTag(tag) : nullptr;
}

engine::Node* item(int type) {
    DropDownMenu* store = runningStore();
    return store && store->getStore() ? store->getStore()->itemFor(type) : nullptr;
}

engine::Node* useButton() {
    DropDownMenu* store = runningStore();
    return store ? store->getUseButton() : nullptr;
}

}  // namespace host::StoreControls
