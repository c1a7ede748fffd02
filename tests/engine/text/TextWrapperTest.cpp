/*
 * Checks where wrapText breaks a text, with a measure that counts one unit per byte, so that a
 * width is simply a number of bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/TextWrapper.h"

using namespace engine;

namespace {
// Every byte is one unit wide.
float byteWidth(std::string_view s) {
    return static_cast<float>(s.size());
}

std::vector<std::string> wrap(std::string_view text, float width) {
    std::vector<std::string> out;
    for (std::string_view line : wrapText(text, width, byteWidth)) out.emplace_back(line);
    return out;
}
}  // namespace

TEST(TextWrapper, BreaksBetweenWordsAndAtNewlines) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // "one two three" is 13 bytes, so it fits at 13 and breaks at 12. Width 0 turns wrapping off,
    // but newlines still break. Spaces at a break are dropped while leading ones stay, and a word
    // wider than the limit is kept whole. An accented letter counts as two, so "caña de" fills 8
    // exactly.
    const std::vector<Case> cases = {
        {"", 0, {""}},
        {"", 10, {""}},
        {"one two three", 0, {"one two three"}},
        {"one two three", 13, {"one two three"}},
        {"one two three", 12, {"one two", "three"}},
        {"one two three", 7, {"one two", "three"}},
        {"one two three", 6, {"one", "two", "three"}},
        {"one   two", 5, {"one", "two"}},
        {"  indented text", 11, {"  indented", "text"}},
        {"unbreakable word", 3, {"unbreakable", "word"}},
        {"a\nb c", 0, {"a", "b c"}},
        {"a\n\nb", 5, {"a", "", "b"}},
        {"trailing\n", 20, {"trailing", ""}},
        {"ca\xc3\xb1"
         "a de az\xc3\xba"
         "car",
         8,
         {"ca\xc3\xb1"
          "a de",
          "az\xc3\xba"
          "car"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " @ " + std::to_string(c.width));
        EXPECT_EQ(wrap(c.text, c.width), c.lines);
    }
}
