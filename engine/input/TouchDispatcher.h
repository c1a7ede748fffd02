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
    virtual bool touchBegan(Touch* touch) {
        (void)touch;
        return false;
    }
    virtual void touchMoved(Touch* touch) { (void)touch; }
    virtual void touchEnded(Touch* touch) { (void)touch; }
    virtual void touchCancelled(Touch* touch) { (void)touch; }
};

// What the host reports: a touch id and where it is, in design points.
struct TouchInput {
    int id;
    Vec2 location;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Hands touches to delegates. Targeted delegates come first, by priority (lower first, ties in
// the order they were added); a swallowing one that claims a touch keeps it from everyone after
// it. Standard delegates then get what is left, by priority.
class TouchDispatcher {
public:
    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    void addStandardDelegate(StandardTouchDelegate* delegate, int priority);
    void addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches);
    void removeDelegate(const void* delegate);
    void removeAllDelegates();
    void setPriority(int priority, const void* delegate);
    void setDispatchEvents(bool on) { m_dispatchEvents = on; }
    bool isDispatchEvents() const { return m_dispatchEvents; }

    void dispatch(TouchPhase phase, const std::vector<TouchInput>& touches);
    void touchesBegan(const std::vector<TouchInput>& touches) { dispatch(TouchPhase::Began, touches); }
    void touchesMoved(const std::vector<TouchInput>& touches) { dispatch(TouchPhase::Moved, touches); }
    void touchesEnded(const std::vector<TouchInput>& touches) { dispatch(TouchPhase::Ended, touches); }
    void touchesCancelled(const std::vector<TouchInput>& touches) {
        dispatch(TouchPhase::Cancelled, touches);
    }

private:
    struct Handler {
        StandardTouchDelegate* standard = nullptr;
        TargetedTouchDelegate* targeted = nullptr;
        const void* key = nullptr;
        int priority = 0;
        bool swallows = false;
        unsigned long order = 0;
        std::vector<int> claimed;  // touch ids a targeted delegate took in touchBegan
        bool removed = false;
    };
    std::vector<Handler> m_handlers;
    unsigned long m_nextOrder = 0;
    bool m_dispatchEvents = true;
};

}  // namespace engine
