/*
 * Picks the mouse pointer's shape from what lies under the last known mouse point. Setting the
 * point or calling refresh runs shapeAt, then show, which touches SDL only when the shape has
 * changed, so asking every frame costs little.
 */
#include "host/PointerCursor.h"

#include <SDL.h>
#include <SDL_image.h>

#include "Gameplay/Play/GameScene.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/menu/MenuItemAtPoint.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"

namespace host {

PointerCursor::~PointerCursor() {
    for (SDL_Cursor* cursor : {m_arrow, m_hand, m_grab})
        if (cursor) SDL_FreeCursor(cursor);
}

void PointerCursor::setMousePoint(std::optional<engine::Vec2> designPoint) {
    m_point = designPoint;
    refresh();
}

void PointerCursor::refresh() {
    show(m_point ? shapeAt(*m_point) : Shape::Arrow);
}

PointerCursor::Shape PointerCursor::shapeAt(engine::Vec2 point) const {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return Shape::Arrow;
    // Menu items are asked first, so one lying over the thrower gets the pointing hand.
    if (engine::enabledMenuItemAt(*running, point)) return Shape::Hand;
    auto* play = dynamic_cast<GameScene*>(running->getChildByTag(GameScene::kTag));
    return play && play->wouldStartAimingAt(point) ? Shape::Grab : Shape::Arrow;
}

void PointerCursor::show(Shape shape) {
    if (shape == m_shape) return;
    // Recorded before any cursor exists, so shape() is right even when SDL has none to show.
    m_shape = shape;
    if (!m_triedCursors && SDL_WasInit(SDL_INIT_VIDEO)) makeCursors();
    SDL_Cursor* cursor = shape == Shape::Hand   ? m_hand
                         : shape == Shape::Grab ? (m_grab ? m_grab : m_hand)
                                                : m_arrow;
    if (cursor) SDL_SetCursor(cursor);
}

void PointerCursor::makeCursors() {
    // Set before the attempts, so a missing picture is looked for and logged once, not at every
    // change of shape.
    m_triedCursors = true;
    m_arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    m_hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    const std::string path = engine::FileUtils::getInstance()->fullPath(kGrabPicture);
    SDL_Surface* picture = path.empty() ? nullptr : IMG_Load(path.c_str());
    if (!picture) {
        ENGINE_LOG_WARN("host: no grab pointer (%s): %s", kGrabPicture, IMG_GetError());
        return;
    }
    // The hot spot is the middle: a 32 by 32 picture gets (16, 16).
    m_grab = SDL_CreateColorCursor(picture, picture->w / 2, picture->h / 2);
    SDL_FreeSurface(picture);
}

}  // namespace host
