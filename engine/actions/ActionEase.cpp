/*
 * Wraps an interval action and bends its progress. The outer action keeps the clock; each update
 * passes through ease() and goes straight to the inner action's update(), so the inner clock is
 * never stepped from here. Starting and stopping are handed on too, since the inner action needs
 * the target. Clones and reverses build a new wrapper around a new inner action.
 */
#include "engine/actions/ActionEase.h"

#include "engine/actions/Easing.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
// Every ease refuses to wrap nothing the same way.
template <typename Ease, typename... Args>
RefPtr<Ease> makeEase(const char* name, ActionInterval* action, Args... args) {
    // This check has to come before construction, because the ActionEase constructor reads the
    // action's duration at once.
    if (!action) {
        ENGINE_LOG_WARN("%s: no action to ease; nothing to run", name);
        return nullptr;
    }
    return makeRef<Ease>(action, args...);
}
}  // namespace

// The duration is copied here, so changing the inner action's duration later does not change how
// long the ease runs.
ActionEase::ActionEase(ActionInterval* action)
    : ActionInterval(action->getDuration()), m_inner(action) {}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::stop() {
    // m_target is set only between start and stop, so an ease that never started, or is stopped
    // twice, does not stop its inner action again.
    if (m_target) m_inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float progress) {
    if (m_target) m_inner->update(ease(progress));
}

// Null comes back both when the inner action has no reverse and when its reverse is not an
// interval, which could not be eased.
RefPtr<ActionInterval> ActionEase::reversedInner() const {
    RefPtr<FiniteTimeAction> reversed = m_inner->reverse();
    return RefPtr<ActionInterval>(dynamic_cast<ActionInterval*>(reversed.get()));
}

// --- EaseIn ------------------------------------------------------------------------------------

RefPtr<EaseIn> EaseIn::create(ActionInterval* action, float rate) {
    return makeEase<EaseIn>("EaseIn", action, rate);
}
EaseIn::EaseIn(ActionInterval* action, float rate) : ActionEase(action), m_rate(rate) {}
float EaseIn::ease(float progress) const {
    return easing::powerIn(progress, m_rate);
}
RefPtr<Action> EaseIn::clone() const {
    // The inner action holds the state of one run, so the copy gets its own. The temporary
    // reference lasts until create() returns, by when the new ease holds one itself.
    return create(cloneOf(*m_inner).get(), m_rate);
}
RefPtr<FiniteTimeAction> EaseIn::reverse() const {
    // The reverse uses 1 / rate, so a rate of 2 becomes 0.5, and a rate of 0 would divide by zero.
    if (m_rate == 0) {
        ENGINE_LOG_WARN("reverse: an ease-in of rate 0 cannot be reversed; nothing to run");
        return nullptr;
    }
    auto inner = reversedInner();
    return inner ? create(inner, 1 / m_rate) : nullptr;
}

// --- EaseSineInOut -----------------------------------------------------------------------------

RefPtr<EaseSineInOut> EaseSineInOut::create(ActionInterval* action) {
    return makeEase<EaseSineInOut>("EaseSineInOut", action);
}
EaseSineInOut::EaseSineInOut(ActionInterval* action) : ActionEase(action) {}
float EaseSineInOut::ease(float progress) const {
    return easing::sineInOut(progress);
}
RefPtr<Action> EaseSineInOut::clone() const {
    return create(cloneOf(*m_inner).get());
}
RefPtr<FiniteTimeAction> EaseSineInOut::reverse() const {
    // The curve is symmetric about its middle, so played backwards it keeps its shape and only the
    // inner action is reversed.
    auto inner = reversedInner();
    return inner ? create(inner) : nullptr;
}

// --- EaseBounceIn / Out / InOut ----------------------------------------------------------------

RefPtr<EaseBounceIn> EaseBounceIn::create(ActionInterval* action) {
    return makeEase<EaseBounceIn>("EaseBounceIn", action);
}
EaseBounceIn::EaseBounceIn(ActionInterval* action) : ActionEase(action) {}
float EaseBounceIn::ease(float progress) const {
    return easing::bounceIn(progress);
}
RefPtr<Action> EaseBounceIn::clone() const {
    return create(cloneOf(*m_inner).get());
}
RefPtr<FiniteTimeAction> EaseBounceIn::reverse() const {
    auto inner = reversedInner();
    // Played backwards, bounces at the start come at the end, so the reverse takes the opposite
    // curve.
    return inner ? EaseBounceOut::create(inner) : nullptr;
}

RefPtr<EaseBounceOut> EaseBounceOut::create(ActionInterval* action) {
    return makeEase<EaseBounceOut>("EaseBounceOut", action);
}
EaseBounceOut::EaseBounceOut(ActionInterval* action) : ActionEase(action) {}
float EaseBounceOut::ease(float progress) const {
    return easing::bounceOut(progress);
}
RefPtr<Action> EaseBounceOut::clone() const {
    return create(cloneOf(*m_inner).get());
}
RefPtr<FiniteTimeAction> EaseBounceOut::reverse() const {
    auto inner = reversedInner();
    // The mirror of EaseBounceIn::reverse(): reversing twice leads back to the first kind of
    // curve.
    return inner ? EaseBounceIn::create(inner) : nullptr;
}

RefPtr<EaseBounceInOut> EaseBounceInOut::create(ActionInterval* action) {
    return makeEase<EaseBounceInOut>("EaseBounceInOut", action);
}
EaseBounceInOut::EaseBounceInOut(ActionInterval* action) : ActionEase(action) {}
float EaseBounceInOut::ease(float progress) const {
    return easing::bounceInOut(progress);
}
RefPtr<Action> EaseBounceInOut::clone() const {
    return create(cloneOf(*m_inner).get());
}
RefPtr<FiniteTimeAction> EaseBounceInOut::reverse() const {
    auto inner = reversedInner();
    // Bouncing at both ends looks the same backwards, so the reverse stays an EaseBounceInOut.
    return inner ? create(inner) : nullptr;
}

}  // namespace engine
