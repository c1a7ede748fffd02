/*
 * Computes one scale and a centred rectangle for the frame, then maps window points back by
 * undoing both.
 */
#include "host/Letterbox.h"

#include <algorithm>

namespace host {

Letterbox::Letterbox(engine::Size frame, engine::Size window) : m_frame(frame) {
    if (frame.width <= 0 || frame.height <= 0 || window.width <= 0 || window.height <= 0) {
        // A degenerate window (minimised to nothing) shows nothing and maps nothing.
        m_scale = 0;
        return;
    }
    // The smaller ratio lets both sides fit. A 1024x768 frame in a 1920x1080 window gets
    // min(1.875, 1.40625), is shown at 1440x1080 and leaves bars 240 wide.
    m_scale = std::min(window.width / frame.width, window.height / frame.height);
    engine::Size shown = frame * m_scale;
    m_frameRect = {(window.width - shown.width) / 2, (window.height - shown.height) / 2,
                   shown.width, shown.height};
}

std::optional<engine::Vec2> Letterbox::windowToFrame(engine::Vec2 p) const {
    if (m_scale <= 0 || !m_frameRect.containsPoint(p)) return std::nullopt;
    return windowToFrameClamped(p);
}

engine::Vec2 Letterbox::windowToFrameClamped(engine::Vec2 p) const {
    // Avoids dividing by the zero scale of a degenerate window.
    if (m_scale <= 0) return {};
    engine::Vec2 f = (p - m_frameRect.origin) / m_scale;
    return {std::clamp(f.x, 0.f, m_frame.width), std::clamp(f.y, 0.f, m_frame.height)};
}

}  // namespace host
