#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/scene/Sprite.h"
#include "host/preview/PreviewSubject.h"
#include "host/preview/SkeletonPreview.h"
#include "host/preview/ThrowerPreview.h"

namespace host {

// The play screen's pieces as it puts them together: the whole scene background, the thrower
// at rest with the weapon in hand at the aiming pivot, and the idle ex of the other gender, one
// cell per standing point (near, middle, the three far slots), all scaled for the device the
// constants describe. The constants must be set before the preview is built.
class ScenePreview : public PreviewSubject {
public:
    static constexpr int kStandingPoints = 5;

    // Null, with the reason in `error`, when the background or the ex cannot be built. With
    // colliders, the ex's hit areas are outlined where the game tests them.
    static std::unique_ptr<ScenePreview> create(int scene, int gender, int look, int weapon,
                                                bool colliders, std::string& error);

    int frameCount() const override { return kStandingPoints; }
    void restart() override;
    void showFrame(int index) override;
    std::string cellLabel(int index) const override;
    std::vector<std::vector<engine::Vec2>> colliderOutlines() const override;

private:
    ScenePreview(engine::RefPtr<engine::Sprite> background, std::unique_ptr<ThrowerPreview> thrower,
                 std::unique_ptr<SkeletonPreview> ex);

    engine::RefPtr<engine::Sprite> m_background;
    std::unique_ptr<ThrowerPreview> m_thrower;
    std::unique_ptr<SkeletonPreview> m_ex;
    std::array<engine::Vec2, kStandingPoints> m_standingPoints;
};

}  // namespace host
