#pragma once

#include <optional>

#include "engine/base/Geometry.h"

namespace host {

// Fits the game frame into a window of another shape: scaled uniformly, centred, with bars on
// the two sides (or top and bottom) that do not belong to the frame. Window and frame points
// are pixels with the origin top-left, as SDL reports them.
class Letterbox {
public:
    Letterbox(engine::Size frame, engine::Size window);

    float scale() const { return m_scale; }
    // Where the frame lands in the window.
    engine::Rect frameRect() const { return m_frameRect; }

    // The frame pixel under a window point, or nothing when the point is on a bar.
    std::optional<engine::Vec2> windowToFrame(engine::Vec2 windowPoint) const;
    // The same, pulled onto the nearest frame edge when the point is on a bar.
    engine::Vec2 windowToFrameClamped(engine::Vec2 windowPoint) const;

private:
    engine::Size m_frame;
    float m_scale = 1;
    engine::Rect m_frameRect;
};

}  // namespace host
