/*
 * Swaps a part sprite's picture the moment the action starts, taking the anchor point from the
 * same frame so that the new image sits correctly on its joint.
 */
#include "ToImage.h"

#include "Gameplay/Skeleton/AnimationAssert.h"
#include "Gameplay/Sprites/QvSprite.h"

namespace {
// Image swaps began life in the skeleton's source; reports keep naming that place.
constexpr const char* kSource = "Classes/Gameplay/AnimatableSkeleton";
constexpr int kNotASpriteLine = 108;
}  // namespace

engine::RefPtr<ToImage> ToImage::create(SkelFrame* frame) {
    return engine::makeRef<ToImage>(frame);
}

ToImage::ToImage(SkelFrame* frame) : m_frame(frame) {}

void ToImage::startWithTarget(engine::Node* target) {
    engine::ActionInstant::startWithTarget(target);
    if (!m_frame) return;
    auto* sprite = dynamic_cast<QvSprite*>(target);
    if (!sprite) {
        showAnimationAssert(kSource, "startWithTarget", kNotASpriteLine);
        return;
    }
    // When the frame is already shown, the anchor is left alone too, even if other code has
    // changed it.
    if (sprite->isFrameDisplayed(m_frame.get())) return;
    sprite->setDisplayFrame(m_frame.get());
    sprite->setAnchorPoint(m_frame->anchorPoint);
}

engine::RefPtr<engine::Action> ToImage::clone() const {
    // The clone shares the same frame object, which the counted reference keeps alive.
    return create(m_frame.get());
}
