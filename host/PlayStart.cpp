#include "host/PlayStart.h"

#include "App/Boot/AppDelegate.h"
#include "App/GameTypes.h"
#include "Data/GameData.h"
#include "Gameplay/Play/GameScene.h"
#include "host/HostOptions.h"

namespace host {

engine::RefPtr<engine::Scene> makePlayScreen(int exGender, int look, int weapon) {
    // The ex is a girl for a boy thrower and a boy for a girl one.
    GameData::gender() = exGender == 2 ? kGenderMale : kGenderFemale;
    GameData::player() = look;
    GameData::weapon() = weapon;
    // A play screen is built in the coffee shop: the one it replaces goes back there only as it
    // leaves, after this one is built, and would leave its scene's posters and music here.
    GameData::scene() = kSceneCoffeeShop;
    engine::RefPtr<engine::Scene> scene = GameScene::scene();
    if (!scene) return nullptr;
    // What the store does when a weapon is picked: in hand, and the ex's hit ready for it.
    if (auto* play = dynamic_cast<GameScene*>(scene->getChildByTag(GameScene::kTag))) {
        play->setWeapon(weapon);
        play->prepareAnimation();
    }
    return scene;
}

void installPlayStart(const HostOptions& options) {
    if (!options.startPlay) {
        AppDelegate::setFirstScene({});
        return;
    }
    const int gender = options.exGender;
    const int look = options.exLook;
    const int weapon = options.startWeapon >= 0 ? options.startWeapon : int(kWeaponArrow);
    AppDelegate::setFirstScene(
        [gender, look, weapon] { return makePlayScreen(gender, look, weapon); });
}

}  // namespace host
