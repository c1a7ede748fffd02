#pragma once

// The game's events, in the order their numbers are known by.
enum Event {
    kEventExHit = 0,
    kEventExDeathAnimDone = 1,
    kEventExTeleportDone = 2,
    kEventExBlinkReviveDone = 3,
    kEventPopupDone = 4,
    kEventWeaponMiss = 5,
    kEventOutOfBounds = 6,
    kEventCoinsChanged = 7,
    kEventPointsChanged = 8,
    kEventDescriptionChanged = 9,
    kEventResetGame = 10,
    kEventPauseGame = 11,
    kEventGetFreeCoins = 12,
    kEventAdFinished = 13,
    kEventAdStarted = 14,
    kEventLocalizationChanged = 15,
};

// What an event carries. Only the weapon miss uses it: where the projectile left the play area.
struct EventArgument {
    float positionX = 0;
};
