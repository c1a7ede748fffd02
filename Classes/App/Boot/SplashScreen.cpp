/*
 * Shows the logo over a white page, then hands over to the title screen. All the work is set up in
 * init, which ends by starting a timed sequence on the logo; the sequence's last step calls
 * showNextScene.
 */
#include "App/Boot/SplashScreen.h"

#include "App/Constants.h"
#include "App/ScreenRegistry.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"

engine::RefPtr<engine::Scene> SplashScreen::scene() {
    auto scene = engine::Scene::create();
    scene->addChild(create().get());
    return scene;
}

engine::RefPtr<SplashScreen> SplashScreen::create() {
    auto layer = engine::makeRef<SplashScreen>();
    return layer->init() ? layer : nullptr;
}

bool SplashScreen::init() {
    // Needed before the ISIPAD test below, and by the screens that follow.
    Constants::initConstants();
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 centre(size.width / 2, size.height / 2);

    auto background = engine::Sprite::create("bg_white.png");
    background->setPosition(centre);
    background->setScale(1.5f);
    addChild(background.get());

    auto logo = engine::Sprite::create("Quandle Games logo.png");
    logo->setPosition(centre);
    // Starts invisible so that the fade-in has something to do.
    logo->setOpacity(0);
    addChild(logo.get());

    // Shrinks background and logo together: 768 units of tablet height become about 320, the phone
    // layouts' height.
    if (!ISIPAD) setScale(kPhoneLayerScale);

    // The steps run one after another, so the title is requested 3.5 seconds after the start.
    logo->runAction(engine::Sequence::create(
        engine::FadeIn::create(kFadeInSeconds), engine::FadeOut::create(kFadeOutSeconds),
        engine::CallFunc::create([this] { showNextScene(); })));
    return true;
}

void SplashScreen::showNextScene() {
    if (!ScreenRegistry::has(Screen::kTitle)) {
        ENGINE_LOG_INFO("Debug: splash finished; no title screen to show yet");
        return;
    }
    if (auto next = ScreenRegistry::build(Screen::kTitle))
        engine::Director::getInstance()->replaceScene(next.get());
}
