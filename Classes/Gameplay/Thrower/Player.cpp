/*
 * Carries a throw from the weapon in hand to a hit or a miss. setWeapon builds the poses, the
 * projectile and, for the flamethrower, the flame; prepareWeapon stores the aim and power that
 * prepareAttack later hands to the projectile. The state machine holds the current phase, and
 * update tests for a hit only while attacking. A hit goes out as an event, which onExHit answers
 * by returning to idle.
 */
#include "Gameplay/Thrower/Player.h"

#include <cmath>

#include "App/GameTypes.h"
#include "App/ObserverManager.h"
#include "App/Utilities.h"
#include "Data/GameData.h"
#include "Gameplay/Faces/PlayField.h"
#include "Gameplay/Particles/ParticleFactory.h"
#include "Gameplay/Projectiles/Arrow.h"
#include "Gameplay/Projectiles/ProjectileWeapon.h"
#include "Gameplay/Thrower/PlayerStates.h"
#include "engine/core/Director.h"

namespace {

constexpr double kRadiansPerDegree = 0.017453292;

}  // namespace

Player::Player(PlayField& field)
    : m_field(field),
      m_stateMachine(std::make_unique<PlayerStateMachine>(this, PlayerIdle::instance())) {}

Player::~Player() {
    m_stateMachine.reset();
    if (m_weapon) m_weapon->removeFromParent(true);
}

// A fresh state machine makes each entry into the scene start from idle, whatever the state was on
// leaving.
void Player::onEnter() {
    engine::Node::onEnter();
    m_stateMachine = std::make_unique<PlayerStateMachine>(this, PlayerIdle::instance());
    ObserverManager::addListener(this, &Player::onExHit, kEventExHit);
    ObserverManager::addListener(this, &Player::stopFlameThrowerParticle, kEventWeaponMiss);
}

void Player::onExit() {
    engine::Node::onExit();
    ObserverManager::clearListeners();
}

// Only drops the old poses; the subclass override calls this first and then builds its own. Until
// then getWeaponCategory answers bow.
void Player::prepareImage(int weapon) {
    (void)weapon;
    m_animation.reset();
}

bool Player::isIdling() const {
    return m_stateMachine->isInState(PlayerIdle::instance());
}

void Player::idle() {
    m_stateMachine->changeState(PlayerIdle::instance());
}

void Player::enableTrail(bool on) {
    if (m_weapon) m_weapon->setTrailEnabled(on);
}

int Player::getWeaponCategory() const {
    return m_animation ? m_animation->weaponCategory : kWeaponCategoryBow;
}

void Player::changeFrame(AnimationId id, int frame) {
    if (m_animation) m_animation->replaceFrame(id, frame);
}

void Player::prepareWeapon(float angle, float power) {
    m_aimAngle = angle;
    m_power = power;
}

void Player::initValues() {
    if (m_animation) m_animation->reset();
    m_aimAngle = 0;
    m_power = 0;
}

// Does nothing outside idle, so aiming cannot restart while a weapon is in flight.
void Player::prepareAim() {
    if (isIdling()) m_stateMachine->changeState(PlayerAim::instance());
}

void Player::setWeapon(int weapon) {
    prepareImage(weapon);
    // An arrow stuck in the ex stays there; the ex takes it out when its hit animation does.
    auto* arrow = dynamic_cast<Arrow*>(m_weapon.get());
    // For a pierced arrow removeWeapon is skipped, and the assignment below merely lets go of this
    // object's reference without detaching the node.
    if (arrow == nullptr || !arrow->isPierced()) removeWeapon();
    m_weapon = Utilities::getWeapon(weapon, m_field);
    if (m_weapon) {
        m_weapon->setVisible(false);
        addChild(m_weapon.get());
    }
    // The flame is created once and kept if the flamethrower is chosen again; any other weapon
    // removes it. It is added hidden and stopped, and attack shows and restarts it.
    if (weapon == kWeaponFlamethrower) {
        if (!m_flameParticle) {
            m_flameParticle = ParticleFactory::createParticle(kParticleFlamethrower);
            if (m_flameParticle) {
                if (m_weapon) m_flameParticle->setSourcePosition(m_weapon->getPosition());
                m_flameParticle->setVisible(false);
                addChild(m_flameParticle.get());
                m_flameParticle->stopSystem();
            }
        }
    } else if (m_flameParticle) {
        m_flameParticle->removeFromParent(true);
        m_flameParticle = nullptr;
    }
    if (m_weapon) m_weapon->setTrailEnabled(GameData::exPosition() == kExPositionNear);
}

void Player::removeWeapon() {
    if (!m_weapon) return;
    if (m_flameParticle) m_flameParticle->stopSystem();
    m_weapon->removeFromParent(true);
    m_weapon = nullptr;
}

void Player::attack() {
    m_attacking = true;
    m_stateMachine->changeState(PlayerAttack::instance());
    // With a flame the projectile itself is not shown here. updateWeapon still moves it and makes
    // the flame's source follow.
    if (m_flameParticle) {
        m_flameParticle->setVisible(true);
        m_flameParticle->resetSystem();
    } else if (m_weapon) {
        m_weapon->setVisible(true);
    }
    m_field.resetThoughtBubbleTimer();
}

void Player::prepareAttack() {
    if (!m_weapon) return;
    if (m_field.willFollowCamera()) {
        m_field.followProjectile(*m_weapon);
        m_field.isOnCameraFollow();
    }
    // The projectile takes power first and angle second, the reverse of Player::prepareWeapon.
    m_weapon->prepareWeapon(m_power, m_aimAngle);
}

void Player::attackDone() {
    m_attacking = false;
    m_field.playNode().stopAllActions();
    m_field.removeTrail();
    m_field.switchTrailLayer();
    initValues();
}

void Player::applyRotation() {
    if (!m_weapon) return;
    m_weapon->returnToTerminalPosition(getWeaponPos());
    m_weapon->rotateImage(-m_aimAngle);
}

// Turns the base point counterclockwise about the origin and adds the offset afterwards, so the
// offset itself never turns. At 30 degrees, base {160, 115} with offset {0, 54} gives about {81,
// 234}.
engine::Vec2 Player::turnedLaunchPoint(engine::Vec2 b, engine::Vec2 offset) const {
    const double a = m_aimAngle * kRadiansPerDegree;
    const double c = std::cos(a);
    const double s = std::sin(a);
    return {static_cast<float>(b.x * c - b.y * s) + offset.x,
            static_cast<float>(b.y * c + b.x * s) + offset.y};
}

bool Player::checkCollision() {
    if (!m_stateMachine->isInState(PlayerAttack::instance()) || !m_weapon) return false;
    // The weapon's position is relative to this node, so the thrower's own position is added
    // before comparing with the screen limit.
    const engine::Vec2 p = m_weapon->getPosition() + getPosition();
    const float s = m_field.playNode().getScale();
    const float c = engine::Director::getInstance()->getContentScaleFactor();
    // Past the ex's end the camera has nothing more to show.
    if (p.x >= m_field.getScreenLimit().x * s * c * 2)
        m_field.playNode().stopActionByTag(kFollowActionTag);
    return m_target != nullptr && m_target->willCollide(m_weapon.get());
}

// A cleared m_attacking freezes the projectile even if the state machine is still in the attack
// state.
void Player::updateWeapon(float dt) {
    if (!m_attacking || !m_weapon) return;
    m_weapon->update(dt);
    if (m_flameParticle) m_flameParticle->setSourcePosition(m_weapon->getPosition());
}

void Player::update(float dt) {
    if (m_stateMachine->isInState(PlayerAttack::instance()) && checkCollision())
        dispatch(kEventExHit, nullptr);
    m_stateMachine->update(dt);
}

// Without a flame a miss changes nothing here. With one, clearing m_attacking also stops
// updateWeapon from moving the hidden projectile.
void Player::stopFlameThrowerParticle(EventArgument* argument) {
    (void)argument;
    if (!m_flameParticle) return;
    m_attacking = false;
    m_flameParticle->stopSystem();
}

void Player::onExHit(EventArgument* argument) {
    (void)argument;
    m_stateMachine->changeState(PlayerIdle::instance());
}
