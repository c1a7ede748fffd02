#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Skews a node to the given angles in degrees.
class SkewTo : public ActionInterval {
public:
    [[nodiscard]] static RefPtr<SkewTo> create(float duration, float skewX, float skewY);
    SkewTo(float duration, float skewX, float skewY);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    RefPtr<Action> clone() const override;

private:
    float m_endX, m_endY;
    float m_startX = 0, m_startY = 0;
};

// Skews a node further by the given angles in degrees.
class SkewBy : public ActionInterval {
public:
    [[nodiscard]] static RefPtr<SkewBy> create(float duration, float deltaX, float deltaY);
    SkewBy(float duration, float deltaX, float deltaY);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    RefPtr<Action> clone() const override;
    RefPtr<FiniteTimeAction> reverse() const override;

private:
    float m_deltaX, m_deltaY;
    float m_startX = 0, m_startY = 0;
};

}  // namespace engine
