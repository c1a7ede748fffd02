/*
 * Wraps and measures first, then places: a zero width or height of the box can only be filled in
 * once the widest line and the number of lines are known.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

namespace engine {

TextLayout layoutText(std::string_view text, const TextBox& box, float lineHeight,
                      const TextMeasure& measure) {
    TextLayout layout;
    float widest = 0;
    for (std::string_view line : wrapText(text, box.dimensions.width, measure)) {
        const float width = line.empty() ? 0 : measure(line);
        widest = std::max(widest, width);
        layout.lines.push_back({line, 0, 0, width});
    }
    const float textHeight = lineHeight * static_cast<float>(layout.lines.size());
    layout.size = {box.dimensions.width > 0 ? box.dimensions.width : widest,
                   box.dimensions.height > 0 ? box.dimensions.height : textHeight};

    // Two lines of 20 at the bottom of a box 50 high start at 10 and 30. Three such lines,
    // centred, start above the box at (50 - 60) / 2 = -5.
    const float top = alignedOffset(box.vAlignment, layout.size.height, textHeight);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        TextLine& line = layout.lines[i];
        line.x = alignedOffset(box.hAlignment, layout.size.width, line.width);
        line.y = top + lineHeight * static_cast<float>(i);
    }
    return layout;
}

}  // namespace engine
