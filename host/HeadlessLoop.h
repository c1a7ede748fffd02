#pragma once

#include <memory>
#include <optional>

#include "engine/render/SdlRenderer.h"
#include "host/HostLoop.h"
#include "host/HostOptions.h"
#include "host/StopSignal.h"

namespace host {

// The run without a window: fixed steps back to back, until the driver ends the run or
// SIGINT/SIGTERM asks to stop (which ends it normally). It draws with SDL's software renderer
// into memory, which needs no display and gives the same pixels everywhere; a named driver
// (--renderer) draws into a hidden window instead.
class HeadlessLoop final : public HostLoop {
public:
    static constexpr double kStep = 1.0 / 60;

    explicit HeadlessLoop(const HostOptions& options);

    bool open() override;
    bool step(FrameDriver& driver) override;
    engine::SdlRenderer& renderer() override { return *m_renderer; }
    void present() override {}
    engine::Size screenPixels() const override;

protected:
    bool followsDisplay() const override { return false; }

private:
    const HostOptions& m_options;
    // From the first step to the last, a signal only asks the run to end after its frame.
    std::optional<StopSignal> m_stop;
    std::unique_ptr<engine::SdlRenderer> m_renderer;
};

}  // namespace host
