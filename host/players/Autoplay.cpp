#include "host/players/Autoplay.h"

#include <algorithm>
#include <cmath>

#include "App/Constants.h"
#include "App/GameKeys.h"
#include "App/GameTypes.h"
#include "Data/GameData.h"
#include "Gameplay/Ex/Ex.h"
#include "Gameplay/Faces/PlayLayout.h"
#include "Gameplay/Overlay/HUD.h"
#include "Gameplay/Play/AimInput.h"
#include "Gameplay/Play/GameScene.h"
#include "Gameplay/Play/GameStates.h"
#include "Gameplay/Thrower/Player.h"
#include "Menus/SelectEx/SelectExScene.h"
#include "Menus/Store/DropDownMenu.h"
#include "Menus/Store/ItemCell.h"
#include "Menus/Store/StoreManager.h"
#include "Menus/Title/TitleScene.h"
#include "engine/core/Director.h"
#include "engine/menu/Menu.h"
#include "engine/ui/MessageBox.h"
#include "host/players/AimPredictor.h"
#include "host/players/StoreControls.h"

namespace host {

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kPullFrames = 18;
// How long the player looks at a screen, a message box and the retry board before acting, and
// holds a drawn aim before letting go.
constexpr double kTitleSeconds = 2.5;
constexpr double kChoiceSeconds = 1.5;
constexpr double kPlaySeconds = 1;
constexpr double kReadSeconds = 1.5;
constexpr double kBoardSeconds = 2;
constexpr double kHoldSeconds = 0.4;
// What the player last looked at, besides the screens themselves.
constexpr char kBoxSight = 0;
constexpr char kBoardSight = 0;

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

}  // namespace

Autoplay::Autoplay(uint64_t seed, int firstWeapon, TouchSink touches, GameEntries& entries)
    : m_random(seed),
      m_touches(std::move(touches)),
      m_entries(entries),
      m_firstWeapon(firstWeapon) {}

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

bool Autoplay::firstLook(const void* sight, double seconds) {
    if (sight == m_sight) return false;
    m_sight = sight;
    wait(seconds);
    return true;
}

bool Autoplay::firstLookAtScreen(const engine::Scene* screen, double seconds) {
    if (screen == m_screen) return false;
    m_screen = screen;
    m_sight = nullptr;
    wait(seconds);
    return true;
}

FrameInput::Status Autoplay::advance() {
    play();
    return Status::Running;
}

void Autoplay::play() {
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
        // A moment to read it, then OK; the screen under it gets its own look afterwards.
        if (firstLook(&kBoxSight, kReadSeconds)) return;
        tap(engine::MessageBox::okButtonCenter());
        m_sight = nullptr;
        wait(0.5);
        return;
    }
    if (running->getChildByTag(TitleScene::kTag)) {
        if (firstLookAtScreen(running, kTitleSeconds)) return;
        playTitle();
    } else if (running->getChildByTag(SelectExScene::kTag)) {
        if (firstLookAtScreen(running, kChoiceSeconds)) return;
        playSelectEx();
    } else if (play) {
        if (firstLookAtScreen(running, kPlaySeconds)) return;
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
    // On the way through the store, whatever its panel covers.
    if (m_storeStep > 0 && takeWeaponForRun()) return;
    if (hud && hud->isPaused()) {
        // Paused on the way out: the panel's main-menu button, once it has slid in.
        if (m_leaving) tap(centreOf(hud->getPauseMenu()->getChildren()[0].get()));
        wait(0.5);
        return;
    }
    if (play.isOverlayShowing() && !play.isTargetHintShowing()) {
        if (firstLook(&kBoardSight, kBoardSeconds)) return;
        m_sight = nullptr;
        // The board counts a run once, when its retry is pressed; the pause panel does not open
        // over it, so a trip to the title starts from the next round's first quiet moment.
        if (engine::MenuItem* retry = firstItem(play.getOverlayLayer())) {
            ++m_runs;
            m_leaving = hud && m_runs % kRunsPerEx == 0;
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
    if (m_leaving) {
        m_entries.pressKey(kKeyPause);
        wait(0.5);
        return;
    }
    if (m_weaponRun != m_runs && takeWeaponForRun()) return;
    startThrow(play);
}

// Each run throws the next weapon, as a player trying them all in the store would, so a long
// autoplay meets every weapon's hit, miss, art and sound. The store is opened, its weapons
// shown and paged until the weapon's cell is on the screen; the cell is picked, bought when it
// is not owned, and put in use, which closes the store.
bool Autoplay::takeWeaponForRun() {
    const int weapon = (m_firstWeapon + m_runs) % kWeaponCount;
    auto done = [this] {
        m_weaponRun = m_runs;
        m_storeStep = 0;
        return false;
    };
    // A cell paged out of the strip's window takes no touch.
    auto inView = [](engine::Node* node) {
        auto* item = dynamic_cast<engine::MenuItem*>(node);
        return item && item->isEnabled();
    };
    auto press = [this](engine::Node* node, double seconds) {
        if (node) tap(centreOf(node));
        wait(seconds);
        ++m_storeStep;
        return true;
    };
    switch (m_storeStep) {
        case 0:
            if (GameData::weapon() == weapon) return done();
            m_pagesTurned = 0;
            return press(StoreControls::openButton(), 0.8);
        case 1:
            return press(StoreControls::tab(DropDownMenu::kTabWeapons), 0.5);
        case 2:
            if (!inView(StoreControls::item(weapon))) {
                // On to the strip's end, then back to its start.
                if (++m_pagesTurned > 2 * kWeaponCount) return done();
                const int arrow = m_pagesTurned <= kWeaponCount ? DropDownMenu::kNextArrow
                                                                : DropDownMenu::kBackArrow;
                engine::Node* turn = StoreControls::tab(arrow);
                if (!turn) return done();
                tap(centreOf(turn));
                wait(0.5);
                return true;
            }
            return press(StoreControls::item(weapon), 0.5);
        case 3:
            if (!GameData::hasWeapon(weapon)) {
                DropDownMenu* store = StoreControls::runningStore();
                ItemCell* cell =
                    store && store->getStore() ? store->getStore()->cellFor(weapon) : nullptr;
                const int lacking = cell ? cell->getPrice() - int(GameData::coin()) : 0;
                if (lacking > 0) m_entries.addCoins(lacking, false);
                return press(StoreControls::useButton(), 0.5);  // buys it
            }
            ++m_storeStep;
            return true;
        case 4:
            return press(StoreControls::useButton(), 1);  // in hand, and the store closes
        default:
            return done();
    }
}

void Autoplay::startThrow(GameScene& play) {
    const float c = g_contentScaleFactor;
    const engine::Vec2 pivot = PlayLayout::aimingPivot(c);
    engine::Rect area = play.getPlayer()->getTouchRect();
    m_finger = pivot + area.origin + engine::Vec2(area.size.width / 2, area.size.height / 2);
    // The view is at the thrower, so the layer's points are the screen's.
    m_finger = play.convertToWorldSpace(m_finger);
    const engine::Vec2 screenPivot = play.convertToWorldSpace(pivot);

    // An aim in the range that suits the part: the touch height that gives it, by the game's
    // rule.
    m_part = choosePart();
    const unsigned span = unsigned(AimPredictor::steepestAim(m_part) - AimPredictor::kFlattestAim);
    const float h = director()->getWinSize().height;
    const float angle = float(AimPredictor::kFlattestAim) + float(m_random() % (span + 1));
    m_aimY = (45 - angle) / 67 * 0.8f * h;
    m_missing = m_random() % kMissOneIn == 0;
    m_aimSolved = false;
    m_aimHeld = false;
    m_aimCorrected = false;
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
        const float x = AimPredictor::pullFor(play, targetOf(play));
        const engine::Vec2 from = m_finger;
        for (int i = 1; i <= kPullFrames; ++i)
            m_moves.push_back(from + (engine::Vec2(x, m_aimY) - from) * (float(i) / kPullFrames));
        return;
    }
    if (!m_aimHeld) {
        // Held a moment as a person would, then put right for where the ex has swayed to.
        m_aimHeld = true;
        wait(kHoldSeconds);
        return;
    }
    if (!m_aimCorrected) {
        m_aimCorrected = true;
        m_finger = {AimPredictor::pullFor(play, targetOf(play)), m_aimY};
        touch(engine::TouchPhase::Moved, m_finger);
        return;
    }
    touch(engine::TouchPhase::Ended, m_finger);
    m_aiming = false;
    wait(0.5);
}

int Autoplay::choosePart() {
    // At far the part asked for; nearer any part the game scores.
    const int wanted = GameData::targetPart();
    if (GameData::exPosition() == kExPositionFar && wanted != kHitNone) return wanted;
    const int parts[] = {kHitTorso, kHitHead, kHitLeg};
    return parts[m_random() % 3];
}

engine::Vec2 Autoplay::targetOf(GameScene& play) const {
    engine::Vec2 target = AimPredictor::partCentre(*play.getEx(), m_part);
    // A miss on purpose sails well over the ex.
    if (m_missing) target.y += 420;
    return target;
}

}  // namespace host
