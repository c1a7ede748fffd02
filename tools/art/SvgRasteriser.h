#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Image.h"
#include "PixelRect.h"

namespace art {

// Draws an SVG document into a picture of a given size with librsvg and cairo. The document's
// view box is fitted into the picture as its preserveAspectRatio says (centred and uniform by
// default), so sources are drawn at the aspect ratio of the pictures they make.
class SvgRasteriser {
public:
    // The picture, or nothing (and a log line naming `source`) when the SVG does not parse or
    // does not render. References to other files are not followed.
    static std::optional<Image> render(std::string_view svg, PixelSize size,
                                       const std::string& source);
};

}  // namespace art
