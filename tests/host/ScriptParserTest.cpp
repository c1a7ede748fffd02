/*
 * Checks the script parser from text to commands and from mistakes to messages. Accepted text
 * gives a command list whose entries carry their source line; refused text gives no script and an
 * error that begins with the name passed in. One test goes through commands that parse, one
 * through a table of mistakes, and the last two read from a path instead of a string.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "host/ScriptParser.h"

using host::ScriptOp;
using host::ScriptParser;

namespace {

TEST(ScriptParser, ReadsEveryCommandWithItsLine) {
    const char* text =
        "# a comment line\n"
        "wait 0.5\n"
        "\n"
        "tap 512 384   # trailing comment\n"
        "down 3 10.5 -20\n"
        "move 3 11 -21\r\n"
        "up 3 12 -22\n"
        "drag 1 2 3 4 0.25\n"
        "screenshot after-tap_1\n"
        "host addCoins 50 1\n"
        "host addCoins -7 0\n"
        "host setVolume 0\n"
        "host showPrestitial\n"
        "key Return\n"
        "key space\n"
        "key ESCAPE\n"
        "key p\n"
        "quit\n";
    auto result = ScriptParser::parse(text, "s.txt");
    ASSERT_TRUE(result.script) << result.error;
    const auto& c = result.script->commands;
    ASSERT_EQ(c.size(), 16u);

    EXPECT_EQ(c[0].op, ScriptOp::Wait);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_DOUBLE_EQ(c[0].seconds, 0.5);

    EXPECT_EQ(c[1].op, ScriptOp::Tap);
    EXPECT_EQ(c[1].line, 4);
    EXPECT_EQ(c[1].point, engine::Vec2(512, 384));

    EXPECT_EQ(c[2].op, ScriptOp::Down);
    EXPECT_EQ(c[2].touchId, 3);
    EXPECT_EQ(c[2].point, engine::Vec2(10.5f, -20));
    EXPECT_EQ(c[3].op, ScriptOp::Move);
    // This script line ends in a carriage return and a newline; the carriage return must not
    // become part of the last number.
    EXPECT_EQ(c[3].point, engine::Vec2(11, -21));
    EXPECT_EQ(c[4].op, ScriptOp::Up);

    EXPECT_EQ(c[5].op, ScriptOp::Drag);
    // A drag keeps its start in point, its end in target and its duration in seconds.
    EXPECT_EQ(c[5].point, engine::Vec2(1, 2));
    EXPECT_EQ(c[5].target, engine::Vec2(3, 4));
    EXPECT_DOUBLE_EQ(c[5].seconds, 0.25);

    EXPECT_EQ(c[6].op, ScriptOp::Screenshot);
    EXPECT_EQ(c[6].name, "after-tap_1");

    EXPECT_EQ(c[7].op, ScriptOp::AddCoins);
    EXPECT_EQ(c[7].value, 50);
    EXPECT_TRUE(c[7].flag);
    EXPECT_EQ(c[8].value, -7);
    EXPECT_FALSE(c[8].flag);
    EXPECT_EQ(c[9].op, ScriptOp::SetVolume);
    EXPECT_EQ(c[9].value, 0);
    EXPECT_EQ(c[10].op, ScriptOp::ShowPrestitial);
    EXPECT_EQ(c[11].op, ScriptOp::Key);
    // Return and space map to one key, and key names ignore case, unlike command names: ESCAPE is
    // accepted here while TAP is refused below.
    EXPECT_EQ(c[11].key, kKeyConfirm);
    EXPECT_EQ(c[12].key, kKeyConfirm);
    EXPECT_EQ(c[13].key, kKeyBack);
    EXPECT_EQ(c[14].key, kKeyPause);
    EXPECT_EQ(c[15].op, ScriptOp::Quit);
    EXPECT_EQ(c[15].line, 18);
}

// A line of spaces counts as blank. A script without commands is still a script, which sets it
// apart from a failed parse.
TEST(ScriptParser, EmptyScriptIsFine) {
    auto result = ScriptParser::parse("\n  \n# nothing\n", "e.txt");
    ASSERT_TRUE(result.script);
    EXPECT_TRUE(result.script->commands.empty());
}

// Each bad script fails at its first mistake, reported as FILE:LINE: message.
TEST(ScriptParser, MistakesStopWithTheirLineNumber) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"wait 1\nfly 2 3\n", "s:2: unknown command 'fly'"},
        {"TAP 1 2\n", "s:1: unknown command 'TAP'"},
        {"wait\n", "s:1: wait takes 1 argument (SECONDS), got 0"},
        {"wait 1 2\n", "s:1: wait takes 1 argument"},
        {"wait abc\n", "s:1: bad number 'abc' for SECONDS"},
        {"wait 1s\n", "s:1: bad number '1s'"},
        {"wait -1\n", "s:1: SECONDS must be from 0"},
        {"wait nan\n", "s:1: bad number 'nan'"},
        {"wait inf\n", "s:1: bad number 'inf'"},
        {"wait 100000\n", "s:1: SECONDS must be from 0"},
        {"\n\ntap 1\n", "s:3: tap takes 2 arguments (X Y), got 1"},
        {"tap 1 y\n", "s:1: bad number 'y' for Y"},
        {"tap 1e9 0\n", "s:1: X must be within"},
        {"tap 0x10 0\n", "s:1: bad number '0x10'"},
        {"down -1 0 0\n", "s:1: bad touch ID '-1'"},
        {"down 1.5 0 0\n", "s:1: bad touch ID '1.5'"},
        {"down 1000 0 0\n", "s:1: bad touch ID '1000'"},
        {"down 1 0 0\ndown 1 5 5\n", "s:2: touch 1 is already down"},
        {"move 2 0 0\n", "s:1: touch 2 is not down"},
        {"down 2 0 0\nup 2 0 0\nup 2 0 0\n", "s:3: touch 2 is not down"},
        {"down 0 0 0\ntap 1 1\n", "s:2: touch 0 is already down"},
        {"down 0 0 0\ndrag 1 1 2 2 1\n", "s:2: touch 0 is already down"},
        {"drag 1 2 3 4\n", "s:1: drag takes 5 arguments (X1 Y1 X2 Y2 SECONDS), got 4"},
        {"drag 1 2 3 z 1\n", "s:1: bad number 'z' for Y2"},
        {"screenshot\n", "s:1: screenshot takes 1 argument (NAME), got 0"},
        {"screenshot ../up\n", "s:1: bad screenshot name '../up'"},
        {"screenshot a/b\n", "s:1: bad screenshot name 'a/b'"},
        {"screenshot .hidden\n", "s:1: bad screenshot name '.hidden'"},
        {"screenshot " + std::string(101, 'a') + "\n", "s:1: bad screenshot name"},
        {"quit now\n", "s:1: quit takes 0 arguments, got 1"},
        {"host\n", "s:1: host needs a command name"},
        {"host launchRocket\n", "s:1: unknown command 'host launchRocket'"},
        {"host addCoins 50\n", "s:1: host addCoins takes 2 arguments (N FLAG), got 1"},
        {"host addCoins fifty 1\n", "s:1: bad number 'fifty' for N"},
        {"host addCoins 2147483648 1\n", "s:1: bad number '2147483648' for N"},
        {"host addCoins 1.5 1\n", "s:1: bad number '1.5' for N"},
        {"host addCoins 5 yes\n", "s:1: bad FLAG 'yes' (0 or 1)"},
        {"host addCoins 5 2\n", "s:1: bad FLAG '2'"},
        {"host setVolume\n", "s:1: host setVolume takes 1 argument (V), got 0"},
        {"host setVolume 0.5\n", "s:1: bad number '0.5' for V"},
        {"host showPrestitial now\n", "s:1: host showPrestitial takes 0 arguments, got 1"},
        {"key\n", "s:1: key takes 1 argument (NAME), got 0"},
        {"key f11\n", "s:1: unknown key 'f11' (return, space, escape, p)"},
        // Words are echoed cut short and without what a terminal would act on.
        {"tap 1 \x1b[31mred\n", "s:1: bad number '?[31mred' for Y"},
        {"\x1b]0;title\x07 1\n", "s:1: unknown command '?]0;title?'"},
        {"wait " + std::string(1 << 20, '9') + "x\n",
         "s:1: bad number '" + std::string(40, '9') + "...' for SECONDS"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        auto result = ScriptParser::parse(text, "s");
        // A failed parse hands out no script at all, even when earlier lines were good, as with
        // the wait before fly.
        EXPECT_FALSE(result.script);
        // Cuts the error to the length of the expected text, so a row may give just the start of a
        // message; a shorter error stays whole and cannot match.
        EXPECT_EQ(result.error.substr(0, message.size()), message) << result.error;
    }
}

// No line was reached, so the message has the path but no line number.
TEST(ScriptParser, FileThatCannotBeReadIsReported) {
    auto result = ScriptParser::parseFile("/nonexistent/script.txt");
    EXPECT_FALSE(result.script);
    EXPECT_EQ(result.error, "/nonexistent/script.txt: cannot read the script (no such file)");
}

TEST(ScriptParser, FileMistakeNamesTheFile) {
    const std::string path = ::testing::TempDir() + "pelorin_bad_script.txt";
    // The unnamed stream is destroyed at the end of this statement, which closes the file, so its
    // text is written out before parseFile opens it.
    std::ofstream(path) << "wait 1\ntap 1 2\nwave\n";
    auto result = ScriptParser::parseFile(path);
    EXPECT_FALSE(result.script);
    EXPECT_EQ(result.error, path + ":3: unknown command 'wave'");
}

}  // namespace
