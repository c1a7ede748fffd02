#pragma once

#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

class ThoughtBubbleHost;

// What the play screen asks of a speech bubble (the thrower's and the ex's). A bubble node
// implements it next to engine::Node; the play screen owns two of them, built through the
// installed factory. With none installed the play screen has no bubbles and says nothing.
class PlayBubble {
public:
    // Builds a bubble whose tail points left (the thrower's) or right (the ex's), placed by
    // `host` after a text that moves it.
    using Factory =
        std::function<engine::RefPtr<engine::Node>(bool tailLeft, ThoughtBubbleHost& host)>;
    static void setFactory(Factory factory) { factory_() = std::move(factory); }
    static const Factory& factory() { return factory_(); }

    virtual ~PlayBubble() = default;

    virtual engine::Node& bubbleNode() = 0;
    // Shows `text`; with `next` that bubble shows `nextText` two seconds later (the answer).
    virtual void setText(const std::string& text, bool reposition, PlayBubble* next,
                         const std::string& nextText) = 0;
    virtual void showTail(bool visible) = 0;
    virtual void normalColor() = 0;
    // Hit colours and a random exclamation.
    virtual void hitMode() = 0;
    // The size of the whole box.
    virtual engine::Size bubbleSize() const = 0;

private:
    static Factory& factory_() {
        static Factory f;
        return f;
    }
};
