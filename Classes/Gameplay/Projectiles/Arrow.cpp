/*
 * Flies bow-shot weapons along the shared ballistic arc, then keeps a stuck arrow moving with the
 * part it hit. In flight, update only advances flightTime and commonUpdate derives position,
 * heading and collider from it. Once stuck, piercedMode swaps the picture, and following needs
 * setSpriteToFollow first, then initTransformPos, then followSpriteTransform as the part moves.
 */
#include "Gameplay/Projectiles/Arrow.h"

#include "App/Utilities.h"
#include "Gameplay/Projectiles/WeaponPicture.h"
#include "Gameplay/Sprites/ArrowFlame.h"

namespace {

constexpr double kFixedStep = 0.01;
constexpr float kCrossbowPace = 1.5f;
constexpr float kArrowPace = 0.9f;
constexpr double kLookAheadTime = 0.15;
constexpr double kCrossbowLookAheadExtra = 0.025;
constexpr int kFlameTag = 0;

}  // namespace

engine::RefPtr<Arrow> Arrow::create(int weapon, PlayField& field) {
    return engine::makeRef<Arrow>(weapon, field);
}

Arrow::Arrow(int weapon, PlayField& playField) : ProjectileWeapon(weapon, playField) {
    if (weapon == kWeaponChangeOfHeart) {
        const std::string word = Utilities::convertWeaponTypeToString(weapon);
        setImage(WeaponPicture::create(word + "_weapon.png", "frameA"));
    } else {
        // Cups, balloons, piranhas and sharks ride on an arrow too.
        setImage(QvSprite::create("arrow_weapon.png"));
    }
    if (weapon == kWeaponFireArrow && image) {
        flame = createArrowFlame();
        flame->setPosition(0, 0.8f * image->getTextureRect().size.height);
        addChild(flame.get(), 0, kFlameTag);
    }
}

void Arrow::update(float dt) {
    if (willUseFixedDelta) {
        // The fixed step ignores both dt and the pace: at 60 frames a second an arrow normally
        // gains 0.015 and the crossbow 0.025, while here both gain 0.01.
        flightTime += kFixedStep;
    } else if (!started) {
        started = true;  // the first frame shows the arrow where it left the bow
    } else {
        flightTime += dt * (weaponType == kWeaponCrossbow ? kCrossbowPace : kArrowPace);
    }
    commonUpdate();
}

void Arrow::prepareWeapon(float power, float angle) {
    ProjectileWeapon::prepareWeapon(power, angle);
    // returnToTerminalPosition leaves this flag alone, so the launch clears it to fly at the
    // weapon's own pace.
    willUseFixedDelta = false;
}

engine::Vec2 Arrow::getAdvancedPosition() const {
    // The look-ahead counts in flight time, which runs at the weapon's pace, and flightTime itself
    // stays unchanged.
    double t = flightTime + kLookAheadTime;
    if (weaponType == kWeaponCrossbow) t += kCrossbowLookAheadExtra;
    return arc(t, startPosition, launchSpeed, launchAngle, gravity);
}

void Arrow::piercedMode(int hitBodyPart) {
    pierced = true;
    if (flame) {
        flame->stopAllActions();
        flame->removeFromParent(true);
        flame = nullptr;
    }
    if (image) {
        image->removeFromParent(false);
        image = nullptr;
    }
    // Assigned directly because setImage would apply the flying picture's anchor.
    image = QvSprite::create(weaponType == kWeaponChangeOfHeart ? "changeOfHeart_weapon_pierced.png"
                                                                : "arrow_weapon_pierced.png");
    if (!image) return;
    const bool burningHead = weaponType == kWeaponFireArrow && hitBodyPart == kHitHead;
    image->setAnchorPoint(burningHead ? engine::Vec2{1.2f, 1.8f} : engine::Vec2{1.0f, 0.5f});
    // The new sprite has not been turned yet, so it takes over the last heading in flight.
    image->setRotation(imageRotation);
    addChild(image.get());
}

void Arrow::initTransformPos() {
    if (!spriteToFollow) return;
    followTransform = {spriteToFollow->getPosition(), spriteToFollow->getRotation()};
}

void Arrow::followSpriteTransform() {
    if (!spriteToFollow) return;
    const engine::Vec2 at = spriteToFollow->getPosition();
    const float turn = spriteToFollow->getRotation();
    // Only differences are added: a part going from (10, 5) to (12, 5) shifts the arrow by (2, 0),
    // wherever on the part it sticks.
    setPosition(getPosition() + (at - followTransform.position));
    setRotation(getRotation() + (turn - followTransform.rotation));
    followTransform = {at, turn};
}
