/*
 * Turns a parsed property list into a description of its frames, still in texture pixels. The
 * entry point settles the format once, then passes each frame's dictionary to the function for
 * that format through a FrameReader, which checks and logs. Values travel as optionals, where
 * empty means a fault that has already been dealt with, so the format functions merely test them
 * and give up. A bad frame costs only itself, while a bad format or a missing frames dictionary
 * ends the whole sheet.
 */
#include "engine/render/SpriteSheetReader.h"

#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/data/BraceForms.h"
#include "engine/data/QuotedText.h"

namespace engine {

namespace {

const Value& field(const ValueMap& map, const char* key) {
    // Being static, the null value outlives the call, so a missing key can be answered by
    // reference like a present one and callers can chain a conversion straight onto the result.
    static const Value kMissing;
    auto it = map.find(key);
    return it == map.end() ? kMissing : it->second;
}

// Reads one frame's fields; every fault names the frame and the field.
class FrameReader {
public:
    // The reader keeps references, so the map and both strings must outlive it. It serves a single
    // frame, since the fault flag is never reset.
    FrameReader(const ValueMap& fields, const std::string& source, const std::string& name)
        : m_fields(fields), m_source(source), m_name(name) {}

    // Rectangles and sizes of pictures are never negative.
    std::optional<Rect> rect(const char* key) {
        auto r = parseRect(text(key));
        // There is no fallback as in point and size, so a frame cannot do without its rectangle. A
        // width of 0 passes and -1 does not; the origin's sign is not checked.
        if (r && isNonNegative(r->size)) return r;
        return fault(key);
    }
    // Optional fields: absent gives the fallback, present and malformed is a fault.
    std::optional<Vec2> point(const char* key, Vec2 fallback) {
        if (!has(key)) return fallback;
        if (auto p = parsePoint(text(key))) return p;
        return fault(key);
    }
    std::optional<Size> size(const char* key, Size fallback) {
        if (!has(key)) return fallback;
        auto s = parseSize(text(key));
        if (s && isNonNegative(*s)) return s;
        return fault(key);
    }
    // Plain numbers (format 0): absent is 0, as the oldest packers left out zeros; anything
    // else that is not a finite number is a fault.
    std::optional<float> number(const char* key) {
        if (!has(key)) return 0.0f;
        // NAN is the fallback for a value that does not convert, so such a value fails the finite
        // test below just as an infinity does.
        float value = field(m_fields, key).asFloat(NAN);
        if (std::isfinite(value)) return value;
        return fault(key);
    }
    std::optional<float> length(const char* key) {
        std::optional<float> value = number(key);
        // An empty value has been reported by number already and is passed on. Otherwise the sign
        // decides: -4 is accepted as an x but is a fault as a width.
        if (!value || *value >= 0) return value;
        return fault(key);
    }
    bool flag(const char* key) const { return field(m_fields, key).asBool(false); }
    std::vector<std::string> strings(const char* key) const {
        std::vector<std::string> out;
        for (const Value& item : field(m_fields, key).asVector()) {
            // Entries that are not strings, or are empty, are dropped without a log line, and the
            // frame keeps its other aliases.
            if (item.isString() && !item.asString().empty()) out.push_back(item.asString());
        }
        return out;
    }

private:
    static bool isNonNegative(Size s) { return s.width >= 0 && s.height >= 0; }
    bool has(const char* key) const { return m_fields.contains(key); }
    std::string text(const char* key) const { return field(m_fields, key).asString(); }
    // Only the first fault of a frame is logged: the frame is skipped either way.
    std::nullopt_t fault(const char* key) {
        // The exchange sets the flag and hands back its former state: the first fault finds false
        // and goes on to log, and later ones return at once.
        if (std::exchange(m_faulted, true)) return std::nullopt;
        ENGINE_LOG_ERROR("SpriteFrameCache: %s: frame %s has a bad or missing %s %s; skipped",
                         m_source.c_str(), quotedForLog(m_name).c_str(), key,
                         quotedForLog(text(key)).c_str());
        // Returning nullopt itself lets one function serve callers whose optionals hold different
        // types.
        return std::nullopt;
    }

    const ValueMap& m_fields;
    const std::string& m_source;
    const std::string& m_name;
    bool m_faulted = false;
};

std::optional<SpriteSheetFrame> readFormat0(FrameReader& in) {
    auto x = in.number("x");
    auto y = in.number("y");
    auto width = in.length("width");
    auto height = in.length("height");
    auto offsetX = in.number("offsetX");
    auto offsetY = in.number("offsetY");
    // The original sizes use number instead of length because a negative one is allowed here. When
    // absent they are 0, not the picture's size as in the later formats.
    auto originalWidth = in.number("originalWidth");
    auto originalHeight = in.number("originalHeight");
    // All eight fields are read before this test, which is why the reader has to silence the
    // faults after the first.
    if (!x || !y || !width || !height || !offsetX || !offsetY || !originalWidth ||
        !originalHeight) {
        return std::nullopt;
    }
    SpriteSheetFrame frame;
    frame.rect = Rect(*x, *y, *width, *height);
    frame.offset = Vec2(*offsetX, *offsetY);
    // Older packers wrote negative original sizes; the magnitude is what they meant.
    frame.originalSize = Size(std::fabs(*originalWidth), std::fabs(*originalHeight));
    return frame;
}

std::optional<SpriteSheetFrame> readFormat1or2(FrameReader& in, int format) {
    std::optional<Rect> rect = in.rect("frame");
    // This must come before the other fields, as the fallback for the original size is taken from
    // the rectangle.
    if (!rect) return std::nullopt;
    std::optional<Vec2> offset = in.point("offset", Vec2());
    std::optional<Size> original = in.size("sourceSize", rect->size);
    if (!offset || !original) return std::nullopt;
    SpriteSheetFrame frame;
    frame.rect = *rect;
    // In format 1 a "rotated" key is ignored, even when it is set.
    frame.rotated = format == 2 && in.flag("rotated");
    frame.offset = *offset;
    frame.originalSize = *original;
    return frame;
}

std::optional<SpriteSheetFrame> readFormat3(FrameReader& in) {
    std::optional<Rect> rect = in.rect("textureRect");
    if (!rect) return std::nullopt;
    std::optional<Size> size = in.size("spriteSize", rect->size);
    std::optional<Vec2> offset = in.point("spriteOffset", Vec2());
    // The fallbacks form a chain: with a 30x40 textureRect and neither size given, both sizes are
    // 30x40. If spriteSize was malformed, value_or avoids reading an empty optional, and the test
    // below drops the frame anyway.
    std::optional<Size> original = in.size("spriteSourceSize", size.value_or(Size()));
    if (!size || !offset || !original) return std::nullopt;
    SpriteSheetFrame frame;
    // The position comes from textureRect but the size from spriteSize, so the two may differ when
    // the sheet gives both.
    frame.rect = Rect(rect->origin, *size);
    frame.rotated = in.flag("textureRotated");
    frame.offset = *offset;
    frame.originalSize = *original;
    frame.aliases = in.strings("aliases");
    return frame;
}

std::optional<SpriteSheetFrame> readFrame(const std::string& name, const Value& value, int format,
                                          const std::string& source) {
    if (!value.isMap()) {
        ENGINE_LOG_ERROR("SpriteFrameCache: %s: frame %s is not a dictionary; skipped",
                         source.c_str(), quotedForLog(name).c_str());
        return std::nullopt;
    }
    FrameReader in(value.asMap(), source, name);
    // The last branch receives 1 or 2 only, because read has turned away everything outside 0 to
    // 3.
    std::optional<SpriteSheetFrame> frame = format == 0   ? readFormat0(in)
                                            : format == 3 ? readFormat3(in)
                                                          : readFormat1or2(in, format);
    // The format functions never see the name, so it is filled in here for all of them.
    if (frame) frame->name = name;
    return frame;
}

}  // namespace

std::optional<SpriteSheetDescription> SpriteSheetReader::read(const ValueMap& sheet,
                                                              const std::string& source) {
    const ValueMap& metadata = field(sheet, "metadata").asMap();
    // The oldest sheets have no metadata at all.
    const Value& formatValue = field(metadata, "format");
    // Absent and unusable are kept apart: no format at all means 0, while a value that does not
    // convert becomes -1 and is refused by the range check.
    const int format = formatValue.isNull() ? 0 : formatValue.asInt(-1);
    if (format < 0 || format > 3) {
        ENGINE_LOG_ERROR("SpriteFrameCache: %s: sprite sheet format %s is not one of 0-3",
                         source.c_str(), quotedForLog(formatValue.asString()).c_str());
        return std::nullopt;
    }
    const Value& frames = field(sheet, "frames");
    if (!frames.isMap()) {
        ENGINE_LOG_ERROR("SpriteFrameCache: %s: no frames dictionary", source.c_str());
        return std::nullopt;
    }
    SpriteSheetDescription description;
    description.textureFileName = field(metadata, "textureFileName").asString();
    for (const auto& [name, value] : frames.asMap()) {
        if (auto frame = readFrame(name, value, format, source)) {
            description.frames.push_back(std::move(*frame));
        }
    }
    // Skipped frames do not make the sheet fail, so the list may be shorter than the dictionary,
    // or even empty.
    return description;
}

}  // namespace engine
