/*
 * Instant actions that call a stored function from update, whatever progress they are given. The
 * three classes differ only in what they pass on: nothing, the current target, or the target and a
 * stored pointer. None remembers having made its call, so each update calls again; inside an
 * ActionGroup it happens once because a member of no length is marked done at its first update.
 */
#include "engine/actions/CallFunc.h"

#include "engine/base/Log.h"

namespace engine {

RefPtr<CallFunc> CallFunc::create(std::function<void()> fn) {
    // An empty function is only logged: the caller still gets a valid action, whose update skips
    // the call.
    if (!fn) ENGINE_LOG_WARN("CallFunc: no function given; it will do nothing");
    return makeRef<CallFunc>(std::move(fn));
}
CallFunc::CallFunc(std::function<void()> fn) : m_fn(std::move(fn)) {}

void CallFunc::update(float) {
    if (m_fn) m_fn();
}
RefPtr<Action> CallFunc::clone() const {
    return create(m_fn);
}
RefPtr<FiniteTimeAction> CallFunc::reverse() const {
    return create(m_fn);
}

RefPtr<CallFuncN> CallFuncN::create(std::function<void(Node*)> fn) {
    if (!fn) ENGINE_LOG_WARN("CallFuncN: no function given; it will do nothing");
    return makeRef<CallFuncN>(std::move(fn));
}
CallFuncN::CallFuncN(std::function<void(Node*)> fn) : m_fn(std::move(fn)) {}

void CallFuncN::update(float) {
    if (m_fn) m_fn(m_target);
}
RefPtr<Action> CallFuncN::clone() const {
    return create(m_fn);
}
RefPtr<FiniteTimeAction> CallFuncN::reverse() const {
    return create(m_fn);
}

RefPtr<CallFuncND> CallFuncND::create(std::function<void(Node*, void*)> fn, void* data) {
    if (!fn) ENGINE_LOG_WARN("CallFuncND: no function given; it will do nothing");
    return makeRef<CallFuncND>(std::move(fn), data);
}
CallFuncND::CallFuncND(std::function<void(Node*, void*)> fn, void* data)
    : m_fn(std::move(fn)), m_data(data) {}

void CallFuncND::update(float) {
    if (m_fn) m_fn(m_target, m_data);
}
RefPtr<Action> CallFuncND::clone() const {
    // Only the pointer is copied, so the clone and the original share the same data.
    return create(m_fn, m_data);
}
RefPtr<FiniteTimeAction> CallFuncND::reverse() const {
    return create(m_fn, m_data);
}

}  // namespace engine
