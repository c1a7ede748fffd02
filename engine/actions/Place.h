#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

// Puts a node at a position at once.
class Place : public ActionInstant {
public:
    [[nodiscard]] static RefPtr<Place> create(const Vec2& position);
    explicit Place(const Vec2& position);

    void update(float progress) override;
    RefPtr<Action> clone() const override;

private:
    Vec2 m_position;
};

}  // namespace engine
