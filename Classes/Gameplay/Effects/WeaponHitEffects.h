#pragma once

#include "Gameplay/Faces/ExEffects.h"

// Which effects and emitters each weapon's death animation starts and stops at its frames, on
// the ex. Effects are the ex's children tagged Ex::kEffectTag, emitters its children tagged
// Ex::kEmitterTag, held in the ex's emitter slots. The shark, the falling cup and the
// piranhas' pool are put up while the ex idles, so they are in place when the hit comes; the
// hook itself keeps nothing, so one instance serves every ex.
class WeaponHitEffects : public ExEffects {
public:
    static WeaponHitEffects& instance();
    // Plugs the effects into every ex, and the miss animations into the play screen.
    static void install();

    void prepareIdleEffects(Ex& ex, int weapon) override;
    void playFrame(Ex& ex, int weapon, int frame) override;
    bool endDeathAnimation(Ex& ex, int weapon) override;
    bool pausesWithEx(int weapon, engine::Node& child) override;
    void resetDeathEffects(Ex& ex, int weapon) override;
};
