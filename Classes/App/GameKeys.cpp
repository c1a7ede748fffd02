#include "GameKeys.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MessageBox.h"

namespace {

bool askLayers(engine::Scene& scene, GameKey key) {
    // A copy: a responder may change the screen's layers.
    const std::vector<engine::RefPtr<engine::Node>> children = scene.getChildren();
    // Children are kept in drawing order: the last one drawn is the one on top.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* responder = dynamic_cast<KeyResponder*>(it->get());
        if (responder != nullptr && responder->keyPressed(key)) return true;
    }
    return false;
}

}  // namespace

bool GameKeys::press(GameKey key) {
    if (key != kKeyConfirm && key != kKeyBack && key != kKeyPause) {
        ENGINE_LOG_WARN("Keys: no key %d; ignored", static_cast<int>(key));
        return false;
    }
    if (engine::MessageBox::isShowing()) {
        if (key != kKeyConfirm) return false;
        engine::MessageBox::dismiss();
        return true;
    }
    auto* director = engine::Director::getInstance();
    engine::Scene* running = director->getRunningScene();
    if (running == nullptr) return false;
    if (askLayers(*running, key)) return true;
    if (key == kKeyBack && director->sceneStackDepth() > 1) {
        director->popScene();
        return true;
    }
    return false;
}
