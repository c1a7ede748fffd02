/*
 * Checks the reading of points, sizes and rectangles written as numbers in braces. The FromString
 * functions return zero for malformed text and log one line, while the parse functions return an
 * empty optional and log nothing. The captured log is therefore checked as closely as the values.
 */
#include <gtest/gtest.h>

#include "engine/data/BraceForms.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

TEST(BraceForms, ParsesPointsSizesAndRectangles) {
    LogCapture log;
    // Blanks around braces and numbers, a leading plus, an exponent and a bare leading point are
    // all accepted.
    const std::pair<const char*, Vec2> points[] = {
        {"{0,0}", {0, 0}},
        {"{12,-3.5}", {12, -3.5f}},
        {" { +1e2 ,\t.25 } ", {100, 0.25f}},
        {"{-0,7}", {0, 7}},
    };
    for (const auto& [text, point] : points) {
        SCOPED_TRACE(text);
        EXPECT_EQ(pointFromString(text), point);
    }
    EXPECT_EQ(sizeFromString("{64,32.5}"), Size(64, 32.5f));
    EXPECT_EQ(rectFromString("{{2,4},{30,40}}"), Rect(2, 4, 30, 40));
    EXPECT_EQ(rectFromString("{ {-1, 2.5} , {3,4} }"), Rect(-1, 2.5f, 3, 4));
    EXPECT_TRUE(log.lines().empty());
}

TEST(BraceForms, MalformedPairsGiveZeroAndOneLine) {
    // The whole text must match: missing or extra parts, text after the closing brace, nan, inf,
    // hexadecimal and numbers too large for a float are all refused.
    const char* cases[] = {
        "",       "{}",      "{1}",     "{1,}",       "{,1}",    "{1,2",     "1,2}",
        "1,2",    "{1,2,3}", "{1,2}x",  "{1,2}{3,4}", "{a,b}",   "{1x,2}",   "{1 2,3}",
        "{1,,2}", "{nan,1}", "{inf,1}", "{1,1e99}",   "{{1,2}}", "{0x10,1}", "{1;2}",
    };
    LogCapture log;
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        log.clear();
        EXPECT_EQ(pointFromString(text), Vec2());
        EXPECT_EQ(sizeFromString(text), Size());
        // One line from the point call and one from the size call.
        EXPECT_EQ(log.lines().size(), 2u);
    }
}

TEST(BraceForms, MalformedRectanglesGiveZeroAndOneLineNamingTheText) {
    const char* cases[] = {
        "{1,2}",
        "{{1,2}}",
        "{{1,2},{3,4}",
        "{{1,2},{3,4}}}",
        "{{1,2}{3,4}}",
        "{{1,2},{3}}",
        "{{1,2},{3,4},{5,6}}",
        "{1,2,3,4}",
        "{{1,2},{3,nan}}",
        "{{1,2},{3,4}}\n\x01junk",
    };
    LogCapture log;
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        log.clear();
        EXPECT_EQ(rectFromString(text), Rect());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("rectangle"), std::string::npos);
        // The last case carries a control character, which must not reach the log as it is.
        EXPECT_EQ(log.lines()[0].find('\x01'), std::string::npos);
    }
}

TEST(BraceForms, SilentParsersTellMalformedFromZero) {
    LogCapture log;
    // An empty optional never equals a value, so this passes only if the text was really parsed as
    // zero.
    EXPECT_EQ(parsePoint("{0,0}"), Vec2());
    EXPECT_EQ(parsePoint("{0,0"), std::nullopt);
    EXPECT_EQ(parseSize("{0,0}"), Size());
    EXPECT_EQ(parseRect("{{0,0},{0,0}}"), Rect());
    EXPECT_EQ(parseRect("{{0,0},{0}}"), std::nullopt);
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
