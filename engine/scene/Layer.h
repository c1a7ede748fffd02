#pragma once

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {

// A full-screen node that can take touches. With touch enabled it registers itself with the
// touch dispatcher while it is on screen: as a standard delegate (all touches of an event) by
// default, or as a targeted one (one touch at a time, with priority and swallowing) when it
// overrides registerWithTouchDispatcher.
class Layer : public Node, public StandardTouchDelegate, public TargetedTouchDelegate {
public:
    static RefPtr<Layer> create();
    Layer();
    ~Layer() override;

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    // Targeted mode: one touch at a time through touchBegan/Moved/Ended/Cancelled.
    void setTouchMode(bool targeted, int priority = 0, bool swallowsTouches = true);

    // Registers with the dispatcher; overridable to pick another mode or priority.
    virtual void registerWithTouchDispatcher();
    void unregisterFromTouchDispatcher();

    void onEnter() override;
    void onExit() override;

protected:
    bool m_touchEnabled = false;
    bool m_targeted = false;
    int m_touchPriority = 0;
    bool m_swallowsTouches = true;
    bool m_registered = false;
};

}  // namespace engine
