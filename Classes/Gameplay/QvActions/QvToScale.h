#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

// Sets a node's scale X and Y at once.
class QvToScale : public engine::ActionInstant {
public:
    static engine::RefPtr<QvToScale> create(const engine::Vec2& scale);
    explicit QvToScale(const engine::Vec2& scale);

    void startWithTarget(engine::Node* target) override;
    engine::RefPtr<engine::Action> clone() const override;

private:
    engine::Vec2 m_scale;
};
