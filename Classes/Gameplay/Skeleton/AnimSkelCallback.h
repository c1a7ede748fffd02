#pragma once

#include <cstdint>

// Listens for frames of a skeleton animation. The skeleton does not own its listeners: a
// listener must outlive the animations it listens to.
class AnimSkelCallback {
public:
    virtual ~AnimSkelCallback() = default;
    virtual void callback(int32_t frame) = 0;
};

// A listener and the frame it wants; -1 stands for the animation's last frame.
struct AnimSkelCallbackPair {
    int32_t frame = 0;
    AnimSkelCallback* listener = nullptr;
};
