#include "host/HeadlessLoop.h"

#include "engine/base/Log.h"
#include "host/FrameDriver.h"
#include "host/StopSignal.h"

namespace host {

int HeadlessLoop::run(FrameDriver& driver) {
    StopSignal stop;
    while (driver.frame(float(kStep))) {
        if (StopSignal::requested()) {
            ENGINE_LOG_INFO("host: stopped by signal after %llu frames",
                            static_cast<unsigned long long>(driver.framesRun()));
            return 0;
        }
    }
    return driver.exitCode();
}

}  // namespace host
