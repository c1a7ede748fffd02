/*
 * Runs a balloon from creation to removal. The constructor picks the artwork for the current
 * weapon, prepares the pop animation and starts the bobbing; setRandomPostion then places the
 * balloon relative to the ex. willCollide tests a projectile against the circle, records the
 * result in GameData and starts the pop on a hit. After the pop frames have had time to play, the
 * host is asked to take the balloon away, or the balloon removes itself.
 */
#include "Gameplay/Balloon/BalloonTarget.h"

#include "App/AudioManager.h"
#include "App/Constants.h"
#include "App/GameTypes.h"
#include "Data/GameData.h"
#include "Gameplay/Faces/BalloonHost.h"
#include "Gameplay/Faces/PlayLayout.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/SpriteBatchNode.h"

using namespace engine;

namespace {

// The two balloons: the mace balloon's own, and the one every other balloon weapon uses.
struct BalloonLook {
    const char* picture;
    const char* plist;
    const char* shown;
    const char* pop[2];
    // Both offsets are in tablet units and are multiplied by the content scale factor where they
    // are used.
    float colliderOffsetY;
    float heightOffset;
};

constexpr BalloonLook kMaceBalloon{"maceBalloonTarget.png",
                                   "maceBalloonTarget.plist",
                                   "maceBalloon0001.png",
                                   {"maceBalloon0002.png", "maceBalloon0003.png"},
                                   -12,
                                   10};
constexpr BalloonLook kBalloon{"balloon_weapon.png",
                               "balloon_weapon.plist",
                               "balloon0001.png",
                               {"balloon0002.png", "balloon0003.png"},
                               0,
                               0};

}  // namespace

RefPtr<BalloonTarget> BalloonTarget::create(BalloonHost* host) {
    RefPtr<BalloonTarget> balloon = makeRef<BalloonTarget>();
    balloon->m_host = host;
    return balloon;
}

// The host is kept as a plain pointer, so it must outlive the balloons built for it.
void BalloonTarget::install() {
    PlayBalloon::setFactory([](BalloonHost& host) { return RefPtr<Node>(create(&host)); });
}

BalloonTarget::BalloonTarget() {
    // The mace balloon's vertical shift is not stored here; colliderCentre adds it, so take the
    // centre from there and not from data.
    data = g_balloonCollider;
    // The weapon is read once, at construction. Changing it later does not alter this balloon's
    // look or offsets.
    const BalloonLook& look = GameData::weapon() == kWeaponMaceBalloon ? kMaceBalloon : kBalloon;
    m_colliderOffsetY = look.colliderOffsetY;
    m_heightOffset = look.heightOffset;

    auto* cache = SpriteFrameCache::getInstance();
    m_balloon = QvSprite::create();
    // Loading the frames needs the batch's texture, so without the picture this step is skipped
    // and the lookups below rely on what the cache already holds.
    if (RefPtr<SpriteBatchNode> batch = SpriteBatchNode::create(look.picture)) {
        addChild(batch.get());
        cache->addSpriteFramesWithFile(look.plist, batch->getTexture());
    }
    if (SpriteFrame* shown =
            cache->hasSpriteFrame(look.shown) ? cache->spriteFrameByName(look.shown) : nullptr)
        m_balloon->initWithSpriteFrame(shown);
    else
        ENGINE_LOG_WARN("Debug: balloon frame '%s' is missing", look.shown);
    addChild(m_balloon.get());

    // A missing frame is skipped and shortens the pop; with both present it lasts 2 x 0.05 = 0.1
    // seconds.
    std::vector<SpriteFrame*> pop;
    for (const char* name : look.pop)
        if (SpriteFrame* frame =
                cache->hasSpriteFrame(name) ? cache->spriteFrameByName(name) : nullptr)
            pop.push_back(frame);
        else
            ENGINE_LOG_WARN("Debug: balloon frame '%s' is missing", name);
    m_pop = Animate::create(Animation::createWithSpriteFrames(pop, kPopSecondsPerFrame));

    // Clears the flag left by the previous balloon, so an old hit is not counted for this one.
    GameData::isBalloonHit() = false;
    playFloatAnimation();
}

void BalloonTarget::setRandomPostion(float x, float y) {
    const float c = g_contentScaleFactor;
    int slot = kNearSlot;
    if (GameData::exPosition() == kExPositionFar) {
        // Never the height the last far balloon had.
        int32_t& previous = GameData::getBalloonTargetPrevHeightIndex();
        do {
            // The low two bits give 0 to 3, exactly the indexes of g_randomPositions; more heights
            // would need a different draw.
            slot = static_cast<int>(random32() & 3u);
        } while (slot == previous);
        previous = slot;
    }
    // With scale 1, the ex at y 100, slot 2 and the mace balloon, y becomes 100 + 250 + 10 = 360.
    setPosition(x - 120 * c, y + (g_randomPositions[slot] + m_heightOffset) * c);
}

// Rises 10 units in one second and sinks the same 10 in the next, so repeating it causes no drift.
void BalloonTarget::playFloatAnimation() {
    const float c = g_contentScaleFactor;
    runAction(RepeatForever::create(
        Sequence::create(EaseSineInOut::create(MoveBy::create(1, {0, 10 * c}).get()),
                         EaseSineInOut::create(MoveBy::create(1, {0, -10 * c}).get()))
            .get()));
}

// Starts from the node's present position, so the hit circle follows the bobbing.
Vec2 BalloonTarget::colliderCentre() const {
    const float c = g_contentScaleFactor;
    return getPosition() + Vec2{g_balloonCollider.offset.x * c,
                                (g_balloonCollider.offset.y + m_colliderOffsetY) * c};
}

bool BalloonTarget::willCollide(Collidable* other) {
    // A popping balloon is no target any more; the hit it took stands.
    if (other == nullptr || m_popping) return false;
    const float c = g_contentScaleFactor;
    const Vec2 point = other->data.offset * c + PlayLayout::aimingPivot(c);
    // The radii scale with the screen but the allowance does not. For a projectile radius of 10, a
    // hit reaches 36 + 10 = 46 points at scale 1 and 72 + 10 = 82 at scale 2.
    if (point.distance(colliderCentre()) - (g_balloonCollider.a + other->data.a) * c <=
        kAllowance) {
        playPopAnimation();
        GameData::isBalloonHit() = true;
        return true;
    }
    GameData::isBalloonHit() = false;
    return false;
}

void BalloonTarget::playPopAnimation() {
    // Lets the pop start only once, so the sound and the removal are not repeated.
    if (m_popping) return;
    m_popping = true;
    stopAllActions();
    AudioManager::playSoundEffect("BalloonPop.mp3");
    // The frames run on the child sprite while this node does the timing, so the delay must equal
    // the animation's duration or the balloon would go too early or linger.
    runAction(Sequence::create(CallFunc::create([this] { popAnim(); }),
                               DelayTime::create(m_pop->getDuration()),
                               CallFunc::create([this] { popped(); })));
}

void BalloonTarget::popped() {
    // Removal may drop the last outside reference while this method is still running; this one
    // keeps the object alive until it returns.
    RefPtr<Node> self(this);
    // The play screen takes it away and points the thrower back at the ex; without one it
    // simply goes.
    if (m_host)
        m_host->removeBalloonTarget();
    else
        removeFromParent(true);
}

void BalloonTarget::popAnim() {
    m_balloon->runAction(m_pop);
}

// The removal timer runs on this node and the pop frames on the sprite, so both have to pause and
// resume together to stay in step.
void BalloonTarget::pauseSchedulerAndActions() {
    Node::pauseSchedulerAndActions();
    m_balloon->pauseSchedulerAndActions();
}

void BalloonTarget::resumeSchedulerAndActions() {
    Node::resumeSchedulerAndActions();
    m_balloon->resumeSchedulerAndActions();
}
