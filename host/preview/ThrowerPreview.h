#pragma once

#include <memory>

#include "Gameplay/Thrower/StopMotionAnimatable.h"
#include "host/preview/PreviewSubject.h"

namespace host {

// The thrower's three poses (rest, drawn, released) for one gender, look and weapon, built
// as the player builds them. Cell numbers are the pose numbers.
class ThrowerPreview : public PreviewSubject {
public:
    // Reads the sprite-sheet catalogue the poses cut their parts from.
    ThrowerPreview(int gender, int look, int weapon);

    int frameCount() const override { return 3; }
    // As the player does before every throw: a new animation, all turns at 0. Only a new one
    // is sure to be at rest: the girl's reset leaves her arm where the release swung it.
    void restart() override;
    void showFrame(int index) override;
    // What is missing: the sheet's picture, or the catalogue's frames for the parts.
    std::string whyNothingShows() const override;

private:
    void build();

    int m_gender;
    int m_look;
    int m_weapon;
    std::unique_ptr<StopMotionAnimatable> m_animation;
};

}  // namespace host
