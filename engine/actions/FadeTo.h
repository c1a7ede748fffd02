#pragma once

#include <cstdint>

#include "engine/actions/Action.h"

namespace engine {

// Changes a node's opacity from what it has to the given one.
class FadeTo : public ActionInterval {
public:
    [[nodiscard]] static RefPtr<FadeTo> create(float duration, uint8_t opacity);
    FadeTo(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    RefPtr<Action> clone() const override;

private:
    uint8_t m_end;
    uint8_t m_start = 255;
};

// Fades a node in from fully transparent to fully opaque. It always starts from transparent,
// so a node made a moment ago fades in without first being hidden.
class FadeIn : public ActionInterval {
public:
    [[nodiscard]] static RefPtr<FadeIn> create(float duration);
    explicit FadeIn(float duration);

    void update(float progress) override;
    RefPtr<Action> clone() const override;
    RefPtr<FiniteTimeAction> reverse() const override;
};

// Fades a node out from fully opaque to fully transparent.
class FadeOut : public ActionInterval {
public:
    [[nodiscard]] static RefPtr<FadeOut> create(float duration);
    explicit FadeOut(float duration);

    void update(float progress) override;
    RefPtr<Action> clone() const override;
    RefPtr<FiniteTimeAction> reverse() const override;
};

}  // namespace engine
