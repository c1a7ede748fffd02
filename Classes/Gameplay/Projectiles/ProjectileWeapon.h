#pragma once

#include "App/Observable.h"
#include "Gameplay/Sprites/Collidable.h"
#include "Gameplay/Sprites/QvSprite.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

class PlayField;
class Trail;

// A weapon in flight: a closed-form ballistic arc from the launch point, its picture turned
// along the path, a dotted trail, and a circle collider the ex tests. Positions are in the
// thrower's coordinates (tablet-layout units; the thrower node carries the layout's scale).
class ProjectileWeapon : public engine::Node, public Collidable, public Observable {
public:
    // The arrow- or throw-type projectile of that weapon; none for a value that is no weapon.
    static engine::RefPtr<ProjectileWeapon> createFor(int weapon, PlayField& field);

    // Where the arc puts a projectile at time t (seconds) from start s with speed v, angle a
    // (degrees, up positive) and fall acceleration g. Worked in double so that a position
    // recomputed from the same time is the same point, however long the flight.
    static engine::Vec2 arc(double t, engine::Vec2 start, double speed, double angle,
                            double gravity);

    ~ProjectileWeapon() override;

    // Back in hand at p: the flight starts again from there.
    virtual void returnToTerminalPosition(engine::Vec2 p);
    // One frame of flight.
    void update(float dt) override;
    // Launch: speed from power 0..1, angle in degrees.
    virtual void prepareWeapon(float power, float angle);
    // The picture's rotation, degrees clockwise.
    virtual void rotateImage(float degrees);
    void onEnter() override;

    void setTrailEnabled(bool on) { trailEnabled = on; }
    bool isTrailEnabled() const { return trailEnabled; }

    int getWeaponType() const { return weaponType; }
    double getFlightTime() const { return flightTime; }
    float getGravity() const { return gravity; }
    float getLaunchSpeed() const { return launchSpeed; }
    double getLaunchAngle() const { return launchAngle; }
    float getImageRotation() const { return imageRotation; }
    bool isStarted() const { return started; }
    engine::Vec2 getStartPosition() const { return startPosition; }
    Trail* getTrail() const { return trail.get(); }
    QvSprite* getImage() const { return image.get(); }

protected:
    ProjectileWeapon(int weapon, PlayField& field);

    // The flight after the time has advanced: trail, position, heading, leaving the area.
    void commonUpdate();
    // The flying picture, anchored for the weapon, as this node's child; null for none.
    void setImage(engine::RefPtr<QvSprite> picture);

    int weaponType;
    double flightTime = 0;
    float gravity = 0;
    float launchSpeed = 0;
    double launchAngle = 0;
    float imageRotation = 0;
    bool started = false;
    engine::Vec2 startPosition;
    engine::RefPtr<Trail> trail;
    engine::RefPtr<QvSprite> image;
    bool trailEnabled = false;
    engine::Vec2 previousPosition;

private:
    bool isOutOfArea() const;

    // The play layer the projectile flies over; it outlives the projectile.
    PlayField& field;
};
