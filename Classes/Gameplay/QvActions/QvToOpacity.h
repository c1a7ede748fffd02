#pragma once

#include <cstdint>

#include "engine/actions/Action.h"

// Sets a sprite's opacity at once; other nodes are left alone.
class QvToOpacity : public engine::ActionInstant {
public:
    static engine::RefPtr<QvToOpacity> create(uint8_t opacity);
    explicit QvToOpacity(uint8_t opacity);

    void startWithTarget(engine::Node* target) override;
    engine::RefPtr<engine::Action> clone() const override;

private:
    uint8_t m_opacity;
};
