#include "Gameplay/Skeleton/SkelText.h"

#include <charconv>
#include <limits>
#include <system_error>

#include "engine/data/FloatReading.h"

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view skipBlanks(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    return text.substr(i);
}

size_t digitsFrom(std::string_view text, size_t i) {
    while (i < text.size() && isDigit(text[i])) ++i;
    return i;
}

// Length of the decimal number at the start of `text` (sign, digits, fraction, exponent), or
// 0 when there is none. Only decimal forms count: "inf", "nan" and hex are not numbers here.
size_t decimalLength(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const size_t intStart = i;
    i = digitsFrom(text, i);
    bool digits = i > intStart;
    if (i < text.size() && text[i] == '.') {
        const size_t fracStart = ++i;
        i = digitsFrom(text, i);
        digits = digits || i > fracStart;
    }
    if (!digits) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const size_t expEnd = digitsFrom(text, j);
        if (expEnd > j) i = expEnd;
    }
    return i;
}

}  // namespace

std::vector<std::string_view> cutSkelLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        if (i - start >= 2) lines.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string_view> commaSeparatedString(std::string_view text) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (size_t comma = text.find(','); comma != std::string_view::npos;
         comma = text.find(',', start)) {
        fields.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    if (start < text.size()) fields.push_back(text.substr(start));
    return fields;
}

namespace {

// Short plain decimals, which is nearly every number of a skeleton file, read in the one pass that
// finds where they end, without the general reader: a mantissa up to 2^24 and a power of ten up
// to 10^10 are both exact in a float, so one float division rounds exactly as the general reader
// does. Gives the number's length (0 for none) and its value, or false for anything else (an
// exponent, too many digits), which the general reader then takes.
bool readShortDecimal(std::string_view text, size_t& length, float& value) {
    static constexpr float kPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                        1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    const char* const data = text.data();
    const size_t size = text.size();
    size_t i = 0;
    const bool negative = size > 0 && data[0] == '-';
    if (negative || (size > 0 && data[0] == '+')) ++i;
    // Nine digits cannot overflow the mantissa; whether it is exact is asked at the end.
    const size_t first = i;
    uint32_t mantissa = 0;
    auto digitsFrom = [&](size_t end) {
        for (; i < size && i < end; ++i) {
            const uint32_t digit = static_cast<uint32_t>(data[i]) - '0';
            if (digit > 9) break;
            mantissa = mantissa * 10 + digit;
        }
    };
    digitsFrom(first + 9);
    const size_t whole = i - first;
    size_t fraction = 0;
    if (i < size && data[i] == '.') {
        const size_t point = ++i;
        digitsFrom(first + 10);
        fraction = i - point;
    }
    if (whole + fraction == 0) {
        length = 0;
        return true;
    }
    if (i < size && (isDigit(data[i]) || data[i] == 'e' || data[i] == 'E')) return false;
    if (mantissa > (1u << 24) || fraction > 10) return false;
    length = i;
    const float magnitude = static_cast<float>(mantissa) / kPowers[fraction];
    value = negative ? -magnitude : magnitude;
    return true;
}

}  // namespace

bool readSkelNumberAt(std::string_view text, size_t& length, float& value) {
    // Asked first: numbers seldom have blanks before them.
    const size_t blanks =
        text.empty() || !isBlank(text[0]) ? 0 : text.size() - skipBlanks(text).size();
    text.remove_prefix(blanks);
    size_t digits = 0;
    const bool plain = readShortDecimal(text, digits, value);
    if (!plain) digits = decimalLength(text);
    length = blanks + digits;
    if (digits == 0) {
        value = 0;
        return false;
    }
    if (plain) return true;
    std::string_view number = text.substr(0, digits);
    // The general reader takes a minus sign but no plus sign.
    if (number.front() == '+') number.remove_prefix(1);
    const auto [end, error] =
        engine::readFloat(number.data(), number.data() + number.size(), value);
    (void)end;
    // Out of range: a number, but not one to use.
    if (error != std::errc()) value = 0;
    return true;
}

std::optional<float> parseSkelNumber(std::string_view text) {
    size_t length = 0;
    float value = 0;
    if (!readSkelNumberAt(text, length, value)) return std::nullopt;
    return value;
}

float readSkelNumber(std::string_view text) {
    return parseSkelNumber(text).value_or(0.0f);
}

bool isSkelNumber(std::string_view text) {
    return decimalLength(skipBlanks(text)) > 0;
}

uint8_t readSkelByte(std::string_view text) {
    text = skipBlanks(text);
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Saturates rather than overflowing on absurdly long digit runs.
    constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / 10 - 9;
    int64_t value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i)
        value = value > kLimit ? std::numeric_limits<int64_t>::max() : value * 10 + (text[i] - '0');
    return static_cast<uint8_t>(negative ? -value : value);
}
