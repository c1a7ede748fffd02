#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/base/Geometry.h"
#include "host/FrameInput.h"
#include "host/GameEntries.h"
#include "host/TouchSink.h"

class GameScene;
class HUD;
namespace engine {
class Scene;
}

namespace host {

// The built-in player of --autoplay. Once before each frame it looks at the running screen and
// plays it as a person would, through the same touches and keys: it answers message boxes,
// presses Play, picks an ex, and on the play screen puts a finger on the thrower, pulls back to
// the aim it worked out from the projectile's own arc and lets go. It aims at a body part (the
// one asked for at the far distance) and now and then misses on purpose, so runs end; it taps
// retry, and after a few runs goes back to the title through the pause panel and picks another
// ex. Each run throws the next weapon, from the one it starts with; a weapon not in hand is
// taken in the store by touch, bought first when it is not owned (the host's addCoins paying
// what the coins lack). Its choices come from its own generator, seeded by --seed, so a seed
// replays a game.
class Autoplay final : public FrameInput {
public:
    static constexpr int kRunsPerEx = 3;
    // One throw in this many misses on purpose.
    static constexpr unsigned kMissOneIn = 4;

    Autoplay(uint64_t seed, int firstWeapon, TouchSink touches, GameEntries& entries);

    // The work due before this frame. A player plays on until the run ends: it is always
    // Running.
    Status advance() override;

    int runsEnded() const { return m_runs; }
    int throws() const { return m_throws; }

private:
    void play();
    void wait(double seconds);
    // True (and a wait) the first time a message box or the retry board (`sight`) is seen since
    // the last was dealt with, and the first time a screen is seen.
    bool firstLook(const void* sight, double seconds);
    bool firstLookAtScreen(const engine::Scene* screen, double seconds);
    void tap(engine::Vec2 at);
    void touch(engine::TouchPhase phase, engine::Vec2 at);
    void playTitle();
    void playSelectEx();
    void playPlay(GameScene& play, HUD* hud);
    void startThrow(GameScene& play);
    // One touch of the way through the store to this run's weapon; false once it is in hand
    // (or the store cannot give it).
    bool takeWeaponForRun();
    void finishAim(GameScene& play);
    // The body part of the next throw (the game's hit values), and where to aim for it.
    int choosePart();
    engine::Vec2 targetOf(GameScene& play) const;

    std::mt19937_64 m_random;
    TouchSink m_touches;
    GameEntries& m_entries;
    int m_waitFrames = 0;
    int m_runs = 0;
    int m_firstWeapon;
    // The run whose weapon is in hand, and the way to it through the store: the next step and
    // the pages turned.
    int m_weaponRun = -1;
    int m_storeStep = 0;
    int m_pagesTurned = 0;
    int m_throws = 0;
    bool m_leaving = false;                   // on the way back to the title
    const engine::Scene* m_screen = nullptr;  // the screen looked at last
    const void* m_sight = nullptr;            // the box or board on it looked at last

    // A throw in progress: the finger is down; the moves left to make, then the release.
    bool m_aiming = false;
    bool m_aimSolved = false;
    bool m_aimHeld = false;
    bool m_aimCorrected = false;
    bool m_missing = false;
    int m_part = 0;
    engine::Vec2 m_finger;
    float m_aimY = 0;
    std::vector<engine::Vec2> m_moves;
};

}  // namespace host
