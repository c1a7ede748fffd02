/*
 * Checks how the host turns command-line words into HostOptions and how it describes those options
 * to the player. The parsing tests are tables of argument lists: each list goes through
 * parseHostOptions, which yields either filled options with an empty error or no options and a
 * message. Accepted lists are checked field by field, refused ones by a piece of their message.
 * The last test builds the usage text and the manual page and looks in both for the entries of the
 * option and key tables. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "host/HostOptions.h"
#include "host/KeyNames.h"
#include "host/ManPage.h"

using host::HostOptions;
using host::parseHostOptions;

namespace {

// One accepted command line and the expectations to run on its parsed result. Holding the check as
// a function lets each row look at only the fields its arguments concern.
struct GoodCase {
    std::vector<std::string> args;
    std::function<void(const HostOptions&)> check;
};

TEST(HostOptions, DefaultsWithoutArguments) {
    auto result = parseHostOptions({});
    ASSERT_TRUE(result.options);
    EXPECT_EQ(result.options->frameWidth, 1024);
    EXPECT_EQ(result.options->frameHeight, 768);
    EXPECT_FALSE(result.options->headless);
    // Leaving --frames out is the way to have no limit, since a given 0 is refused further down.
    EXPECT_FALSE(result.options->frames);
    EXPECT_FALSE(result.options->seed);
    EXPECT_TRUE(result.options->scriptPath.empty());
    EXPECT_TRUE(result.options->rendererName.empty());
    EXPECT_FALSE(result.options->autoplay);
    // The flag tells a size that was asked for from the default one: without it, --size 1024x768
    // would look the same as no --size at all.
    EXPECT_FALSE(result.options->frameSizeGiven);
    EXPECT_EQ(result.options->windowWidth, 0);  // the window takes the frame's size
    EXPECT_FALSE(result.options->fullscreen);
}

TEST(HostOptions, GoodArgumentsSetTheirFields) {
    const std::vector<GoodCase> cases = {
        {{"--size", "1136x640"},
         [](const HostOptions& o) {
             EXPECT_EQ(o.frameWidth, 1136);
             EXPECT_EQ(o.frameHeight, 640);
             EXPECT_TRUE(o.frameSizeGiven);
         }},
        {{"--headless", "--frames", "10"},
         [](const HostOptions& o) {
             EXPECT_TRUE(o.headless);
             EXPECT_EQ(o.frames, 10u);
         }},
        {{"--frames", "18446744073709551615"},
         [](const HostOptions& o) { EXPECT_EQ(o.frames, UINT64_MAX); }},
        {{"--seed", "0"}, [](const HostOptions& o) { EXPECT_EQ(o.seed, 0u); }},
        {{"--seed", "12345678901"}, [](const HostOptions& o) { EXPECT_EQ(o.seed, 12345678901u); }},
        {{"--script", "a b.txt", "--screenshot-dir", "out", "--resources", "res", "--data-dir",
          "data"},
         [](const HostOptions& o) {
             EXPECT_EQ(o.scriptPath, "a b.txt");
             EXPECT_EQ(o.screenshotDir, "out");
             EXPECT_EQ(o.resourcesDir, "res");
             EXPECT_EQ(o.dataDir, "data");
         }},
        {{"--renderer", "software", "--autoplay"},
         [](const HostOptions& o) {
             EXPECT_EQ(o.rendererName, "software");
             EXPECT_TRUE(o.autoplay);
         }},
        // The window's size is its own; the frame inside it keeps the --size it was given.
        {{"--windowed", "800x450", "--size", "1136x640"},
         [](const HostOptions& o) {
             EXPECT_EQ(o.windowWidth, 800);
             EXPECT_EQ(o.windowHeight, 450);
             EXPECT_EQ(o.frameWidth, 1136);
             EXPECT_FALSE(o.fullscreen);
         }},
        {{"--fullscreen"}, [](const HostOptions& o) { EXPECT_TRUE(o.fullscreen); }},
        {{"--headless", "--no-draw"}, [](const HostOptions& o) { EXPECT_TRUE(o.noDraw); }},
        {{"--help"}, [](const HostOptions& o) { EXPECT_TRUE(o.showHelp); }},
        {{"--version"}, [](const HostOptions& o) { EXPECT_TRUE(o.showVersion); }},
        // The last of a repeated option counts.
        {{"--size", "960x640", "--size", "1x1"},
         [](const HostOptions& o) {
             // This is also the smallest size there is, as a side of 0 is among the refused values
             // below.
             EXPECT_EQ(o.frameWidth, 1);
             EXPECT_EQ(o.frameHeight, 1);
         }},
    };
    for (const auto& c : cases) {
        // The expectations sit in lambdas shared by one loop, so the trace adds the argument list
        // to a failure.
        SCOPED_TRACE(::testing::PrintToString(c.args));
        auto result = parseHostOptions(c.args);
        // This must be fatal because the check below dereferences the options; a refused row
        // therefore ends the test and later rows do not run.
        ASSERT_TRUE(result.options) << result.error;
        EXPECT_TRUE(result.error.empty());
        c.check(*result.options);
    }
}

TEST(HostOptions, StraightToThePlayScreenWithAnExAndAWeapon) {
    struct Case {
        std::vector<std::string> args;
        // Expected numbers: exGender is 1 for a boy and 2 for a girl, exLook is the digit after
        // it, and weapon is -1 when none is named. So boy2 gives 1 and 2, while leaving out --ex
        // gives 2 and 1, the same as girl1.
        int exGender, exLook, weapon;
    } cases[] = {
        {{"--start", "play"}, 2, 1, -1},
        {{"--start", "play", "--ex", "girl3"}, 2, 3, -1},
        {{"--ex", "boy2", "--start", "play", "--weapon", "mudPie"}, 1, 2, 12},
        {{"--start", "play", "--weapon", "firearrow"}, 2, 1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        auto result = parseHostOptions(c.args);
        ASSERT_TRUE(result.options) << result.error;
        // Holds for the row with --ex ahead of --start too, so whether the two go together can
        // only be judged once the whole list has been read.
        EXPECT_TRUE(result.options->startPlay);
        EXPECT_EQ(result.options->exGender, c.exGender);
        EXPECT_EQ(result.options->exLook, c.exLook);
        EXPECT_EQ(result.options->startWeapon, c.weapon);
    }
}

TEST(HostOptions, BadArgumentsAreRefusedWithAMessageNamingThem) {
    // Each message is a fragment to find in the error, often just its beginning once an earlier
    // row has covered more of the wording. Some numbers sit just past a limit:
    // 18446744073709551616 is one more than the largest frame count accepted above, so it must be
    // refused rather than wrap round to 0.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-h"}, "unknown option '-h'"},
        {{"1024x768"}, "unknown option '1024x768'"},
        {{"--size"}, "--size needs a value"},
        {{"--size", "1024"}, "--size wants WIDTHxHEIGHT"},
        {{"--size", "0x768"}, "--size wants"},
        {{"--size", "1024x"}, "--size wants"},
        {{"--size", "x768"}, "--size wants"},
        {{"--size", "-5x768"}, "--size wants"},
        {{"--size", "+5x768"}, "--size wants"},
        {{"--size", "16385x100"}, "--size wants"},
        {{"--size", "99999999999x1"}, "--size wants"},
        {{"--size", "10x10x10"}, "--size wants"},
        {{"--size", "10 x10"}, "--size wants"},
        {{"--frames", "0"}, "--frames wants a whole number of at least 1"},
        {{"--frames", "-1"}, "--frames wants"},
        {{"--frames", "1.5"}, "--frames wants"},
        {{"--frames", "18446744073709551616"}, "--frames wants"},
        {{"--frames", ""}, "--frames wants"},
        {{"--seed", "abc"}, "--seed wants"},
        {{"--seed", "-1"}, "--seed wants"},
        {{"--script", ""}, "--script wants a non-empty value"},
        {{"--screenshot-dir"}, "--screenshot-dir needs a value"},
        {{"--headless", "--frames"}, "--frames needs a value"},
        {{"--windowed", "800"}, "--windowed wants WIDTHxHEIGHT"},
        {{"--windowed", "0x600"}, "--windowed wants"},
        {{"--windowed"}, "--windowed needs a value"},
        {{"--windowed", "800x600", "--fullscreen"}, "cannot go together"},
        {{"--headless", "--fullscreen"}, "need a window"},
        {{"--windowed", "800x600", "--headless"}, "need a window"},
        {{"--start", "title"}, "--start wants 'play'"},
        {{"--start", "play", "--ex", "girl4"}, "--ex wants girl1, girl2, girl3, boy1"},
        {{"--start", "play", "--ex", "guy1"}, "--ex wants"},
        {{"--start", "play", "--ex", "girl"}, "--ex wants"},
        {{"--start", "play", "--weapon", "spoon"}, "--weapon wants one of angryCat, arrow"},
        {{"--ex", "girl2"}, "--ex and --weapon go with --start play"},
        {{"--weapon", "bomb"}, "--ex and --weapon go with --start play"},
        {{"--trace", ""}, "--trace wants a non-empty value"},
        {{"--no-draw"}, "--no-draw goes with --headless"},
        {{"--sound"}, "--sound goes with --headless"},
        {{"--tour", "--script", "a.txt"}, "--tour plays its own game"},
        {{"--tour", "--start", "play"}, "--tour plays its own game"},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(::testing::PrintToString(args));
        auto result = parseHostOptions(args);
        // A refusal leaves no options behind, so a caller cannot go on with a half-read command
        // line.
        EXPECT_FALSE(result.options);
        EXPECT_NE(result.error.find(message), std::string::npos) << result.error;
    }
}

// --help and the manual page are made from the same tables: every option with its value's
// name, and every key of the window, in each (the page in roff's escaped form).
TEST(HostOptions, HelpAndManualPageNameEveryOptionAndKey) {
    const std::string usage = host::hostUsage();
    const std::string page = host::hostManPage("1.2.3", "2026-12-25");
    // Puts a backslash before each dash, working on its own copy. The search resumes two
    // characters on, past the backslash and the dash just written; one character on, it would find
    // that same dash forever. For --ex, the dashes are replaced at 0 and then at 2.
    auto roff = [](std::string text) {
        for (size_t at = text.find('-'); at != std::string::npos; at = text.find('-', at + 2))
            text.replace(at, 1, "\\-");
        return text;
    };
    // Searching backwards from position 0 can match only at the very start, so the header has to
    // open the page.
    EXPECT_EQ(page.rfind(".TH PELORIN 6 \"2026-12-25\" \"pelorin 1.2.3\"", 0), 0u) << page;
    const std::vector<host::OptionHelp> options = host::hostOptionHelp();
    // Guards the loop below, which would pass without checking anything if the table came back
    // empty.
    EXPECT_GE(options.size(), 20u);
    for (const host::OptionHelp& option : options) {
        const std::string shown =
            option.valueName.empty() ? option.name : option.name + " " + option.valueName;
        // The spaces around the entry make it match whole: a longer option that merely begins with
        // this name does not count.
        EXPECT_NE(usage.find("  " + shown + " "), std::string::npos) << shown;
        std::string entry = "\\fB" + roff(option.name) + "\\fR";
        if (!option.valueName.empty()) entry += " \\fI" + roff(option.valueName) + "\\fR";
        // The name has to fill the line right after .TP, which roff takes as the tag of the
        // paragraph; a mention in running text is not enough.
        EXPECT_NE(page.find(".TP\n" + entry + "\n"), std::string::npos) << entry;
    }
    for (const host::KeyHelp& key : host::windowKeyHelp()) {
        EXPECT_NE(usage.find(key.keys), std::string::npos) << key.keys;
        // Key names are looked for as the table spells them, without the dash escaping used for
        // options.
        EXPECT_NE(page.find(std::string("\\fB") + key.keys + "\\fR"), std::string::npos)
            << key.keys;
    }
    // No help line runs past the terminal's 80 columns.
    std::istringstream lines(usage);
    // getline drops the line break, so 79 counts only the text and leaves the last column free.
    // The size is in bytes, so a character outside ASCII counts more than once.
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
}

}  // namespace
