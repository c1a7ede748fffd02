#pragma once

// What the overlay over the play screen (the HUD, and the store drop-down it holds) asks of
// the play screen: the view, the popups' hold on the round, the store's choices. The play
// screen hands itself to the overlay it builds, which hands it on to the store, so neither
// needs the play screen's own code.
class PlayControls {
public:
    virtual ~PlayControls() = default;

    // --- the view ---
    virtual void exView() = 0;
    virtual void playerView(float delay, float duration) = 0;

    // --- the popups ---
    virtual void setIsPopupActive(bool active) = 0;
    virtual void popupInactive() = 0;
    virtual void changeStateToPostGame() = 0;
    // An achievement popup came up, and the last one waiting went: no throw starts under it.
    virtual void onAchievementPause() = 0;
    virtual void onAchievementDone() = 0;

    // --- the store ---
    // The store panel opened or closed.
    virtual void showMenu(bool open) = 0;
    virtual void setWeapon(int weapon) = 0;
    virtual void changeBackground(int scene) = 0;
    virtual bool hasBalloonTarget() const = 0;
    virtual void addBalloonTarget() = 0;
    virtual void removeBalloonTarget() = 0;
    // A new round with what the store now holds.
    virtual void restartRound() = 0;
    // The play screen holds still while a screen is pushed over it.
    virtual void holdPlay() = 0;
};
