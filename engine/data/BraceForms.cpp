/*
 * Turns text such as "{3,4}" into points, sizes and rectangles in one pass from left to right,
 * with no backtracking. A cursor eats one character or number at a time, and the first step that
 * does not match makes the parse functions return nothing. The FromString functions wrap them and
 * turn that nothing into a logged default value. The cursor holds a view, so the text must outlive
 * the parse.
 */
#include "engine/data/BraceForms.h"

#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/data/NumberText.h"
#include "engine/data/QuotedText.h"

namespace engine {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Walks a brace form left to right; every step says whether the text still matches.
class BraceCursor {
public:
    explicit BraceCursor(std::string_view text) : m_rest(text) {}

    bool take(char c) {
        skipBlanks();
        if (m_rest.empty() || m_rest.front() != c) return false;
        m_rest.remove_prefix(1);
        return true;
    }

    // The token runs to the next comma, brace or blank. In "{1 2,3}" it reads 1, and the pair then
    // fails because 2 stands where the comma belongs. An empty token, as in "{,3}", fails in
    // parseWholeNumber.
    std::optional<float> number() {
        skipBlanks();
        size_t length = 0;
        while (length < m_rest.size() && !isDelimiter(m_rest[length])) ++length;
        std::optional<float> value = parseWholeNumber<float>(m_rest.substr(0, length));
        m_rest.remove_prefix(length);
        // Infinity or NaN would poison every transform the value reaches.
        if (value && !std::isfinite(*value)) return std::nullopt;
        return value;
    }

    // "{a,b}"
    std::optional<std::pair<float, float>> pair() {
        if (!take('{')) return std::nullopt;
        std::optional<float> a = number();
        if (!a || !take(',')) return std::nullopt;
        std::optional<float> b = number();
        if (!b || !take('}')) return std::nullopt;
        return std::pair(*a, *b);
    }

    // Lets trailing blanks pass but catches leftovers: "{1,2} x" still holds "x" here and is
    // refused.
    bool atEnd() {
        skipBlanks();
        return m_rest.empty();
    }

private:
    static bool isDelimiter(char c) { return c == ',' || c == '{' || c == '}' || isBlank(c); }
    void skipBlanks() {
        while (!m_rest.empty() && isBlank(m_rest.front())) m_rest.remove_prefix(1);
    }

    std::string_view m_rest;
};

std::optional<std::pair<float, float>> wholePair(std::string_view text) {
    BraceCursor cursor(text);
    auto pair = cursor.pair();
    if (!pair || !cursor.atEnd()) return std::nullopt;
    return pair;
}

template <typename T>
T orZero(std::optional<T> value, const char* kind, std::string_view text) {
    if (value) return *value;
    ENGINE_LOG_ERROR("BraceForms: malformed %s %s", kind, quotedForLog(text).c_str());
    return T();
}

}  // namespace

std::optional<Vec2> parsePoint(std::string_view text) {
    auto pair = wholePair(text);
    if (!pair) return std::nullopt;
    return Vec2(pair->first, pair->second);
}

std::optional<Size> parseSize(std::string_view text) {
    auto pair = wholePair(text);
    if (!pair) return std::nullopt;
    return Size(pair->first, pair->second);
}

// For "{{1,2},{3,4}}" the outer brace is taken first, then 1,2 as origin, the comma, 3,4 as size
// and the closing outer brace.
std::optional<Rect> parseRect(std::string_view text) {
    BraceCursor cursor(text);
    if (!cursor.take('{')) return std::nullopt;
    auto origin = cursor.pair();
    if (!origin || !cursor.take(',')) return std::nullopt;
    auto size = cursor.pair();
    if (!size || !cursor.take('}') || !cursor.atEnd()) return std::nullopt;
    return Rect(origin->first, origin->second, size->first, size->second);
}

Vec2 pointFromString(std::string_view text) {
    return orZero(parsePoint(text), "point", text);
}

Size sizeFromString(std::string_view text) {
    return orZero(parseSize(text), "size", text);
}

Rect rectFromString(std::string_view text) {
    return orZero(parseRect(text), "rectangle", text);
}

}  // namespace engine
