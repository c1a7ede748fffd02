#pragma once

#include "engine/actions/Action.h"

// Sets a node's rotation (degrees, clockwise) at once.
class QvToRotation : public engine::ActionInstant {
public:
    static engine::RefPtr<QvToRotation> create(float degrees);
    explicit QvToRotation(float degrees);

    void startWithTarget(engine::Node* target) override;
    engine::RefPtr<engine::Action> clone() const override;

private:
    float m_degrees;
};
