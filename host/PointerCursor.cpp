/*
 * Works out which pointer shape fits the stored mouse point and hands SDL a cursor only when that
 * shape changes. m_shape is updated even if no cursor could be made.
 */
#include "host/PointerCursor.h"

#include <SDL.h>

#include "engine/core/Director.h"
#include "engine/menu/MenuItemAtPoint.h"
#include "engine/scene/Scene.h"

namespace host {

PointerCursor::~PointerCursor() {
    if (m_arrow) SDL_FreeCursor(m_arrow);
    if (m_hand) SDL_FreeCursor(m_hand);
}

void PointerCursor::setMousePoint(std::optional<engine::Vec2> designPoint) {
    m_point = designPoint;
    refresh();
}

void PointerCursor::refresh() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    const bool overItem = m_point && running && engine::enabledMenuItemAt(*running, *m_point);
    show(overItem ? Shape::Hand : Shape::Arrow);
}

void PointerCursor::show(Shape shape) {
    if (shape == m_shape) return;
    m_shape = shape;
    // The flag is set only once video is up, so an earlier call leaves the attempt to a later
    // change of shape.
    if (!m_triedCursors && SDL_WasInit(SDL_INIT_VIDEO)) {
        m_triedCursors = true;
        m_arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
        m_hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    }
    if (SDL_Cursor* cursor = shape == Shape::Hand ? m_hand : m_arrow) SDL_SetCursor(cursor);
}

}  // namespace host
