/*
 * Plays what a weapon leaves on the ground after a miss, then takes itself away. The constructor
 * does the whole setup: it loads the weapon's sheet, collects the frames, places the sprite and
 * starts its action. A one-pass miss ends through the callback behind its animation, while the
 * angry cat loops its frames and is moved and ended by the per-frame step. Both ways meet in
 * finish.
 */
#include "Gameplay/Effects/WeaponMissAnimation.h"

#include "App/GameTypes.h"
#include "App/Utilities.h"
#include "Data/SpriteSheetManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"

using namespace engine;

// x is in points, while k scales with the height of the frame on show. A mud pie frame 100 points
// high stands at x 70 and y 100 * -0.76 = -76.
WeaponMissAnimation::Placement WeaponMissAnimation::placement(int weapon) {
    switch (weapon) {
        case kWeaponBomb:
        case kWeaponChangeOfHeart:
        case kWeaponLightningBolt:
        case kWeaponTearGas:
            return {-1, -0.4f};
        case kWeaponFartBomb:
            return {-5, -0.73f};
        case kWeaponUglyPotion:
            return {50, -1.5f};
        case kWeaponMudPie:
            return {70, -0.76f};
        case kWeaponItchyPowderBomb:
            return {160, -0.6f};
        default:
            return {-1, -0.8f};
    }
}

RefPtr<WeaponMissAnimation> WeaponMissAnimation::create(int weapon) {
    if (weapon < 0 || weapon >= kWeaponCount) {
        ENGINE_LOG_WARN("Debug: no miss animation for weapon %d", weapon);
        return nullptr;
    }
    return makeRef<WeaponMissAnimation>(weapon);
}

WeaponMissAnimation::WeaponMissAnimation(int weapon) : m_weapon(weapon) {
    const std::string word = Utilities::convertWeaponTypeToString(weapon);
    loadSheet(word + "_weapon.png", "");
    m_sprite = addSprite("");
    const bool endless = weapon == kWeaponAngryCat;
    std::vector<SpriteFrame*> frames = missFrames(word);
    m_animation = Animation::createWithSpriteFrames(frames, kSecondsPerFrame);
    // The first frame goes on before the placing below, because that multiplies k by the sprite's
    // current height.
    if (!frames.empty())
        m_sprite->setDisplayFrame(frames.front());
    else
        ENGINE_LOG_WARN("Debug: the %s miss has no frames", word.c_str());

    const Placement at = placement(weapon);
    m_sprite->setAnchorPoint({0.5f, 0});
    m_sprite->setPosition(at.x, m_sprite->getContentSize().height * at.k);

    if (endless) {
        scheduleUpdate();
        m_sprite->runAction(RepeatForever::create(Animate::create(m_animation).get()));
    } else {
        m_sprite->runAction(
            Sequence::create(Animate::create(m_animation), CallFunc::create([this] { finish(); })));
    }
}

// The returned pointers own nothing: frames cut here are kept alive by m_frames. Catalogue entries
// without a texture give an empty list, with no fallback to the cache.
std::vector<SpriteFrame*> WeaponMissAnimation::missFrames(const std::string& word) {
    std::vector<SpriteFrame*> frames;
    const std::vector<SpriteFrameData> entries =
        SpriteSheetManager::getSprites(word + "_weapon.png");
    Texture2D* texture = batch() ? batch()->getTexture() : nullptr;
    if (!entries.empty()) {
        if (!texture) return frames;
        // The first entry is the flying picture, except the fire arrow's, which flies as the
        // plain arrow and keeps all its frames for the miss.
        const size_t first = m_weapon == kWeaponFireArrow ? 0 : 1;
        for (size_t i = first; i < entries.size(); ++i) {
            const SpriteFrameData& d = entries[i];
            m_frames.push_back(SpriteFrame::createWithTexture(
                texture, Rect{float(d.x), float(d.y), float(d.width), float(d.height)}, false,
                Vec2{float(d.offsetX), float(d.offsetY)},
                Size{float(d.sourceWidth), float(d.sourceHeight)}));
            frames.push_back(m_frames.back().get());
        }
        return frames;
    }
    auto* cache = SpriteFrameCache::getInstance();
    const std::string plist = word + "_weapon.plist";
    if (FileUtils::getInstance()->isFileExist(plist) && texture)
        cache->addSpriteFramesWithFile(plist, texture);
    // Stops at the first gap in the numbers: with frames 2, 3 and 5 in the cache, 5 is not used.
    for (int n = 2; cache->hasSpriteFrame(numberedFrame(word, n)); ++n)
        frames.push_back(cache->spriteFrameByName(numberedFrame(word, n)));
    return frames;
}

void WeaponMissAnimation::update(float dt) {
    setPositionX(getPositionX() + dt * kCatSpeed);
    const float window = Director::getInstance()->getWinSize().width;
    const Texture2D* texture = m_sprite->getTexture();
    const float width =
        texture ? texture->getContentSize().width : m_sprite->getContentSize().width;
    // The width of the whole texture is taken off. With a window of 480 and a texture 200 wide,
    // the cat goes once x passes 2 * 480 + 200 = 1160.
    if (getPositionX() - width > 2 * window) finish();
}

void WeaponMissAnimation::finish() {
    // Keeps this object alive to the end of the method, since leaving the parent may drop the last
    // other reference.
    RefPtr<Node> self(this);
    unscheduleUpdate();
    m_sprite->removeFromParent(true);
    removeEffect();
}
