#pragma once

#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"

namespace engine {

// Changes a node's colour from what it has to the given one.
class TintTo : public ActionInterval {
public:
    [[nodiscard]] static RefPtr<TintTo> create(float duration, uint8_t red, uint8_t green,
                                               uint8_t blue);
    TintTo(float duration, const Color3B& color);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    RefPtr<Action> clone() const override;

private:
    Color3B m_end;
    Color3B m_start;
};

// Shifts each channel of a node's colour by a signed amount; a channel stops at 0 or 255
// rather than wrapping round.
class TintBy : public ActionInterval {
public:
    [[nodiscard]] static RefPtr<TintBy> create(float duration, int16_t deltaRed, int16_t deltaGreen,
                                               int16_t deltaBlue);
    TintBy(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    RefPtr<Action> clone() const override;
    RefPtr<FiniteTimeAction> reverse() const override;

private:
    int16_t m_deltaR, m_deltaG, m_deltaB;
    Color3B m_start;
};

}  // namespace engine
