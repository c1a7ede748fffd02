#pragma once

#include <deque>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

class PlayField;

// The dotted path behind a projectile. It re-derives the arc from its own copies of the
// launch, so dots land exactly 20 units apart along the path whatever the frame rate.
class Trail : public engine::Node {
public:
    static constexpr float kDotSpacing = 20;

    // `weapon` picks the dot picture (the crossbow's are red).
    static engine::RefPtr<Trail> create(float gravity, int weapon, PlayField& field);
    Trail(float gravity, int weapon, PlayField& field);

    void initValues(float speed, double angle);
    void setInitialPosition(engine::Vec2 p);
    // Adds the dots the path has reached by time t.
    void addTrail(double t);
    // One dot at p (thrower coordinates), handed to the play screen.
    void createTrail(engine::Vec2 p);

    // Newest first.
    const std::deque<engine::Vec2>& getDots() const { return dots; }

private:
    float gravity;
    int weaponType;
    // The play layer that receives the dots.
    PlayField& field;
    float launchSpeed = 0;
    double launchAngle = 0;
    engine::Vec2 initialPosition;
    std::deque<engine::Vec2> dots;
};
