#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "host/preview/PreviewRequest.h"

namespace engine {
class SdlRenderer;
}

namespace host {

class PreviewSubject;

// `pelorin --preview ...`: draws a skeleton animation, the thrower's poses or a scene as the
// play screen assembles it headless into a contact sheet PNG, one labelled cell per frame, with
// collider outlines on request, so art and code can be checked by eye. A scene is laid out for
// the device whose screen is `screenSize` (--size). Returns the exit status: 0 written, 1 nothing
// to draw or the picture could not be written.
class PreviewProgram {
public:
    // More cells than this would be too small to read; the rest are left out (logged).
    static constexpr int kMaxCells = 400;

    PreviewProgram(PreviewRequest request, bool colliders, std::string outPath,
                   engine::Size screenSize = {1024, 768});
    int run();

private:
    std::unique_ptr<PreviewSubject> makeSubject(std::string& error) const;
    bool drawSheet(PreviewSubject& subject, int cells, const engine::Rect& content);

    PreviewRequest m_request;
    bool m_colliders;
    std::string m_outPath;
    engine::Size m_screenSize;
};

}  // namespace host
