#include "host/WindowLoop.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/CapturedStderr.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SdlRenderer.h"
#include "host/DisplayCheck.h"
#include "host/FrameDriver.h"
#include "host/KeyNames.h"
#include "host/Letterbox.h"
#include "host/WindowFit.h"

namespace host {

namespace {
// A long stall (a debugger, a dragged window) must not throw the game a huge step.
constexpr double kMaxStep = 0.25;
}  // namespace

WindowLoop::WindowLoop(const HostOptions& options)
    : m_options(options),
      m_input(directorTouchSink()),
      m_cursor(std::make_unique<PointerCursor>()),
      m_quitQuestion([] {
          // As the window manager's close button does: the run ends and the progress is saved.
          SDL_Event quit{};
          quit.type = SDL_QUIT;
          SDL_PushEvent(&quit);
      }) {}

WindowLoop::~WindowLoop() {
    // The renderer draws into the window, so it goes before the window, and video stops last. The
    // checks let this run after an open() that failed halfway.
    m_cursor.reset();
    m_renderer.reset();
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowLoop::open() {
    // The mouse is touch 0 and fingers are touches of their own: neither may pose as the other.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The video drivers SDL tries and drops print their own complaints (no Wayland runtime
    // folder, say): held back to the info level.
    engine::CapturedStderr probing;
    const int started = SDL_InitSubSystem(SDL_INIT_VIDEO);
    for (const std::string& line : probing.finish())
        ENGINE_LOG_INFO("host: the video library said: %s", line.c_str());
    if (started != 0) {
        ENGINE_LOG_ERROR("host: cannot start SDL video: %s", SDL_GetError());
        return false;
    }
    m_videoStarted = true;
    if (auto missing = missingDisplayMessage()) {
        std::fprintf(stderr, "pelorin: %s\n", missing->c_str());
        return false;
    }
    const bool sized = m_options.windowWidth > 0;
    // Hidden until shown below: only a mapped window learns its decorations, which the fit to
    // the display needs.
    uint32_t flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (m_options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    m_window = SDL_CreateWindow("Pelorin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                sized ? m_options.windowWidth : m_options.frameWidth,
                                sized ? m_options.windowHeight : m_options.frameHeight, flags);
    if (!m_window) {
        ENGINE_LOG_ERROR("host: cannot open the window: %s", SDL_GetError());
        return false;
    }
    showIcon();
    SDL_ShowWindow(m_window);
    const engine::Size smallest = minimumWindowSize(frameSize());
    SDL_SetWindowMinimumSize(m_window, int(smallest.width), int(smallest.height));
    // A window of the frame's own size fits the display now as well as is known, and again
    // once the window manager says what it put around it.
    if (!sized && !m_options.fullscreen) {
        const std::optional<Decorations> around = knownDecorations(m_window);
        fitWindowToDisplay(m_window, frameSize(), around.value_or(Decorations{}));
        m_fitAwaitsDecorations = !around;
    }
    m_renderer = engine::SdlRenderer::createForWindow(m_window, m_options.rendererName);
    if (!m_renderer) return false;
    // A window the player sized (or the whole screen) is the game's screen, so the game lays
    // itself out for its shape rather than sitting between bars; --size still fixes the frame.
    if ((sized || m_options.fullscreen) && !m_options.frameSizeGiven)
        engine::Director::getInstance()->setFrameSize(drawablePixels());
    updateWindowSize();
    return true;
}

bool WindowLoop::step(FrameDriver& driver) {
    m_frameStart.reset();
    if (!pollEvents()) return false;
    engine::Director* director = engine::Director::getInstance();
    if (!director->isAnimating()) {
        // In the background: no frame, and timing starts afresh on coming back. A window
        // uncovered or resized meanwhile shows the still picture again, so other windows
        // leave no ghosts on desktops without a compositor.
        m_lastFrame = 0;
        if (std::exchange(m_repaintWanted, false)) {
            director->drawScene();
            present();
        }
        return true;
    }
    m_repaintWanted = false;  // the frame draws anyway
    const uint64_t now = SDL_GetPerformanceCounter();
    const double dt = m_lastFrame
                          ? double(now - m_lastFrame) / double(SDL_GetPerformanceFrequency())
                          : director->getAnimationInterval();
    m_lastFrame = now;
    m_frameStart = now;
    if (!driver.frame(float(std::min(dt, kMaxStep)))) return false;
    m_cursor->refresh();
    return true;
}

void WindowLoop::waitForNextStep() {
    // In the background, sleep until something happens.
    if (!m_frameStart) {
        SDL_WaitEventTimeout(nullptr, 100);
        return;
    }
    waitForNextFrame(*m_frameStart);
}

void WindowLoop::present() {
    m_renderer->present();
}

engine::Size WindowLoop::screenPixels() const {
    return engine::Director::getInstance()->getFrameSize();
}

engine::Size WindowLoop::frameSize() const {
    return {float(m_options.frameWidth), float(m_options.frameHeight)};
}

engine::Size WindowLoop::drawablePixels() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer->getSdlRenderer(), &w, &h);
    return {float(w), float(h)};
}

bool WindowLoop::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                return false;
            case SDL_WINDOWEVENT:
                handleWindowEvent(e.window);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    m_cursor->setMousePoint(
                        m_input.designPointAt({float(e.motion.x), float(e.motion.y)}));
                m_input.handleEvent(e);
                break;
            case SDL_KEYDOWN:
                if (!e.key.repeat) handleKey(e.key.keysym);
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                ENGINE_LOG_INFO("host: drawing surface re-created");
                if (auto* app = engine::Application::getInstance())
                    app->applicationSurfaceRecreated();
                break;
            default:
                m_input.handleEvent(e);
                break;
        }
    }
    return true;
}

void WindowLoop::handleWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        m_repaintWanted = true;
    if (m_fitAwaitsDecorations) {
        if (const std::optional<Decorations> around = knownDecorations(m_window)) {
            m_fitAwaitsDecorations = false;
            fitWindowToDisplay(m_window, frameSize(), *around);
        }
    }
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateWindowSize();
    if (event.event == SDL_WINDOWEVENT_LEAVE) m_cursor->setMousePoint(std::nullopt);
    if (m_lifecycle.handleWindowEvent(event) == LifecycleTracker::Change::EnteredBackground)
        m_input.cancelAll();
}

void WindowLoop::handleKey(const SDL_Keysym& key) {
    // Alt+Enter is the other fullscreen key players try.
    const bool altEnter =
        (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT);
    if (key.sym == SDLK_F11 || altEnter) {
        toggleFullscreen();
        return;
    }
    const std::optional<GameKey> gameKey = keyForKeycode(key.sym);
    if (!gameKey || m_quitQuestion.keyPressed(*gameKey)) return;
    if (m_entries) m_entries->pressKey(*gameKey);
}

void WindowLoop::toggleFullscreen() {
    bool fullscreen = SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(m_window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        ENGINE_LOG_WARN("host: cannot switch fullscreen: %s", SDL_GetError());
    // The frame keeps its size through the switch; only its fit to the new window area is worked
    // out again.
    updateWindowSize();
}

void WindowLoop::updateWindowSize() {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    ENGINE_LOG_DEBUG("host: the window is %dx%d", w, h);
    m_input.setWindowSize({float(w), float(h)});
    // Events come in window units, drawing in pixels; on a high-density screen they differ.
    const engine::Size frame = engine::Director::getInstance()->getFrameSize();
    const Letterbox fit(frame, drawablePixels());
    m_renderer->setViewport(frame, fit.frameRect().origin, fit.scale());
}

void WindowLoop::showIcon() {
    const std::string path = engine::FileUtils::getInstance()->fullPath(kIconName);
    // Without a path there is nothing to load. A missing icon costs only a warning, and the window
    // opens all the same.
    SDL_Surface* icon = path.empty() ? nullptr : IMG_Load(path.c_str());
    if (!icon) {
        ENGINE_LOG_WARN("host: no window icon (%s): %s", kIconName, IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(m_window, icon);
    SDL_FreeSurface(icon);
}

void WindowLoop::waitForNextFrame(uint64_t frameStart) const {
    const double interval = engine::Director::getInstance()->getAnimationInterval();
    const double spent =
        double(SDL_GetPerformanceCounter() - frameStart) / double(SDL_GetPerformanceFrequency());
    // With an interval of 1/60 s and 5 ms spent, 11.67 ms are left and the cast cuts them to 11.
    // The check keeps a negative remainder from reaching the unsigned delay.
    if (spent < interval) SDL_Delay(uint32_t((interval - spent) * 1000));
}

}  // namespace host
