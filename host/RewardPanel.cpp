/*
 * Draws a two-button box over a darkened screen and turns a finished press into one call of the
 * choice callback. The constructor lays out the rectangles once, and hit tests and drawing both
 * read them, so what is seen is what can be pressed. A press starts in touchBegan, which notes the
 * button and the touch id, and ends in touchEnded, which compares both, or in touchCancelled,
 * which drops it.
 */
#include "host/RewardPanel.h"

#include <climits>
#include <cmath>
#include <numbers>

#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/render/Renderer.h"

namespace host {

namespace {
// Ahead of every menu and message box the game may have up.
constexpr int kPanelTouchPriority = INT_MIN / 2;

constexpr engine::Color4B kBackdrop{0, 0, 0, 160};
constexpr engine::Color4B kOfferWallBox{30, 60, 140, 255};
constexpr engine::Color4B kVideoBox{90, 40, 120, 255};
constexpr engine::Color4B kAcceptColor{40, 160, 60, 255};
constexpr engine::Color4B kDeclineColor{170, 50, 50, 255};
constexpr engine::Color4B kCoinColor{250, 200, 40, 255};
constexpr engine::Color4B kMarkColor{255, 255, 255, 255};

void drawLine(engine::Renderer& renderer, std::initializer_list<engine::Vec2> points, bool closed,
              engine::Color4B color, const engine::AffineTransform& world) {
    renderer.drawPolyline(points.begin(), points.size(), closed, color, world);
}

// A tick inside the rectangle.
void drawTick(engine::Renderer& renderer, const engine::Rect& r,
              const engine::AffineTransform& world) {
    // On a 210 by 100 button s is 30, so the mark is 60 wide and stays inside the shorter side.
    const float s = std::min(r.size.width, r.size.height) * 0.3f;
    const engine::Vec2 c{r.getMidX(), r.getMidY()};
    drawLine(renderer,
             {{c.x - s, c.y}, {c.x - s * 0.3f, c.y - s * 0.7f}, {c.x + s, c.y + s * 0.7f}}, false,
             kMarkColor, world);
}

void drawCross(engine::Renderer& renderer, const engine::Rect& r,
               const engine::AffineTransform& world) {
    const float s = std::min(r.size.width, r.size.height) * 0.3f;
    const engine::Vec2 c{r.getMidX(), r.getMidY()};
    drawLine(renderer, {{c.x - s, c.y - s}, {c.x + s, c.y + s}}, false, kMarkColor, world);
    drawLine(renderer, {{c.x - s, c.y + s}, {c.x + s, c.y - s}}, false, kMarkColor, world);
}
}  // namespace

engine::RefPtr<RewardPanel> RewardPanel::create(Kind kind, Choice onChoice) {
    return engine::makeRef<RewardPanel>(kind, std::move(onChoice));
}

RewardPanel::RewardPanel(Kind kind, Choice onChoice)
    : m_kind(kind), m_onChoice(std::move(onChoice)) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // For a design size of 1000 by 800 the box is 600 by 400 at (200, 200). The buttons are 210 by
    // 100 at y 240, accept at x 260 and decline at x 530, which leaves 60 at either side and
    // between them.
    m_box = {win.width * 0.2f, win.height * 0.25f, win.width * 0.6f, win.height * 0.5f};
    const engine::Size button{m_box.size.width * 0.35f, m_box.size.height * 0.25f};
    const float y = m_box.origin.y + m_box.size.height * 0.1f;
    m_accept = {{m_box.origin.x + m_box.size.width * 0.1f, y}, button};
    m_decline = {{m_box.origin.x + m_box.size.width * 0.55f, y}, button};
    setTouchMode(true, kPanelTouchPriority, true);
    setTouchEnabled(true);
}

std::optional<RewardPanel::Button> RewardPanel::buttonAt(engine::Vec2 point) const {
    if (m_accept.containsPoint(point)) return Button::Accept;
    if (m_decline.containsPoint(point)) return Button::Decline;
    return std::nullopt;
}

bool RewardPanel::touchBegan(engine::Touch* touch) {
    // Every touch is ours while the panel is up; only the first one can press a button.
    if (m_pressedTouch < 0) {
        m_pressed = buttonAt(touch->getLocation());
        // A touch that lands beside the buttons leaves the id at -1, so a later touch can still
        // press one.
        if (m_pressed) m_pressedTouch = touch->getID();
    }
    return true;
}

void RewardPanel::touchEnded(engine::Touch* touch) {
    // Other touches are claimed as well, so their ends must not disturb the button being held.
    if (touch->getID() != m_pressedTouch) return;
    m_pressedTouch = -1;
    // The press is cleared before any of the tests below, so a finger that slid off leaves the
    // panel ready for another try.
    const std::optional<Button> pressed = std::exchange(m_pressed, std::nullopt);
    // Off the buttons buttonAt gives an empty optional, which differs from `pressed`; sliding from
    // accept to decline fires neither.
    if (!pressed || buttonAt(touch->getLocation()) != pressed || !m_onChoice) return;
    // The choice usually takes the panel down; hold on to ourselves until it returns.
    engine::RefPtr<RewardPanel> self(this);
    Choice onChoice = std::move(m_onChoice);
    // A moved-from std::function may still hold something, so it is emptied outright. A further
    // press, even during the callback, then stops at the test above.
    m_onChoice = nullptr;
    onChoice(*pressed == Button::Accept);
}

void RewardPanel::touchCancelled(engine::Touch* touch) {
    if (touch->getID() != m_pressedTouch) return;
    m_pressedTouch = -1;
    m_pressed.reset();
}

void RewardPanel::draw(engine::Renderer& renderer, const engine::AffineTransform& world) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::BlendFunc blend = engine::BlendFunc::alphaNonPremultiplied();
    // Later shapes cover earlier ones, so the order runs from the backdrop to the marks.
    renderer.drawSolidRect({{}, win}, kBackdrop, blend, world);
    renderer.drawSolidRect(m_box, m_kind == Kind::OfferWall ? kOfferWallBox : kVideoBox, blend,
                           world);
    renderer.drawSolidRect(m_accept, kAcceptColor, blend, world);
    renderer.drawSolidRect(m_decline, kDeclineColor, blend, world);
    drawTick(renderer, m_accept, world);
    drawCross(renderer, m_decline, world);
    drawIcon(renderer, world);
}

// A coin for the offer wall, a play sign for the video, above the buttons.
void RewardPanel::drawIcon(engine::Renderer& renderer, const engine::AffineTransform& world) const {
    // In a 600 by 400 box at (200, 200) the centre is at y 472 and r is 72, so the icon spans 400
    // to 544, clear of the buttons, which end at 340.
    const engine::Vec2 c{m_box.getMidX(), m_box.origin.y + m_box.size.height * 0.68f};
    const float r = std::min(m_box.size.width, m_box.size.height) * 0.18f;
    if (m_kind == Kind::RewardedVideo) {
        drawLine(renderer, {{c.x - r * 0.6f, c.y - r}, {c.x - r * 0.6f, c.y + r}, {c.x + r, c.y}},
                 true, kMarkColor, world);
        return;
    }
    constexpr int kSegments = 32;
    engine::Vec2 circle[kSegments];
    for (int i = 0; i < kSegments; ++i) {
        // The angles stop one step short of a full turn; the closed polyline joins the last point
        // to the first.
        const float a = 2 * std::numbers::pi_v<float> * float(i) / kSegments;
        circle[i] = {c.x + r * std::cos(a), c.y + r * std::sin(a)};
    }
    renderer.drawPolyline(circle, kSegments, true, kCoinColor, world);
}

}  // namespace host
