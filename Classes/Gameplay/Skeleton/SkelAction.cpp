/*
 * Builds and runs the action track of one skeleton part. buildSequence puts a callback to
 * initTargetProperties ahead of the key frames, and startActionInNode runs that sequence once or
 * for ever. The callback works on m_target, so the sequence has to be built before the start, and
 * a later start moves the callback to the new node.
 */
#include "Gameplay/Skeleton/SkelAction.h"

#include <cmath>
#include <limits>

#include "engine/actions/CallFunc.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"

SkelAction::SkelAction(std::string partName) : m_partName(std::move(partName)) {}

void SkelAction::addKeyFrameLength(float length) {
    // Truncation happens at each addition, so fractions never add up: from the initial 1, two
    // lengths of 2.5 give 3 and then 5, not 6.
    const double total = std::trunc(static_cast<double>(m_totalFrames) + length);
    // A length that is no number counts as nothing rather than poisoning the total.
    if (std::isnan(total)) return;
    constexpr double kMin = std::numeric_limits<int32_t>::min();
    constexpr double kMax = std::numeric_limits<int32_t>::max();
    m_totalFrames = static_cast<int32_t>(total < kMin ? kMin : total > kMax ? kMax : total);
}

void SkelAction::buildSequence(
    const std::vector<engine::RefPtr<engine::FiniteTimeAction>>& keyFrames) {
    std::vector<engine::RefPtr<engine::FiniteTimeAction>> steps;
    steps.reserve(keyFrames.size() + 1);
    // The skeleton owns its tracks and stops every part's actions before it lets them go, so
    // the sequence never outlives the track it calls back into.
    steps.push_back(engine::CallFunc::create([this] { initTargetProperties(); }));
    steps.insert(steps.end(), keyFrames.begin(), keyFrames.end());
    m_sequence = engine::Sequence::create(steps).get();
}

void SkelAction::startActionInNode(engine::Node* node, bool loop) {
    // Set before runAction because the sequence's first step reads it; a null node clears it.
    m_target = node;
    if (!node || !m_sequence) return;
    if (loop)
        node->runAction(engine::RepeatForever::create(m_sequence.get()).get());
    else
        node->runAction(m_sequence.get());
}

void SkelAction::initTargetProperties() {
    if (!m_target) return;
    m_target->setPosition(m_startValues.position);
    m_target->setScaleX(m_startValues.scale.x);
    m_target->setScaleY(m_startValues.scale.y);
    m_target->setRotation(m_startValues.rotation);
    m_target->setSkewX(m_startValues.skew.x);
    m_target->setSkewY(m_startValues.skew.y);
    m_target->setOpacity(255);
    auto* sprite = dynamic_cast<engine::Sprite*>(m_target);
    // When the start image is already on display, the anchor is left alone as well.
    if (!m_startImage || !sprite || sprite->isFrameDisplayed(m_startImage.get())) return;
    sprite->setDisplayFrame(m_startImage.get());
    sprite->setAnchorPoint(m_startImage->anchorPoint);
}
