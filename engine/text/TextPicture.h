#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/text/TextLayout.h"

struct SDL_Surface;

namespace engine {

class Renderer;
class Sprite;
struct AffineTransform;

// Pixels per point text pictures are drawn at: the design-to-window scale, so text stays sharp
// when the design is scaled up.
float textPixelDensity();

// A text drawn with a TrueType font at `density` pixels per point. `box` is in points.
struct TextPicture {
    SDL_Surface* pixels = nullptr;  // owned by the caller; null (logged) when none could be made
    Size size;                      // the laid-out box, in points
};
TextPicture drawTextPicture(const std::string& text, const std::string& fontName, float fontSize,
                            const TextBox& box, float density);

// Draws a text label's picture: the texture whole, into the label's texture rectangle, so a
// picture made at the window's density fills the box it was laid out for.
void drawWholePicture(const Sprite& label, Renderer& renderer, const AffineTransform& transform);

}  // namespace engine
