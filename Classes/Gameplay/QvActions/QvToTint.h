/*
 * Declares an instant action that holds a colour and an opacity from its creation until it starts
 * on a sprite.
 */
#pragma once

#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"

// Sets a QvSprite's colour and then its opacity at once.
class QvToTint : public engine::ActionInstant {
public:
    static engine::RefPtr<QvToTint> create(uint8_t red, uint8_t green, uint8_t blue,
                                           uint8_t opacity);
    QvToTint(const engine::Color3B& color, uint8_t opacity);

    void startWithTarget(engine::Node* target) override;
    engine::RefPtr<engine::Action> clone() const override;

private:
    engine::Color3B m_color;
    // Kept apart from the colour, which has three channels only.
    uint8_t m_opacity;
};
