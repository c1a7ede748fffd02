#pragma once

#include <algorithm>
#include <cstddef>

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Something that changes a node over time. The action manager calls startWithTarget once, then
// step(dt) every frame until isDone(), then stop(). An action describes one run: to play the same
// thing on several nodes, run a clone() on each.
class Action : public Ref {
public:
    // Actions are packed by size (see SmallObjectPool) so that stepping them walks memory in
    // order.
    static void* operator new(size_t size);
    static void operator delete(void* block, size_t size);

    virtual void startWithTarget(Node* target);
    // Ends the run; the target is forgotten, so a stopped action never touches a node again.
    virtual void stop();
    virtual bool isDone() const { return true; }
    virtual void step(float dt);
    // Progress from 0 to 1 (instant actions get 1 once).
    virtual void update(float progress);
    // A fresh, unstarted copy of the same description.
    virtual RefPtr<Action> clone() const = 0;

    Node* getTarget() const { return m_target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int m_tag = -1;
};

// An action with a known length in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration > 0 ? duration : 0; }
    // The same change played backwards, or null (with a log line) for actions that have no
    // meaningful reverse, such as moving to a fixed place.
    virtual RefPtr<FiniteTimeAction> reverse() const;

protected:
    float m_duration = 0;
};

// Runs over its duration; update() sees progress elapsed/duration. Its last step always sees
// exactly 1 whatever the frame time was, and an action of no length sees 1 on its first step.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    // Meaningful once stepped: before the first step of a run nothing is done. Final, and
    // stepping inline, so that whatever holds an interval (a repeat, the action manager's
    // caller) steps it without a call through the table every frame.
    bool isDone() const final { return m_stepped && m_elapsed >= m_duration; }
    void step(float dt) final {
        addTime(dt);
        update(progress());
    }
    // step() in its two halves, for a holder that wants to know before the update whether this
    // step ends the run: addTime() moves the clock on and says whether the run is then done.
    bool addTime(float dt) {
        // Time never runs backwards here; a bad frame time counts as no time.
        m_elapsed += dt > 0 ? dt : 0;
        m_stepped = true;
        return m_elapsed >= m_duration;
    }
    float progress() const {
        return m_duration > 0 ? std::min(1.0f, m_elapsed / m_duration) : 1.0f;
    }
    float getElapsed() const { return m_elapsed; }

protected:
    explicit ActionInterval(float duration = 0);
    void initWithDuration(float duration);

    float m_elapsed = 0;
    bool m_stepped = false;
};

// Happens at once: update(1) on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return true; }
    void step(float dt) override;
};

// clone() keeps the dynamic type; this gives the copy back its static one.
template <typename T>
RefPtr<T> cloneOf(const T& action) {
    return RefPtr<T>(static_cast<T*>(action.clone().get()));
}

}  // namespace engine
