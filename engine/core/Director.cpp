/*
 * Drives the frame: it switches screens, advances time, draws, and converts between design points
 * and frame pixels. Scene calls only edit the stack and record a pending scene; applyPendingScene
 * carries out the exit and entry at the start of the next step. The stack, the pending scene and
 * the running scene each hold references, so a scene can be replaced from inside its own update.
 * Design and frame size together set the scales used for drawing and for point conversion.
 */
#include "engine/core/Director.h"

#include <algorithm>

#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {

Director* Director::createInstance() {
    s_instance = new Director();  // lives as long as the process
    return s_instance;
}

Director::Director()
    : m_scheduler(std::make_unique<Scheduler>()),
      m_actionManager(std::make_unique<ActionManager>()),
      m_touchDispatcher(std::make_unique<TouchDispatcher>()) {}

// --- screens -----------------------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    // Both are checked because, after the last screen is popped, it keeps running until the next
    // step although the stack is already empty.
    if (m_runningScene || !m_sceneStack.empty()) {
        ENGINE_LOG_WARN("runWithScene: a screen is already running; replacing it");
        replaceScene(scene);
        return;
    }
    pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (m_sceneStack.empty()) {
        pushScene(scene);
        return;
    }
    // Only the top entry changes; screens below it stay. If the old top is running, m_runningScene
    // keeps it alive until the switch.
    m_sceneStack.back() = scene;
    m_nextScene = scene;
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    m_sceneStack.emplace_back(scene);
    // Each request overwrites the one before, so of several in one frame only the last is entered.
    m_nextScene = scene;
}

void Director::popScene() {
    if (m_sceneStack.empty()) return;
    m_sceneStack.pop_back();
    if (m_sceneStack.empty()) {
        // Nothing left to show: the running screen ends at the next step.
        m_nextScene = nullptr;
        // A null m_nextScene normally means that no change was asked for; this flag makes it mean
        // that nothing should be shown.
        m_pendingEmpty = true;
        return;
    }
    m_nextScene = m_sceneStack.back();
}

void Director::enterScene(Scene* scene) {
    scene->onEnter();
    // There are no animated transitions here, so the finish follows entry at once.
    scene->onEnterTransitionDidFinish();
}

void Director::exitScene(Scene* scene, bool cleanup) {
    scene->onExit();
    // Skipped for a screen still on the stack, since a later pop may enter it again.
    if (cleanup) scene->cleanup();
}

void Director::applyPendingScene() {
    if (!m_nextScene && !m_pendingEmpty) return;
    // Holds the outgoing screen to the end of this function, so it is not destroyed before the new
    // one has entered.
    RefPtr<Scene> previous = m_runningScene;
    RefPtr<Scene> next = std::move(m_nextScene);
    // The request is cleared before any exit or enter handler runs, so a change asked for inside
    // one is kept for the next step.
    m_nextScene = nullptr;
    m_pendingEmpty = false;
    // Covers a push and pop within one frame, which lead back to the running screen: it is neither
    // exited nor entered again.
    if (previous == next) return;
    // Whether the screen that goes is cleaned up depends on where the stack ended up, not on
    // the last call: replace-then-push in one frame must still clean up the replaced screen.
    if (previous && previous->isRunning()) {
        bool stillStacked =
            std::find(m_sceneStack.begin(), m_sceneStack.end(), previous) != m_sceneStack.end();
        exitScene(previous, !stillStacked);
    }
    m_runningScene = next;
    if (m_sceneChangeHook) m_sceneChangeHook(next.get());
    if (next && !next->isRunning()) enterScene(next);
}

Director::SceneChangeHook Director::setSceneChangeHook(SceneChangeHook hook) {
    // After the swap the parameter holds the old hook, which is what gets returned.
    std::swap(hook, m_sceneChangeHook);
    return hook;
}

void Director::addOverlay(Node* node) {
    if (!node) return;
    m_overlays.emplace_back(node);
    node->onEnter();
    node->onEnterTransitionDidFinish();
}

void Director::removeOverlay(Node* node) {
    auto it = std::find(m_overlays.begin(), m_overlays.end(), node);
    if (it == m_overlays.end()) return;
    // The list may be the node's last holder, so this reference keeps it alive through onExit and
    // cleanup.
    RefPtr<Node> keep = *it;
    m_overlays.erase(it);
    keep->onExit();
    keep->cleanup();
}

// --- sizes -------------------------------------------------------------------------------------

void Director::setFrameSize(const Size& pixels) {
    m_frameSize = pixels;
    // The scales depend on both sizes, so a new frame size recomputes them. Without a design size
    // they are left alone.
    if (m_designSize.width > 0 && m_designSize.height > 0)
        setDesignResolutionSize(m_designSize.width, m_designSize.height,
                                ResolutionPolicy::ExactFit);
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    if (width <= 0 || height <= 0) {
        ENGINE_LOG_WARN("design resolution %gx%g ignored", width, height);
        return;
    }
    m_designSize = {width, height};
    // A 1024x768 frame with a 512x384 design gives a scale of 2 on both axes.
    m_scaleX = m_frameSize.width / width;
    m_scaleY = m_frameSize.height / height;
}

Size Director::getWinSize() const {
    if (m_designSize.width > 0 && m_designSize.height > 0) return m_designSize;
    return m_frameSize;
}

AffineTransform Director::designToFrameTransform() const {
    return AffineTransform::identity().scale(m_scaleX, m_scaleY);
}

Vec2 Director::convertToGL(const Vec2& p) const {
    // Flips y, then scales: with a 1024x768 frame and scale 2, pixel (100, 68) becomes design
    // point (50, 350).
    return {p.x / m_scaleX, (m_frameSize.height - p.y) / m_scaleY};
}

Vec2 Director::convertToUI(const Vec2& p) const {
    // The inverse of convertToGL, so it scales before it flips: (50, 350) goes back to (100, 68).
    return {p.x * m_scaleX, m_frameSize.height - p.y * m_scaleY};
}

// --- time --------------------------------------------------------------------------------------

void Director::pause() {
    m_paused = true;
}
void Director::resume() {
    m_paused = false;
}

void Director::step(float dt) {
    // Runs even while paused, so screens can still change then.
    applyPendingScene();
    if (!m_paused) {
        m_scheduler->update(dt);
        // Actions follow the scheduler's time scale: a dt of 0.02 at scale 0.5 advances them by
        // 0.01.
        m_actionManager->update(dt * m_scheduler->getTimeScale());
    }
    if (m_drawing) drawScene();
    ++m_totalFrames;
    // Working on a copy also means that a callback added during the loop first runs in the next
    // step, and one removed by an earlier callback still runs this time.
    auto callbacks = m_frameEndCallbacks;  // a callback may remove itself
    for (auto& [id, fn] : callbacks) fn();
}

int Director::addFrameEndCallback(std::function<void()> fn) {
    // Ids keep counting up, even across reset, so an old id does not come to name a newer
    // callback.
    int id = m_nextFrameEndId++;
    m_frameEndCallbacks.emplace_back(id, std::move(fn));
    return id;
}

void Director::removeFrameEndCallback(int id) {
    std::erase_if(m_frameEndCallbacks, [id](const auto& entry) { return entry.first == id; });
}

void Director::drawScene() {
    // Without a renderer, step still advances the game and merely draws nothing.
    if (!m_renderer) return;
    m_renderer->beginFrame(m_clearColor);
    AffineTransform root = designToFrameTransform();
    if (m_runningScene) m_runningScene->visit(*m_renderer, root);
    // Overlays come after the screen so they land on top, later ones above earlier ones. Indexing
    // keeps the loop valid if a visit adds an overlay and the vector reallocates.
    for (size_t i = 0; i < m_overlays.size(); ++i) m_overlays[i]->visit(*m_renderer, root);
    m_renderer->endFrame();
}

// Frame-end callbacks, the scene change hook, the renderer, the clear color and the stats switch
// keep their values.
void Director::reset() {
    m_nextScene = nullptr;
    m_pendingEmpty = false;
    // Exits at once with cleanup instead of waiting for a step, and without calling the scene
    // change hook.
    if (m_runningScene && m_runningScene->isRunning()) exitScene(m_runningScene, true);
    m_runningScene = nullptr;
    m_sceneStack.clear();
    while (!m_overlays.empty()) removeOverlay(m_overlays.back());
    m_touchDispatcher->reset();
    // Comes after the screens and overlays have exited, so actions and scheduled work started by
    // their exit handlers are dropped too.
    m_actionManager->removeAllActions();
    m_scheduler->unscheduleAll();
    m_paused = false;
    m_animating = true;
    m_drawing = true;
    m_designSize = {};
    // Same values as the member initializers in the header; change both together.
    m_frameSize = {1024, 768};
    m_scaleX = m_scaleY = 1;
    m_contentScaleFactor = 1;
    m_animationInterval = 1.0 / 60;
    m_totalFrames = 0;
}

}  // namespace engine
