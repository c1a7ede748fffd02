/*
 * Checks that decodeUtf8 turns bytes into code points and puts a single replacement character in
 * place of a broken sequence, keeping the good byte that follows it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/text/Utf8.h"

using namespace engine;

TEST(Utf8, DecodesAndReplacesBrokenSequences) {
    struct Case {
        std::string bytes;
        std::u32string codePoints;
    };
    const char32_t R = kReplacementCharacter;
    // A sequence of the right length with a forbidden value is replaced as a whole: the three
    // bytes ED A0 80 give one replacement, not three.
    const std::vector<Case> cases = {
        {"", U""},
        {"Ab", U"Ab"},
        {"a\xc3\xb1o", U"a\u00f1o"},
        {"\xe2\x82\xac", U"\u20ac"},
        {"\xf0\x9f\x98\x80", U"\U0001F600"},
        {"\xc3", std::u32string{R}},              // cut short at the end
        {"\xc3x", std::u32string{R, U'x'}},       // cut short before a plain byte
        {"\x80z", std::u32string{R, U'z'}},       // stray continuation byte
        {"\xc0\xaf", std::u32string{R}},          // overlong '/'
        {"\xed\xa0\x80", std::u32string{R}},      // surrogate
        {"\xf4\x90\x80\x80", std::u32string{R}},  // beyond U+10FFFF
        {"\xff", std::u32string{R}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(decodeUtf8(c.bytes), c.codePoints);
    }
}
