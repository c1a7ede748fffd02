#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/FrameInput.h"
#include "host/GameEntries.h"
#include "host/ScriptRunner.h"
#include "host/TouchSink.h"

class GameScene;
namespace engine {
class Node;
}

namespace host {

// --tour: one seeded run through the whole game as a player meets it, every tap and throw a real
// touch. From the title it walks the title's screens and the house ad; then every weapon meets
// every ex, the first six match-ups through Play and the ex's photograph and back through the
// pause panel. The rotten egg's first match-up starts with the arrow and gets the egg from the
// store, after buying a scene and working its switches and flags. Each match-up gets a hit and
// a miss, and each weapon has one long run against one ex (it goes round the six) with a hit on
// the head, the torso and a leg at the near and the middle distance, the run farther, five hits
// of the asked-for part at the far distance (the fifth earns the bonus) and then a wrong part,
// or a miss; the retry board's button then starts the round again, as a player does. One throw
// goes at a balloon, the first time one is up when a hit is wanted. The host's calls are made
// directly on the title, over the house ad and on the play screen. What it did goes to the log
// as "tour:" lines; the trace and the store say what the game made of it.
//
// It aims by trying pulls: during the pull it moves the touch through heights and reads where
// the weapon would leave from and how fast, follows that arc against the ex's hit areas (or the
// balloon's circle) and lets go where the arc meets the wanted part nearest its middle.
class Tour final : public FrameInput {
public:
    using ScreenshotTaker = std::function<void(const std::string& name)>;

    Tour(TouchSink touches, ScreenshotTaker screenshots, GameEntries& entries);
    Status advance() override;

private:
    struct MatchUp {
        int exGender;  // 2 a girl, 1 a boy
        int look;
        int weapon;
        bool longRun;
    };
    enum class Phase { Steps, NewScreen, Play, Aim, Release, AfterMiss, Done };
    // One thing done on the screens: a script of taps, or a button found on the screen.
    struct Step {
        std::function<void()> act;
        int waitFrames;
    };

    void plan();
    void startMatchUp();
    void nextMatchUp();
    void play(GameScene& scene);
    bool readyToAim(GameScene& scene) const;
    // The part to aim at now, kHitNone for a miss on purpose.
    int wantedPart();
    // Sweeps the pull and picks the release point for `part`; false when nothing reaches it.
    bool aimAt(GameScene& scene, int part, engine::Vec2& release);
    void hostCalls();
    void touch(engine::TouchPhase phase, engine::Vec2 point);
    // A tap in the middle of the node, where a player's finger lands on a button.
    void tap(engine::Node& node);
    void pressRetry(GameScene& scene);
    // Runs the queued steps, answering any message box first; then the phase `after`.
    Status runSteps();
    void startScript(const std::string& text);
    void queueScript(const std::string& text);
    void queueTitleWalk();
    void queueScreenshot(const char* name, int waitFrames);
    void queueDrag(const char* what, std::function<engine::Node*()> find);
    void queueTap(const char* what, std::function<engine::Node*()> find, int waitFrames);
    void queuePauseButton(int row, const char* what);
    void queueStore();
    void queueLeavePlay(bool everyPauseButton);
    GameScene* runningPlay() const;

    TouchSink m_touches;
    ScreenshotTaker m_screenshots;
    GameEntries& m_entries;
    std::vector<MatchUp> m_matchUps;
    std::deque<Step> m_steps;
    std::unique_ptr<ScriptRunner> m_script;
    Phase m_afterSteps = Phase::NewScreen;
    size_t m_current = 0;
    Phase m_phase = Phase::Steps;
    int m_waitFrames = 0;
    // Throws made in this match-up, those at the far distance, and how the run is ending.
    int m_throws = 0;
    int m_farHits = 0;
    int m_stalledFrames = 0;
    bool m_wrongPartThrown = false;
    bool m_missThrown = false;
    bool m_hostCallsMade = false;
    bool m_storeVisited = false;
    bool m_balloonThrown = false;
    int m_lastPart = -1;
    std::vector<bool> m_weaponShot;
    // A weapon's hit picture, taken once its animation has run a moment.
    std::string m_hitShotDue;
    engine::Vec2 m_pullStart, m_release;
};

}  // namespace host
