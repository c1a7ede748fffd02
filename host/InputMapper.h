#pragma once

#include <SDL.h>

#include <map>
#include <optional>

#include "host/Letterbox.h"
#include "host/TouchSink.h"

namespace host {

// Turns SDL mouse and finger events into touches in design points. The mouse is touch 0 while
// the left button is down; fingers get the smallest free id from 1. A touch that starts on a
// letterbox bar is ignored to its end; one that starts on the frame and slides onto a bar
// stays on the frame's edge, so the game always sees it end.
class InputMapper {
public:
    explicit InputMapper(TouchSink sink);

    // The window's size in the units its events use; the frame is the director's.
    void setWindowSize(engine::Size window);
    void handleEvent(const SDL_Event& event);
    // Ends every touch in progress as cancelled (the window lost the player's attention).
    void cancelAll();
    // Where a window point lands in design points; none on a letterbox bar.
    std::optional<engine::Vec2> designPointAt(engine::Vec2 windowPoint) const;

private:
    // False when the touch is not taken (already down, or on a bar).
    bool begin(int id, engine::Vec2 windowPoint);
    void move(int id, engine::Vec2 windowPoint);
    void end(int id, engine::Vec2 windowPoint);
    void send(engine::TouchPhase phase, int id, engine::Vec2 designPoint);
    engine::Vec2 toDesign(engine::Vec2 framePoint) const;
    engine::Vec2 fingerPoint(const SDL_TouchFingerEvent& finger) const;
    int freeFingerId() const;

    TouchSink m_sink;
    engine::Size m_window;
    Letterbox m_letterbox;
    std::map<int, engine::Vec2> m_active;  // touch id -> last design point
    std::map<SDL_FingerID, int> m_fingers;
};

}  // namespace host
