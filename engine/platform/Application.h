#pragma once

namespace engine {

// The game's entry point as the host sees it. The game derives one object from this; building
// it registers it, and the host then drives it: launch once the drawing surface exists, then
// background and foreground as the window loses and regains the player's attention.
class Application {
public:
    // The registered application, or null when the game has not built one.
    static Application* getInstance();

    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Called once, after the drawing surface is ready. False means the game cannot start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // The drawing surface was lost and built again (textures and targets may need reloading).
    // Launch does not run again. Does nothing unless the game overrides it.
    virtual void applicationSurfaceRecreated();

protected:
    // Registers this object; a second application while one is registered is refused and
    // logged, and the first stays in charge.
    Application();
};

}  // namespace engine
