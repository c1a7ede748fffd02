#pragma once

class PlayBubble;

// The screen a bubble asks to put it back where it belongs after a text that moves it (the
// play screen places the thrower's over the thrower and the ex's at the ex's bubble point).
// The play screen hands itself to each bubble it builds; other screens' bubbles have none.
class ThoughtBubbleHost {
public:
    virtual ~ThoughtBubbleHost() = default;
    virtual void updateThoughtBubblePos(PlayBubble& bubble) = 0;
};
