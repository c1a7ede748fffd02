#pragma once

// The screen a popped balloon asks to take it away (the play screen also points the thrower
// back at the ex then). The running screen's child with tag 0 answers, when it is one.
class BalloonHost {
public:
    static BalloonHost* running();

    virtual ~BalloonHost() = default;
    virtual void removeBalloonTarget() = 0;
};
