/*
 * Feeds mouse and finger events through one path into a touch sink. handleEvent picks a touch id
 * for the device, and begin, move and end then work on m_active, which holds the touches that have
 * begun and not yet finished. A move or end whose id is not there is dropped, which is how a touch
 * begun on a bar stays silent.
 */
#include "host/InputMapper.h"

#include "engine/core/Director.h"

namespace host {

namespace {
constexpr int kMouseTouchId = 0;

// SDL can also report a finger as a made-up mouse marked SDL_TOUCH_MOUSEID. Without this test one
// finger would arrive twice, as itself and as touch 0.
bool isRealLeftButton(const SDL_MouseButtonEvent& button) {
    return button.which != SDL_TOUCH_MOUSEID && button.button == SDL_BUTTON_LEFT;
}
}  // namespace

InputMapper::InputMapper(TouchSink sink)
    : m_sink(std::move(sink)), m_letterbox(engine::Director::getInstance()->getFrameSize(), {}) {}

// Touches in progress keep their ids; their next event is mapped through the new letterbox.
void InputMapper::setWindowSize(engine::Size window) {
    m_window = window;
    m_letterbox = Letterbox(engine::Director::getInstance()->getFrameSize(), window);
}

void InputMapper::handleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (isRealLeftButton(e.button))
                begin(kMouseTouchId, {float(e.button.x), float(e.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                move(kMouseTouchId, {float(e.motion.x), float(e.motion.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (isRealLeftButton(e.button))
                end(kMouseTouchId, {float(e.button.x), float(e.button.y)});
            break;
        case SDL_FINGERDOWN: {
            if (m_fingers.count(e.tfinger.fingerId)) break;  // a repeated down: already tracked
            int id = freeFingerId();
            // The finger is remembered only if begin took it, so its later motion and release find
            // no entry otherwise.
            if (begin(id, fingerPoint(e.tfinger))) m_fingers[e.tfinger.fingerId] = id;
            break;
        }
        case SDL_FINGERMOTION: {
            auto it = m_fingers.find(e.tfinger.fingerId);
            if (it != m_fingers.end()) move(it->second, fingerPoint(e.tfinger));
            break;
        }
        case SDL_FINGERUP: {
            auto it = m_fingers.find(e.tfinger.fingerId);
            if (it == m_fingers.end()) break;
            int id = it->second;
            m_fingers.erase(it);
            end(id, fingerPoint(e.tfinger));
            break;
        }
        default:
            break;
    }
}

void InputMapper::cancelAll() {
    // Both maps are emptied before anything is sent, so a sink that calls back into the mapper
    // finds no active touches and cannot disturb this loop.
    auto active = std::move(m_active);
    m_active.clear();
    m_fingers.clear();
    for (const auto& [id, point] : active) send(engine::TouchPhase::Cancelled, id, point);
}

std::optional<engine::Vec2> InputMapper::designPointAt(engine::Vec2 windowPoint) const {
    auto frame = m_letterbox.windowToFrame(windowPoint);
    if (!frame) return std::nullopt;
    return toDesign(*frame);
}

bool InputMapper::begin(int id, engine::Vec2 windowPoint) {
    if (m_active.count(id)) return false;
    auto design = designPointAt(windowPoint);
    if (!design) return false;  // on a bar
    m_active[id] = *design;
    send(engine::TouchPhase::Began, id, *design);
    return true;
}

void InputMapper::move(int id, engine::Vec2 windowPoint) {
    auto it = m_active.find(id);
    if (it == m_active.end()) return;
    it->second = toDesign(m_letterbox.windowToFrameClamped(windowPoint));
    send(engine::TouchPhase::Moved, id, it->second);
}

void InputMapper::end(int id, engine::Vec2 windowPoint) {
    auto it = m_active.find(id);
    if (it == m_active.end()) return;
    // Erased before sending, so the id is already free when the sink hears of the end.
    m_active.erase(it);
    send(engine::TouchPhase::Ended, id, toDesign(m_letterbox.windowToFrameClamped(windowPoint)));
}

void InputMapper::send(engine::TouchPhase phase, int id, engine::Vec2 designPoint) {
    m_sink(phase, {{id, designPoint}});
}

engine::Vec2 InputMapper::toDesign(engine::Vec2 framePoint) const {
    return engine::Director::getInstance()->convertToGL(framePoint);
}

// SDL gives finger positions as fractions of the window: 0.5 across a window 800 wide becomes 400.
engine::Vec2 InputMapper::fingerPoint(const SDL_TouchFingerEvent& finger) const {
    return {finger.x * m_window.width, finger.y * m_window.height};
}

// Starts at 1 because 0 is the mouse. With 1 and 3 held, the next finger gets 2.
int InputMapper::freeFingerId() const {
    int id = 1;
    while (m_active.count(id)) ++id;
    return id;
}

}  // namespace host
