#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

// The miss animation the play screen drops where a projectile left the play area: the
// weapon's own (the effects install their factory here). With none installed a miss shows
// nothing but still ends the run.
class PlayMissAnimation {
public:
    // Builds the miss animation of a weapon; null for a weapon that has none.
    using Factory = std::function<engine::RefPtr<engine::Node>(int weapon)>;
    static void setFactory(Factory factory) { factory_() = std::move(factory); }
    static const Factory& factory() { return factory_(); }

private:
    static Factory& factory_() {
        static Factory f;
        return f;
    }
};
