#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class ActionManager;
class Node;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;

enum class ResolutionPolicy {
    // The whole design area fills the frame, x and y scaled independently.
    ExactFit,
};

// Runs screens. The host owns the loop and calls step(dt) once per frame: scene changes asked
// for since the previous step take effect first, then the scheduler and the actions advance,
// then the running scene and the overlays are drawn.
class Director {
public:
    // Inline: sprites ask it for the content scale every time they are drawn.
    static Director* getInstance() { return s_instance ? s_instance : createInstance(); }

    Scheduler* getScheduler() const { return m_scheduler.get(); }
    ActionManager* getActionManager() const { return m_actionManager.get(); }
    TouchDispatcher* getTouchDispatcher() const { return m_touchDispatcher.get(); }

    // --- screens ---
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // The same, straight from a screen's create(); the director holds the scene from here on.
    void runWithScene(const RefPtr<Scene>& scene) { runWithScene(scene.get()); }
    void replaceScene(const RefPtr<Scene>& scene) { replaceScene(scene.get()); }
    void pushScene(const RefPtr<Scene>& scene) { pushScene(scene.get()); }
    void popScene();
    // The screen being shown; a change asked for this step shows from the next one.
    Scene* getRunningScene() const { return m_runningScene.get(); }
    size_t sceneStackDepth() const { return m_sceneStack.size(); }
    // Told of every change of the running screen as it takes effect, before the new screen is
    // entered (null when nothing is left to show). Traces install one; an empty hook removes
    // it. Returns the previous hook.
    using SceneChangeHook = std::function<void(Scene* running)>;
    SceneChangeHook setSceneChangeHook(SceneChangeHook hook);

    // Nodes drawn above every screen (message boxes, host panels); they get onEnter when added.
    void addOverlay(Node* node);
    void removeOverlay(Node* node);
    const std::vector<RefPtr<Node>>& getOverlays() const { return m_overlays; }

    // --- sizes ---
    // The screen in pixels, as the host reports it.
    void setFrameSize(const Size& pixels);
    const Size& getFrameSize() const { return m_frameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The design size when one is set, otherwise the frame size.
    Size getWinSize() const;
    Size getWinSizeInPixels() const { return m_frameSize; }
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return {}; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // Maps design points to frame pixels (y up).
    AffineTransform designToFrameTransform() const;
    // A point in frame pixels, origin top-left (as windows report them), to design points.
    Vec2 convertToGL(const Vec2& framePoint) const;
    Vec2 convertToUI(const Vec2& designPoint) const;

    void setContentScaleFactor(float f) { m_contentScaleFactor = f; }
    float getContentScaleFactor() const { return m_contentScaleFactor; }

    // --- time ---
    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    double getAnimationInterval() const { return m_animationInterval; }
    void setDisplayStats(bool on) { m_displayStats = on; }
    bool isDisplayStats() const { return m_displayStats; }
    // Paused: the frame still draws, but scheduled work and actions stand still.
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }
    // Stopped: the host stops calling step until started again.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }
    uint64_t getTotalFrames() const { return m_totalFrames; }

    void step(float dt);
    // Off: step() advances the game but draws nothing, for long headless runs whose frames
    // nobody looks at. Drawing has no effect on the game, so the run goes the same either way.
    void setDrawing(bool on) { m_drawing = on; }
    bool isDrawing() const { return m_drawing; }
    void drawScene();
    // Work that must happen once at the end of every step, after drawing (the progress store
    // commits its writes here). Returns an id for removeFrameEndCallback.
    int addFrameEndCallback(std::function<void()> fn);
    void removeFrameEndCallback(int id);

    void setRenderer(Renderer* renderer) { m_renderer = renderer; }
    Renderer* getRenderer() const { return m_renderer; }
    void setClearColor(Color4B color) { m_clearColor = color; }

    // Ends every screen and drops all scheduled work: a clean director for the next test or
    // for shutdown.
    void reset();

private:
    Director();
    static Director* createInstance();
    static inline Director* s_instance = nullptr;
    void applyPendingScene();
    void enterScene(Scene* scene);
    void exitScene(Scene* scene, bool cleanup);

    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<ActionManager> m_actionManager;
    std::unique_ptr<TouchDispatcher> m_touchDispatcher;

    std::vector<RefPtr<Scene>> m_sceneStack;
    RefPtr<Scene> m_runningScene;
    RefPtr<Scene> m_nextScene;
    bool m_pendingEmpty = false;
    std::vector<RefPtr<Node>> m_overlays;
    SceneChangeHook m_sceneChangeHook;

    Size m_frameSize{1024, 768};
    Size m_designSize;
    float m_scaleX = 1, m_scaleY = 1;
    float m_contentScaleFactor = 1;

    double m_animationInterval = 1.0 / 60;
    bool m_displayStats = false;
    bool m_paused = false;
    bool m_animating = true;
    bool m_drawing = true;
    uint64_t m_totalFrames = 0;

    std::vector<std::pair<int, std::function<void()>>> m_frameEndCallbacks;
    int m_nextFrameEndId = 1;
    Renderer* m_renderer = nullptr;
    Color4B m_clearColor{0, 0, 0, 255};
};

}  // namespace engine
