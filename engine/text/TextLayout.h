#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/text/TextAlignment.h"
#include "engine/text/TextWrapper.h"

namespace engine {

// The box a text is laid out in. A zero width means "as wide as the longest line" (and no
// wrapping); a zero height means "as high as the lines".
struct TextBox {
    Size dimensions;
    TextHAlignment hAlignment = TextHAlignment::Left;
    TextVAlignment vAlignment = TextVAlignment::Top;
};

// One line of a laid-out text: its bytes (pointing into the laid-out text), where its top-left
// corner lies measured from the top-left of the box (y down, as pictures are written), and its
// measured width.
struct TextLine {
    std::string_view text;
    float x = 0;
    float y = 0;
    float width = 0;
};

struct TextLayout {
    Size size;  // the box, after the zero dimensions have been filled in
    std::vector<TextLine> lines;
};

// Wraps `text` at the box width and places every line by the box's alignments. Lines that fall
// outside a fixed-height box keep their positions; drawing clips them.
TextLayout layoutText(std::string_view text, const TextBox& box, float lineHeight,
                      const TextMeasure& measure);

}  // namespace engine
