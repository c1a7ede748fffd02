/*
 * Checks the two directions of number conversion: readFloat turns text into a float or double, and
 * shortestText turns a double into the shortest text that reads back the same. Tables pin down the
 * edge cases first: ties, the smallest and largest values, and where reading stops. Then random
 * doubles are written and read back, and random texts are read. Where the C++ library has its own
 * floating-point conversions, both directions are also compared with them.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "engine/base/BitCast.h"
#include "engine/data/FloatReading.h"
#include "engine/data/ShortestFloat.h"

using engine::readFloat;
using engine::shortestText;

namespace {

// One text with what reading it must give. When an error is expected, the value is not used.
template <typename T>
struct Reading {
    const char* text;
    T value;
    size_t used;  // characters read
    // A value-initialised errc means success, so only the refused rows need to name an error.
    std::errc error = std::errc();
};

template <typename T>
void expectReads(const Reading<T>& c) {
    SCOPED_TRACE(c.text);
    // An unlikely starting value, so that a refused read that wrote anything, even 0, is noticed.
    T value = T(-12345);
    const char* end = c.text + std::strlen(c.text);
    const auto [ptr, ec] = readFloat(c.text, end, value);
    EXPECT_EQ(ec, c.error);
    EXPECT_EQ(static_cast<size_t>(ptr - c.text), c.used);
    if (c.error != std::errc()) {
        EXPECT_EQ(value, T(-12345)) << "a refused number leaves the value alone";
    } else if (std::isnan(c.value)) {
        // NaN is unequal even to itself, so only its kind and its sign are compared.
        EXPECT_TRUE(std::isnan(value));
        EXPECT_EQ(std::signbit(value), std::signbit(c.value));
    } else {
        using Bits = std::conditional_t<sizeof(T) == 8, uint64_t, uint32_t>;
        // Comparing bits tells -0 from 0, which == would treat as equal.
        EXPECT_EQ(engine::bitCast<Bits>(value), engine::bitCast<Bits>(c.value));
    }
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

TEST(FloatReading, DoublesRoundCorrectlyAndStopWhereTheNumberEnds) {
    // Reading stops at the last character that still belongs to a number: "1e" uses one character
    // because an exponent needs digits, and "nan(12" uses three because the bracket never closes.
    // At the small end, 3e-324 is more than half the smallest double and rounds up to it, while
    // 2e-324 is less than half and is refused as out of range, not read as 0.
    const Reading<double> cases[] = {
        {"0", 0.0, 1},
        {"-0", -0.0, 2},
        {"0e99999999999", 0.0, 13},
        {"1.5", 1.5, 3},
        {".5", 0.5, 2},
        {"5.", 5.0, 2},
        {"5.e3", 5000.0, 4},
        {"-.5e-1", -0.05, 6},
        {"00012", 12.0, 5},
        {"0.1", 0.1, 3},
        {"1e23", 1e23, 4},
        {"8.988465674311579e307", 8.988465674311579e307, 21},
        {"1.7976931348623157e308", 1.7976931348623157e308, 22},
        {"2.2250738585072011e-308", 2.2250738585072011e-308, 23},
        {"2.2250738585072014e-308", 2.2250738585072014e-308, 23},
        {"4.9e-324", 4.9406564584124654e-324, 8},
        {"3e-324", 4.9406564584124654e-324, 6},
        {"1e-320", 1e-320, 6},
        // Halfway between two doubles: ties go to the even one, anything above goes up.
        {"9007199254740993", 9007199254740992.0, 16},
        {"9007199254740995", 9007199254740996.0, 16},
        {"9007199254740993.0000000000000000000000001", 9007199254740994.0, 42},
        {"1.00000000000000011102230246251565404236316680908203125", 1.0, 55},
        {"1.000000000000000111022302462515654042363166809082031250000001", 1.0000000000000002, 62},
        {"123456789012345678901234567890e-10", 12345678901234567890.1234567890, 34},
        {"1e", 1.0, 1},
        {"1e+", 1.0, 1},
        {"1ee5", 1.0, 1},
        {"0x10", 0.0, 1},
        {"inf", kInf, 3},
        {"-INF", -kInf, 4},
        {"Infinity", kInf, 8},
        {"infx", kInf, 3},
        {"nan", kNan, 3},
        {"-nan", -kNan, 4},
        {"nan(12_ab)", kNan, 10},
        {"nan(12", kNan, 3},
        {"1e400", 0, 5, std::errc::result_out_of_range},
        {"1e99999999999999999999", 0, 22, std::errc::result_out_of_range},
        {"2e-324", 0, 6, std::errc::result_out_of_range},
        {"1e-400", 0, 6, std::errc::result_out_of_range},
        {"", 0, 0, std::errc::invalid_argument},
        {".", 0, 0, std::errc::invalid_argument},
        {"-", 0, 0, std::errc::invalid_argument},
        {"+1", 0, 0, std::errc::invalid_argument},
        {"e5", 0, 0, std::errc::invalid_argument},
    };
    for (const auto& c : cases) expectReads(c);
}

TEST(FloatReading, FloatsRoundOnceFromTheDecimalNotThroughDouble) {
    // Above 2^24 = 16777216 floats are 2 apart. 16777217 is a tie and goes down to the even
    // neighbour, while 16777219 is a tie that goes up to 16777220. 1e-320 would fit a double, yet
    // it is out of range here because the limits are those of the target type.
    const Reading<float> cases[] = {
        {"0.1", 0.1f, 3},
        {"16777217", 16777216.0f, 8},
        {"16777219", 16777220.0f, 8},
        // Rounded to double first this would be a tie and go to the even float, 1.0.
        {"1.00000005960464477550", 1.00000011920928955078f, 22},
        {"3.4028234663852886e38", 3.4028234663852886e38f, 21},
        {"1e-45", 1.40129846e-45f, 5},
        {"1.17549435e-38", 1.17549435e-38f, 14},
        {"1e39", 0, 4, std::errc::result_out_of_range},
        {"7e-46", 0, 5, std::errc::result_out_of_range},
        {"1e-320", 0, 6, std::errc::result_out_of_range},
    };
    for (const auto& c : cases) expectReads(c);
}

TEST(ShortestFloat, WritesTheShortestFormPlainOrWithExponent) {
    // The shorter form wins, and plain wins a tie: 0.001 is as long as 1e-03 and stays plain,
    // while 0.0001 is one character longer than 1e-04 and gives way to it.
    const std::pair<double, const char*> cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {1.0, "1"},
        {-2.75, "-2.75"},
        {100.0, "100"},
        {0.001, "0.001"},
        {0.0001, "1e-04"},
        {1e-5, "1e-05"},
        {2.5e-7, "2.5e-07"},
        {0.1, "0.1"},
        {1.0 / 3, "0.3333333333333333"},
        {1e15, "1e+15"},
        {1e16, "1e+16"},
        {1e20, "1e+20"},
        {1e23, "1e+23"},
        {123456789012345680.0, "123456789012345680"},
        // As long plain as with an exponent: plain, in its exact digits.
        {12345678901234567e5, "1234567890123456774144"},
        {1.5e300, "1.5e+300"},
        {5e-324, "5e-324"},
        {2.2250738585072014e-308, "2.2250738585072014e-308"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {9007199254740993.0, "9007199254740992"},
        {kInf, "inf"},
        {-kInf, "-inf"},
        {kNan, "nan"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(shortestText(value), text) << text;
}

// Any double, by its bits: what is written reads back as the same double, and nothing
// shorter would; where the C++ library has its own exact conversions they agree with ours.
TEST(ShortestFloat, EveryWrittenDoubleReadsBackExactly) {
    // The fixed seed gives the same doubles on every run, so a failure can be repeated.
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        const double value = engine::bitCast<double>(random());
        // The text "nan" does not carry a NaN's other bits, so the comparison by bits could not
        // hold.
        if (std::isnan(value)) continue;
        const std::string text = shortestText(value);
        SCOPED_TRACE(text);
        double back = 0;
        const auto [ptr, ec] = readFloat(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(ec, std::errc());
        // The reader must use the whole text; stopping early could still give a matching value by
        // chance.
        ASSERT_EQ(ptr, text.data() + text.size());
        ASSERT_EQ(engine::bitCast<uint64_t>(back), engine::bitCast<uint64_t>(value));
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
        char expected[64];
        // to_chars writes no terminating zero, so the string below is built from the end pointer
        // it returns.
        const auto written = std::to_chars(expected, expected + sizeof expected, value);
        ASSERT_EQ(text, std::string(expected, written.ptr));
#endif
    }
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
// Decimal texts of every length and size, read by ours and by the library's reader.
template <typename T>
void expectReadsLikeTheLibrary(uint64_t seed) {
    std::mt19937_64 random(seed);
    for (int i = 0; i < 20000; ++i) {
        std::string text = random() % 4 ? "" : "-";
        // Seven texts in eight have 1 to 20 digits. The rest have up to 120, far more than a
        // double can hold, so digits beyond its precision must still count in the rounding.
        const int digits = 1 + static_cast<int>(random() % (random() % 8 ? 20 : 120));
        for (int d = 0; d < digits; ++d) text.push_back(static_cast<char>('0' + random() % 10));
        // The point goes anywhere after the first character, so "5." and, with a sign, "-.5" both
        // occur.
        if (random() % 2) text.insert(1 + random() % text.size(), ".");
        // Exponents run from -350 to 349, past both ends of a double's range, so out-of-range
        // errors are compared too.
        text += "e" + std::to_string(static_cast<int>(random() % 700) - 350);
        SCOPED_TRACE(text);
        // Both start equal because a refused text leaves them untouched, and the last comparison
        // runs in that case as well.
        T ours = 0, theirs = 0;
        const char* end = text.data() + text.size();
        const auto a = readFloat(text.data(), end, ours);
        const auto b = std::from_chars(text.data(), end, theirs);
        ASSERT_EQ(a.ec, b.ec);
        ASSERT_EQ(a.ptr, b.ptr);
        ASSERT_EQ(ours, theirs);
    }
}

TEST(FloatReading, ReadsLikeAnExactLibraryReader) {
    expectReadsLikeTheLibrary<double>(11);
    // The same exponents lie far outside a float's range more often, so this run meets many more
    // refusals than the one for double.
    expectReadsLikeTheLibrary<float>(12);
}
#endif

}  // namespace
