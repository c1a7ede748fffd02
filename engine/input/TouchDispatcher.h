#pragma once

#include <map>
#include <memory>
#include <set>
#include <type_traits>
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

// "began", "moved", "ended" or "cancelled", for log lines.
const char* touchPhaseName(TouchPhase phase);

// Hands touches to delegates. Targeted delegates come first, by priority (lower first, ties in
// the order they were added); a swallowing one that claims a touch keeps it from everyone after
// it. Standard delegates then get what is left, by priority.
//
// Delegates may add or remove delegates from inside a callback: a removed one hears nothing
// more at once, an added one starts with the next event.
class TouchDispatcher {
public:
    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // Adding a delegate that is already registered replaces its registration.
    void addStandardDelegate(StandardTouchDelegate* delegate, int priority);
    void addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches);

    // Delegates are known by the object they belong to, not by an interface pointer: a layer is
    // both kinds of delegate and its two base pointers differ. Any pointer to a fully built
    // object gives the same key.
    template <typename T>
    requires std::is_polymorphic_v<T>
    static const void* keyOf(const T* object) {
        return object ? dynamic_cast<const void*>(object) : nullptr;
    }
    template <typename T>
    requires std::is_polymorphic_v<T>
    void removeDelegate(const T* object) { removeDelegateByKey(keyOf(object)); }
    void removeDelegateByKey(const void* key);
    void removeAllDelegates();
    template <typename T>
    requires std::is_polymorphic_v<T>
    void setPriority(int priority, const T* object) { setPriorityByKey(priority, keyOf(object)); }
    void setPriorityByKey(int priority, const void* key);

    // Ends every touch that is down as cancelled, for whoever follows it, and drops later
    // reports about those fingers quietly until they are lifted: something modal has taken the
    // screen and a finger that was already down must not act under it. Asked for during a
    // dispatch, it happens once that dispatch is over.
    void cancelAllTouches();

    // Forgets every delegate and every touch that is down, and lets events through again.
    void reset();

    void setDispatchEvents(bool on) { m_dispatchEvents = on; }
    bool isDispatchEvents() const { return m_dispatchEvents; }

    void dispatch(TouchPhase phase, const std::vector<TouchInput>& touches);
    void touchesBegan(const std::vector<TouchInput>& touches) {
        dispatch(TouchPhase::Began, touches);
    }
    void touchesMoved(const std::vector<TouchInput>& touches) {
        dispatch(TouchPhase::Moved, touches);
    }
    void touchesEnded(const std::vector<TouchInput>& touches) {
        dispatch(TouchPhase::Ended, touches);
    }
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
    using TouchRef = std::shared_ptr<Touch>;

    void addHandler(Handler handler);
    void cancelTouchesBegunAgain(const std::vector<TouchInput>& touches);
    std::vector<TouchRef> trackTouches(TouchPhase phase, const std::vector<TouchInput>& touches);
    bool offerToTargeted(Touch* touch);
    bool routeToClaimers(TouchPhase phase, Touch* touch);
    void deliverToStandard(TouchPhase phase, const std::vector<Touch*>& touches);
    void applyPendingChanges();
    bool isSilenced(TouchPhase phase, int id);

    // Sorted by priority, then order added. While a dispatch runs this vector keeps its shape:
    // removals only mark, additions wait in m_pendingAdds.
    std::vector<Handler> m_handlers;
    std::vector<Handler> m_pendingAdds;
    // Touches that are down, by host id. Shared so that a touch ending (or a reset) while
    // delegates still hold it during a dispatch does not pull it from under them.
    std::map<int, TouchRef> m_touches;
    // Fingers whose touch was cancelled by cancelAllTouches and that have not been lifted yet.
    std::set<int> m_silenced;
    bool m_cancelAllPending = false;
    unsigned long m_nextOrder = 0;
    int m_dispatchDepth = 0;
    bool m_dispatchEvents = true;
};

}  // namespace engine
