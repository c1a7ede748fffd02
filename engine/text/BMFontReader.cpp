/*
 * Turns the text of a .fnt file into a BMFontData in one pass. A Parser made for a single call
 * cuts the text at newlines, splits each piece into a tag and fields held in one reused Line, and
 * stores what the known tags carry. Checks that need the whole file, such as page numbering, wait
 * until the last line has been read. The first error stays in m_error, which ends the loop and
 * turns the result into an empty font.
 */
#include "engine/text/BMFontReader.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>

#include "engine/base/Log.h"
#include "engine/data/FloatReading.h"

namespace engine {

const BMFontGlyph* BMFontData::glyph(uint32_t codePoint) const {
    auto it = glyphs.find(codePoint);
    return it == glyphs.end() ? nullptr : &it->second;
}

float BMFontData::kerning(uint32_t first, uint32_t second) const {
    if (kernings.empty()) return 0;
    // The cast must come before the shift, since shifting a 32-bit value by 32 is undefined. The
    // pair 65, 86 becomes 65 * 2^32 + 86, the same key parseKerning stores.
    auto it = kernings.find(static_cast<uint64_t>(first) << 32 | second);
    return it == kernings.end() ? 0 : it->second;
}

namespace {

constexpr uint32_t kMaxCodePoint = 0x10FFFF;

// Both views point into the text being parsed, so they hold only while that text lives.
struct Field {
    std::string_view key;
    std::string_view value;
};

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// One line of the file: a tag and its key=value fields.
class Line {
public:
    // False when the line cannot be split (a bare word, an unterminated quote).
    bool split(std::string_view text) {
        size_t i = 0;
        auto skipBlanks = [&] {
            while (i < text.size() && isBlank(text[i])) ++i;
        };
        skipBlanks();
        size_t start = i;
        while (i < text.size() && !isBlank(text[i])) ++i;
        // A blank line gives an empty tag and no fields; it counts as split and matches no tag in
        // parseLine.
        tag = text.substr(start, i - start);
        fields.clear();
        for (skipBlanks(); i < text.size(); skipBlanks()) {
            size_t keyStart = i;
            while (i < text.size() && text[i] != '=' && !isBlank(text[i])) ++i;
            // The '=' must follow the key directly: "x =5", a bare "x" and "=5" all fail here.
            if (i >= text.size() || text[i] != '=' || i == keyStart) return false;
            std::string_view key = text.substr(keyStart, i - keyStart);
            ++i;
            // A quoted value may hold blanks, as in face="Marker Felt". It ends at the next quote,
            // as there is no escape for a quote inside.
            if (i < text.size() && text[i] == '"') {
                size_t close = text.find('"', i + 1);
                if (close == std::string_view::npos) return false;
                fields.push_back({key, text.substr(i + 1, close - i - 1)});
                i = close + 1;
            } else {
                size_t valueStart = i;
                while (i < text.size() && !isBlank(text[i])) ++i;
                fields.push_back({key, text.substr(valueStart, i - valueStart)});
            }
        }
        return true;
    }

    // When a key is repeated on a line, its first value wins.
    std::optional<std::string_view> value(std::string_view key) const {
        for (const Field& f : fields)
            if (f.key == key) return f.value;
        return std::nullopt;
    }

    std::string_view tag;
    std::vector<Field> fields;
};

class Parser {
public:
    explicit Parser(std::string_view source) : m_source(source) {}

    BMFontData run(std::string_view text) {
        // With <= an empty text still passes through as one empty line, and finish() then reports
        // the absent "common" line. The loop ends because the last line sets pos to text.size() +
        // 1.
        for (size_t pos = 0; pos <= text.size() && m_error.empty();) {
            size_t end = text.find('\n', pos);
            if (end == std::string_view::npos) end = text.size();
            ++m_lineNumber;
            parseLine(text.substr(pos, end - pos));
            pos = end + 1;
        }
        if (m_error.empty()) {
            finish();
            // Errors from finish() belong to no single line; 0 selects the "end of file" wording.
            if (!m_error.empty()) m_lineNumber = 0;
        }
        if (!m_error.empty()) {
            std::string where = m_lineNumber > 0 ? "line " + std::to_string(m_lineNumber)
                                                 : std::string("end of file");
            ENGINE_LOG_ERROR("BMFont %.*s: %s: %s; the font is left empty",
                             static_cast<int>(m_source.size()), m_source.data(), where.c_str(),
                             m_error.c_str());
            return {};
        }
        // A member is not moved implicitly on return, so std::move saves copying the glyph tables.
        // It leaves m_font spent, so run() serves one call per Parser.
        return std::move(m_font);
    }

private:
    void parseLine(std::string_view text) {
        if (!m_line.split(text)) return fail("cannot split the line into key=value fields");
        const std::string_view tag = m_line.tag;
        if (tag == "info") {
            m_font.face = std::string(m_line.value("face").value_or(""));
            m_font.size = std::fabs(number("size", 0, -kMaxCoordinate, kMaxCoordinate));
        } else if (tag == "common") {
            parseCommon();
        } else if (tag == "page") {
            parsePage();
        } else if (tag == "char") {
            parseChar();
        } else if (tag == "kerning") {
            parseKerning();
        }
        // "chars", "kernings" and anything newer only announce counts: nothing to keep.
    }

    void parseCommon() {
        m_seenCommon = true;
        // Having no fallback makes lineHeight required, and the lower bound of 1 rejects a zero or
        // negative height.
        m_font.lineHeight = number("lineHeight", std::nullopt, 1, BMFontReader::kMaxCoordinate);
        m_font.base = number("base", 0, -kMaxCoordinate, kMaxCoordinate);
        m_font.pageSize = {number("scaleW", 0, 0, kMaxCoordinate),
                           number("scaleH", 0, 0, kMaxCoordinate)};
        m_declaredPages = static_cast<int>(number("pages", 1, 1, BMFontReader::kMaxPages));
    }

    void parsePage() {
        int id = static_cast<int>(integer("id", BMFontReader::kMaxPages - 1));
        std::string_view file = m_line.value("file").value_or("");
        // A rejected id still comes back as a number, so the error is checked before m_pages is
        // written.
        if (!m_error.empty()) return;
        if (file.empty() || file.find('\0') != std::string_view::npos)
            return fail("page without a usable file name");
        // The map sorts by id, so page lines may come in any order; a repeated id replaces the
        // earlier name.
        m_pages[id] = std::string(file);
    }

    void parseChar() {
        auto id = static_cast<uint32_t>(integer("id", kMaxCodePoint));
        BMFontGlyph g;
        g.rect =
            Rect(number("x", 0, 0, kMaxCoordinate), number("y", 0, 0, kMaxCoordinate),
                 number("width", 0, 0, kMaxCoordinate), number("height", 0, 0, kMaxCoordinate));
        g.xOffset = number("xoffset", 0, -kMaxCoordinate, kMaxCoordinate);
        g.yOffset = number("yoffset", 0, -kMaxCoordinate, kMaxCoordinate);
        g.xAdvance = number("xadvance", 0, -kMaxCoordinate, kMaxCoordinate);
        // This only bounds the page by kMaxPages. Page lines may still follow, so finish() checks
        // that the page exists.
        g.page = static_cast<int>(number("page", 0, 0, BMFontReader::kMaxPages - 1));
        if (m_error.empty()) m_font.glyphs[id] = g;
    }

    void parseKerning() {
        auto first = static_cast<uint64_t>(integer("first", kMaxCodePoint));
        auto second = static_cast<uint64_t>(integer("second", kMaxCodePoint));
        float amount = number("amount", std::nullopt, -kMaxCoordinate, kMaxCoordinate);
        // Zero amounts need no entry, because kerning() already returns 0 for an unknown pair.
        if (m_error.empty() && amount != 0) m_font.kernings[first << 32 | second] = amount;
    }

    void finish() {
        if (!m_seenCommon) return fail("no \"common\" line");
        if (static_cast<int>(m_pages.size()) != m_declaredPages)
            return fail("the page lines do not match the declared page count");
        for (auto& [id, file] : m_pages) {
            // Ids arrive in ascending order, so the number of pages stored so far is the id
            // expected next. Ids 0 and 2 fail at 2, when only one page is stored. This is what
            // lets a page id serve as an index into the vector.
            if (id != static_cast<int>(m_font.pages.size())) return fail("page ids have a gap");
            m_font.pages.push_back(std::move(file));
        }
        for (const auto& [id, g] : m_font.glyphs)
            if (g.page >= static_cast<int>(m_font.pages.size()))
                return fail("a character refers to a missing page");
    }

    // A field's number within [lo, hi]; `fallback` when the field is absent, or an error when
    // the field is required (no fallback).
    float number(std::string_view key, std::optional<float> fallback, float lo, float hi) {
        // After an error the remaining reads of the line return 0 at once; callers that store by
        // key check m_error first.
        if (!m_error.empty()) return 0;
        auto text = m_line.value(key);
        if (!text) {
            if (!fallback) fail("missing field \"" + std::string(key) + "\"");
            return fallback.value_or(0);
        }
        float v = 0;
        auto [end, ec] = readFloat(text->data(), text->data() + text->size(), v);
        // The whole field must be consumed, so "12px" is refused. The finite test is needed
        // because NaN would pass both range comparisons.
        if (ec != std::errc() || end != text->data() + text->size() || !std::isfinite(v) ||
            v < lo || v > hi) {
            fail("bad value for \"" + std::string(key) + "\"");
            return 0;
        }
        return v;
    }

    // A required whole number within [0, hi].
    int64_t integer(std::string_view key, int64_t hi) {
        // Going through float loses nothing here: floats hold whole numbers exactly up to 2^24 =
        // 16777216, well above kMaxCodePoint (1114111).
        float v = number(key, std::nullopt, 0, static_cast<float>(hi));
        if (m_error.empty() && v != std::floor(v))
            fail("\"" + std::string(key) + "\" is not whole");
        return static_cast<int64_t>(v);
    }

    void fail(const std::string& message) {
        // Keeps the first message, since later ones may just follow from it.
        if (m_error.empty()) m_error = message;
    }

    static constexpr float kMaxCoordinate = BMFontReader::kMaxCoordinate;

    std::string_view m_source;
    BMFontData m_font;
    // Reused for each line; split() overwrites the tag and clears the fields.
    Line m_line;
    std::map<int, std::string> m_pages;
    int m_declaredPages = 1;
    bool m_seenCommon = false;
    int m_lineNumber = 0;
    std::string m_error;
};

}  // namespace

// The font keeps its own strings and numbers, no views, so `text` may be a temporary, as it is in
// BMFontCache.
BMFontData BMFontReader::parse(std::string_view text, std::string_view source) {
    return Parser(source).run(text);
}

}  // namespace engine
