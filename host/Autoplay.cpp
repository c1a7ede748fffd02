#include "host/Autoplay.h"

#include <algorithm>
#include <cmath>

#include "App/Constants.h"
#include "App/GameKeys.h"
#include "App/GameTypes.h"
#include "Data/GameData.h"
#include "Gameplay/Ex/Ex.h"
#include "Gameplay/Overlay/HUD.h"
#include "Gameplay/Play/AimInput.h"
#include "Gameplay/Play/GameScene.h"
#include "Gameplay/Play/GameStates.h"
#include "Gameplay/Projectiles/ProjectileWeapon.h"
#include "Gameplay/Skeleton/AnimatableSkeleton.h"
#include "Gameplay/Thrower/Player.h"
#include "Menus/SelectEx/SelectExScene.h"
#include "Menus/Title/TitleScene.h"
#include "engine/core/Director.h"
#include "engine/menu/Menu.h"
#include "engine/ui/MessageBox.h"

namespace host {

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kPullFrames = 18;
// Long enough for any arc across the play screen; the flight is sampled at twice the frame rate.
constexpr double kLongestFlight = 6;
constexpr double kSampleStep = 1.0 / 120;

engine::Director* director() {
    return engine::Director::getInstance();
}

engine::Vec2 centreOf(engine::Node* node) {
    const engine::Size s = node->getContentSize();
    return node->convertToWorldSpace({s.width / 2, s.height / 2});
}

// The first menu item under a node, depth first (the retry board holds one).
engine::MenuItem* firstItem(engine::Node* node) {
    for (const auto& child : node->getChildren()) {
        if (auto* item = dynamic_cast<engine::MenuItem*>(child.get())) return item;
        if (engine::MenuItem* inner = firstItem(child.get())) return inner;
    }
    return nullptr;
}

// Where the arc is at the target's x: the height, or NaN when it never gets there.
double heightAt(double x, engine::Vec2 start, double speed, double angle, double gravity) {
    for (double t = 0; t < kLongestFlight; t += kSampleStep) {
        const engine::Vec2 p = ProjectileWeapon::arc(t, start, speed, angle, gravity);
        if (p.x >= x) return p.y;
    }
    return std::nan("");
}

}  // namespace

Autoplay::Autoplay(uint64_t seed, TouchSink touches, GameEntries& entries)
    : m_random(seed), m_touches(std::move(touches)), m_entries(entries) {}

void Autoplay::wait(double seconds) {
    m_waitFrames = std::max(1, int(std::lround(seconds / kFrame)));
}

void Autoplay::touch(engine::TouchPhase phase, engine::Vec2 at) {
    m_touches(phase, {{0, at}});
}

void Autoplay::tap(engine::Vec2 at) {
    touch(engine::TouchPhase::Began, at);
    touch(engine::TouchPhase::Ended, at);
}

void Autoplay::advance() {
    if (m_waitFrames > 0) {
        --m_waitFrames;
        return;
    }
    engine::Scene* running = director()->getRunningScene();
    if (running == nullptr) return;
    auto* play = dynamic_cast<GameScene*>(running->getChildByTag(GameScene::kTag));
    if (m_aiming && play) {
        finishAim(*play);
        return;
    }
    m_aiming = false;
    if (engine::MessageBox::isShowing()) {
        // A moment to read it, then OK.
        tap(engine::MessageBox::okButtonCenter());
        wait(0.5);
        return;
    }
    if (running->getChildByTag(TitleScene::kTag)) {
        playTitle();
    } else if (running->getChildByTag(SelectExScene::kTag)) {
        playSelectEx();
    } else if (play) {
        playPlay(*play, dynamic_cast<HUD*>(running->getChildByTag(PlayOverlay::kTag)));
    }
}

void Autoplay::playTitle() {
    auto* title =
        dynamic_cast<TitleScene*>(director()->getRunningScene()->getChildByTag(TitleScene::kTag));
    m_leaving = false;
    if (engine::Node* play = title->getMenu()->getChildByTag(TitleScene::kButtonPlay))
        tap(centreOf(play));
    wait(1);
}

void Autoplay::playSelectEx() {
    auto* screen = dynamic_cast<SelectExScene*>(
        director()->getRunningScene()->getChildByTag(SelectExScene::kTag));
    if (screen->isSelectable()) {
        const int tag = 1 + int(m_random() % 6);
        if (engine::Node* ex = screen->getExMenu()->getChildByTag(tag)) tap(centreOf(ex));
    }
    wait(1);
}

void Autoplay::playPlay(GameScene& play, HUD* hud) {
    if (hud && hud->isPaused()) {
        // Paused on the way out: the panel's main-menu button, once it has slid in.
        if (m_leaving) tap(centreOf(hud->getPauseMenu()->getChildren()[0].get()));
        wait(0.5);
        return;
    }
    if (play.isOverlayShowing() && !play.isTargetHintShowing()) {
        ++m_runs;
        if (m_runs % kRunsPerEx == 0 && hud) {
            m_leaving = true;
            m_entries.pressKey(kKeyPause);
        } else if (engine::MenuItem* retry = firstItem(play.getOverlayLayer())) {
            tap(centreOf(retry));
        }
        wait(1);
        return;
    }
    if (play.isTargetHintShowing()) {
        // The card asking for a body part goes with the next touch.
        const engine::Size win = director()->getWinSize();
        tap({win.width / 2, win.height / 2});
        wait(0.5);
        return;
    }
    const bool ready = play.getStateMachine()->isInState(GameResume::instance()) &&
                       play.isCameraAtPlayer() && play.getPlayer()->isIdling() &&
                       play.getEx()->isIdling();
    if (!ready) return;
    startThrow(play);
}

void Autoplay::startThrow(GameScene& play) {
    const float c = g_contentScaleFactor;
    const engine::Vec2 pivot = AimInput::aimingPivot(c);
    engine::Rect area = play.getPlayer()->getTouchRect();
    m_finger = pivot + area.origin + engine::Vec2(area.size.width / 2, area.size.height / 2);
    // The view is at the thrower, so the layer's points are the screen's.
    m_finger = play.convertToWorldSpace(m_finger);
    const engine::Vec2 screenPivot = play.convertToWorldSpace(pivot);

    // An aim from 12 to 38 degrees up: the touch height that gives it, by the game's rule.
    const float h = director()->getWinSize().height;
    const float angle = 12 + float(m_random() % 27);
    m_aimY = (45 - angle) / 67 * 0.8f * h;
    m_missing = m_random() % kMissOneIn == 0;
    m_aimSolved = false;
    m_aiming = true;
    ++m_throws;
    touch(engine::TouchPhase::Began, m_finger);
    // First the height alone: the launch point turns with the aim, so the pull is worked out
    // from where the weapon then sits.
    m_moves = {{screenPivot.x, m_aimY}};
}

void Autoplay::finishAim(GameScene& play) {
    if (!play.isAiming()) {
        m_aiming = false;  // the game did not take the touch
        touch(engine::TouchPhase::Ended, m_finger);
        wait(0.5);
        return;
    }
    if (!m_moves.empty()) {
        m_finger = m_moves.front();
        m_moves.erase(m_moves.begin());
        touch(engine::TouchPhase::Moved, m_finger);
        return;
    }
    if (!m_aimSolved) {
        m_aimSolved = true;
        const float x = pullFor(play, chooseTarget(play));
        const engine::Vec2 from = m_finger;
        for (int i = 1; i <= kPullFrames; ++i)
            m_moves.push_back(from + (engine::Vec2(x, m_aimY) - from) * (float(i) / kPullFrames));
        return;
    }
    touch(engine::TouchPhase::Ended, m_finger);
    m_aiming = false;
    wait(0.5);
}

engine::Vec2 Autoplay::chooseTarget(GameScene& play) {
    Ex* ex = play.getEx();
    Player* player = play.getPlayer();
    int part = kBodyPartTorso;
    if (GameData::exPosition() == kExPositionFar) {
        const int wanted = GameData::targetPart();
        part = wanted == kHitHead  ? kBodyPartHead
               : wanted == kHitLeg ? kBodyPartLeg
                                   : kBodyPartTorso;
    } else {
        const int parts[] = {kBodyPartTorso, kBodyPartHead, kBodyPartLeg};
        part = parts[m_random() % 3];
    }
    engine::Vec2 world = ex->convertToWorldSpace({0, 0});
    const auto& names = ex->getPartNames();
    const auto& bodyParts = ex->getBodyParts();
    AnimatableSkeleton* skeleton = ex->getIdleSkeleton();
    for (size_t i = 0; skeleton && i < names.size() && i < bodyParts.size(); ++i) {
        if (bodyParts[i] != part) continue;
        if (engine::Node* node = skeleton->getNodeWithKey(names[i])) {
            world = centreOf(node);
            break;
        }
    }
    engine::Vec2 target = player->convertToNodeSpace(world);
    // A miss on purpose sails well over the ex.
    if (m_missing) target.y += 420;
    return target;
}

float Autoplay::pullFor(GameScene& play, engine::Vec2 target) {
    Player* player = play.getPlayer();
    ProjectileWeapon* weapon = player->getWeapon();
    const float c = g_contentScaleFactor;
    const float pivotX = play.convertToWorldSpace(AimInput::aimingPivot(c)).x;
    if (weapon == nullptr) return pivotX - 50;
    // A spare projectile of the same weapon tells the speed of each power without touching
    // the one in hand.
    auto scratch = ProjectileWeapon::createFor(weapon->getWeaponType());
    const engine::Vec2 start = weapon->getStartPosition();
    const double angle = player->getAimAngle();
    const double gravity = weapon->getGravity();
    auto heightWith = [&](float touchX) {
        const float power = AimInput::aimPower(touchX, pivotX, ISIPAD, c);
        scratch->prepareWeapon(power, float(angle));
        return heightAt(target.x, start, scratch->getLaunchSpeed(), angle, gravity);
    };
    // More pull (a smaller x) flies higher at the target: bisect on the touch's x.
    float weak = pivotX, strong = pivotX - 100;
    for (int i = 0; i < 30; ++i) {
        const float mid = (weak + strong) / 2;
        const double y = heightWith(mid);
        if (std::isnan(y) || y < target.y)
            weak = mid;
        else
            strong = mid;
    }
    return strong;
}

}  // namespace host
