#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

// The maker's logo fading in and out over a white page, then the title screen (from the
// screen registry).
class SplashScreen : public engine::Layer {
public:
    static constexpr float kFadeInSeconds = 1.5f;
    static constexpr float kFadeOutSeconds = 2.0f;
    // Tablet artwork shown on the phone layouts.
    static constexpr float kPhoneLayerScale = 0.4166f;

    static engine::RefPtr<engine::Scene> scene();
    static engine::RefPtr<SplashScreen> create();

    bool init();

private:
    void showNextScene();
};
