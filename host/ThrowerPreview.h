#pragma once

#include <memory>

#include "Gameplay/StopMotionAnimatable.h"
#include "host/PreviewSubject.h"

namespace host {

// The thrower's three poses (rest, drawn, released) for one gender, look and weapon, built
// as the player builds them. Cell numbers are the pose numbers.
class ThrowerPreview : public PreviewSubject {
public:
    // Reads the sprite-sheet catalogue the poses cut their parts from.
    ThrowerPreview(int gender, int look, int weapon);

    int frameCount() const override { return 3; }
    // As the player does before every throw: all turns back to 0.
    void restart() override { m_animation->reset(); }
    void showFrame(int index) override;

private:
    std::unique_ptr<StopMotionAnimatable> m_animation;
};

}  // namespace host
