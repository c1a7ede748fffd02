/*
 * Looks up the running scene's tag 0 child as a bubble host, giving null without a scene or a
 * fitting child.
 */
#include "Gameplay/Bubbles/ThoughtBubbleHost.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

ThoughtBubbleHost* ThoughtBubbleHost::running() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) return nullptr;
    return dynamic_cast<ThoughtBubbleHost*>(scene->getChildByTag(0));
}
