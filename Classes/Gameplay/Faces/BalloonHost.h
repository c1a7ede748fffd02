#pragma once

// The screen a popped balloon asks to take it away (the play screen also points the thrower
// back at the ex then). The play screen hands itself to each balloon it builds.
class BalloonHost {
public:
    virtual ~BalloonHost() = default;
    virtual void removeBalloonTarget() = 0;
};
