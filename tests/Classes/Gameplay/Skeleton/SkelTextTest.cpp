#include <gtest/gtest.h>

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

TEST(SkelText, BytesKeepTheLowByte) {
    struct Case {
        std::string text;
        int value;
    };
    const Case cases[] = {
        {"40", 40},  {"266", 10},   {" 511", 255},
        {"-1", 255}, {"12abc", 12}, {"", 0},
        {"x", 0},    {"256", 0},    {"99999999999999999999999", 255},
    };
    for (const Case& c : cases) EXPECT_EQ(readSkelByte(c.text), c.value) << c.text;
}
