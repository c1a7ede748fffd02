/*
 * Both actions store the node's colour at the start and compute each channel from it on every
 * update, through one helper that rounds and limits the result. Nothing is accumulated between
 * steps, so rounding in one frame does not carry into the next.
 */
#include "engine/actions/TintTo.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

namespace {
// Rounds to the nearest whole value, so 127.5 becomes 128, and clamps before the cast because a
// value outside 0 to 255 would wrap.
uint8_t channelAt(float from, float to, float progress) {
    return static_cast<uint8_t>(std::clamp(std::lround(std::lerp(from, to, progress)), 0L, 255L));
}
}  // namespace

RefPtr<TintTo> TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return makeRef<TintTo>(duration, Color3B{red, green, blue});
}

TintTo::TintTo(float duration, const Color3B& color) : ActionInterval(duration), m_end(color) {}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getColor();
}

void TintTo::update(float progress) {
    if (!m_target) return;
    m_target->setColor({channelAt(m_start.r, m_end.r, progress),
                        channelAt(m_start.g, m_end.g, progress),
                        channelAt(m_start.b, m_end.b, progress)});
}

RefPtr<Action> TintTo::clone() const {
    return create(m_duration, m_end.r, m_end.g, m_end.b);
}

RefPtr<TintBy> TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen,
                              int16_t deltaBlue) {
    return makeRef<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

TintBy::TintBy(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue)
    : ActionInterval(duration), m_deltaR(deltaRed), m_deltaG(deltaGreen), m_deltaB(deltaBlue) {}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getColor();
}

void TintBy::update(float progress) {
    if (!m_target) return;
    // The end may lie outside the channel's range and is limited only after interpolation. From
    // 200 with a delta of 100 the channel is 250 halfway, then stays at 255 for the rest.
    m_target->setColor({channelAt(m_start.r, float(m_start.r + m_deltaR), progress),
                        channelAt(m_start.g, float(m_start.g + m_deltaG), progress),
                        channelAt(m_start.b, float(m_start.b + m_deltaB), progress)});
}

RefPtr<Action> TintBy::clone() const {
    return create(m_duration, m_deltaR, m_deltaG, m_deltaB);
}

// Negates the deltas, which does not restore a channel that hit a limit: 200 plus 100 stops at
// 255, and the reverse leaves 155.
RefPtr<FiniteTimeAction> TintBy::reverse() const {
    return create(m_duration, static_cast<int16_t>(-m_deltaR), static_cast<int16_t>(-m_deltaG),
                  static_cast<int16_t>(-m_deltaB));
}

}  // namespace engine
