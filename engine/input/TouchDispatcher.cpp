/*
 * Routes each batch of finger reports from the host to the registered delegates. A dispatch first
 * turns reports into tracked touches, then walks the targeted delegates for each touch, and
 * finally hands the unswallowed remainder to the standard delegates in one call. Registration and
 * delivery share the handler list and the dispatch depth. While the depth is above zero the list
 * is neither resized nor sorted; the outermost dispatch does that before it runs a postponed
 * cancel-all.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

const char* touchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "began";
        case TouchPhase::Moved:
            return "moved";
        case TouchPhase::Ended:
            return "ended";
        case TouchPhase::Cancelled:
            return "cancelled";
    }
    return "?";
}

namespace {

void deliverTargeted(TargetedTouchDelegate* delegate, TouchPhase phase, Touch* touch) {
    switch (phase) {
        case TouchPhase::Moved:
            delegate->touchMoved(touch);
            break;
        case TouchPhase::Ended:
            delegate->touchEnded(touch);
            break;
        case TouchPhase::Cancelled:
            delegate->touchCancelled(touch);
            break;
        case TouchPhase::Began:
            break;  // offered through touchBegan, which may claim
    }
}

void deliverStandard(StandardTouchDelegate* delegate, TouchPhase phase,
                     const std::vector<Touch*>& touches) {
    switch (phase) {
        case TouchPhase::Began:
            delegate->touchesBegan(touches);
            break;
        case TouchPhase::Moved:
            delegate->touchesMoved(touches);
            break;
        case TouchPhase::Ended:
            delegate->touchesEnded(touches);
            break;
        case TouchPhase::Cancelled:
            delegate->touchesCancelled(touches);
            break;
    }
}

bool endsTouch(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
}

}  // namespace

TouchDispatcher::TouchDispatcher() = default;
TouchDispatcher::~TouchDispatcher() = default;

// --- registration ------------------------------------------------------------------------------

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, int priority) {
    if (!delegate) return;
    Handler h;
    h.standard = delegate;
    h.key = keyOf(delegate);
    h.priority = priority;
    addHandler(std::move(h));
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority,
                                          bool swallowsTouches) {
    if (!delegate) return;
    Handler h;
    h.targeted = delegate;
    h.key = keyOf(delegate);
    h.priority = priority;
    h.swallows = swallowsTouches;
    addHandler(std::move(h));
}

void TouchDispatcher::addHandler(Handler handler) {
    // Drops an earlier registration of the same object, of either kind, since the key names the
    // whole object. Touches it had claimed are forgotten with it: the new handler starts with an
    // empty claim list, so their later phases do not reach it.
    removeDelegateByKey(handler.key);
    handler.order = m_nextOrder++;
    // Growing m_handlers now would invalidate the references that the delivery loops hold while a
    // delegate runs.
    if (m_dispatchDepth > 0) {
        m_pendingAdds.push_back(std::move(handler));
        return;
    }
    m_handlers.push_back(std::move(handler));
    applyPendingChanges();
}

void TouchDispatcher::removeDelegateByKey(const void* key) {
    if (!key) return;
    // No delivery loop walks the waiting list, so its entries can be erased outright even during a
    // dispatch.
    std::erase_if(m_pendingAdds, [key](const Handler& h) { return h.key == key; });
    for (auto& h : m_handlers)
        if (h.key == key) h.removed = true;
    if (m_dispatchDepth == 0) applyPendingChanges();
}

void TouchDispatcher::removeAllDelegates() {
    m_pendingAdds.clear();
    for (auto& h : m_handlers) h.removed = true;
    if (m_dispatchDepth == 0) applyPendingChanges();
}

void TouchDispatcher::setPriorityByKey(int priority, const void* key) {
    for (auto* list : {&m_handlers, &m_pendingAdds})
        for (auto& h : *list)
            if (h.key == key) h.priority = priority;
    // During a dispatch the new number is stored, but the walking order stays as it was until the
    // outermost dispatch sorts again.
    if (m_dispatchDepth == 0) applyPendingChanges();
}

void TouchDispatcher::reset() {
    // Inside a dispatch this only marks the handlers. The depth is left alone because the running
    // dispatch still has to count itself down.
    removeAllDelegates();
    m_touches.clear();
    m_silenced.clear();
    m_cancelAllPending = false;
    m_dispatchEvents = true;
}

void TouchDispatcher::applyPendingChanges() {
    std::erase_if(m_handlers, [](const Handler& h) { return h.removed; });
    for (auto& h : m_pendingAdds) m_handlers.push_back(std::move(h));
    m_pendingAdds.clear();
    // std::sort is not stable, so the add order settles ties. Priorities 0, -128, 0 added in that
    // sequence are walked as second, first, third.
    std::sort(m_handlers.begin(), m_handlers.end(), [](const Handler& a, const Handler& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
    });
}

// --- dispatch ----------------------------------------------------------------------------------

void TouchDispatcher::dispatch(TouchPhase phase, const std::vector<TouchInput>& inputs) {
    if (!m_dispatchEvents) return;
    // Runs as a dispatch of its own before the new touches are tracked, so delegates hear the old
    // touch cancelled before the same id begins.
    if (phase == TouchPhase::Began) cancelTouchesBegunAgain(inputs);
    std::vector<TouchRef> held = trackTouches(phase, inputs);
    if (held.empty()) return;

    ++m_dispatchDepth;
    std::vector<Touch*> unswallowed;
    for (const TouchRef& touch : held) {
        bool swallowed = phase == TouchPhase::Began ? offerToTargeted(touch.get())
                                                    : routeToClaimers(phase, touch.get());
        if (!swallowed) unswallowed.push_back(touch.get());
    }
    deliverToStandard(phase, unswallowed);
    if (--m_dispatchDepth > 0) return;
    applyPendingChanges();
    // The flag is cleared before the call, so a request made while the cancellation is being
    // delivered is recorded afresh.
    if (std::exchange(m_cancelAllPending, false)) cancelAllTouches();
}

void TouchDispatcher::cancelAllTouches() {
    if (m_dispatchDepth > 0) {
        m_cancelAllPending = true;
        return;
    }
    std::vector<TouchInput> down;
    for (const auto& [id, touch] : m_touches) down.push_back({id, touch->location});
    if (down.empty()) return;
    dispatch(TouchPhase::Cancelled, down);
    for (const TouchInput& in : down) {
        m_touches.erase(in.id);  // already gone unless events are switched off
        // Silencing comes after the dispatch: with the id already in m_silenced, trackTouches
        // would skip it and no delegate would hear the cancellation.
        m_silenced.insert(in.id);
    }
}

// A finger the host reports as beginning while we still think it is down lost its end
// somewhere; whoever follows it hears it cancelled so no one is left tracking a ghost.
void TouchDispatcher::cancelTouchesBegunAgain(const std::vector<TouchInput>& inputs) {
    std::vector<TouchInput> stale;
    for (const TouchInput& in : inputs) {
        auto it = m_touches.find(in.id);
        if (it == m_touches.end()) continue;
        ENGINE_LOG_WARN("touch %d began while already down; cancelling the old one", in.id);
        stale.push_back({in.id, it->second->location});
    }
    if (!stale.empty()) dispatch(TouchPhase::Cancelled, stale);
}

std::vector<TouchDispatcher::TouchRef> TouchDispatcher::trackTouches(
    TouchPhase phase, const std::vector<TouchInput>& inputs) {
    std::vector<TouchRef> held;
    held.reserve(inputs.size());
    for (const TouchInput& in : inputs) {
        if (isSilenced(phase, in.id)) continue;
        if (phase == TouchPhase::Began) {
            auto touch = std::make_shared<Touch>();
            touch->id = in.id;
            touch->location = touch->previousLocation = touch->startLocation = in.location;
            m_touches[in.id] = touch;
            held.push_back(std::move(touch));
            continue;
        }
        auto it = m_touches.find(in.id);
        if (it == m_touches.end()) {
            ENGINE_LOG_WARN("touch %d %s without having begun; ignored", in.id,
                            touchPhaseName(phase));
            continue;
        }
        TouchRef touch = it->second;
        touch->previousLocation = touch->location;
        touch->location = in.location;
        // The local reference keeps the touch alive for delivery after the map lets go of it.
        if (endsTouch(phase)) m_touches.erase(it);
        held.push_back(std::move(touch));
    }
    return held;
}

// A silenced finger stays quiet until it is lifted; beginning again makes it a new touch.
bool TouchDispatcher::isSilenced(TouchPhase phase, int id) {
    auto it = m_silenced.find(id);
    if (it == m_silenced.end()) return false;
    if (phase == TouchPhase::Moved) return true;
    // If finger 3 is silenced, its moves leave the entry in place. Its end removes the entry and
    // is itself dropped, while a new beginning removes it and passes as a fresh touch.
    m_silenced.erase(it);
    return phase != TouchPhase::Began;
}

bool TouchDispatcher::offerToTargeted(Touch* touch) {
    for (auto& h : m_handlers) {
        if (!h.targeted || h.removed) continue;
        if (!h.targeted->touchBegan(touch)) continue;
        // A delegate may remove itself inside touchBegan and still return true. The claim is then
        // not recorded, yet a swallowing one still keeps the touch from the rest.
        if (!h.removed) h.claimed.push_back(touch->id);
        if (h.swallows) return true;
    }
    return false;
}

bool TouchDispatcher::routeToClaimers(TouchPhase phase, Touch* touch) {
    for (auto& h : m_handlers) {
        if (!h.targeted || h.removed) continue;
        auto it = std::find(h.claimed.begin(), h.claimed.end(), touch->id);
        if (it == h.claimed.end()) continue;
        // Forgotten before the callback, so the iterator is not used after delegate code has run.
        if (endsTouch(phase)) h.claimed.erase(it);
        deliverTargeted(h.targeted, phase, touch);
        if (h.swallows) return true;
    }
    return false;
}

void TouchDispatcher::deliverToStandard(TouchPhase phase, const std::vector<Touch*>& touches) {
    if (touches.empty()) return;
    // The removed mark is read for each handler in turn, so a delegate taken out by an earlier one
    // in this loop is skipped.
    for (auto& h : m_handlers)
        if (h.standard && !h.removed) deliverStandard(h.standard, phase, touches);
}

}  // namespace engine
