#pragma once

#include <vector>

#include "engine/input/Touch.h"

namespace engine {

// Receives every touch of an event at once.
class StandardTouchDelegate {
public:
    virtual ~StandardTouchDelegate() = default;
    virtual void touchesBegan(const std::vector<Touch*>& touches) { (void)touches; }
    virtual void touchesMoved(const std::vector<Touch*>& touches) { (void)touches; }
    virtual void touchesEnded(const std::vector<Touch*>& touches) { (void)touches; }
    virtual void touchesCancelled(const std::vector<Touch*>& touches) { (void)touches; }
};

// Receives one touch at a time; only touches it claimed in touchBegan reach the other calls.
class TargetedTouchDelegate {
public:
    virtual ~TargetedTouchDelegate() = default;
    virtual bool touchBegan(Touch* touch) { (void)touch; return false; }
    virtual void touchMoved(Touch* touch) { (void)touch; }
    virtual void touchEnded(Touch* touch) { (void)touch; }
    virtual void touchCancelled(Touch* touch) { (void)touch; }
};

class TouchDispatcher {
public:
    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    void removeAllDelegates();
};

}  // namespace engine
