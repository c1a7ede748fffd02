#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

// Moves a node by a distance. Moves stack: two at once on one node (a throw's run and its
// rise, say) add up, because each one carries along whatever else moved the node since its
// previous step.
class MoveBy : public ActionInterval {
public:
    [[nodiscard]] static RefPtr<MoveBy> create(float duration, const Vec2& delta);
    explicit MoveBy(float duration, const Vec2& delta);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    RefPtr<Action> clone() const override;
    RefPtr<FiniteTimeAction> reverse() const override;

private:
    Vec2 m_delta;
    Vec2 m_start;
    Vec2 m_previous;
};

// Moves a node to a place; its last step puts the node exactly there.
class MoveTo : public ActionInterval {
public:
    [[nodiscard]] static RefPtr<MoveTo> create(float duration, const Vec2& position);
    explicit MoveTo(float duration, const Vec2& position);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    RefPtr<Action> clone() const override;

private:
    Vec2 m_end;
    Vec2 m_start;
};

}  // namespace engine
