#pragma once

class PlayBubble;

// The screen a bubble asks to put it back where it belongs after a text that moves it (the
// play screen places the thrower's over the thrower and the ex's at the ex's bubble point).
// The running screen's child with tag 0 answers, when it is one.
class ThoughtBubbleHost {
public:
    static ThoughtBubbleHost* running();

    virtual ~ThoughtBubbleHost() = default;
    virtual void updateThoughtBubblePos(PlayBubble& bubble) = 0;
};
