#include "engine/data/FloatReading.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/data/BigUnsigned.h"

namespace engine {

namespace {

// More digits than any halfway point between two doubles has; later ones only tell whether
// the number lies above the digits kept.
constexpr int kMaxDigits = 800;
// Beyond these decimal magnitudes every result overflows or rounds to zero.
constexpr int kMaxMagnitude = 330;
constexpr int kMinMagnitude = -350;

struct Decimal {
    bool negative = false;
    std::string_view digits;  // significant digits, no leading zeros; empty for zero
    bool dropped = false;     // non-zero digits beyond the kept ones
    long exponent = 0;        // the value is 0.digits x 10^exponent
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool startsWithWord(const char* first, const char* last, std::string_view word) {
    if (last - first < static_cast<long>(word.size())) return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (lower(first[i]) != word[i]) return false;
    return true;
}

// "inf", "infinity", "nan" or "nan(letters, digits, _)"; null when it is none of these.
const char* readSpecial(const char* first, const char* last, bool& isNan) {
    if (startsWithWord(first, last, "infinity")) return isNan = false, first + 8;
    if (startsWithWord(first, last, "inf")) return isNan = false, first + 3;
    if (!startsWithWord(first, last, "nan")) return nullptr;
    isNan = true;
    const char* p = first + 3;
    if (p == last || *p != '(') return p;
    const char* q = p + 1;
    while (q != last && (isDigit(*q) || (lower(*q) >= 'a' && lower(*q) <= 'z') || *q == '_')) ++q;
    return q != last && *q == ')' ? q + 1 : p;
}

// The digits, point and exponent; null when there is not one digit.
const char* readDecimal(const char* p, const char* last, Decimal& out) {
    const char* start = nullptr;
    const char* end = nullptr;
    long pointAt = 0, digitCount = 0;
    bool anyDigit = false, seenPoint = false;
    for (; p != last; ++p) {
        if (*p == '.' && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (!isDigit(*p)) break;
        anyDigit = true;
        if (!start && *p == '0') {
            if (seenPoint) --pointAt;
            continue;
        }
        if (!start) start = p;
        if (!seenPoint) ++pointAt;
        if (digitCount < kMaxDigits) {
            ++digitCount;
            end = p + 1;
        } else if (*p != '0') {
            out.dropped = true;
        }
    }
    if (!anyDigit) return nullptr;
    if (p != last && lower(*p) == 'e') {
        const char* q = p + 1;
        const bool minus = q != last && *q == '-';
        if (q != last && (*q == '-' || *q == '+')) ++q;
        if (q != last && isDigit(*q)) {
            long e = 0;
            for (; q != last && isDigit(*q); ++q)
                if (e < 100000) e = e * 10 + (*q - '0');
            out.exponent = minus ? -e : e;
            p = q;
        }
    }
    if (start) {
        // The point may sit among the kept digits; whoever reads them skips it.
        out.digits = std::string_view(start, static_cast<size_t>(end - start));
        out.exponent += pointAt;
    }
    return p;
}

template <typename T>
struct Format {
    static constexpr int kPrecision = std::numeric_limits<T>::digits;
    static constexpr int kMinExponent = std::numeric_limits<T>::min_exponent - 1;
    static constexpr int kMaxExponent = std::numeric_limits<T>::max_exponent - 1;
    static constexpr int kFastDigits = kPrecision == 53 ? 15 : 7;
    static constexpr int kFastPow10 = kPrecision == 53 ? 22 : 10;
};

// Short numbers: the digits and the power of ten are both exact in T, so one multiplication
// or division rounds correctly.
template <typename T>
bool readFast(const Decimal& d, long count, uint64_t mantissa, long scale, T& value) {
    if (d.dropped || count > Format<T>::kFastDigits || scale > Format<T>::kFastPow10 ||
        scale < -Format<T>::kFastPow10)
        return false;
    T power = 1;
    for (long i = 0; i < (scale < 0 ? -scale : scale); ++i) power *= 10;
    value = scale < 0 ? T(mantissa) / power : T(mantissa) * power;
    return true;
}

// The digits as an integer, one more when digits were dropped (which keeps the number strictly
// between the kept digits and the next, where no halfway point lies).
BigUnsigned digitsValue(const Decimal& d) {
    BigUnsigned n;
    for (char c : d.digits) {
        if (c == '.') continue;
        n.multiplySmall(10);
        n.addSmall(static_cast<uint32_t>(c - '0'));
    }
    if (d.dropped) {
        n.multiplySmall(10);
        n.addSmall(1);
    }
    return n;
}

// The exact value N / D rounded to T; false when it overflows or rounds to zero.
template <typename T>
bool roundQuotient(BigUnsigned n, BigUnsigned dd, T& value) {
    constexpr int p = Format<T>::kPrecision;
    // Scale so that the quotient has p + 2 or p + 3 bits: the kept bits, a round bit, more.
    const int shift = p + 2 - (n.bitLength() - dd.bitLength());
    if (shift > 0) n.shiftLeft(shift);
    if (shift < 0) dd.shiftLeft(-shift);
    const uint64_t q = n.divideInto(dd);
    const bool sticky = !n.isZero();
    int length = 0;
    for (uint64_t rest = q; rest; rest >>= 1) ++length;
    const int exponent = length - 1 - shift;
    if (exponent > Format<T>::kMaxExponent) return false;
    const int precision =
        exponent >= Format<T>::kMinExponent ? p : p - (Format<T>::kMinExponent - exponent);
    const int drop = length - precision;
    if (drop > length) return false;
    uint64_t kept = q >> drop;
    const uint64_t removed = q & ((uint64_t{1} << drop) - 1);
    const uint64_t half = uint64_t{1} << (drop - 1);
    if (removed > half || (removed == half && (sticky || (kept & 1)))) ++kept;
    if (kept == 0) return false;
    value = std::ldexp(static_cast<T>(kept), drop - shift);
    return !std::isinf(value);
}

template <typename T>
std::from_chars_result read(const char* first, const char* last, T& value) {
    Decimal d;
    const char* p = first;
    if (p != last && *p == '-') {
        d.negative = true;
        ++p;
    }
    bool isNan = false;
    if (const char* end = readSpecial(p, last, isNan)) {
        const T special =
            isNan ? std::numeric_limits<T>::quiet_NaN() : std::numeric_limits<T>::infinity();
        value = d.negative ? -special : special;
        return {end, std::errc()};
    }
    const char* end = readDecimal(p, last, d);
    if (!end) return {first, std::errc::invalid_argument};
    T magnitude = 0;
    if (!d.digits.empty()) {
        if (d.exponent > kMaxMagnitude || d.exponent < kMinMagnitude)
            return {end, std::errc::result_out_of_range};
        uint64_t small = 0;
        long count = 0;
        for (char c : d.digits) {
            if (c == '.') continue;
            ++count;
            small = small * 10 + static_cast<uint64_t>(c - '0');
        }
        const long scale = d.exponent - count;
        if (!readFast(d, count, small, scale, magnitude)) {
            BigUnsigned n = digitsValue(d);
            BigUnsigned divisor(1);
            const long exact = scale - (d.dropped ? 1 : 0);
            if (exact >= 0)
                n.multiplyPow10(static_cast<int>(exact));
            else
                divisor.multiplyPow10(static_cast<int>(-exact));
            if (!roundQuotient(std::move(n), std::move(divisor), magnitude))
                return {end, std::errc::result_out_of_range};
        }
    }
    value = d.negative ? -magnitude : magnitude;
    return {end, std::errc()};
}

}  // namespace

std::from_chars_result readFloat(const char* first, const char* last, double& value) {
    return read(first, last, value);
}

std::from_chars_result readFloat(const char* first, const char* last, float& value) {
    return read(first, last, value);
}

}  // namespace engine
