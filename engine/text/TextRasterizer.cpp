/*
 * Measures and draws text with SDL_ttf, both in pixels. rasterizeText either hands back the
 * surface of a single line as it is, or makes a transparent picture and copies the lines into it
 * at their rounded positions.
 */
#include "engine/text/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/data/QuotedText.h"

namespace engine {

namespace {

constexpr SDL_Color kWhite{255, 255, 255, 255};

// The view may end in the middle of a larger text, so it is copied to get the terminating zero
// that SDL_ttf needs. The caller frees the surface; a null has already been logged.
SDL_Surface* renderLine(TTF_Font* font, std::string_view text) {
    const std::string line(text);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line.c_str(), kWhite);
    if (!surface)
        ENGINE_LOG_ERROR("Text: cannot draw %s: %s", quotedForLog(line).c_str(), TTF_GetError());
    return surface;
}

// Larger than any texture a renderer takes; a box this big is a mistake in the caller's numbers.
constexpr float kMaxSide = 8192;

// Rounds up so that a part of a pixel is not cut off: 20.2 gives 21, and 0 still gives 1.
int pixels(float v) {
    return std::max(1, static_cast<int>(std::ceil(v)));
}

}  // namespace

float measureText(TTF_Font* font, std::string_view text) {
    const std::string line(text);
    int w = 0;
    // A text that cannot be measured counts as zero wide, so wrapping treats it as fitting.
    if (TTF_SizeUTF8(font, line.c_str(), &w, nullptr) != 0) return 0;
    return static_cast<float>(w);
}

SDL_Surface* rasterizeText(TTF_Font* font, const TextLayout& layout) {
    // Written as a negated test so that a NaN side, which fails the comparison, is refused too;
    // exactly 8192 passes.
    if (!(layout.size.width <= kMaxSide && layout.size.height <= kMaxSide)) {
        ENGINE_LOG_ERROR("Text: a %g x %g picture is too large to draw", layout.size.width,
                         layout.size.height);
        return nullptr;
    }
    const int width = pixels(layout.size.width);
    const int height = pixels(layout.size.height);
    // The common case, one line filling its own picture: SDL_ttf's picture is the answer.
    if (layout.lines.size() == 1 && !layout.lines[0].text.empty() && layout.lines[0].x == 0 &&
        layout.lines[0].y == 0) {
        SDL_Surface* line = renderLine(font, layout.lines[0].text);
        // The sizes can differ, for example when the box is wider than its line; then this surface
        // is freed and the line is drawn into a full-size picture below.
        if (line && line->w == width && line->h == height) return line;
        SDL_FreeSurface(line);
    }
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!picture) {
        ENGINE_LOG_ERROR("Text: cannot make a %d x %d picture: %s", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_FillRect(picture, nullptr, 0);
    for (const TextLine& line : layout.lines) {
        if (line.text.empty()) continue;
        SDL_Surface* glyphs = renderLine(font, line.text);
        // A line that cannot be drawn leaves its place blank, and the others still appear.
        if (!glyphs) continue;
        // Copied, not blended: blending onto transparent black would darken the glyph edges.
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
        SDL_Rect at{static_cast<int>(std::lround(line.x)), static_cast<int>(std::lround(line.y)),
                    glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs, nullptr, picture, &at);
        SDL_FreeSurface(glyphs);
    }
    return picture;
}

}  // namespace engine
