#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

// The maker's logo fading in and out over a white page, then the title screen.
class SplashScreen : public engine::Layer {
public:
    static constexpr float kFadeInSeconds = 1.5f;
    static constexpr float kFadeOutSeconds = 2.0f;
    // Tablet artwork shown on the phone layouts.
    static constexpr float kPhoneLayerScale = 0.4166f;

    static engine::RefPtr<engine::Scene> scene();
    static engine::RefPtr<SplashScreen> create();

    // What follows the splash; the title screen installs itself here.
    using SceneFactory = std::function<engine::RefPtr<engine::Scene>()>;
    static void setNextScene(SceneFactory factory);

    bool init();

private:
    void showNextScene();
};
