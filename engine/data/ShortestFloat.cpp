#include "engine/data/ShortestFloat.h"

#include <cmath>
#include <cstdint>

#include "engine/base/BitCast.h"
#include "engine/data/BigUnsigned.h"

namespace engine {

namespace {

constexpr int kMantissaBits = 52;
constexpr int kExponentBias = 1075;  // of the integer mantissa
constexpr uint64_t kHiddenBit = uint64_t{1} << kMantissaBits;

struct Digits {
    std::string text;  // no leading or trailing zeros
    int exponent = 0;  // the value is 0.text x 10^exponent
};

bool lessOrEqual(const BigUnsigned& a, const BigUnsigned& b, bool orEqual) {
    const int order = a.compare(b);
    return order < 0 || (orEqual && order == 0);
}

// The shortest digits inside the interval of numbers that read back as the value, by exact
// arithmetic (the free-format method): the value is r/s, the interval's halves mMinus/s and
// mPlus/s; an even mantissa owns the interval's ends, since reading rounds ties to even.
Digits shortestDigits(uint64_t mantissa, int exponent, bool lowerGapSmaller) {
    const bool even = (mantissa & 1) == 0;
    BigUnsigned r(mantissa), s(1), mPlus(1), mMinus(1);
    // Everything doubled so the half gaps are whole; where the gap below is half the gap above
    // (a power of two), everything doubled again.
    const int extra = lowerGapSmaller ? 2 : 1;
    r.shiftLeft(extra);
    s.shiftLeft(extra);
    if (lowerGapSmaller) mPlus.shiftLeft(1);
    if (exponent >= 0) {
        r.shiftLeft(exponent);
        mPlus.shiftLeft(exponent);
        mMinus.shiftLeft(exponent);
    } else {
        s.shiftLeft(-exponent);
    }
    // A first guess of the decimal exponent from the binary one, at most one too low.
    int bits = 0;
    for (uint64_t rest = mantissa; rest; rest >>= 1) ++bits;
    int k = static_cast<int>(std::ceil((exponent + bits - 1) * 0.30102999566398114 - 1e-10));
    if (k >= 0) {
        s.multiplyPow10(k);
    } else {
        r.multiplyPow10(-k);
        mPlus.multiplyPow10(-k);
        mMinus.multiplyPow10(-k);
    }
    auto high = [&] {
        BigUnsigned top = r;
        top.add(mPlus);
        return top;
    };
    while (lessOrEqual(s, high(), even)) {
        s.multiplySmall(10);
        ++k;
    }
    Digits out;
    out.exponent = k;
    for (;;) {
        r.multiplySmall(10);
        mPlus.multiplySmall(10);
        mMinus.multiplySmall(10);
        int digit = 0;
        while (r.compare(s) >= 0) {
            r.subtract(s);
            ++digit;
        }
        const bool low = lessOrEqual(r, mMinus, even);
        const bool up = lessOrEqual(s, high(), even);
        if (!low && !up) {
            out.text.push_back(static_cast<char>('0' + digit));
            continue;
        }
        if (low && up) {
            BigUnsigned twice = r;
            twice.shiftLeft(1);
            const int order = twice.compare(s);
            if (order > 0 || (order == 0 && digit % 2 == 1)) ++digit;
        } else if (up) {
            ++digit;
        }
        out.text.push_back(static_cast<char>('0' + digit));
        break;
    }
    while (!out.text.empty() && out.text.back() == '0') out.text.pop_back();
    return out;
}

std::string scientific(const Digits& d) {
    std::string text(1, d.text[0]);
    if (d.text.size() > 1) text += "." + d.text.substr(1);
    const int e = d.exponent - 1;
    std::string power = std::to_string(e < 0 ? -e : e);
    if (power.size() < 2) power.insert(0, "0");
    return text + (e < 0 ? "e-" : "e+") + power;
}

std::string plain(const Digits& d, uint64_t mantissa, int exponent) {
    const int n = static_cast<int>(d.text.size());
    if (d.exponent <= 0) return "0." + std::string(static_cast<size_t>(-d.exponent), '0') + d.text;
    if (d.exponent < n)
        return d.text.substr(0, static_cast<size_t>(d.exponent)) + "." +
               d.text.substr(static_cast<size_t>(d.exponent));
    // A whole number written out in full shows its exact digits, not the shortest ones
    // padded with zeros; they differ only where the gap between doubles is above one.
    if (exponent <= 0) return d.text + std::string(static_cast<size_t>(d.exponent - n), '0');
    BigUnsigned whole(mantissa);
    whole.shiftLeft(exponent);
    return whole.decimal();
}

}  // namespace

std::string shortestText(double value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0) return sign + "0";
    const uint64_t bits = bitCast<uint64_t>(value);
    const int field = static_cast<int>((bits >> kMantissaBits) & 0x7ff);
    const uint64_t fraction = bits & (kHiddenBit - 1);
    const uint64_t mantissa = field ? fraction | kHiddenBit : fraction;
    const int exponent = (field ? field : 1) - kExponentBias;
    const Digits d = shortestDigits(mantissa, exponent, field > 1 && fraction == 0);
    const int n = static_cast<int>(d.text.size());
    const int plainLength = d.exponent <= 0  ? 2 - d.exponent + n
                            : d.exponent < n ? n + 1
                                             : d.exponent;
    const std::string sci = scientific(d);
    if (static_cast<int>(sci.size()) < plainLength) return sign + sci;
    return sign + plain(d, mantissa, exponent);
}

}  // namespace engine
