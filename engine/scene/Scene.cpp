/*
 * Makes a window-sized root node that is placed by its corner yet scales about its centre.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Director.h"

namespace engine {

RefPtr<Scene> Scene::create() { return makeRef<Scene>(); }

Scene::Scene() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
}

}  // namespace engine
