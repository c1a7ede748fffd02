#pragma once

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "Gameplay/QvLabelTTF.h"
#include "engine/scene/Node.h"
#include "engine/text/FontCache.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextPicture.h"
#include "engine/text/TextRasterizer.h"

// Where a label's letters are drawn, in the label's own points, laid out as its picture is:
// each line as wide as it measures and about the font size tall (the line's leading left out).
// Unlike the label's box this can reach past the picture, which then cuts the letters off.
template <class Label>
engine::Rect textInk(const Label& label) {
    const float density = engine::textPixelDensity();
    const int pixels = std::max(1, int(std::lround(label.getFontSize() * density)));
    TTF_Font* font = engine::FontCache::getInstance()->font(label.getFontName(), pixels);
    if (!font) return {};
    const engine::TextBox box{label.getDimensions() * density, label.getHorizontalAlignment(),
                              label.getVerticalAlignment()};
    const float skip = float(TTF_FontLineSkip(font));
    const engine::TextLayout layout =
        engine::layoutText(label.getString(), box, skip,
                           [font](std::string_view s) { return engine::measureText(font, s); });
    const float trim = std::max(0.0f, (skip - float(pixels)) / 2);
    std::optional<engine::Rect> ink;
    for (const engine::TextLine& line : layout.lines) {
        if (line.width <= 0) continue;
        // Pictures are written from the top down; the label's points go up.
        const engine::Rect r{line.x / density,
                             (layout.size.height - line.y - skip + trim) / density,
                             line.width / density, (skip - 2 * trim) / density};
        ink = ink ? ink->unionWithRect(r) : r;
    }
    return ink.value_or(engine::Rect{});
}

// The label's letters in the label's own points, whichever kind of label it is; none for a node
// that is not a label or shows no text.
inline std::optional<engine::Rect> labelInk(engine::Node& node) {
    if (auto* qv = dynamic_cast<QvLabelTTF*>(&node))
        return qv->getString().empty() ? std::nullopt : std::optional(textInk(*qv));
    if (auto* ttf = dynamic_cast<engine::LabelTTF*>(&node))
        return ttf->getString().empty() ? std::nullopt : std::optional(textInk(*ttf));
    if (auto* bm = dynamic_cast<engine::LabelBMFont*>(&node))
        return bm->getString().empty() ? std::nullopt
                                       : std::optional(engine::Rect({0, 0}, bm->getContentSize()));
    return std::nullopt;
}
