/*
 * Feeds short manifest texts to AssetManifest::parse and checks either the fields of the result
 * or, for a faulty text, that there is no result and that the log says why. The tests write no
 * files; the second argument is only the name that stands before the line number in messages, as
 * in "test:2:". Faults reach a test through the log alone, so the fault tests set up a LogCapture
 * before they parse.
 */
#include <gtest/gtest.h>

#include "art/AssetManifest.h"
#include "support/LogCapture.h"

namespace {

using art::AssetManifest;

TEST(ArtManifest, ReadsFontsPicturesAndSheets) {
    auto m = AssetManifest::parse(R"(# a comment line
font Comfortaa
picture "Quandle Games logo.png" 600x300 splash/logo.svg   # the maker's logo
picture ad.jpg 480x320 ads/ad.svg "caption=Two words" icon=@icons/heart.svg

sheet mainmenu.png
    frame btn_play.png 200x112 title/btn_play.svg
    frame btn_fb.png 64x64 title/badge.svg fill=#4f8fe0
end
sheet guy1_arrow.png plist=guy1_arrow_frames.plist trim=no
    frame arm 10x20 guy/arm.svg
end
sheet guy1_skel.png plist=guy1_skel.plist anchors=yes
    frame guy1_head.png 140x200 exes/head.svg anchor=0.25,1 look=@exes/guy1.svg
end
)",
                                  "test");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->fonts, std::vector<std::string>{"Comfortaa"});
    ASSERT_EQ(m->pictures.size(), 2u);
    EXPECT_EQ(m->pictures[0].output, "Quandle Games logo.png");
    EXPECT_EQ(m->pictures[0].size, (art::PixelSize{600, 300}));
    EXPECT_EQ(m->pictures[0].source.path, "splash/logo.svg");
    EXPECT_EQ(m->pictures[0].line, 3);
    EXPECT_EQ(m->pictures[1].source.values.at("caption"), "Two words");
    // The @ is kept as written: parsing only records the value and does not put the file's text in
    // its place.
    EXPECT_EQ(m->pictures[1].source.values.at("icon"), "@icons/heart.svg");

    ASSERT_EQ(m->sheets.size(), 3u);
    EXPECT_EQ(m->sheets[0].texture, "mainmenu.png");
    // With no plist= option, the name is the texture's with .png changed to .plist.
    EXPECT_EQ(m->sheets[0].plist, "mainmenu.plist");
    EXPECT_TRUE(m->sheets[0].trim);
    ASSERT_EQ(m->sheets[0].frames.size(), 2u);
    EXPECT_EQ(m->sheets[0].frames[1].name, "btn_fb.png");
    // A # inside a word belongs to the value, as in this colour, while the one after spaces on the
    // logo line starts a comment. Treating both alike would lose either colours or comments.
    EXPECT_EQ(m->sheets[0].frames[1].source.values.at("fill"), "#4f8fe0");
    EXPECT_EQ(m->sheets[1].plist, "guy1_arrow_frames.plist");
    EXPECT_FALSE(m->sheets[1].trim);
    EXPECT_FALSE(m->sheets[1].anchored);
    EXPECT_FALSE(m->sheets[1].frames[0].anchor);
    EXPECT_TRUE(m->sheets[2].anchored);
    EXPECT_EQ(m->sheets[2].frames[0].anchor, (art::FrameAnchor{0.25, 1.0}));
    // The anchor is the tool's, not a value for the drawing.
    EXPECT_EQ(m->sheets[2].frames[0].source.values.size(), 1u);

    // Pictures come first, then each sheet's texture followed by its plist, all in manifest order.
    // Fonts add no output.
    EXPECT_EQ(m->outputs(), (std::vector<std::string>{"Quandle Games logo.png", "ad.jpg",
                                                      "mainmenu.png", "mainmenu.plist",
                                                      "guy1_arrow.png", "guy1_arrow_frames.plist",
                                                      "guy1_skel.png", "guy1_skel.plist"}));
}

TEST(ArtManifest, EveryFaultIsLoggedWithItsLineAndNothingIsReturned) {
    struct Case {
        const char* text;
        const char* logged;
    };
    const Case cases[] = {
        {"draw a.png 1x1 a.svg", "test:1: unknown word \"draw\""},
        {"picture a.png 1x1", "needs a name, a size WxH and a source"},
        {"picture a.png 0x5 a.svg", "size \"0x5\""},
        {"picture a.png 10x9999 a.svg", "size \"10x9999\""},
        {"picture a.png 10by10 a.svg", "size \"10by10\""},
        {"picture a.gif 1x1 a.svg", "must be a file name ending .png or .jpg"},
        {"picture sub/a.png 1x1 a.svg", "must be a file name"},
        {"picture a.png 1x1 ../outside.svg", "must be a relative .svg path"},
        {"picture a.png 1x1 /abs.svg", "must be a relative .svg path"},
        {"picture a.png 1x1 a.png", "must be a relative .svg path"},
        {"picture a.png 1x1 a.svg novalue", "\"novalue\" is not key=value"},
        {"picture a.png 1x1 a.svg width=3", "\"width\" is given by the size"},
        {"picture a.png 1x1 a.svg k=1 k=2", "\"k\" given twice"},
        {"picture \"a.png 1x1 a.svg", "unclosed quote"},
        {"picture a.png 1x1 a.svg\npicture a.png 2x2 b.svg", "test:2: \"a.png\" is made twice"},
        {"font", "font needs one family name"},
        {"frame f 1x1 a.svg", "frame outside a sheet"},
        {"end", "end without a sheet"},
        {"sheet s.png\nframe f 1x1 a.svg", "test:1: sheet \"s.png\" has no end"},
        {"sheet s.png\nend", "sheet \"s.png\" has no frames"},
        {"sheet my sheet.png\nframe f 1x1 a.svg\nend", "unknown sheet option \"sheet.png\""},
        {"sheet 1st.png\nframe f 1x1 a.svg\nend", "names an XML element"},
        {"sheet s.png\nframe \"two words\" 1x1 a.svg\nend", "names an XML element"},
        {"sheet s.png\nframe f 1x1 a.svg\nframe f 2x2 b.svg\nend", "frame \"f\" twice"},
        {"sheet s.png\npicture a.png 1x1 a.svg\nend", "picture inside sheet"},
        {"sheet s.png plist=x.txt\nframe f 1x1 a.svg\nend", "must be a file name ending .plist"},
        {"sheet s.png anchors=yes\nframe f 1x1 a.svg\nend", "needs anchor=x,y"},
        {"sheet s.png\nframe f 1x1 a.svg anchor=0.5,0.5\nend", "needs a sheet with anchors=yes"},
        {"sheet s.png anchors=yes\nframe f 1x1 a.svg anchor=0.5\nend", "anchor \"0.5\""},
        {"sheet s.png anchors=yes\nframe f 1x1 a.svg anchor=1.5,0\nend", "each 0..1"},
        {"picture s.plist.png 1x1 a.svg\nsheet s.png plist=s.plist.png\nframe f 1x1 a.svg\nend",
         "\"s.plist.png\" is made twice"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_FALSE(AssetManifest::parse(c.text, "test")) << c.text;
        // At least one, not exactly one, because a text may break more than one rule. The first
        // logged line is printed on failure, with a guard for an empty log.
        EXPECT_GE(log.countContaining(c.logged), 1u)
            << c.text << "\nlogged: " << (log.lines().empty() ? "" : log.lines()[0]);
    }
}

// Parsing goes on after a bad line, so one run lists everything to correct. The three lines fail
// for different reasons (an unknown word, a zero size, an end with no sheet), and each is logged
// just once.
TEST(ArtManifest, AllFaultsOfOneFileAreReportedInOneRun) {
    LogCapture log;
    EXPECT_FALSE(AssetManifest::parse("bad\npicture a.png 0x0 a.svg\nend\n", "test"));
    EXPECT_EQ(log.countContaining("test:1:"), 1u);
    EXPECT_EQ(log.countContaining("test:2:"), 1u);
    EXPECT_EQ(log.countContaining("test:3:"), 1u);
}

}  // namespace
