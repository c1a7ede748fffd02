#include "host/players/Tour.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "App/Constants.h"
#include "App/GameTypes.h"
#include "App/Utilities.h"
#include "Data/GameData.h"
#include "Data/LocalizationManager.h"
#include "Gameplay/Balloon/BalloonTarget.h"
#include "Gameplay/Ex/Ex.h"
#include "Gameplay/Ex/ExStates.h"
#include "Gameplay/Faces/PlayLayout.h"
#include "Gameplay/Overlay/HUD.h"
#include "Gameplay/Play/AimInput.h"
#include "Gameplay/Play/GameScene.h"
#include "Gameplay/Play/GameStates.h"
#include "Gameplay/Projectiles/ProjectileWeapon.h"
#include "Gameplay/Skeleton/AnimatableSkeleton.h"
#include "Gameplay/Sprites/QvCollidableSprite.h"
#include "Gameplay/Thrower/Player.h"
#include "Menus/Achievements/AchievementScene.h"
#include "Menus/LocalizationMenu/LocalizationMenu.h"
#include "Menus/MoreGames/MoreGames.h"
#include "Menus/SelectEx/SelectExScene.h"
#include "Menus/Store/DropDownMenu.h"
#include "Menus/Store/StoreManager.h"
#include "Menus/Title/TitleScene.h"
#include "engine/core/Director.h"
#include "engine/menu/MenuItem.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/MessageBox.h"
#include "host/HeadlessLoop.h"
#include "host/PlayStart.h"
#include "host/ScriptParser.h"
#include "host/players/AimPredictor.h"
#include "host/players/StoreControls.h"

namespace host {

namespace {

constexpr int kFarHitsBeforeTheEnd = 5;
constexpr engine::Vec2 kOverTheEx{100, 200};  // a steep pull that flies over every ex
constexpr engine::Vec2 kCloseCard{512, 700};  // any touch's end closes the body-part card
constexpr float kFullPull = 100;
constexpr int kStallFrames = 20 * 60;
// The first match-ups, one for each ex, come through the title and the exes' photographs.
constexpr size_t kPhotographMatchUps = 6;

// From the splash to the title; the host's calls are made there and over the house ad, a
// pushed screen.
constexpr const char* kAtTheTitle =
    "wait 4\n"
    "screenshot title\n"
    "host addCoins 50 1\n"
    "wait 0.5\n"
    "host addCoins 25 0\n"
    "host setVolume 0\n"
    "host setVolume 1\n";
constexpr const char* kHouseAd =
    "host showPrestitial\n"
    "wait 0.5\n"
    "host addCoins 50 1\n"
    "wait 0.5\n"
    "host addCoins 25 0\n"
    "host setVolume 0\n"
    "host setVolume 1\n"
    "wait 2\n"  // its back button comes after 2 s
    "screenshot house-ad\n";

engine::Node* runningTop() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    return running && !running->getChildren().empty() ? running->getChildren().front().get()
                                                      : nullptr;
}

template <class Screen>
Screen* runningScreen() {
    return dynamic_cast<Screen*>(runningTop());
}

engine::Node* titleButton(int tag) {
    auto* title = runningScreen<TitleScene>();
    return title && title->getMenu() ? title->getMenu()->getChildByTag(tag) : nullptr;
}

// The pushed screens' back button, known as a player knows it: by its caption.
engine::MenuItem* findBackButton(engine::Node& node, const std::string& caption) {
    for (const auto& child : node.getChildren()) {
        auto* item = dynamic_cast<engine::MenuItem*>(child.get());
        if (item) {
            for (const auto& inner : item->getChildren())
                if (auto* label = dynamic_cast<engine::TextLabel*>(inner.get());
                    label && label->getString() == caption)
                    return item;
        }
        if (engine::MenuItem* found = findBackButton(*child, caption)) return found;
    }
    return nullptr;
}

engine::Node* backButton() {
    engine::Node* top = runningTop();
    return top ? findBackButton(*top, LocalizationManager::getStringForKey("btn_back")) : nullptr;
}

LocalizationMenu* languageWindow() {
    auto* title = runningScreen<TitleScene>();
    if (!title) return nullptr;
    for (const auto& child : title->getChildren())
        if (auto* window = dynamic_cast<LocalizationMenu*>(child.get())) return window;
    return nullptr;
}

engine::Node* languageFlag(int n) {
    LocalizationMenu* window = languageWindow();
    if (!window || !window->getFlags()) return nullptr;
    const auto& flags = window->getFlags()->getChildren();
    return size_t(n) < flags.size() ? flags[n].get() : nullptr;
}

engine::Node* languageClose() {
    LocalizationMenu* window = languageWindow();
    return window && window->getCloseMenu() && !window->getCloseMenu()->getChildren().empty()
               ? window->getCloseMenu()->getChildren().front().get()
               : nullptr;
}

// The photograph of an ex on the choose-your-ex screen, by gender (2 a girl) and look.
engine::Node* photograph(int gender, int look) {
    auto* screen = runningScreen<SelectExScene>();
    return screen && screen->getExMenu()
               ? screen->getExMenu()->getChildByTag(gender == 2 ? 3 + look : look)
               : nullptr;
}

}  // namespace

Tour::Tour(TouchSink touches, ScreenshotTaker screenshots, GameEntries& entries)
    : m_touches(std::move(touches)),
      m_screenshots(std::move(screenshots)),
      m_entries(entries),
      m_weaponShot(kWeaponCount, false) {
    // Its lines go out whole, even into a pipe, so the log's lines never land inside one.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    plan();
    queueScript(kAtTheTitle);
    queueTitleWalk();
}

// Every screen the title opens, as a player's taps on the buttons found there, so the route is
// the same on every layout.
void Tour::queueTitleWalk() {
    auto button = [](int tag) { return [tag] { return titleButton(tag); }; };
    auto achievementsTab = [](int tab) {
        return [tab]() -> engine::Node* {
            auto* screen = runningScreen<AchievementScene>();
            return screen ? screen->getTab(tab) : nullptr;
        };
    };
    auto achievementsList = []() -> engine::Node* {
        auto* screen = runningScreen<AchievementScene>();
        return screen ? screen->getWindow() : nullptr;
    };
    auto moreGamesArrow = [](int tag) {
        return [tag]() -> engine::Node* {
            auto* screen = runningScreen<MoreGames>();
            return screen && screen->getArrows() ? screen->getArrows()->getChildByTag(tag)
                                                 : nullptr;
        };
    };
    queueTap("title tutorial", button(TitleScene::kButtonTutorial), 30);
    queueScreenshot("tutorial", 300);  // both pages
    queueTap("tutorial back", backButton, 30);

    queueTap("title achievements", button(TitleScene::kButtonAchievements), 30);
    queueScreenshot("achievements", 0);
    queueDrag("achievements list", achievementsList);
    queueTap("achievements best scores", achievementsTab(1), 18);
    queueDrag("best scores list", achievementsList);
    queueScreenshot("bestscores", 0);
    queueTap("achievements achievements", achievementsTab(0), 18);
    queueTap("achievements back", backButton, 30);

    // The language window: Spanish, then English.
    queueTap("title language", button(TitleScene::kButtonLanguage), 30);
    queueTap(
        "language spanish", [] { return languageFlag(1); }, 30);
    queueScreenshot("language-sp", 0);
    queueTap("language close", languageClose, 30);
    queueTap("title language", button(TitleScene::kButtonLanguage), 30);
    queueTap(
        "language english", [] { return languageFlag(0); }, 30);
    queueTap("language close", languageClose, 30);

    // More games: both pages down and one up.
    queueTap("title more games", button(TitleScene::kButtonMoreGames), 30);
    queueScreenshot("moregames", 0);
    queueTap("more games down", moreGamesArrow(1), 60);
    queueTap("more games down", moreGamesArrow(1), 60);
    queueTap("more games up", moreGamesArrow(2), 60);
    queueTap("more games back", backButton, 30);

    queueScript(kHouseAd);
    queueTap("house ad back", backButton, 30);
}

void Tour::queueScreenshot(const char* name, int waitFrames) {
    m_steps.push_back({[this, name] { m_screenshots(name); }, waitFrames});
}

// A finger drawn up the middle of the node, from low in it to high, over half a second.
void Tour::queueDrag(const char* what, std::function<engine::Node*()> find) {
    m_steps.push_back({[this, what, find] {
                           engine::Node* node = find();
                           if (!node) {
                               std::printf("tour: no %s on the screen\n", what);
                               return;
                           }
                           std::printf("tour: drag %s\n", what);
                           const engine::Size size = node->getContentSize();
                           const engine::Vec2 from =
                               node->convertToWorldSpace({size.width / 2, size.height * 0.2f});
                           const engine::Vec2 to =
                               node->convertToWorldSpace({size.width / 2, size.height * 0.8f});
                           char text[128];
                           std::snprintf(text, sizeof text, "drag %g %g %g %g 0.5\nwait 0.5\n",
                                         from.x, from.y, to.x, to.y);
                           startScript(text);
                       },
                       0});
}

// Every weapon against the six exes in turn; the weapon's long run is against the ex its number
// points at, so the six exes share the long runs.
// The arrow first: it is in hand when a round starts from the title.
void Tour::plan() {
    for (int i = 0; i < kWeaponCount; ++i)
        for (int ex = 0, weapon = (kWeaponArrow + i) % kWeaponCount; ex < 6; ++ex)
            m_matchUps.push_back({ex < 3 ? 2 : 1, ex % 3 + 1, weapon, ex == weapon % 6});
}

GameScene* Tour::runningPlay() const {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    return running ? dynamic_cast<GameScene*>(running->getChildByTag(GameScene::kTag)) : nullptr;
}

void Tour::touch(engine::TouchPhase phase, engine::Vec2 point) {
    m_touches(phase, {{0, point}});
}

void Tour::startMatchUp() {
    const MatchUp& m = m_matchUps[m_current];
    std::printf("tour: %s against %s%d%s\n", Utilities::convertWeaponTypeToString(m.weapon).c_str(),
                m.exGender == 2 ? "girl" : "boy", m.look, m.longRun ? ", the long run" : "");
    if (m_current < kPhotographMatchUps) {
        // From the title: Play, then the ex's photograph (the box on the way is answered).
        queueTap(
            "title play", [] { return titleButton(TitleScene::kButtonPlay); }, 30);
        const int gender = m.exGender, look = m.look;
        queueTap(
            "photograph", [gender, look] { return photograph(gender, look); }, 240);
        m_afterSteps = Phase::Play;
        m_phase = Phase::Steps;
    } else if (m.weapon == kWeaponRottenEgg && !m_storeVisited) {
        // The egg's first match-up gets it from the store, bought with the arrow in hand.
        m_storeVisited = true;
        engine::Director::getInstance()->replaceScene(
            makePlayScreen(m.exGender, m.look, kWeaponArrow).get());
        queueStore();
        m_afterSteps = Phase::Play;
        m_phase = Phase::Steps;
    } else {
        // The other match-ups start on a new play screen set up as the store leaves it.
        engine::Director::getInstance()->replaceScene(
            makePlayScreen(m.exGender, m.look, m.weapon).get());
    }
    m_throws = m_farHits = m_stalledFrames = 0;
    m_wrongPartThrown = m_missThrown = false;
}

void Tour::nextMatchUp() {
    ++m_current;
    m_phase = Phase::NewScreen;
}

FrameInput::Status Tour::advance() {
    if (m_waitFrames > 0) {
        --m_waitFrames;
        return Status::Running;
    }
    GameScene* scene = runningPlay();
    switch (m_phase) {
        case Phase::Steps:
            return runSteps();
        case Phase::NewScreen:
            if (m_current >= m_matchUps.size()) {
                // The house ad last: it leaves the play screen for screens of its own.
                std::printf("tour: host showPrestitial\n");
                m_entries.showPrestitial();
                m_screenshots("house-ad-play");
                std::printf("tour: done\n");
                m_phase = Phase::Done;
                return Status::Finished;
            }
            m_phase = Phase::Play;
            m_waitFrames = 30;
            startMatchUp();
            return Status::Running;
        case Phase::Play:
            if (scene)
                play(*scene);
            else if (++m_stalledFrames > kStallFrames)
                nextMatchUp();  // off the play screen with no way back: the next one starts anew
            return Status::Running;
        case Phase::Aim:
            if (!scene || !scene->isAiming()) {
                touch(engine::TouchPhase::Ended, m_pullStart);
                m_phase = Phase::Play;
                m_waitFrames = 10;
                return Status::Running;
            }
            if (m_lastPart == kHitNone || !aimAt(*scene, m_lastPart, m_release))
                m_release = kOverTheEx;
            touch(engine::TouchPhase::Moved, m_release);
            m_phase = Phase::Release;
            m_waitFrames = 12;
            return Status::Running;
        case Phase::Release:
            touch(engine::TouchPhase::Ended, m_release);
            ++m_throws;
            if (m_lastPart == kHitNone) m_missThrown = true;
            m_phase = Phase::Play;
            m_waitFrames = 10;
            return Status::Running;
        case Phase::AfterMiss:
            // The run is over: once the retry board is up its button starts the round again,
            // as a player's tap does, and the next match-up follows.
            if (scene && !scene->isOverlayShowing()) return Status::Running;
            if (scene) pressRetry(*scene);
            m_waitFrames = 20;
            if (m_current < kPhotographMatchUps) queueLeavePlay(m_current == 0);
            nextMatchUp();
            if (!m_steps.empty()) {
                m_afterSteps = Phase::NewScreen;
                m_phase = Phase::Steps;
            }
            return Status::Running;
        case Phase::Done:
            break;
    }
    return m_phase == Phase::Done ? Status::Finished : Status::Running;
}

void Tour::play(GameScene& scene) {
    const MatchUp& m = m_matchUps[m_current];
    Ex* ex = scene.getEx();
    if (ex && ex->getStateMachine()->isInState(ExDeath::instance()) && !m_weaponShot[m.weapon]) {
        // The first hit of each weapon, a moment into its animation: its effect is on the
        // ex by then, where the first frame shows only the projectile arriving.
        m_weaponShot[m.weapon] = true;
        m_waitFrames = 40;
        m_hitShotDue = "hit-" + Utilities::convertWeaponTypeToString(m.weapon);
        return;
    }
    if (!m_hitShotDue.empty()) {
        m_screenshots(m_hitShotDue);
        m_hitShotDue.clear();
    }
    if (engine::MessageBox::isShowing()) {
        // Answered as a player does, on its OK button.
        const engine::Vec2 ok = engine::MessageBox::okButtonCenter();
        touch(engine::TouchPhase::Began, ok);
        touch(engine::TouchPhase::Ended, ok);
        m_waitFrames = 5;
        return;
    }
    if (scene.getStateMachine()->isInState(GamePostRound::instance())) {
        m_phase = Phase::AfterMiss;
        return;
    }
    if (scene.isTargetHintShowing()) {
        touch(engine::TouchPhase::Began, kCloseCard);
        touch(engine::TouchPhase::Ended, kCloseCard);
        m_waitFrames = 5;
        return;
    }
    if (!readyToAim(scene)) {
        // A round that cannot go on (nothing left that would bring it back to the thrower) is
        // logged and left for the next match-up, so one stall cannot hide the rest.
        if (++m_stalledFrames > kStallFrames) {
            std::printf("tour: stalled, %s at %s: on to the next\n",
                        Utilities::convertWeaponTypeToString(m.weapon).c_str(),
                        GameData::exPosition() == kExPositionNear     ? "near"
                        : GameData::exPosition() == kExPositionMiddle ? "middle"
                                                                      : "far");
            nextMatchUp();
        }
        return;
    }
    m_stalledFrames = 0;
    if (!m_hostCallsMade) hostCalls();
    m_lastPart = wantedPart();
    if (m_lastPart < 0) {
        nextMatchUp();
        return;
    }
    // One throw of the tour goes at a balloon: the first time one is up when a hit is wanted.
    if (!m_balloonThrown && m_lastPart != kHitNone && scene.getBalloon()) {
        m_balloonThrown = true;
        m_lastPart = AimPredictor::kAimBalloon;
        std::printf("tour: at the balloon\n");
    }
    if (GameData::exPosition() == kExPositionFar && m_lastPart != kHitNone) ++m_farHits;
    // Aiming starts on the thrower, in the middle of the area the weapon's pose answers in.
    const engine::Rect area = scene.getPlayer()->getTouchRect();
    m_pullStart = PlayLayout::aimingPivot(g_contentScaleFactor) + area.origin +
                  engine::Vec2{area.size.width / 2, area.size.height / 2};
    touch(engine::TouchPhase::Began, m_pullStart);
    m_phase = Phase::Aim;
    m_waitFrames = 2;
}

bool Tour::readyToAim(GameScene& scene) const {
    return scene.getStateMachine()->isInState(GameResume::instance()) &&
           !scene.isOverlayShowing() && !scene.isTargetHintShowing() && scene.isCameraAtPlayer() &&
           scene.getEx() && scene.getEx()->isIdling() && scene.getPlayer() &&
           scene.getPlayer()->isIdling();
}

// -1 when the match-up is over, kHitNone for a miss on purpose.
int Tour::wantedPart() {
    const MatchUp& m = m_matchUps[m_current];
    static constexpr int kCycle[] = {kHitHead, kHitTorso, kHitLeg};
    if (!m.longRun) {
        if (m_throws == 0) return kCycle[(m.weapon + m.look + m.exGender) % 3];
        return m_missThrown ? -1 : int(kHitNone);
    }
    const int distance = GameData::exPosition();
    if (distance != kExPositionFar) return kCycle[std::clamp(GameData::hitStreak(), 0, 2)];
    const int target = GameData::targetPart() == kHitNone ? int(kHitTorso) : GameData::targetPart();
    if (m_farHits < kFarHitsBeforeTheEnd) return target;
    // Every other weapon ends its long run on a wrong part, the others on a miss.
    if (m.weapon % 2 == 0 && !m_wrongPartThrown) {
        m_wrongPartThrown = true;
        return target == kHitLeg ? int(kHitHead) : int(kHitLeg);
    }
    return m_missThrown ? -1 : int(kHitNone);
}

// During the pull: for each height, where the weapon would leave from and at what speed at no
// pull and at a full one (speed grows with the pull in a straight line); then the power whose
// arc meets the part nearest its middle. A coarse sweep first, then a fine one round its best.
bool Tour::aimAt(GameScene& scene, int part, engine::Vec2& release) {
    Player* player = scene.getPlayer();
    Ex* ex = scene.getEx();
    if (!player || !ex || !ex->getIdleSkeleton()) return false;
    const BalloonTarget* balloon =
        scene.getBalloon() ? dynamic_cast<BalloonTarget*>(&scene.getBalloon()->balloonNode())
                           : nullptr;
    if (part == AimPredictor::kAimBalloon && !balloon) return false;
    const float pivotX = PlayLayout::aimingPivot(g_contentScaleFactor).x;
    float best = std::numeric_limits<float>::max();
    // The weapon takes its speed from the pull's power only as it leaves the hand, as (100 +
    // 1101 x power) times the layout's speed scale; touches above the aim's highest height
    // aim no higher.
    const double speedScale = ISIPAD ? g_contentScaleFactor : 2 * g_contentScaleFactor;
    const float highestTouch = 0.8f * engine::Director::getInstance()->getWinSize().height;
    auto sweep = [&](float yFrom, float yTo, float yStep, float pullFrom, float pullTo,
                     float pullStep) {
        for (float y = std::max(yFrom, 1.0f); y <= std::min(yTo, highestTouch); y += yStep) {
            touch(engine::TouchPhase::Moved, {pivotX, y});
            ProjectileWeapon* weapon = player->getWeapon();
            if (!weapon) return;
            const AimPredictor::Flight flight{player->getWeaponPos(), player->getAimAngle(),
                                              weapon->getGravity(), weapon->data.a};
            for (float pull = std::max(pullFrom, 0.0f); pull <= std::min(pullTo, kFullPull);
                 pull += pullStep) {
                const float power =
                    AimInput::aimPower(pivotX - pull, pivotX, ISIPAD, g_contentScaleFactor);
                const double speed = (100 + 1101.0 * power) * speedScale;
                const AimPredictor::Prediction hit =
                    part == AimPredictor::kAimBalloon
                        ? AimPredictor::followToBalloon(*balloon, flight, speed)
                        : AimPredictor::follow(*ex, flight, speed);
                if (hit.part == part && hit.offCentre < best) {
                    best = hit.offCentre;
                    release = {pivotX - pull, y};
                }
            }
        }
    };
    sweep(0, highestTouch, 16, 0, kFullPull, 4);
    if (best == std::numeric_limits<float>::max()) return false;
    const engine::Vec2 coarse = release;
    const float coarsePull = pivotX - coarse.x;
    sweep(coarse.y - 16, coarse.y + 16, 2, coarsePull - 4, coarsePull + 4, 0.5f);
    return true;
}

namespace {
engine::MenuItem* firstEnabledItem(engine::Node& node) {
    if (auto* item = dynamic_cast<engine::MenuItem*>(&node); item && item->isEnabled()) return item;
    for (const auto& child : node.getChildren())
        if (engine::MenuItem* found = firstEnabledItem(*child)) return found;
    return nullptr;
}
}  // namespace

namespace {
engine::Vec2 middle(engine::Node& node) {
    const engine::Size size = node.getContentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}
}  // namespace

void Tour::tap(engine::Node& node) {
    const engine::Vec2 centre = middle(node);
    touch(engine::TouchPhase::Began, centre);
    touch(engine::TouchPhase::Ended, centre);
}

void Tour::pressRetry(GameScene& scene) {
    engine::Node* board = scene.getOverlayLayer();
    engine::MenuItem* retry = board ? firstEnabledItem(*board) : nullptr;
    if (!retry) {
        std::printf("tour: no retry button on the board\n");
        return;
    }
    std::printf("tour: retry\n");
    tap(*retry);
}

FrameInput::Status Tour::runSteps() {
    if (engine::MessageBox::isShowing()) {
        const engine::Vec2 ok = engine::MessageBox::okButtonCenter();
        touch(engine::TouchPhase::Began, ok);
        touch(engine::TouchPhase::Ended, ok);
        m_waitFrames = 5;
        return Status::Running;
    }
    if (m_script) {
        if (m_script->advance() == Status::Running) return Status::Running;
        m_script.reset();
    }
    if (m_steps.empty()) {
        m_phase = m_afterSteps;
        return Status::Running;
    }
    Step step = std::move(m_steps.front());
    m_steps.pop_front();
    step.act();
    m_waitFrames = step.waitFrames;
    return Status::Running;
}

void Tour::startScript(const std::string& text) {
    ScriptParseResult parsed = ScriptParser::parse(text, "tour");
    m_script = std::make_unique<ScriptRunner>(std::move(*parsed.script), HeadlessLoop::kStep,
                                              m_touches, m_screenshots, m_entries);
}

void Tour::queueScript(const std::string& text) {
    m_steps.push_back({[this, text] { startScript(text); }, 0});
}

void Tour::queueTap(const char* what, std::function<engine::Node*()> find, int waitFrames) {
    m_steps.push_back({[this, what, find] {
                           engine::Node* node = find();
                           // A button slid off the screen is out of a finger's reach too.
                           const engine::Size win = engine::Director::getInstance()->getWinSize();
                           const engine::Vec2 at = node ? middle(*node) : engine::Vec2{};
                           if (!node || at.x < 0 || at.y < 0 || at.x > win.width ||
                               at.y > win.height) {
                               std::printf("tour: no %s on the screen\n", what);
                               return;
                           }
                           std::printf("tour: %s\n", what);
                           tap(*node);
                       },
                       waitFrames});
}

using StoreControls::runningHud;
using StoreControls::runningStore;

// Row 0 of the panel is the main menu, 1 the restart, 2 the resume.
void Tour::queuePauseButton(int row, const char* what) {
    queueTap(
        "pause",
        [] {
            DropDownMenu* store = runningStore();
            return store && store->getPauseMenu() ? firstEnabledItem(*store->getPauseMenu())
                                                  : nullptr;
        },
        40);
    queueTap(
        what,
        [row]() -> engine::Node* {
            HUD* hud = runningHud();
            if (!hud || !hud->getPauseMenu()) return nullptr;
            const auto& rows = hud->getPauseMenu()->getChildren();
            return size_t(row) < rows.size() ? rows[row].get() : nullptr;
        },
        60);
}

// Back to the title through the pause panel; the first time by way of its other two buttons.
void Tour::queueLeavePlay(bool everyPauseButton) {
    if (everyPauseButton) {
        queuePauseButton(2, "pause resume");
        queuePauseButton(1, "pause restart");
    }
    queuePauseButton(0, "pause main menu");
}

// The store on the play screen, as a player buys: sound and music switched off, the locked scene
// bought and put in use (which closes the panel), the panel opened again for sound and music on
// and the language both ways, then the rotten egg bought and put in use, which closes the panel and
// starts the round again with the egg in hand. What the switches and flags left is logged for the
// checks.
void Tour::queueStore() {
    queueScript("wait 1\nhost addCoins 2400 0\n");
    auto open = StoreControls::openButton;
    auto tab = [](int tag) { return [tag] { return StoreControls::tab(tag); }; };
    auto item = [](int type) { return [type] { return StoreControls::item(type); }; };
    auto use = StoreControls::useButton;
    auto next = tab(DropDownMenu::kNextArrow);
    auto volumes = [this] {
        m_steps.push_back({[] {
                               auto* audio = engine::AudioEngine::getInstance();
                               std::printf("tour: volumes %g %g, frame %llu\n",
                                           audio->getEffectsVolume(),
                                           audio->getBackgroundMusicVolume(),
                                           static_cast<unsigned long long>(
                                               engine::Director::getInstance()->getTotalFrames()));
                           },
                           0});
    };
    auto sound = [] { return runningStore() ? runningStore()->getSoundSwitch() : nullptr; };
    auto music = [] { return runningStore() ? runningStore()->getMusicSwitch() : nullptr; };
    // Sound and music off, so the office's purchase and its music are bought in silence.
    queueTap("store", open, 40);
    queueTap("store options", tab(DropDownMenu::kTabOptions), 20);
    queueTap("store sound", sound, 10);
    volumes();
    queueTap("store music", music, 10);
    volumes();
    queueTap("store scenes", tab(DropDownMenu::kTabScenes), 20);
    queueTap("store next", next, 30);  // the office is the fifth
    queueTap("store office", item(kSceneOffice), 20);
    queueTap("store buy", use, 20);
    queueTap("store use", use, 40);
    queueScreenshot("store-scene", 2);
    queueTap("store", open, 40);
    queueTap("store options", tab(DropDownMenu::kTabOptions), 20);
    volumes();
    // Then each on again.
    queueTap("store sound", sound, 10);
    volumes();
    queueTap("store music", music, 10);
    volumes();
    auto flag = [](int n) {
        return [n]() -> engine::Node* {
            DropDownMenu* store = runningStore();
            LocalizationMenu* menu = store ? store->getLocalizationMenu() : nullptr;
            if (!menu || !menu->getFlags()) return nullptr;
            const auto& flags = menu->getFlags()->getChildren();
            return size_t(n) < flags.size() ? flags[n].get() : nullptr;
        };
    };
    auto language = [this] {
        m_steps.push_back({[] {
                               std::printf("tour: language %s\n",
                                           LocalizationManager::getLocalization().c_str());
                           },
                           0});
    };
    queueTap("store spanish", flag(1), 20);
    language();
    queueScreenshot("store-options-sp", 2);
    queueTap("store english", flag(0), 20);
    language();
    queueTap("store weapons", tab(DropDownMenu::kTabWeapons), 20);
    for (int page = 0; page < 3; ++page) queueTap("store next", next, 30);  // the egg is seventh
    queueTap("store rotten egg", item(kWeaponRottenEgg), 20);
    queueTap("store buy", use, 20);
    queueTap("store use", use, 60);
}

// The host's calls, on the play screen, each named in the log for the checks to count.
void Tour::hostCalls() {
    m_hostCallsMade = true;
    std::printf("tour: host addCoins 50 1\n");
    m_entries.addCoins(50, true);
    std::printf("tour: host addCoins 25 0\n");
    m_entries.addCoins(25, false);
    std::printf("tour: host setVolume 0\n");
    m_entries.setVolume(0);
    std::printf("tour: host setVolume 1\n");
    m_entries.setVolume(1);
}

}  // namespace host
