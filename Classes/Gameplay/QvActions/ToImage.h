#pragma once

#include "Gameplay/Skeleton/SkelFrame.h"
#include "engine/actions/Action.h"

// Shows a skeleton image on a part sprite at once, with the image's own anchor point. Without
// a frame it does nothing (a track naming an image the skeleton lacks leaves the part as it is).
class ToImage : public engine::ActionInstant {
public:
    static engine::RefPtr<ToImage> create(SkelFrame* frame);
    explicit ToImage(SkelFrame* frame);

    void startWithTarget(engine::Node* target) override;
    engine::RefPtr<engine::Action> clone() const override;

private:
    engine::RefPtr<SkelFrame> m_frame;
};
