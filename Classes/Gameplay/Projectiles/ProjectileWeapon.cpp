/*
 * Runs the flight shared by arrows and throwables. A subclass advances flightTime, then
 * commonUpdate lays trail dots, computes the position from the launch values, turns the picture
 * and reports leaving the area. The trail holds its own copies of the launch values, so
 * prepareWeapon, rotateImage and onEnter pass them on.
 */
#include "Gameplay/Projectiles/ProjectileWeapon.h"

#include <cmath>
#include <string>

#include "App/Constants.h"
#include "App/Utilities.h"
#include "Data/AchievementManager.h"
#include "Data/ItemManager.h"
#include "Gameplay/Faces/PlayField.h"
#include "Gameplay/Faces/PlayLayout.h"
#include "Gameplay/Projectiles/Arrow.h"
#include "Gameplay/Projectiles/Throwable.h"
#include "Gameplay/Projectiles/Trail.h"

namespace {

constexpr double kRadiansPerDegree = 0.017453292;
constexpr float kDegreesPerRadian = 57.29578f;

// Leaving through the floor: the lowest height a projectile may reach, as a share of the
// aiming pivot's height.
float floorShare() {
    return ISIPAD ? 0.6f : 0.25f;
}

int weightOf(int weapon) {
    const PropertyMap item = ItemManager::getItemData(Utilities::convertWeaponTypeToString(weapon));
    const auto found = item.find("weight");
    // An item without a weight counts as 0, as does text that atoi cannot read as a number.
    if (found == item.end()) return 0;
    return std::atoi(found->second.c_str());
}

}  // namespace

engine::RefPtr<ProjectileWeapon> ProjectileWeapon::createFor(int weapon, PlayField& field) {
    // The throwable mask is tested first, so a weapon in both masks would become a Throwable.
    if (isWeaponInMask(weapon, kThrowableMask)) return Throwable::create(weapon, field).get();
    if (isWeaponInMask(weapon, kArrowMask)) return Arrow::create(weapon, field).get();
    return nullptr;
}

engine::Vec2 ProjectileWeapon::arc(double t, engine::Vec2 start, double speed, double angle,
                                   double gravity) {
    const double a = angle * kRadiansPerDegree;
    // From (0, 0) at speed 200, angle 30 and gravity 100, t = 0.5 gives x = 86.6 and y = 50 - 12.5
    // = 37.5.
    const double x = start.x + speed * t * std::cos(a);
    const double y = start.y + speed * t * std::sin(a) - gravity * 0.5 * t * t;
    return {static_cast<float>(x), static_cast<float>(y)};
}

ProjectileWeapon::ProjectileWeapon(int weapon, PlayField& f) : weaponType(weapon), field(f) {
    gravity = Utilities::generateWeight(weightOf(weapon));
    engine::Vec2 anchor;
    float size = 0;
    Utilities::getWeaponImageData(weapon, size, anchor);
    data.kind = kColliderCircle;
    data.a = size;
    data.offset = {0, 0};
    // Called from a constructor, this runs the base version even if a subclass overrides it; it
    // also replaces the zero collider offset above.
    returnToTerminalPosition({0, 168});
}

// The image and the trail go with the node's children.
ProjectileWeapon::~ProjectileWeapon() = default;

void ProjectileWeapon::setImage(engine::RefPtr<QvSprite> picture) {
    // An earlier picture is not detached here, so a caller replacing one must remove it from the
    // node first.
    image = std::move(picture);
    if (!image) return;
    engine::Vec2 anchor{0.5f, 0.5f};
    float size = 0;
    Utilities::getWeaponImageData(weaponType, size, anchor);
    image->setAnchorPoint(anchor);
    addChild(image.get());
}

void ProjectileWeapon::returnToTerminalPosition(engine::Vec2 p) {
    startPosition = p;
    setPosition(p);
    data.offset = p;
    flightTime = 0;
    previousPosition = p;
    started = false;
}

void ProjectileWeapon::update(float dt) {
    (void)dt;
    commonUpdate();
}

void ProjectileWeapon::prepareWeapon(float power, float angle) {
    const float k = ISIPAD ? g_contentScaleFactor : 2 * g_contentScaleFactor;
    // Power 0 gives 100, 0.5 gives 650.5 and 1 gives 1201, before the factor k, which is twice as
    // large off the iPad.
    launchSpeed = (100 + (1200 - 100 + 1) * power) * k;
    launchAngle = angle;
    if (trail) trail->initValues(launchSpeed, launchAngle);
}

void ProjectileWeapon::rotateImage(float degrees) {
    imageRotation = degrees;
    if (image) image->setRotation(degrees);
    // returnToTerminalPosition does not tell the trail about a new start point; it learns it here.
    if (trail) trail->setInitialPosition(startPosition);
}

void ProjectileWeapon::onEnter() {
    engine::Node::onEnter();
    if (trail) return;  // re-entering keeps the dots already laid
    trail = Trail::create(gravity, weaponType, field);
    trail->initValues(launchSpeed, launchAngle);
    trail->setInitialPosition(startPosition);
    addChild(trail.get());
}

void ProjectileWeapon::commonUpdate() {
    if (trailEnabled && trail) trail->addTrail(flightTime);
    // Computed from the launch each time rather than added up frame by frame, so uneven frames
    // cause no drift.
    const engine::Vec2 p = arc(flightTime, startPosition, launchSpeed, launchAngle, gravity);
    setPosition(p);
    data.offset = p;
    const engine::Vec2 d = p - previousPosition;
    const float heading = (d.x == 0 && d.y == 0) ? 0 : std::atan2(d.y, d.x) * kDegreesPerRadian;
    // atan2 counts counterclockwise and the picture clockwise, hence the sign: a move of (3, 3) is
    // heading 45 and rotation -45.
    rotateImage(-heading);
    previousPosition = p;

    if (!isOutOfArea()) return;
    if (Utilities::hasMissAnimation(weaponType)) {
        // The event argument is a local, so a listener must copy the x it needs before returning.
        // The miss is sent before the out-of-bounds event.
        EventArgument where{getPosition().x};
        dispatch(kEventWeaponMiss, &where);
        setVisible(false);
    }
    dispatch(kEventOutOfBounds, nullptr);
    for (int counter : {3, 4, 5, 6}) AchievementManager::UpdateAchievements(counter, 1);
}

bool ProjectileWeapon::isOutOfArea() const {
    const engine::Vec2 parentAt = getParent() ? getParent()->getPosition() : engine::Vec2{};
    const float x = getPosition().x + parentAt.x;
    const float y = getPosition().y + parentAt.y;
    const engine::Vec2 limit = field.getScreenLimit();
    const float s = getScale();
    const float pivotY = PlayLayout::aimingPivot(g_contentScaleFactor).y;
    // Only the right side and the floor count; there is no limit to the left or above. With a
    // pivot height of 100 and scale 1, the floor lies at 60 on the iPad and 25 elsewhere.
    return x > limit.x * PlayLayout::kPlayAreaWidths * s || pivotY * floorShare() * s > y;
}
