#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

class BalloonHost;
class Collidable;

// What the play screen asks of the balloon target that floats beside the ex for the coffee
// cup, the shark, the mace balloon and the piranha. A balloon node implements it next to
// engine::Node; the play screen builds it through the installed factory. With none installed
// no balloon comes up and the thrower keeps aiming at the ex.
class PlayBalloon {
public:
    // Builds a balloon that asks `host` to take it away once it has popped.
    using Factory = std::function<engine::RefPtr<engine::Node>(BalloonHost& host)>;
    static void setFactory(Factory factory) { factory_() = std::move(factory); }
    static const Factory& factory() { return factory_(); }

    virtual ~PlayBalloon() = default;

    virtual engine::Node& balloonNode() = 0;
    // What the thrower's projectile is tested against while the balloon is up.
    virtual Collidable& balloonCollidable() = 0;
    // Places the balloon beside the ex standing at (x, y).
    virtual void setRandomPostion(float x, float y) = 0;

private:
    static Factory& factory_() {
        static Factory f;
        return f;
    }
};
