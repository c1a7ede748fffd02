/*
 * Runs the quit box on the title as two states, told apart by whether m_box is set. Keys and the
 * box's own buttons both end in keyPressed, so a click and a key press follow one path.
 */
#include "host/QuitQuestion.h"

#include "Data/LocalizationManager.h"
#include "Menus/Title/TitleScene.h"
#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MessageBox.h"

namespace host {

QuitQuestion::QuitQuestion(std::function<void()> quit) : m_quit(std::move(quit)) {}

QuitQuestion::~QuitQuestion() {
    // The box's callbacks hold this object's address, so the box must leave the overlays before
    // the object goes.
    close();
}

bool QuitQuestion::titleIsWaiting() {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* running = director->getRunningScene();
    // A depth above 1 means another scene is stacked on the first.
    if (!running || director->sceneStackDepth() > 1 || engine::MessageBox::isShowing())
        return false;
    auto* title = dynamic_cast<TitleScene*>(running->getChildByTag(TitleScene::kTag));
    return title && title->getMenu() && title->getMenu()->isEnabled();
}

bool QuitQuestion::keyPressed(GameKey key) {
    if (!isAsking()) {
        if (key != kKeyBack || !titleIsWaiting()) return false;
        ask();
        return true;
    }
    if (key == kKeyConfirm) {
        // The box comes down before the callback runs, so isAsking() is already false inside it.
        close();
        m_quit();
    } else if (key == kKeyBack) {
        close();
    }
    return true;
}

void QuitQuestion::ask() {
    auto text = [](const char* key) { return LocalizationManager::getStringForKey(key); };
    m_box = engine::MessageBoxLayer::create(
        text("quit_title"), text("quit_text"), [this] { keyPressed(kKeyConfirm); },
        engine::MessageBoxCancel{text("cancel"), [this] { keyPressed(kKeyBack); }});
    engine::Director* director = engine::Director::getInstance();
    director->addOverlay(m_box.get());
    // A finger already down must not finish its gesture under the box.
    director->getTouchDispatcher()->cancelAllTouches();
}

void QuitQuestion::close() {
    if (!m_box) return;
    // The overlay is removed while m_box still holds its reference.
    engine::Director::getInstance()->removeOverlay(m_box.get());
    m_box = nullptr;
}

}  // namespace host
