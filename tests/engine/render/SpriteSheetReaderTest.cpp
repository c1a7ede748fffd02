/*
 * Feeds SpriteSheetReader with small plists built in memory and compares the frames it describes,
 * without a texture or a cache. The helpers assemble the XML from a frames part and a metadata
 * part, so a case can vary either alone. Three outcomes are covered: a sheet read whole and in
 * silence, a sheet refused outright with one log line, and a sheet kept without its bad frame.
 */
#include <gtest/gtest.h>

#include "engine/data/PropertyList.h"
#include "engine/render/SpriteSheetReader.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// The metadata comes as a complete key and dict, or empty to leave the key out; the frames
// dictionary is there even with nothing in it.
ValueMap sheet(const std::string& frames, const std::string& metadata) {
    return PropertyList::dictionaryFromString("<plist><dict><key>frames</key><dict>" + frames +
                                              "</dict>" + metadata + "</dict></plist>");
}

std::string metadataOfFormat(int format) {
    return "<key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
           "</integer><key>textureFileName</key><string>hero.png</string></dict>";
}

SpriteSheetFrame frame(Rect rect, bool rotated, Vec2 offset, Size original,
                       std::vector<std::string> aliases = {}) {
    SpriteSheetFrame f;
    f.name = "a.png";
    f.rect = rect;
    f.rotated = rotated;
    f.offset = offset;
    f.originalSize = original;
    f.aliases = std::move(aliases);
    return f;
}

struct FormatCase {
    const char* what;
    std::string frames;
    std::string metadata;
    SpriteSheetFrame expected;
};

TEST(SpriteSheetReader, ReadsEveryFormat) {
    // The formats differ in what absent or odd values mean. Without metadata a sheet is read as
    // format 0, where an original width of -14 becomes 14 and a missing original size stays zero;
    // in format 2 a missing source size takes the frame's own, 8x9. Format 1 ignores the rotated
    // key. Format 3 takes position from textureRect but size from spriteSize, so {{5,6},{20,10}}
    // with {10,20} gives (5, 6, 10, 20), and its aliases drop the empty string and the integer.
    const FormatCase cases[] = {
        {"format 0, no metadata",
         "<key>a.png</key><dict><key>x</key><integer>4</integer><key>y</key><real>8</real>"
         "<key>width</key><integer>10</integer><key>height</key><integer>12</integer>"
         "<key>offsetX</key><real>1.5</real><key>offsetY</key><real>-2</real>"
         "<key>originalWidth</key><integer>-14</integer>"
         "<key>originalHeight</key><integer>16</integer></dict>",
         "", frame(Rect(4, 8, 10, 12), false, Vec2(1.5f, -2), Size(14, 16))},
        {"format 0, zeros left out",
         "<key>a.png</key><dict><key>width</key><integer>3</integer>"
         "<key>height</key><integer>5</integer></dict>",
         metadataOfFormat(0), frame(Rect(0, 0, 3, 5), false, Vec2(), Size())},
        {"format 1 has no rotation",
         "<key>a.png</key><dict><key>frame</key><string>{{1,2},{30,40}}</string>"
         "<key>offset</key><string>{3,-4}</string><key>rotated</key><true/>"
         "<key>sourceSize</key><string>{36,48}</string></dict>",
         metadataOfFormat(1), frame(Rect(1, 2, 30, 40), false, Vec2(3, -4), Size(36, 48))},
        {"format 2, rotated",
         "<key>a.png</key><dict><key>frame</key><string>{{1,2},{30,40}}</string>"
         "<key>offset</key><string>{3,-4}</string><key>rotated</key><true/>"
         "<key>sourceColorRect</key><string>{{0,0},{30,40}}</string>"
         "<key>sourceSize</key><string>{36,48}</string></dict>",
         metadataOfFormat(2), frame(Rect(1, 2, 30, 40), true, Vec2(3, -4), Size(36, 48))},
        {"format 2, untrimmed: no offset and no source size",
         "<key>a.png</key><dict><key>frame</key><string>{{0,0},{8,9}}</string></dict>",
         metadataOfFormat(2), frame(Rect(0, 0, 8, 9), false, Vec2(), Size(8, 9))},
        {"format 3, rotated, with aliases and a sprite size",
         "<key>a.png</key><dict><key>textureRect</key><string>{{5,6},{20,10}}</string>"
         "<key>spriteSize</key><string>{10,20}</string>"
         "<key>textureRotated</key><true/><key>spriteOffset</key><string>{1,1}</string>"
         "<key>spriteSourceSize</key><string>{12,22}</string>"
         "<key>aliases</key><array><string>b.png</string><string/><integer>3</integer>"
         "</array></dict>",
         metadataOfFormat(3), frame(Rect(5, 6, 10, 20), true, Vec2(1, 1), Size(12, 22), {"b.png"})},
    };
    LogCapture log;
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto description = SpriteSheetReader::read(sheet(c.frames, c.metadata), "sheet.plist");
        ASSERT_TRUE(description);
        ASSERT_EQ(description->frames.size(), 1u);
        EXPECT_EQ(description->frames[0], c.expected);
    }
    // Defaults, ignored keys and dropped aliases are accepted quietly, so the whole loop leaves no
    // line. An empty frames dictionary is also a readable sheet, and its texture name still comes
    // through.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(SpriteSheetReader::read(sheet("", metadataOfFormat(2)), "s")->textureFileName,
              "hero.png");
}

TEST(SpriteSheetReader, BadSheetsGiveNothingAndOneLine) {
    // Formats outside 0 to 3, a format that is not a number, and frames that are absent or an
    // array each refuse the sheet. The empty frames dictionary is not what fails here, since the
    // reader accepts one under format 2.
    const ValueMap cases[] = {
        ValueMap{},
        sheet("", metadataOfFormat(4)),
        sheet("", metadataOfFormat(-1)),
        sheet("", "<key>metadata</key><dict><key>format</key><string>two</string></dict>"),
        PropertyList::dictionaryFromString("<plist><dict><key>frames</key><array/></dict></plist>"),
    };
    LogCapture log;
    for (const ValueMap& c : cases) {
        log.clear();
        EXPECT_FALSE(SpriteSheetReader::read(c, "bad.plist"));
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("bad.plist"), std::string::npos);
    }
}

TEST(SpriteSheetReader, BadFramesAreSkippedWithOneLineEach) {
    // Each pair is a format and the value stored under bad.png. A nan or negative frame size is
    // refused, and format 3 needs textureRect, since frame alone is not enough. Two entries hold
    // two bad values apiece, offset with sourceSize and x with y, yet must still give one line per
    // frame.
    const std::pair<int, std::string> cases[] = {
        {2, "<string>{{0,0},{1,1}}</string>"},
        {2, "<dict/>"},
        {2, "<dict><key>frame</key><string>{{0,0},{1}}</string></dict>"},
        {2, "<dict><key>frame</key><string>{{0,0},{-1,1}}</string></dict>"},
        {2,
         "<dict><key>frame</key><string>{{0,0},{1,1}}</string>"
         "<key>offset</key><string>{x,0}</string><key>sourceSize</key><string>{a}</string>"
         "</dict>"},
        {1,
         "<dict><key>frame</key><string>{{0,0},{1,1}}</string>"
         "<key>sourceSize</key><string>{-1,1}</string></dict>"},
        {3, "<dict><key>frame</key><string>{{0,0},{1,1}}</string></dict>"},
        {3,
         "<dict><key>textureRect</key><string>{{0,0},{1,1}}</string>"
         "<key>spriteSize</key><string>{1,nan}</string></dict>"},
        {0, "<dict><key>width</key><integer>-3</integer></dict>"},
        {0, "<dict><key>x</key><string>left</string><key>y</key><string>nan</string></dict>"},
    };
    // Carries both frame and textureRect, so one text suits formats 1 to 3. Under format 0 neither
    // key is read and the missing numbers count as zero, which is still accepted as a frame.
    const std::string good =
        "<key>good.png</key><dict><key>frame</key><string>{{0,0},{2,2}}</string>"
        "<key>textureRect</key><string>{{0,0},{2,2}}</string></dict>";
    LogCapture log;
    for (const auto& [format, body] : cases) {
        SCOPED_TRACE(body);
        log.clear();
        auto description = SpriteSheetReader::read(
            sheet("<key>bad.png</key>" + body + good, metadataOfFormat(format)), "s.plist");
        ASSERT_TRUE(description);
        ASSERT_EQ(description->frames.size(), 1u);
        EXPECT_EQ(description->frames[0].name, "good.png");
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("bad.png"), std::string::npos) << log.lines()[0];
    }
}

}  // namespace
