#pragma once

#include <functional>

#include "engine/actions/Action.h"

namespace engine {

// Calls a function at its moment in a sequence. Reversed it is the same call, so a reversed
// sequence still makes it.
class CallFunc : public ActionInstant {
public:
    [[nodiscard]] static RefPtr<CallFunc> create(std::function<void()> fn);
    explicit CallFunc(std::function<void()> fn);

    void update(float progress) override;
    RefPtr<Action> clone() const override;
    RefPtr<FiniteTimeAction> reverse() const override;

private:
    std::function<void()> m_fn;
};

// Calls a function with the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    [[nodiscard]] static RefPtr<CallFuncN> create(std::function<void(Node*)> fn);
    explicit CallFuncN(std::function<void(Node*)> fn);

    void update(float progress) override;
    RefPtr<Action> clone() const override;
    RefPtr<FiniteTimeAction> reverse() const override;

private:
    std::function<void(Node*)> m_fn;
};

// Calls a function with the node the action runs on and a pointer given at creation. The
// pointer is passed through untouched; whoever made it keeps it alive.
class CallFuncND : public ActionInstant {
public:
    [[nodiscard]] static RefPtr<CallFuncND> create(std::function<void(Node*, void*)> fn,
                                                   void* data);
    CallFuncND(std::function<void(Node*, void*)> fn, void* data);

    void update(float progress) override;
    RefPtr<Action> clone() const override;
    RefPtr<FiniteTimeAction> reverse() const override;

private:
    std::function<void(Node*, void*)> m_fn;
    void* m_data;
};

}  // namespace engine
