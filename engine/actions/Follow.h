#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

// Moves its target (a layer holding the world) so that the followed node stays in the middle of
// the screen. With a boundary rectangle (in the target's space) the view never shows anything
// outside it; on an axis where the boundary is no larger than the screen the target does not
// move at all. Runs until the followed node leaves the screen.
class Follow : public Action {
public:
    // A zero rectangle means no boundary. Null with a log line without a node to follow.
    static RefPtr<Follow> create(Node* followed, const Rect& boundary = Rect{});
    Follow(Node* followed, const Rect& boundary);

    bool isDone() const override;
    void step(float dt) override;
    RefPtr<Action> clone() const override;

    Node* getFollowedNode() const { return m_followed.get(); }

protected:
    // For followers that place the target their own way: whether a boundary was given, whether
    // it is no larger than the screen on both axes (nothing may move), half the screen, and a
    // position held inside the boundary (an axis that may not move keeps the boundary's start).
    bool hasBoundary() const { return m_hasBoundary; }
    bool boundaryCoversScreen() const { return m_x.fixed && m_y.fixed; }
    Vec2 halfScreen() const { return m_halfScreen; }
    Vec2 clampToBoundary(const Vec2& wanted) const;
    const Rect& boundary() const { return m_boundary; }

private:
    // One axis: the range the target's position may take, and whether it may move at all.
    struct Axis {
        float low = 0, high = 0;
        bool fixed = false;
    };
    static Axis axisFor(float boundaryStart, float boundaryLength, float screenLength);
    static float follow(const Axis& axis, float wanted, float current);
    static float clampOn(const Axis& axis, float wanted);

    RefPtr<Node> m_followed;
    Rect m_boundary;
    bool m_hasBoundary;
    Vec2 m_halfScreen;
    Axis m_x, m_y;
};

}  // namespace engine
