#pragma once

#include <string>

#include "engine/scene/Node.h"

// Boxes of built screens, for checks that pieces fit where the screens put them.

// The node's own rectangle in the coordinates of `space`, one of its ancestors (null: the
// topmost one, which is the window for a node on a screen).
inline engine::Rect boxIn(engine::Node& node, engine::Node* space = nullptr) {
    engine::AffineTransform t = engine::AffineTransform::identity();
    for (engine::Node* n = &node; n && n != space; n = n->getParent())
        t = t.concat(n->nodeToParentTransform());
    return t.apply(engine::Rect({0, 0}, node.getContentSize()));
}

inline bool inside(const engine::Rect& inner, const engine::Rect& outer, float slack = 0.5f) {
    return inner.getMinX() >= outer.getMinX() - slack &&
           inner.getMaxX() <= outer.getMaxX() + slack &&
           inner.getMinY() >= outer.getMinY() - slack && inner.getMaxY() <= outer.getMaxY() + slack;
}

// Overlap with more than `slack` points of depth on both axes.
inline bool overlap(const engine::Rect& a, const engine::Rect& b, float slack = 0.5f) {
    return a.getMinX() < b.getMaxX() - slack && b.getMinX() < a.getMaxX() - slack &&
           a.getMinY() < b.getMaxY() - slack && b.getMinY() < a.getMaxY() - slack;
}

inline std::string describe(const engine::Rect& r) {
    return "(" + std::to_string(r.getMinX()) + ", " + std::to_string(r.getMinY()) + ") - (" +
           std::to_string(r.getMaxX()) + ", " + std::to_string(r.getMaxY()) + ")";
}
