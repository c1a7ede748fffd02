#pragma once

#include "engine/actions/Follow.h"

// The play screen's camera during a throw. The followed projectile is a child of the thrower,
// so its position is in the thrower's scaled coordinates; scaling the wanted layer position by
// the content scale factor keeps the projectile at the same place on the screen on every
// layout. Without a boundary it places the layer like the engine's follow, unscaled.
class FollowWithResSupport : public engine::Follow {
public:
    // The tag the thrower runs it with, and stops it by.
    static constexpr int kTag = 20;

    // Null with a log line without a node to follow.
    static engine::RefPtr<FollowWithResSupport> create(engine::Node* followed,
                                                       const engine::Rect& boundary);
    FollowWithResSupport(engine::Node* followed, const engine::Rect& boundary);

    void step(float dt) override;
    engine::RefPtr<engine::Action> clone() const override;
};
