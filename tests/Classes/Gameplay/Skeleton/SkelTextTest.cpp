/*
 * Table tests for the readers that take skeleton text apart: line cutting, comma lists, decimal
 * numbers and single bytes. Each table row pairs an input with its exact result, and a failing row
 * prints its input. Numbers are tested by value, bit for bit against std::from_chars, and by the
 * length reported, which tells a caller where to read on.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Gameplay/Skeleton/SkelText.h"

namespace {

std::vector<std::string> strings(const std::vector<std::string_view>& views) {
    return {views.begin(), views.end()};
}

}  // namespace

TEST(SkelText, LinesAreCutAtEveryBreakAndShortPiecesDropped) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // "\r\n" needs no rule of its own: it is two breaks, and the empty piece between them is
    // dropped. Two blanks are long enough to stay a line.
    const Case cases[] = {
        {"<fps>\n24\n", {"<fps>", "24", ""}},
        {"<fps>\r\n24\r\n", {"<fps>", "24", ""}},
        {"<fps>\r24", {"<fps>", "24"}},
        // A single character is dropped like an empty line; the last piece is always kept.
        {"<fps>\n8\n30\nx", {"<fps>", "30", "x"}},
        {"\n\n\r\n  \n", {"  ", ""}},
        {" <fps> \t", {" <fps> \t"}},
        {"", {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(strings(cutSkelLines(c.text)), c.lines) << c.text;
}

TEST(SkelText, CommaListsKeepEmptyFieldsButNoTrailingOne) {
    struct Case {
        std::string text;
        std::vector<std::string> fields;
    };
    // What follows the last comma is a field only if it is not empty, so "a,," gives "a" and one
    // empty field, and empty text gives none.
    const Case cases[] = {
        {"move,10,20", {"move", "10", "20"}},
        {"head,,1,2", {"head", "", "1", "2"}},
        {"idle,", {"idle"}},
        {"a,,", {"a", ""}},
        {",", {""}},
        {"", {}},
        {" to_tint , 1", {" to_tint ", " 1"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(strings(commaSeparatedString(c.text)), c.fields) << c.text;
}

TEST(SkelText, NumbersAreDecimalWithLeadingBlanksAndTrailingTextIgnored) {
    struct Case {
        std::string text;
        float value;
    };
    const Case cases[] = {
        {"2.5", 2.5f}, {"  -3", -3}, {"\t+4.25xyz", 4.25f},
        {"1e2", 100},  {"1e", 1},    {".5", 0.5f},
        {"5.", 5},     {"", 0},      {"abc", 0},
        {"-", 0},      {"nan", 0},   {"inf", 0},
        {"0x10", 0},   {"1e999", 0}, {" 12 34", 12},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(readSkelNumber(c.text), c.value) << c.text;
}

// Plain decimals take a short road; every one must round exactly as the general reader does,
// down to the bit (signs of zero included).
TEST(SkelText, ShortDecimalsReadBitForBitAsTheGeneralReader) {
    // A fixed seed and wrapping unsigned arithmetic repeat the same texts on every run, so a
    // failure can be reproduced.
    uint32_t state = 7;
    auto next = [&state] { return state = state * 1664525u + 1013904223u; };
    int checked = 0;
    for (int i = 0; i < 200000; ++i) {
        const uint32_t r = next();
        std::string text = (r & 1) ? "-" : "";
        text += std::to_string(next() % (r & 2 ? 100000000u : 1000u));
        const int fraction = static_cast<int>(next() % 12);
        if (fraction > 0) {
            // Puts the point `fraction` digits from the end, but never before the sign: "-123"
            // with 2 becomes "-1.23". With 5 it would become "-.123", which the next line skips.
            text.insert(text.size() - std::min<size_t>(text.size() - (r & 1), fraction), ".");
            if (text.back() == '.' || text[r & 1] == '.') continue;
        }
        float expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        const float got = readSkelNumber(text);
        // Compared as raw bits because == holds 0 and -0 to be equal.
        uint32_t a, b;
        std::memcpy(&a, &got, 4);
        std::memcpy(&b, &expected, 4);
        ASSERT_EQ(a, b) << text;
        ++checked;
    }
    EXPECT_GT(checked, 50000);
    EXPECT_FALSE(parseSkelNumber("x1").has_value());
    EXPECT_EQ(parseSkelNumber(" .5").value_or(-1), 0.5f);
}

// A reader going on after a number takes its length from here, so it must end where the
// general reader's number ends, on either road.
TEST(SkelText, NumbersTellWhereTheyEnd) {
    struct Case {
        std::string text;
        bool found;
        size_t length;
        float value;
    };
    // The length counts leading blanks and the sign, so "  -3.5" ends at 6. An exponent without
    // digits is left unread, while an overflowing one is read to its end and gives 0.
    const Case cases[] = {
        {"12,5", true, 2, 12},
        {"  -3.5x,1", true, 6, -3.5f},
        {"1.2.3", true, 3, 1.2f},
        {"1e5,2", true, 3, 1e5f},
        {"1e,2", true, 1, 1},
        {"123456789012,", true, 12, 123456789012.0f},
        {"0.00000000001", true, 13, 1e-11f},
        {"e5", false, 0, 0},
        {" ,4", false, 1, 0},
        {"-.", false, 0, 0},
        {"+.5", true, 3, 0.5f},
        {"1e999,", true, 5, 0},
    };
    for (const Case& c : cases) {
        // Starting values that no row expects, so a call that leaves either one unset fails.
        size_t length = 99;
        float value = -1;
        EXPECT_EQ(readSkelNumberAt(c.text, length, value), c.found) << c.text;
        EXPECT_EQ(length, c.length) << c.text;
        EXPECT_FLOAT_EQ(value, c.value) << c.text;
    }
}

TEST(SkelText, BytesKeepTheLowByte) {
    struct Case {
        std::string text;
        int value;
    };
    // 266 is 256 + 10 and so gives 10.
    const Case cases[] = {
        {"40", 40},  {"266", 10},   {" 511", 255},
        {"-1", 255}, {"12abc", 12}, {"", 0},
        {"x", 0},    {"256", 0},    {"99999999999999999999999", 255},
    };
    for (const Case& c : cases) EXPECT_EQ(readSkelByte(c.text), c.value) << c.text;
}
