/*
 * Gives thrown weapons their picture and their pace on the shared arc. The constructor picks the
 * picture by how the weapon's sheet is stored, and update advances flightTime before commonUpdate
 * places the projectile.
 */
#include "Gameplay/Projectiles/Throwable.h"

#include "App/Utilities.h"
#include "Gameplay/Projectiles/WeaponPicture.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/SpriteBatchNode.h"

namespace {

constexpr float kThrowPace = 0.9f;

// The fart bomb and the flamethrower fly as the first frame of an animated sheet.
bool fliesAsSheetFrame(int weapon) {
    return weapon == kWeaponFartBomb || weapon == kWeaponFlamethrower;
}

}  // namespace

engine::RefPtr<Throwable> Throwable::create(int weapon, PlayField& field) {
    return engine::makeRef<Throwable>(weapon, field);
}

Throwable::Throwable(int weapon, PlayField& playField) : ProjectileWeapon(weapon, playField) {
    const std::string word = Utilities::convertWeaponTypeToString(weapon);
    if (!fliesAsSheetFrame(weapon)) {
        setImage(WeaponPicture::create(word + "_weapon.png", "frameA"));
        return;
    }
    engine::RefPtr<engine::SpriteBatchNode> batch =
        engine::SpriteBatchNode::create(word + "_weapon.png");
    // Without the sheet the projectile has no picture but still flies, as the base class accepts a
    // null image.
    if (!batch) return;  // logged by the texture cache
    addChild(batch.get());
    // The frames must be in the cache before the sprite below can be looked up by frame name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(word + "_weapon.plist");
    engine::RefPtr<QvSprite> picture = QvSprite::createWithSpriteFrameName(word + "0001.png");
    if (picture) picture->setTexture(batch->getTexture());
    setImage(picture);
}

void Throwable::update(float dt) {
    if (!started)
        started = true;
    else
        flightTime += dt * kThrowPace;
    commonUpdate();
}
