/*
 * Builds a sprite that plays the frames of one sheet in an endless loop. The sheet's records
 * become sprite frames over one texture, the frames become an animation with a fixed delay, and
 * the sprite is returned already running it, with no parent yet.
 */
#include "Gameplay/Sprites/ArrowFlame.h"

#include <vector>

#include "Data/SpriteSheetManager.h"
#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/core/Director.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"

namespace {

const char* const kArrowFlameSheet = "effect_arrowflame.png";
constexpr float kArrowFlameDelay = 0.05f;

// Sheet records are pixels of the tablet art; frames measure in points.
engine::Rect framePoints(const SpriteFrameData& d) {
    // QvSprite::setTextureRect multiplies by this same factor, so the two cancel: at factor 2 a
    // record 64 wide becomes 32 here and is drawn 64 wide.
    const float f = engine::Director::getInstance()->getContentScaleFactor();
    return {float(d.x) / f, float(d.y) / f, float(d.width) / f, float(d.height) / f};
}

}  // namespace

engine::RefPtr<QvSprite> createArrowFlame() {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(kArrowFlameSheet);
    std::vector<engine::RefPtr<engine::SpriteFrame>> frames;
    std::vector<engine::SpriteFrame*> framePointers;
    if (texture) {
        for (const SpriteFrameData& d : SpriteSheetManager::getSprites(kArrowFlameSheet)) {
            frames.push_back(engine::SpriteFrame::createWithTexture(texture, framePoints(d)));
            framePointers.push_back(frames.back().get());
        }
    }
    // Made even when there are no frames, so FemaleArrowAnimation::init can add the result as a
    // child without a null check.
    engine::RefPtr<QvSprite> flame = QvSprite::create();
    if (framePointers.empty()) return flame;  // the missing sheet has been logged
    auto animation = engine::Animation::createWithSpriteFrames(framePointers, kArrowFlameDelay);
    flame->runAction(engine::RepeatForever::create(engine::Animate::create(animation).get()).get());
    return flame;
}
