#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Turns a node by an angle in degrees, clockwise when positive.
class RotateBy : public ActionInterval {
public:
    [[nodiscard]] static RefPtr<RotateBy> create(float duration, float deltaDegrees);
    explicit RotateBy(float duration, float deltaDegrees);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    RefPtr<Action> clone() const override;
    RefPtr<FiniteTimeAction> reverse() const override;

private:
    float m_delta;
    float m_start = 0;
};

// Turns a node to an angle the short way round (never more than half a turn), ending exactly
// on the angle asked for.
class RotateTo : public ActionInterval {
public:
    [[nodiscard]] static RefPtr<RotateTo> create(float duration, float degrees);
    explicit RotateTo(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    RefPtr<Action> clone() const override;

private:
    float m_end;
    float m_start = 0;
    float m_delta = 0;
};

}  // namespace engine
