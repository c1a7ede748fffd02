#pragma once

// The keys the game answers, as the host names them to it: a desktop host maps Return and
// Space to kKeyConfirm, Escape to kKeyBack and P to kKeyPause.
enum GameKey {
    kKeyConfirm = 0,  // the OK of the message box on top
    kKeyBack = 1,     // pause or resume on the play screen, back on a pushed screen
    kKeyPause = 2,    // pause or resume on the play screen
};

// A layer of the running screen that answers keys itself (the play screen's overlay does).
class KeyResponder {
public:
    virtual ~KeyResponder() = default;
    // True when the key did something.
    virtual bool keyPressed(GameKey key) = 0;
};

// The game's entry for keys. A message box up takes Confirm and nothing else reaches the
// screen behind it (as with touches); otherwise the running screen's layers are asked, topmost
// first, and Back that nobody took pops a pushed screen. Game thread only.
class GameKeys {
public:
    // True when the key did something.
    static bool press(GameKey key);
};
