/*
 * Checks layoutText as plain arithmetic, without a font: widths are byte counts and lines are 10
 * high, so the expected numbers can be worked out by hand. Each row gives a text and a box, then
 * the resulting size and the lines with their offsets from the top left, y growing downwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/TextLayout.h"

using namespace engine;

namespace {

// Every byte is one unit wide; lines are 10 units high.
float byteWidth(std::string_view s) {
    return static_cast<float>(s.size());
}
constexpr float kLineHeight = 10;

struct Placed {
    std::string text;
    float x, y;
    // Floats are compared exactly, which works because the offsets in the table are small whole
    // numbers.
    bool operator==(const Placed&) const = default;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of Placed.
void PrintTo(const Placed& p, std::ostream* os) {
    *os << '"' << p.text << "\" @" << p.x << ',' << p.y;
}

std::vector<Placed> placed(const TextLayout& layout) {
    std::vector<Placed> out;
    for (const TextLine& l : layout.lines) out.push_back({std::string(l.text), l.x, l.y});
    return out;
}

}  // namespace

TEST(TextLayout, SizesTheBoxAndPlacesLinesByAlignment) {
    using H = TextHAlignment;
    using V = TextVAlignment;
    struct Case {
        const char* name;
        const char* text;
        TextBox box;
        Size size;
        std::vector<Placed> lines;
    };
    // A box dimension of 0 means fit the text. Centring halves the space left over: "ab" in 10
    // starts at (10 - 2) / 2 = 4. The same sum goes negative when the text is too tall: three
    // lines in a height of 20 start at (20 - 30) / 2 = -5 and run 5 past each end.
    const std::vector<Case> cases = {
        {"fits the text",
         "ab\ncdef",
         {{0, 0}, H::Left, V::Top},
         {4, 20},
         {{"ab", 0, 0}, {"cdef", 0, 10}}},
        {"centres lines on the widest",
         "ab\ncdef",
         {{0, 0}, H::Center, V::Top},
         {4, 20},
         {{"ab", 1, 0}, {"cdef", 0, 10}}},
        {"right in a wide box", "ab", {{10, 0}, H::Right, V::Top}, {10, 10}, {{"ab", 8, 0}}},
        {"centre in a wide box", "ab", {{10, 0}, H::Center, V::Top}, {10, 10}, {{"ab", 4, 0}}},
        {"vertical centre", "ab", {{10, 30}, H::Left, V::Center}, {10, 30}, {{"ab", 0, 10}}},
        {"bottom",
         "ab\ncd",
         {{10, 30}, H::Left, V::Bottom},
         {10, 30},
         {{"ab", 0, 10}, {"cd", 0, 20}}},
        {"wrapping grows the height",
         "aaa bbb ccc",
         {{7, 0}, H::Left, V::Top},
         {7, 20},
         {{"aaa bbb", 0, 0}, {"ccc", 0, 10}}},
        {"taller text than the box overflows from the top",
         "a\nb\nc",
         {{5, 20}, H::Left, V::Center},
         {5, 20},
         {{"a", 0, -5}, {"b", 0, 5}, {"c", 0, 15}}},
        {"empty text is one empty line", "", {{0, 0}, H::Center, V::Top}, {0, 10}, {{"", 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextLayout layout = layoutText(c.text, c.box, kLineHeight, byteWidth);
        EXPECT_EQ(layout.size, c.size);
        EXPECT_EQ(placed(layout), c.lines);
    }
}
