/*
 * Builds animations frame by frame and keeps the running total of delay units in step with the
 * list. Both bulk factories and the file and texture helpers go through addSpriteFrame, so its
 * null check and delay clamp hold for them too. The total is what getDuration multiplies: frames
 * of 1, 2 and 0.5 units at 0.1 seconds per unit last 0.35 seconds a loop.
 */
#include "engine/render/Animation.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

RefPtr<Animation> Animation::create() {
    return RefPtr<Animation>(new Animation());
}

RefPtr<Animation> Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                                    float delayPerUnit, unsigned loops) {
    RefPtr<Animation> animation = create();
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

RefPtr<Animation> Animation::createWithAnimationFrames(const std::vector<AnimationFrame>& frames,
                                                       float delayPerUnit, unsigned loops) {
    RefPtr<Animation> animation = create();
    for (const AnimationFrame& frame : frames) {
        // A null entry is dropped together with its delay, so it leaves no gap in the timing.
        animation->addSpriteFrame(frame.spriteFrame.get(), frame.delayUnits);
    }
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame, float delayUnits) {
    if (!frame) {
        ENGINE_LOG_WARN("Animation: null frame left out");
        return;
    }
    // A negative delay would make the frames' times run backwards.
    const float units = delayUnits > 0 ? delayUnits : 0;
    m_frames.push_back({frame, units});
    m_totalDelayUnits += units;
}

void Animation::addSpriteFrameWithFileName(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return;
    addSpriteFrameWithTexture(texture, Rect(Vec2(), texture->getContentSize()));
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect) {
    // The temporary RefPtr keeps the new frame alive until the call returns, by which time
    // m_frames holds its own reference.
    addSpriteFrame(SpriteFrame::createWithTexture(texture, rect).get());
}

}  // namespace engine
