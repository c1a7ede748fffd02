#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

// Sets a QvSprite's depth turns (rotation X and Y) at once. Skeleton files call these turns
// "skew", hence the name.
class QvToSkew : public engine::ActionInstant {
public:
    static engine::RefPtr<QvToSkew> create(const engine::Vec2& rotation);
    explicit QvToSkew(const engine::Vec2& rotation);

    void startWithTarget(engine::Node* target) override;
    engine::RefPtr<engine::Action> clone() const override;

private:
    engine::Vec2 m_rotation;
};
