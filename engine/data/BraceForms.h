#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Geometry.h"

namespace engine {

// The brace text forms property lists use for geometry: "{x,y}" for a point, "{w,h}" for a
// size and "{{x,y},{w,h}}" for a rectangle. Blanks around the numbers are allowed; anything
// else (missing parts, extra text, a number that does not parse or is not finite) is malformed.

// The parsed value, or nothing when malformed. Silent, for callers that report faults
// themselves with more context.
std::optional<Vec2> parsePoint(std::string_view text);
std::optional<Size> parseSize(std::string_view text);
std::optional<Rect> parseRect(std::string_view text);

// The parsed value; a malformed text gives the zero value and one log line.
Vec2 pointFromString(std::string_view text);
Size sizeFromString(std::string_view text);
Rect rectFromString(std::string_view text);

}  // namespace engine
