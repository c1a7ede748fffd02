// Brace forms come from sprite-sheet property lists, which are outside input.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/data/BraceForms.h"

namespace {

// A NaN fails here as well as an infinity, and one bad component is enough to fail the whole
// point.
bool finite(engine::Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}
bool finite(engine::Size s) {
    return std::isfinite(s.width) && std::isfinite(s.height);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    const std::string_view text = fuzz::asText(data, size);

    std::optional<engine::Vec2> point = engine::parsePoint(text);
    fuzz::check(!point || finite(*point), "a parsed point is finite");
    // Text that parsePoint refuses must come back from pointFromString as a default Vec2. With the
    // finite check done first, a NaN, which does not equal itself, is not reported here as a
    // disagreement.
    fuzz::check(engine::pointFromString(text) == point.value_or(engine::Vec2()),
                "pointFromString agrees with parsePoint");

    std::optional<engine::Size> size2 = engine::parseSize(text);
    fuzz::check(size2.has_value() == point.has_value(), "points and sizes share one form");
    fuzz::check(engine::sizeFromString(text) == size2.value_or(engine::Size()),
                "sizeFromString agrees with parseSize");

    std::optional<engine::Rect> rect = engine::parseRect(text);
    fuzz::check(!rect || (finite(rect->origin) && finite(rect->size)), "a parsed rect is finite");
    // A text may be neither, but one that reads as both would mean the two forms overlap.
    fuzz::check(!(rect && point), "no text is both a point and a rectangle");
    fuzz::check(engine::rectFromString(text) == rect.value_or(engine::Rect()),
                "rectFromString agrees with parseRect");
    return 0;
}
