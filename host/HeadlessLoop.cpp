/*
 * Steps the driver by a constant 1/60 s, so the time passed to the game does not depend on how
 * long a frame takes to compute, and turns a stop signal into an ordinary end of the run.
 */
#include "host/HeadlessLoop.h"

#include "engine/base/Log.h"
#include "engine/render/SdlRenderer.h"
#include "host/FrameDriver.h"
#include "host/StopSignal.h"

namespace host {

HeadlessLoop::HeadlessLoop(const HostOptions& options) : m_options(options) {}

bool HeadlessLoop::open() {
    // "software" is the default memory picture; any other driver draws into a hidden window.
    const std::string& name = m_options.rendererName;
    m_renderer = engine::SdlRenderer::createHeadless(m_options.frameWidth, m_options.frameHeight,
                                                     name == "software" ? std::string() : name);
    return m_renderer != nullptr;
}

bool HeadlessLoop::step(FrameDriver& driver) {
    if (!m_stop) m_stop.emplace();
    bool going = driver.frame(float(kStep));
    // Looked at only after a whole frame, and only if the driver would go on, so no frame is cut
    // short.
    if (going && StopSignal::requested()) {
        ENGINE_LOG_INFO("host: stopped by signal after %llu frames",
                        static_cast<unsigned long long>(driver.framesRun()));
        going = false;
    }
    if (!going) m_stop.reset();
    return going;
}

engine::Size HeadlessLoop::screenPixels() const {
    return {float(m_options.frameWidth), float(m_options.frameHeight)};
}

}  // namespace host
