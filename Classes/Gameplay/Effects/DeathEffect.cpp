/*
 * Gives the hit effects their common tools: loading a sprite sheet, making sprites and building
 * animations from numbered frames. Sheet loading has to come first, because sprites and animations
 * find their frames by name in the shared frame cache. Every sprite made here is also recorded in
 * a list, which pausing and resuming walk through.
 */
#include "Gameplay/Effects/DeathEffect.h"

#include <cstdio>

#include "App/Constants.h"
#include "App/GameTypes.h"
#include "Data/GameData.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"

float DeathEffect::effectScale() {
    return ISIPAD ? 0.5f : g_contentScaleFactor;
}

bool DeathEffect::isBoyEx() {
    return GameData::gender() == kGenderFemale;
}

std::string DeathEffect::numberedFrame(const std::string& stem, int number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", number);
    return stem + digits + ".png";
}

// The actions run on the sprites rather than on this node, so each recorded sprite has to be
// paused along with it.
void DeathEffect::pauseSchedulerAndActions() {
    engine::Node::pauseSchedulerAndActions();
    for (const auto& sprite : m_sprites) sprite->pauseSchedulerAndActions();
}

void DeathEffect::resumeSchedulerAndActions() {
    engine::Node::resumeSchedulerAndActions();
    for (const auto& sprite : m_sprites) sprite->resumeSchedulerAndActions();
}

bool DeathEffect::loadSheet(const std::string& picture, const std::string& plist,
                            const std::string& rival) {
    m_batch = engine::SpriteBatchNode::create(picture);
    // Leaves before the cache is touched, so after a missing picture the frames of other sheets
    // are still in place.
    if (!m_batch) {
        ENGINE_LOG_WARN("Debug: hit effect sheet '%s' is missing", picture.c_str());
        return false;
    }
    addChild(m_batch.get());
    if (plist.empty()) return true;
    auto* cache = engine::SpriteFrameCache::getInstance();
    if (!rival.empty()) cache->removeSpriteFramesFromFile(rival);
    return cache->addSpriteFramesWithFile(plist, m_batch->getTexture());
}

QvSprite* DeathEffect::addSprite(const std::string& frame, int zOrder, engine::Node* parent) {
    auto* cache = engine::SpriteFrameCache::getInstance();
    engine::RefPtr<QvSprite> sprite = QvSprite::create();
    // An empty name falls through both branches without a warning. The sprite is added and
    // returned in every case, so callers can use the result without a null check.
    if (engine::SpriteFrame* shown =
            cache->hasSpriteFrame(frame) ? cache->spriteFrameByName(frame) : nullptr)
        sprite->initWithSpriteFrame(shown);
    else if (!frame.empty())
        ENGINE_LOG_WARN("Debug: hit effect frame '%s' is missing", frame.c_str());
    (parent ? parent : this)->addChild(sprite.get(), zOrder);
    // This reference keeps the sprite alive as long as the effect, which is what lets subclasses
    // hold plain pointers to it.
    m_sprites.push_back(sprite);
    return sprite.get();
}

engine::RefPtr<engine::Animation> DeathEffect::numberedAnimation(const std::string& stem, int first,
                                                                 int last, float delay,
                                                                 unsigned loops) {
    auto* cache = engine::SpriteFrameCache::getInstance();
    std::vector<engine::SpriteFrame*> frames;
    // Both ends are included: 4 to 8 gives five frames. A missing frame shortens the animation, so
    // at 0.1 s a frame it would last 0.4 s instead of 0.5.
    for (int n = first; n <= last; ++n) {
        const std::string name = numberedFrame(stem, n);
        if (engine::SpriteFrame* frame =
                cache->hasSpriteFrame(name) ? cache->spriteFrameByName(name) : nullptr)
            frames.push_back(frame);
        else
            ENGINE_LOG_WARN("Debug: hit effect frame '%s' is missing", name.c_str());
    }
    return engine::Animation::createWithSpriteFrames(frames, delay, loops);
}

engine::RefPtr<engine::FiniteTimeAction> DeathEffect::animate(engine::Animation* animation) {
    return engine::Animate::create(animation);
}

void DeathEffect::removeEffect() {
    // The parent may hold the last reference, so nothing should touch the effect after this call.
    removeFromParent(true);
}

void DeathEffect::dispatchDeathAnimDone() {
    dispatch(kEventExDeathAnimDone, nullptr);
}
