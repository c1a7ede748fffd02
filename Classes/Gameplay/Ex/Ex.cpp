/*
 * Takes the target through a hit: finds the part a projectile touches, plays the death skeleton
 * and sends an event when each animation ends. willCollide stores the body part and a stuck arrow;
 * playDeathAnimation picks the animation from that part and listens to chosen frames, which come
 * back through callback. Frame 1 swaps the skeletons, frame 15 drops the arrow and the last frame
 * closes the hit, while the installed hook hears frame 1 and the others in between.
 * playIdleAnimation undoes the swap. The weapon is read anew from GameData at each step, so it has
 * to stay the same from hit to idle.
 */
#include "Gameplay/Ex/Ex.h"

#include <cmath>

#include "App/AudioManager.h"
#include "App/Constants.h"
#include "App/GameTypes.h"
#include "App/Utilities.h"
#include "Data/AchievementManager.h"
#include "Data/GameData.h"
#include "Gameplay/Ex/ExColliderTable.h"
#include "Gameplay/Ex/ExStates.h"
#include "Gameplay/Faces/ExEffects.h"
#include "Gameplay/Faces/PlayField.h"
#include "Gameplay/Faces/PlayLayout.h"
#include "Gameplay/Projectiles/Arrow.h"
#include "engine/actions/Blink.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kSkeletonZ = 1;
constexpr int kStuckArrowFrame = 15;
constexpr float kTeleportSeconds = 1.5f;
constexpr float kBlinkSeconds = 0.75f;
constexpr unsigned kBlinks = 5;
// The praise messages of the overlay's message popup.
constexpr int kPraiseHeartShot = 2;
constexpr int kPraiseHeadShot = 3;

// One slot serves every ex. It starts as null, so callers test the pointer before they use it.
ExEffects*& effectsSlot() {
    static ExEffects* effects = nullptr;
    return effects;
}

bool isArrowWeapon(int weapon) {
    return weapon == kWeaponArrow || weapon == kWeaponCrossbow;
}

// The weapons whose stuck arrow rides along with the part it is in during the hit.
bool carriesStuckArrow(int weapon) {
    return isArrowWeapon(weapon) || weapon == kWeaponChangeOfHeart || weapon == kWeaponFireArrow;
}

// The weapons whose emitters (children tagged 1) hold still while the game is paused; the
// others' effect nodes do that themselves.
bool pausesEmitters(int weapon) {
    switch (weapon) {
        case kWeaponAngryCat:
        case kWeaponBomb:
        case kWeaponCoffeeCup:
        case kWeaponLightningBolt:
        case kWeaponMudPie:
        case kWeaponPiranha:
        case kWeaponShark:
            return false;
        default:
            return true;
    }
}

float dot(engine::Vec2 a, engine::Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

float distance(engine::Vec2 a, engine::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

engine::RefPtr<Ex> Ex::create(PlayField& field) {
    return engine::makeRef<Ex>(field);
}

void Ex::installEffects(ExEffects* effects) {
    effectsSlot() = effects;
}

ExEffects* Ex::installedEffects() {
    return effectsSlot();
}

// The asset gender is the opposite of the stored one: a male player gets the girl. The idle
// animation starts last because it needs the skeleton built above.
Ex::Ex(PlayField& field)
    : m_field(field),
      m_hitBodyPart(kHitNone),
      m_stateMachine(std::make_unique<ExStateMachine>(this, ExIdle::instance())),
      m_assetGender(GameData::gender() == kGenderMale ? kGirlAssetGender : kBoyAssetGender),
      m_look(GameData::player()) {
    Utilities::generateSkelFilePlistName(m_assetGender, m_look, m_plist, m_rootKey);
    const bool girl = isGirl();
    // m_bodyParts[i] names the body part of the idle skeleton's collider i, so this list and the
    // collider pairs below have to keep the same order.
    for (const ExColliderPart& part : ExColliderTable::parts(m_assetGender, m_look)) {
        m_partNames.push_back(part.partName);
        m_bodyParts.push_back(part.bodyPart);
    }
    // Both zones are circles, given as offset and radius in unscaled units; the hit tests multiply
    // them by the content scale factor.
    m_headZone = {kColliderCircle, {5, 28}, 23, 0, 0, 0};
    m_heartZone = {
        kColliderCircle, girl ? engine::Vec2{-15, 18} : engine::Vec2{-25, 15}, 17, 0, 0, 0};
    m_idleSkeleton =
        AnimatableSkeleton::create(girl ? "girl_idle.skel" : "guy_idle.skel", m_rootKey,
                                   ExColliderTable::colliderPairs(m_assetGender, m_look));
    m_idleSkeleton->setImages(m_plist);
    playIdleAnimation();
}

Ex::~Ex() {
    // The machine holds a pointer to this ex, so it goes while the skeletons and emitters still
    // exist. Left to the member order, it would be destroyed after them.
    m_stateMachine.reset();
}

engine::RefPtr<engine::ParticleSystem>& Ex::emitter(ExEmitter which) {
    return m_emitters[static_cast<size_t>(which)];
}

// Frame 1 has to be in every list, because the death skeleton stays hidden until it is heard.
// Frame 15 does not reach the effects: callback keeps it for taking the stuck arrow away.
std::vector<int32_t> Ex::deathCallbackFrames(int weapon, bool girl) {
    switch (weapon) {
        case kWeaponAngryCat:
            return {1, 5, -1};
        case kWeaponArrow:
        case kWeaponCrossbow:
            return {1, 2, 15, -1};
        case kWeaponBomb:
        case kWeaponShark:
            return {1, 8, -1};
        case kWeaponChangeOfHeart:
            return {1, 2, 14, 15, 50, -1};
        case kWeaponCoffeeCup:
            return {1, 2, 5, -1};
        case kWeaponFartBomb:
            return {1, 31, 37, 63, -1};
        case kWeaponFireArrow:
        case kWeaponFlamethrower:
            return {1, 2, 15, 25, -1};
        case kWeaponItchyPowderBomb:
            return {1, 31, 37, 55, -1};
        case kWeaponLightningBolt:
            return {1, 10, -1};
        case kWeaponMaceBalloon:
            if (girl) return {1, 31, 55, 63, 78, -1};
            return {1, 31, 55, 89, 123, -1};
        case kWeaponMudPie:
        case kWeaponPiranha:
            return {1, -1};
        case kWeaponRottenEgg:
            return {1, 2, 31, -1};
        case kWeaponTearGas:
            return {1, 31, -1};
        case kWeaponUglyPotion:
            return {1, 2, 31, 48, 53, -1};
        default:
            return {1, 2, -1};
    }
}

// Only the arrow and the crossbow vary by body part, and they share their names. A heart hit plays
// arrow_torso and a shoe hit arrow_leg.
std::string Ex::deathAnimationName(int weapon, int hitBodyPart) {
    if (!isArrowWeapon(weapon)) return Utilities::convertWeaponTypeToString(weapon);
    switch (hitBodyPart) {
        case kHitHead:
            return "arrow_head";
        case kHitLeg:
        case kHitShoe:
            return "arrow_leg";
        case kHitHeart:
        case kHitTorso:
        case kHitThigh:
            return "arrow_torso";
        default:
            return "arrow";
    }
}

// The old effect leaves before the hook runs, so an effect the hook puts up for the idle is not
// taken down again.
void Ex::playIdleAnimation() {
    m_followAttachedWeapon = false;
    if (engine::Node* effect = getChildByTag(kEffectTag)) effect->removeFromParent(false);
    // Out of the tree until the next hit, but kept: building it is the slow part.
    if (m_deathSkeleton && m_deathSkeleton->getParent() == this)
        m_deathSkeleton->removeFromParent(true);
    if (m_idleSkeleton->getParent() != this) {
        addChild(m_idleSkeleton.get(), kSkeletonZ);
        m_idleSkeleton->playAnimation("idle", true);
    }
    const int weapon = GameData::weapon();
    if (ExEffects* effects = installedEffects()) effects->prepareIdleEffects(*this, weapon);
    // The ugly potion slid her away during the hit; she is back where she stood.
    if (weapon == kWeaponUglyPotion && isGirl() && m_hasStandingSpot) setPosition(m_standingSpot);
    // Cleared for every weapon, so that a spot from this hit cannot move her at some later idle.
    m_hasStandingSpot = false;
}

// playDeathAnimation reuses a kept death skeleton without checking its weapon, so this has to run
// again after the weapon changes.
void Ex::prepareAnimation() {
    removeDeathSkel();
    int weapon = GameData::weapon();
    if (weapon == kWeaponCrossbow) weapon = kWeaponArrow;  // the crossbow's bolts hit as arrows
    const std::string file = std::string(isGirl() ? "girl_" : "guy_") +
                             Utilities::convertWeaponTypeToString(weapon) + ".skel";
    m_deathSkeleton = AnimatableSkeleton::create(file, m_rootKey);
    m_deathSkeleton->setImages(m_plist);
}

void Ex::removeDeathSkel() {
    if (!m_deathSkeleton) return;
    m_deathSkeleton->removeFromParent(true);
    m_deathSkeleton = nullptr;
}

void Ex::playDeathAnimation() {
    if (!m_deathSkeleton) prepareAnimation();
    const int weapon = GameData::weapon();
    std::vector<AnimSkelCallbackPair> callbacks;
    for (int32_t frame : deathCallbackFrames(weapon, isGirl())) callbacks.push_back({frame, this});
    m_deathEnded = false;
    m_deathSkeleton->playAnimation(deathAnimationName(weapon, m_hitBodyPart), false, callbacks);
    // Read once the animation is chosen, since callback recognises the end of the hit by comparing
    // frames with this number.
    m_deathEndFrame = m_deathSkeleton->getMaxFrames();
    if (m_deathSkeleton->getParent() != this) addChild(m_deathSkeleton.get(), kSkeletonZ);
    m_deathSkeleton->setVisible(false);  // frame 1 shows it
    // Taken before the first frame is heard, so a slide started by the hit is not part of it.
    m_standingSpot = getPosition();
    m_hasStandingSpot = true;
    if (isArrowWeapon(weapon)) playArrowVoice();
}

// Only head, leg and heart hits have a voice; the others return silently. A girl with look 2 hit
// in the head plays female2_arrow_hit_head.mp3.
void Ex::playArrowVoice() {
    const char* part = nullptr;
    switch (m_hitBodyPart) {
        case kHitHead:
            part = "head";
            break;
        case kHitLeg:
            part = "leg";
            break;
        case kHitHeart:
            part = "torso";
            break;
        default:
            return;
    }
    const std::string voice = std::string(isGirl() ? "female" : "male") + std::to_string(m_look) +
                              "_arrow_hit_" + part + ".mp3";
    AudioManager::playVoice(voice);
    if (!isGirl() && m_hitBodyPart == kHitHead)
        for (int achievement : {56, 57, 58}) AchievementManager::UpdateAchievements(achievement, 1);
}

void Ex::callback(int32_t frame) {
    // A frame listed past the animation's end is heard with the end; the hit is over by then.
    if (m_deathEnded) return;
    // The end is tested ahead of the fixed frames, so an animation that ends on frame 15 closes
    // the hit instead of only dropping the arrow.
    if (frame == m_deathEndFrame) {
        endDeathAnimation();
        return;
    }
    const int weapon = GameData::weapon();
    if (frame == 1) {
        // The member still holds the skeleton. playIdleAnimation later sees that it has no parent
        // here, adds it back and restarts the idle loop.
        m_idleSkeleton->removeFromParent(true);
        if (m_deathSkeleton) m_deathSkeleton->setVisible(true);
        if (carriesStuckArrow(weapon)) {
            m_followAttachedWeapon = true;
            if (m_attachedWeapon) m_attachedWeapon->initTransformPos();
        }
    } else if (frame == kStuckArrowFrame) {
        removeAttachedWeapon();
        return;
    }
    if (ExEffects* effects = installedEffects()) effects->playFrame(*this, weapon, frame);
}

void Ex::endDeathAnimation() {
    // Set first, so that frames heard from now on are dropped and the hit is not closed twice.
    m_deathEnded = true;
    // Frame 15 takes the stuck projectile away; the animations without one (the coffee cup's,
    // the mace balloon's, the piranha's, the shark's) would leave it hanging over the revive.
    removeAttachedWeapon();
    const int weapon = GameData::weapon();
    if (weapon == kWeaponFartBomb) {
        if (auto& smoke = emitter(kExEmitterFartSmoke)) smoke->stopSystem();
    } else if ((weapon == kWeaponBomb || weapon == kWeaponShark) && m_deathSkeleton) {
        m_deathSkeleton->setVisible(false);
    }
    ExEffects* effects = installedEffects();
    // A hook that returns true takes over sending the done event; without a hook, or on false, it
    // is sent at once.
    const bool effectSends = effects && effects->endDeathAnimation(*this, weapon);
    if (!effectSends) dispatchDeathAnimDone();
}

void Ex::dispatchDeathAnimDone() {
    dispatch(kEventExDeathAnimDone, nullptr);
}

// The ex is still hidden when the event goes out after 1.5 seconds; showing it again is left to
// the receiving side, through willShowEx.
void Ex::playTeleportAnimation() {
    setVisible(false);
    runAction(engine::Sequence::create(
                  engine::DelayTime::create(kTeleportSeconds).get(),
                  engine::CallFunc::create([this] { teleportAnimationDone(); }).get())
                  .get());
}

void Ex::teleportAnimationDone() {
    dispatch(kEventExTeleportDone, nullptr);
}

// Five blinks share the 0.75 seconds, 0.15 seconds each, and the event follows the last.
void Ex::blinkRevive() {
    runAction(
        engine::Sequence::create(engine::Blink::create(kBlinkSeconds, kBlinks).get(),
                                 engine::CallFunc::create([this] { blinkReviveDone(); }).get())
            .get());
}

void Ex::blinkReviveDone() {
    dispatch(kEventExBlinkReviveDone, nullptr);
}

// The first touching part in collider order wins, so the order decides where two parts overlap.
// Parts that are missed may switch the arrow to small steps, which keep a fast arrow from jumping
// over a part between two frames.
bool Ex::willCollide(Collidable* other) {
    if (other == nullptr) return false;
    const float f = g_contentScaleFactor;
    auto* arrow = dynamic_cast<Arrow*>(other);
    // A new throw that has not been switched to small steps may be switched again.
    if (arrow && !arrow->getWillUseFixedDelta()) m_lookAhead = false;
    const engine::Vec2 p = other->data.offset * f + PlayLayout::aimingPivot(f);
    const auto& parts = m_idleSkeleton->getColliders();
    // The shorter list sets the limit, so that i is valid in both.
    const size_t count = std::min(parts.size(), m_bodyParts.size());
    for (size_t i = 0; i < count; ++i) {
        QvCollidableSprite* part = parts[i].get();
        if (calculateCollision(part, other, p, 0)) {
            resolveHit(i, other, arrow, p);
            return true;
        }
        // Say part 0 is missed but lies within 30 * f, so the arrow is switched. Part 1 copies
        // that into m_lookAhead and is the last to get the widened test; from part 2 on, and in
        // later calls for the same throw, only the exact test runs.
        if (arrow && !m_lookAhead) {
            m_lookAhead = arrow->getWillUseFixedDelta();
            if (calculateCollision(part, other, p, kLookAheadMargin * f))
                arrow->setWillUseFixedDelta(true);
        }
    }
    return false;
}

// The head circle only earns praise; the body part itself comes from partStruck. Praise needs an
// arrow and an ex that is not at the far position. With f = 1 and a projectile radius of 5,
// centres up to 23 + 5 = 28 apart count as a head shot.
void Ex::resolveHit(size_t i, Collidable* other, Arrow* arrow, engine::Vec2 p) {
    const float f = g_contentScaleFactor;
    const engine::Vec2 o = getPosition();
    const float r = other->data.a;
    const bool praised = arrow && GameData::exPosition() != kExPositionFar;
    const auto& parts = m_idleSkeleton->getColliders();
    if (m_bodyParts[i] == kHitHead) {
        const engine::Vec2 centre = o + (parts[i]->getPosition() + m_headZone.offset) * f;
        if (distance(p, centre) - (m_headZone.a + r) * f <= 0 && praised)
            m_field.setPendingPopup(kPraiseHeadShot);
    }
    m_hitBodyPart = partStruck(i, r, p);
    if (m_hitBodyPart == kHitHeart && praised) m_field.setPendingPopup(kPraiseHeartShot);
    if (arrow) {
        arrow->setSpriteToFollow(parts[i].get());
        arrow->piercedMode(m_hitBodyPart);
        // This reference keeps the arrow alive until removeAttachedWeapon lets it go.
        m_attachedWeapon = arrow;
    }
    m_lookAhead = false;
}

// A head or torso hit becomes a heart hit when the projectile also reaches the heart circle; a hit
// on another part stays what it is. The size check is needed because heartCentre reads collider 1.
int Ex::partStruck(size_t i, float radius, engine::Vec2 p) const {
    const int part = m_bodyParts[i];
    if ((part == kHitHead || part == kHitTorso) && m_idleSkeleton->getColliders().size() > 1 &&
        distance(p, heartCentre()) - (m_heartZone.a + radius) * g_contentScaleFactor <= 0)
        return kHitHeart;
    return part;
}

// Collider 1 has to be the torso. The engine turns clockwise in degrees and the formula
// counterclockwise in radians, hence the minus sign. With the torso turned by 90 degrees, the
// girl's offset (-15, 18) becomes (18, 15).
engine::Vec2 Ex::heartCentre() const {
    const QvCollidableSprite* torso = m_idleSkeleton->getColliders()[1].get();
    const double phi = -torso->getRotation() * kPi / 180;
    const engine::Vec2 zone = m_heartZone.offset;
    const engine::Vec2 turned{static_cast<float>(zone.x * std::cos(phi) - zone.y * std::sin(phi)),
                              static_cast<float>(zone.x * std::sin(phi) + zone.y * std::cos(phi))};
    return getPosition() +
           (torso->getPosition() + torso->colliderOffset + turned) * g_contentScaleFactor;
}

// Goes through the parts in the same order as willCollide, so both name the same first part. The
// stored hit and the look-ahead stay untouched, but calculateCollision still writes its
// projections into the probe and the parts.
Ex::Strike Ex::strikeOf(Collidable& probe) {
    const float f = g_contentScaleFactor;
    const engine::Vec2 p = probe.data.offset * f + PlayLayout::aimingPivot(f);
    const auto& parts = m_idleSkeleton->getColliders();
    const size_t count = std::min(parts.size(), m_bodyParts.size());
    for (size_t i = 0; i < count; ++i)
        if (calculateCollision(parts[i].get(), &probe, p, 0))
            return Strike{i, partStruck(i, probe.data.a, p)};
    return Strike{};
}

// Projects both shapes on the part's own two axes, which turns the test against a rotated box into
// two interval checks. A circle compares the centre distance with the radii instead. The
// projections are stored in both objects for either kind, so each call overwrites the last ones.
// The margin comes in already scaled, unlike the collider data.
bool Ex::calculateCollision(QvCollidableSprite* part, Collidable* other, engine::Vec2 p,
                            float margin) {
    const float f = g_contentScaleFactor;
    const float theta = -part->getRotation();
    other->axisAngle = theta;
    const double t1 = theta * kPi / 180;
    const double t2 = (theta + 90) * kPi / 180;
    const engine::Vec2 axis1{static_cast<float>(std::cos(t1)), static_cast<float>(std::sin(t1))};
    const engine::Vec2 axis2{static_cast<float>(std::cos(t2)), static_cast<float>(std::sin(t2))};
    const engine::Vec2 q = getPosition() + (part->getPosition() + part->colliderOffset) * f;
    const float r = other->data.a * f;

    const float c1 = dot(p, axis1);
    const float c2 = dot(p, axis2);
    other->centre1 = c1, other->min1 = c1 - r, other->max1 = c1 + r;
    other->centre2 = c2, other->min2 = c2 - r, other->max2 = c2 + r;
    const ColliderData& n = part->data;
    const float q1 = dot(q, axis1);
    const float q2 = dot(q, axis2);
    // From the centre q a box reaches a down and b up the first axis, d down and c up the second.
    // Unturned at q = (100, 200) with a = 10, b = 20 and f = 1 it spans 90 to 120 across, so a
    // radius of 4 and no margin meet it there with the centre from 86 to 124.
    part->centre1 = q1, part->min1 = q1 - n.a * f, part->max1 = q1 + n.b * f;
    part->centre2 = q2, part->min2 = q2 - n.d * f, part->max2 = q2 + n.c * f;

    if (n.kind == kColliderCircle) return distance(p, q) - (n.a + other->data.a) * f <= margin;
    if (n.kind != kColliderBox) return false;
    // The box reaches twice the radius further on its low second-axis side.
    return c1 + r >= part->min1 - margin && c1 - r <= part->max1 + margin &&
           c2 + 2 * r >= part->min2 - margin && c2 - r <= part->max2 + margin;
}

void Ex::resetHitBodyPart() {
    m_hitBodyPart = kHitNone;
}

bool Ex::isIdling() const {
    return m_stateMachine->isInState(ExIdle::instance());
}

void Ex::willShowEx(bool show) {
    setVisible(show);
}

// Can run twice in one hit, at frame 15 and at the end; the second call finds nothing and returns.
// The reference is dropped last, so the arrow is still valid while it leaves its parent.
void Ex::removeAttachedWeapon() {
    if (!m_attachedWeapon) return;
    m_followAttachedWeapon = false;
    m_attachedWeapon->removeFromParent(false);
    m_attachedWeapon = nullptr;
}

// The hook goes first, while its effects and emitters are still children of the ex.
void Ex::resetDeathEffects() {
    if (ExEffects* effects = installedEffects())
        effects->resetDeathEffects(*this, GameData::weapon());
    for (int tag : {kEmitterTag, kEffectTag}) {
        engine::Node* child = getChildByTag(tag);
        if (!child) continue;
        // A slot left filled would keep the removed emitter alive and offer it to the next hit.
        // The child stays valid here, because the ex as its parent still holds it.
        for (auto& held : m_emitters)
            if (held.get() == child) held = nullptr;
        child->removeFromParent(true);
    }
}

engine::Vec2 Ex::getThoughtBubblePos() const {
    if (GameData::exPosition() == kExPositionFar) return {-250, 256};
    return {-93, 396};
}

void Ex::update(float dt) {
    m_stateMachine->update(dt);
    // Frame 1 turns following on even when no arrow is stuck, hence both tests.
    if (m_followAttachedWeapon && m_attachedWeapon) m_attachedWeapon->followSpriteTransform();
}

// The skeletons are reached through their members, because either of them may be out of the tree
// at this moment.
void Ex::pauseSchedulerAndActions() {
    engine::Node::pauseSchedulerAndActions();
    m_idleSkeleton->pauseSchedulerAndActions();
    if (m_deathSkeleton) {
        m_deathSkeleton->pauseSchedulerAndActions();
        pauseOrResumeEffects(true);
    }
}

void Ex::resumeSchedulerAndActions() {
    engine::Node::resumeSchedulerAndActions();
    m_idleSkeleton->resumeSchedulerAndActions();
    if (m_deathSkeleton) {
        m_deathSkeleton->resumeSchedulerAndActions();
        pauseOrResumeEffects(false);
    }
}

// Pausing and resuming pick the children by the same tests, so the weapon must not change in
// between or a paused child could stay paused. The skeletons are skipped because the callers have
// dealt with them.
void Ex::pauseOrResumeEffects(bool pause) {
    const int weapon = GameData::weapon();
    ExEffects* effects = installedEffects();
    // A copy: pausing never changes the children, but an effect's own pause might.
    const std::vector<engine::RefPtr<engine::Node>> children = getChildren();
    for (const auto& child : children) {
        if (child == m_idleSkeleton || child == m_deathSkeleton) continue;
        const bool isEffect = effects && effects->pausesWithEx(weapon, *child);
        const bool isEmitter = child->getTag() == kEmitterTag && pausesEmitters(weapon);
        if (!isEffect && !isEmitter) continue;
        if (pause)
            child->pauseSchedulerAndActions();
        else
            child->resumeSchedulerAndActions();
    }
}

// The step is per call, not per second: 60 calls move the ex 300 points, or 600 with the larger
// step. After the ugly potion, playIdleAnimation puts the girl back.
void Ex::slideUpdate(float dt) {
    (void)dt;
    setPositionX(getPosition().x - (ISIPAD ? 10 : 5));
}

// The thigh is read on every call because the animation moves it. Without the emitter, the death
// skeleton or that node, the cloud's source stays where it was.
void Ex::fartUpdate(float dt) {
    (void)dt;
    auto& fart = emitter(kExEmitterFart);
    if (!fart || !m_deathSkeleton) return;
    if (engine::Node* thigh = m_deathSkeleton->getNodeWithKey("thigh_right"))
        fart->setSourcePosition(thigh->getPosition());
}
