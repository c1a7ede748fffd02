#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Scales a node to the given factors.
class ScaleTo : public ActionInterval {
public:
    [[nodiscard]] static RefPtr<ScaleTo> create(float duration, float scale);
    [[nodiscard]] static RefPtr<ScaleTo> create(float duration, float scaleX, float scaleY);
    ScaleTo(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    RefPtr<Action> clone() const override;

private:
    float m_endX, m_endY;
    float m_startX = 1, m_startY = 1;
};

// Multiplies a node's scale by the given factors.
class ScaleBy : public ActionInterval {
public:
    [[nodiscard]] static RefPtr<ScaleBy> create(float duration, float factor);
    [[nodiscard]] static RefPtr<ScaleBy> create(float duration, float factorX, float factorY);
    ScaleBy(float duration, float factorX, float factorY);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    RefPtr<Action> clone() const override;
    // Divides by the factors; null for a factor of zero, which cannot be undone.
    RefPtr<FiniteTimeAction> reverse() const override;

private:
    float m_factorX, m_factorY;
    float m_startX = 1, m_startY = 1;
};

}  // namespace engine
