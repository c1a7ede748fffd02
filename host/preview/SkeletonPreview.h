#pragma once

#include <memory>
#include <string>

#include "Gameplay/Skeleton/AnimatableSkeleton.h"
#include "host/preview/PreviewSubject.h"

namespace host {

// One animation of a skeleton file, a cell per frame time: cell k is the skeleton k frames
// after the animation started, so cell numbers are the frame numbers callbacks use.
class SkeletonPreview : public PreviewSubject {
public:
    // Null, with the reason in `error`, when the file builds no parts for the root or has no
    // such animation. With colliders, an ex root ("girl2_", "guy1_", ...) gets the ex's hit
    // areas for that gender and look.
    static std::unique_ptr<SkeletonPreview> create(const std::string& file, const std::string& root,
                                                   const std::string& animation, bool colliders,
                                                   std::string& error);

    int frameCount() const override;
    void restart() override;
    void showFrame(int index) override;
    std::vector<std::vector<engine::Vec2>> colliderOutlines() const override;

private:
    SkeletonPreview(engine::RefPtr<AnimatableSkeleton> skeleton, std::string animation);

    engine::RefPtr<AnimatableSkeleton> m_skeleton;
    std::string m_animation;
    int m_frames = 0;
};

}  // namespace host
