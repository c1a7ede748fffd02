#pragma once

#include <optional>

#include "engine/base/Geometry.h"

struct SDL_Cursor;

namespace host {

// The mouse pointer as a desktop player expects it: a pointing hand while it rests over
// something the game would press (an enabled menu item of the running screen), an open hand
// over the thrower where a pull would start the aim, the arrow elsewhere. Items come and go
// under a still pointer, so the window asks again every frame.
class PointerCursor {
public:
    enum class Shape { Arrow, Hand, Grab };
    // The open hand's picture, a resource drawn from the game's art; its hot spot is the palm.
    static constexpr const char* kGrabPicture = "cursor_grab.png";

    PointerCursor() = default;
    ~PointerCursor();
    PointerCursor(const PointerCursor&) = delete;
    PointerCursor& operator=(const PointerCursor&) = delete;

    // Where the mouse is, in design points; none when it is off the frame or left the window.
    void setMousePoint(std::optional<engine::Vec2> designPoint);
    // Looks again at what lies under the mouse and shows the shape that fits.
    void refresh();
    Shape shape() const { return m_shape; }

private:
    void show(Shape shape);
    Shape shapeAt(engine::Vec2 point) const;
    void makeCursors();

    std::optional<engine::Vec2> m_point;
    Shape m_shape = Shape::Arrow;
    // Made on first use, and only with a video driver that has cursors (the dummy one has none:
    // the shape is still tracked).
    bool m_triedCursors = false;
    SDL_Cursor* m_arrow = nullptr;
    SDL_Cursor* m_hand = nullptr;
    SDL_Cursor* m_grab = nullptr;  // the pointing hand stands in when the picture is missing
};

}  // namespace host
