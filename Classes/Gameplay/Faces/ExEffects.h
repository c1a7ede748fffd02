#pragma once

namespace engine {
class Node;
}
class Ex;

// Where the weapons' hit effects plug into the ex. The ex runs its death animation, its
// emitters' bookkeeping and its own events; the effect nodes (the cat, the explosion, the
// shark, ...) come from whoever installs this. With nothing installed the ex still plays
// every death animation and still ends every hit with exactly one kEventExDeathAnimDone.
class ExEffects {
public:
    virtual ~ExEffects() = default;

    // The ex went idle holding this weapon: effects that wait for the hit get ready.
    virtual void prepareIdleEffects(Ex& ex, int weapon) = 0;
    // A listened frame of the death animation, other than its end and frame 15 (the stuck
    // arrow's).
    virtual void playFrame(Ex& ex, int weapon, int frame) = 0;
    // The death animation ended. True when an effect of this weapon will send
    // kEventExDeathAnimDone itself (the ex then does not).
    virtual bool endDeathAnimation(Ex& ex, int weapon) = 0;
    // Whether this child of the ex is one of the weapon's effects that pause with the ex.
    virtual bool pausesWithEx(int weapon, engine::Node& child) = 0;
    // A new game: effects that hold on to the ex let go before the ex clears its effects.
    virtual void resetDeathEffects(Ex& ex, int weapon) = 0;
};
