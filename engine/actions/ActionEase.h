#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Plays an interval action along a curve instead of at an even pace; as long as the action.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

    ActionInterval* getInnerAction() const { return m_inner.get(); }

protected:
    explicit ActionEase(ActionInterval* action);
    // The eased progress for an even one; 0 at 0 and 1 at 1.
    virtual float ease(float progress) const = 0;
    // The inner action reversed, as an interval; null when it has no reverse.
    RefPtr<ActionInterval> reversedInner() const;

    RefPtr<ActionInterval> m_inner;
};

// Starts slowly and speeds up: progress to the power `rate`.
class EaseIn : public ActionEase {
public:
    [[nodiscard]] static RefPtr<EaseIn> create(ActionInterval* action, float rate);
    EaseIn(ActionInterval* action, float rate);
    RefPtr<Action> clone() const override;
    // The reversed action eased by the inverse rate.
    RefPtr<FiniteTimeAction> reverse() const override;

protected:
    float ease(float progress) const override;

private:
    float m_rate;
};

// Slow at both ends.
class EaseSineInOut : public ActionEase {
public:
    [[nodiscard]] static RefPtr<EaseSineInOut> create(ActionInterval* action);
    explicit EaseSineInOut(ActionInterval* action);
    RefPtr<Action> clone() const override;
    RefPtr<FiniteTimeAction> reverse() const override;

protected:
    float ease(float progress) const override;
};

// Bounces at the start before heading for the end.
class EaseBounceIn : public ActionEase {
public:
    [[nodiscard]] static RefPtr<EaseBounceIn> create(ActionInterval* action);
    explicit EaseBounceIn(ActionInterval* action);
    RefPtr<Action> clone() const override;
    RefPtr<FiniteTimeAction> reverse() const override;

protected:
    float ease(float progress) const override;
};

// Falls onto the end and bounces there, like a dropped ball.
class EaseBounceOut : public ActionEase {
public:
    [[nodiscard]] static RefPtr<EaseBounceOut> create(ActionInterval* action);
    explicit EaseBounceOut(ActionInterval* action);
    RefPtr<Action> clone() const override;
    RefPtr<FiniteTimeAction> reverse() const override;

protected:
    float ease(float progress) const override;
};

// Bounces in over the first half and out over the second.
class EaseBounceInOut : public ActionEase {
public:
    [[nodiscard]] static RefPtr<EaseBounceInOut> create(ActionInterval* action);
    explicit EaseBounceInOut(ActionInterval* action);
    RefPtr<Action> clone() const override;
    RefPtr<FiniteTimeAction> reverse() const override;

protected:
    float ease(float progress) const override;
};

}  // namespace engine
