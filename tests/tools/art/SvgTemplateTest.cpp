/*
 * Runs SvgTemplate::fill over two tables of cases: texts that must come out exactly as listed, and
 * texts that must yield nothing and log one matching line.
 */
#include <gtest/gtest.h>

#include "art/SvgTemplate.h"
#include "support/LogCapture.h"

namespace {

using art::SvgTemplate;

TEST(SvgTemplate, FillsValuesAndOneSumOnNumbers) {
    const std::map<std::string, std::string> values = {
        {"width", "280"}, {"fill", "#e8505b"}, {"icon", "<g>{{fill}}</g>"}};
    struct Case {
        const char* text;
        const char* filled;
    };
    // With width 280 the sums give 264, 280.5, 140 and 35, so whole results carry no decimal
    // point. In the last case the first "}}" closes the placeholder and the third brace stays as
    // text.
    const Case cases[] = {
        {"no placeholders", "no placeholders"},
        {"<rect fill=\"{{fill}}\" width=\"{{width}}\"/>", "<rect fill=\"#e8505b\" width=\"280\"/>"},
        {"{{width-16}} {{width+0.5}} {{width*0.5}} {{width/8}}", "264 280.5 140 35"},
        // Inserted values are not filled again.
        {"{{icon}}", "<g>{{fill}}</g>"},
        {"{single braces} {{fill}}}", "{single braces} #e8505b}"},
    };
    for (const Case& c : cases) {
        auto out = SvgTemplate::fill(c.text, values, "t.svg");
        // Stops the test before an empty result is dereferenced below.
        ASSERT_TRUE(out) << c.text;
        EXPECT_EQ(*out, c.filled);
    }
}

TEST(SvgTemplate, MissingValuesAndBrokenPlaceholdersGiveNothing) {
    const std::map<std::string, std::string> values = {{"width", "280"}, {"fill", "red"}};
    struct Case {
        const char* text;
        const char* logged;
    };
    const Case cases[] = {
        {"{{colour}}", "t.svg: no value for {{colour}}"},
        {"{{fill-2}}", "no value for {{fill-2}}"},    // not a number
        {"{{width/0}}", "no value for {{width/0}}"},  // no division by zero
        {"{{width-x}}", "no value for {{width-x}}"},
        {"<rect width=\"{{width\"/>", "never closed"},
    };
    for (const Case& c : cases) {
        // Each case gets its own capture, so the count of one is not mixed with earlier cases.
        LogCapture log;
        EXPECT_FALSE(SvgTemplate::fill(c.text, values, "t.svg")) << c.text;
        EXPECT_EQ(log.countContaining(c.logged), 1u) << c.text;
    }
}

}  // namespace
