// Outside text echoed into the log stays one readable line: UTF-8 passes, anything a terminal
// would act on or that is not UTF-8 becomes '?', and long text is cut between characters.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/base/PrintableText.h"
#include "engine/data/QuotedText.h"
#include "support/LogCapture.h"

using engine::printableForLog;

namespace {

TEST(PrintableText, KeepsTextAndReplacesWhatATerminalWouldActOn) {
    struct Case {
        const char* name;
        std::string text;
        std::string shown;
    };
    // A character that is valid UTF-8 but not printable becomes one '?', however many bytes it
    // has. Bytes that are not UTF-8 become one '?' each, so that row's ten bytes give ten.
    // Literals are split after some escapes because a hex escape would otherwise swallow the
    // digits or letters that follow it.
    const Case cases[] = {
        {"plain", "tap 10 20", "tap 10 20"},
        {"Spanish",
         "\xC2\xA1Qu\xC3\xA9 punter\xC3\xAD"
         "a, se\xC3\xB1or!",
         "\xC2\xA1Qu\xC3\xA9 punter\xC3\xAD"
         "a, se\xC3\xB1or!"},
        {"four-byte character", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"line breaks and tab", "a\nb\r\tc", "a?b??c"},
        {"terminal sequence", "\x1B[2J\x1B]0;title\x07", "?[2J?]0;title?"},
        {"NUL and DEL", std::string("a\0b\x7F", 4), "a?b?"},
        {"C1 control as UTF-8",
         "x\xC2\x9B"
         "31m",
         "x?31m"},
        {"C1 control as a lone byte",
         "x\x9B"
         "31m",
         "x?31m"},
        {"reordering marks",
         "a\xE2\x80\xAE"
         "b\xE2\x81\xA6"
         "c\xE2\x80\xA8",
         "a?b?c?"},
        {"not UTF-8", "\xFF\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80", "??????????"},
        {"sequence cut short", "ok\xC3", "ok?"},
    };
    for (const Case& c : cases) {
        // The limit of 100 is longer than any of these texts, so nothing is cut here.
        EXPECT_EQ(printableForLog(c.text, 100), c.shown) << c.name;
    }
}

TEST(PrintableText, CutsLongTextBetweenCharacters) {
    // The limit counts bytes of the text itself; the three dots come on top, so a cut result can
    // be 43 bytes long.
    EXPECT_EQ(printableForLog(std::string(45, 'x'), 40), std::string(40, 'x') + "...");
    EXPECT_EQ(printableForLog(std::string(40, 'x'), 40), std::string(40, 'x'));
    std::string enyes;
    for (int i = 0; i < 21; ++i) enyes += "\xC3\xB1";
    std::string twenty = enyes.substr(0, 40);
    // 21 two-byte letters are 42 bytes: 20 fit, and an odd start leaves room for 19.
    EXPECT_EQ(printableForLog(enyes, 40), twenty + "...");
    // One byte and 19 letters make 39 bytes. A twentieth letter would end at 41, so it is dropped
    // whole, not split.
    EXPECT_EQ(printableForLog("a" + enyes, 40), "a" + twenty.substr(0, 38) + "...");
    // The cut comes before the line break, so no '?' appears, and the closing quote follows the
    // dots.
    EXPECT_EQ(engine::quotedForLog(std::string(50, 'y') + "\n"),
              "\"" + std::string(40, 'y') + "...\"");
}

TEST(PrintableText, EveryLogMessageIsOneBoundedLine) {
    LogCapture log;
    const std::string huge(10 << 20, 'z');
    // The line break arrives through an argument, not the format, and must still be replaced.
    ENGINE_LOG_ERROR("sqlite says: %s", "near \"x\":\nsyntax error");
    ENGINE_LOG_WARN("%s", huge.c_str());
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0], "sqlite says: near \"x\":?syntax error");
    EXPECT_LE(log.lines()[1].size(), 2003u);
    EXPECT_EQ(log.lines()[1].substr(log.lines()[1].size() - 3), "...");
}

}  // namespace
