/*
 * Looks up the running scene's tag 0 child as a balloon host, giving null without a scene or a
 * fitting child.
 */
#include "Gameplay/Balloon/BalloonHost.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

BalloonHost* BalloonHost::running() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) return nullptr;
    return dynamic_cast<BalloonHost*>(scene->getChildByTag(0));
}
