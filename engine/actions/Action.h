#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Something that changes a node over time. The action manager calls startWithTarget once, then
// step(dt) every frame until isDone(), then stop().
class Action : public Ref {
public:
    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual bool isDone() const { return true; }
    virtual void step(float dt);
    // Progress from 0 to 1 (instant actions get 1 once).
    virtual void update(float progress);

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
    void setDuration(float duration) { m_duration = duration; }

protected:
    float m_duration = 0;
};

// Runs over its duration; update() sees progress elapsed/duration, and always sees exactly 1
// on its last step whatever the frame time was.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return m_elapsed >= m_duration; }
    void step(float dt) override;
    float getElapsed() const { return m_elapsed; }

protected:
    explicit ActionInterval(float duration = 0);
    void initWithDuration(float duration);

    float m_elapsed = 0;
};

// Happens at once: update(1) on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return true; }
    void step(float dt) override;
};

}  // namespace engine
