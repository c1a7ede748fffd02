#pragma once

#include <memory>
#include <string>

#include "host/PreviewRequest.h"

namespace engine {
class SdlRenderer;
}

namespace host {

class PreviewSubject;

// `pelorin --preview ...`: draws a skeleton animation or the thrower's poses headless into a
// contact sheet PNG, one numbered cell per frame, with collider outlines on request, so art and
// code can be checked by eye. Returns the exit status: 0 written, 1 nothing to draw or the
// picture could not be written.
class PreviewProgram {
public:
    // More cells than this would be too small to read; the rest are left out (logged).
    static constexpr int kMaxCells = 400;

    PreviewProgram(PreviewRequest request, bool colliders, std::string outPath);
    int run();

private:
    std::unique_ptr<PreviewSubject> makeSubject(std::string& error) const;
    bool drawSheet(PreviewSubject& subject, int cells);

    PreviewRequest m_request;
    bool m_colliders;
    std::string m_outPath;
};

}  // namespace host
