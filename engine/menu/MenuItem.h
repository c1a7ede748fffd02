#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

// Something a menu can select and activate. It shows nothing itself; subclasses draw the
// states. Anchored at its centre, so menu alignment places items by their middles.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;

    [[nodiscard]] static RefPtr<MenuItem> create(Callback callback = {});
    explicit MenuItem(Callback callback = {});

    void setCallback(Callback callback) { m_callback = std::move(callback); }

    // A disabled item is never selected and never activates.
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    bool isSelected() const { return m_selected; }

    // Finger down over the item, and finger gone off it again.
    virtual void selected() { m_selected = true; }
    virtual void unselected() { m_selected = false; }
    // Runs the callback when enabled.
    virtual void activate();

    // Where the item sits in its parent's space.
    Rect rect() { return boundingBox(); }
    // Whether a point in world space lies on the item's content.
    bool containsWorldPoint(const Vec2& worldPoint);

protected:
    bool m_enabled = true;
    bool m_selected = false;

private:
    Callback m_callback;
};

}  // namespace engine
