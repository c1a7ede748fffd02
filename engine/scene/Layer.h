#pragma once

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {

// A full-screen node that can take touches. With touch enabled it registers itself with the
// touch dispatcher while it is on screen: as a standard delegate (all touches of an event) by
// default, or as a targeted one (one touch at a time, with priority and swallowing) after
// setTouchMode(true, ...).
class Layer : public Node, public StandardTouchDelegate, public TargetedTouchDelegate {
public:
    [[nodiscard]] static RefPtr<Layer> create();
    Layer();
    ~Layer() override;

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    // Targeted mode: one touch at a time through touchBegan/Moved/Ended/Cancelled.
    void setTouchMode(bool targeted, int priority = 0, bool swallowsTouches = true);
    bool isTouchTargeted() const { return m_targeted; }
    int getTouchPriority() const { return m_touchPriority; }
    bool isSwallowsTouches() const { return m_swallowsTouches; }

    void onEnter() override;
    void onExit() override;

protected:
    // Registers this layer with the dispatcher in its touch mode. An override may pick another
    // mode or priority, but must register this object itself so unregistering finds it.
    virtual void registerWithTouchDispatcher();

    bool m_touchEnabled = false;
    bool m_targeted = false;
    int m_touchPriority = 0;
    bool m_swallowsTouches = true;

private:
    void startTakingTouches();
    void stopTakingTouches();

    // The key the dispatcher knows us by, taken while the object is whole: during destruction
    // a pointer to a base no longer leads back to the full object.
    const void* m_touchKey = nullptr;
};

}  // namespace engine
