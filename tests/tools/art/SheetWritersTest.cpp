// The two files a sheet is described in, read back the way the game reads them.
#include <gtest/gtest.h>

#include "Data/SpriteSheetManager.h"
#include "art/AtlasPlistWriter.h"
#include "art/SkeletonPlistWriter.h"
#include "art/SpriteSheetsXmlWriter.h"
#include "engine/data/BraceForms.h"
#include "engine/data/PropertyList.h"
#include "engine/render/SpriteSheetReader.h"

namespace {

using art::SheetFrame;

// Each entry holds the name, the rectangle in the sheet, the rectangle kept from the source
// picture, the source size, the offset in x and y, and the anchor. The offset is a field of its
// own that the writers copy: for btn_play.png the kept rectangle is centred (5 + 51 = 56, half of
// 112), so working it out again would give 0 where 2 is expected.
const std::vector<SheetFrame> kFrames = {
    {"btn_play.png", {0, 0, 198, 102}, {1, 5, 198, 102}, {200, 112}, 0, 2, {0.5, 0.5}},
    {"b&w.png", {200, 4, 62, 60}, {0, 4, 62, 60}, {64, 64}, -1, -2, {0.25, 1}},
    {"frameA", {264, 0, 10, 10}, {0, 0, 10, 10}, {10, 10}, 0, 0, {0, 0.125}},
};

// Parses the written text and compares values, so the layout of the XML is free to change.
// Rectangles, points and sizes are strings in braces, and those are compared to the letter.
TEST(AtlasPlistWriter, WritesFormatTwoThatThePropertyListReaderLoads) {
    std::string text = art::AtlasPlistWriter::write("mainmenu.png", {274, 102}, kFrames);
    engine::ValueMap root = engine::PropertyList::dictionaryFromString(text, "test");
    const engine::ValueMap& frames = root["frames"].asMap();
    ASSERT_EQ(frames.size(), 3u);

    const engine::ValueMap& play = frames.at("btn_play.png").asMap();
    EXPECT_EQ(play.at("frame").asString(), "{{0,0},{198,102}}");
    EXPECT_EQ(play.at("offset").asString(), "{0,2}");
    EXPECT_FALSE(play.at("rotated").asBool(true));
    EXPECT_EQ(play.at("sourceColorRect").asString(), "{{1,5},{198,102}}");
    EXPECT_EQ(play.at("sourceSize").asString(), "{200,112}");
    // Names that need escaping come back as they were.
    EXPECT_EQ(frames.at("b&w.png").asMap().at("offset").asString(), "{-1,-2}");

    const engine::ValueMap& metadata = root["metadata"].asMap();
    EXPECT_EQ(metadata.at("format").asInt(), 2);
    EXPECT_EQ(metadata.at("textureFileName").asString(), "mainmenu.png");
    EXPECT_EQ(metadata.at("size").asString(), "{274,102}");
}

TEST(AtlasPlistWriter, OrderOfFramesDoesNotChangeTheFile) {
    // kFrames is not in name order either way round, so equal text means the writer settles the
    // order itself. The texture name and size only have to be the same in both calls.
    std::vector<SheetFrame> reversed(kFrames.rbegin(), kFrames.rend());
    EXPECT_EQ(art::AtlasPlistWriter::write("s.png", {1, 1}, kFrames),
              art::AtlasPlistWriter::write("s.png", {1, 1}, reversed));
}

// A skeleton's images are read twice: by the skeleton loader (anchorPoint, the sprite's keys and
// metadata/target/textureFileName) and by the sprite-frame cache (format 3).
TEST(SkeletonPlistWriter, WritesTheSkeletonKeysInAFormatTheSpriteFrameCacheReads) {
    std::string text = art::SkeletonPlistWriter::write("guy1_skel.png", {274, 102}, kFrames);
    engine::ValueMap root = engine::PropertyList::dictionaryFromString(text, "test");
    const engine::ValueMap& frames = root["frames"].asMap();
    ASSERT_EQ(frames.size(), 3u);

    const engine::ValueMap& play = frames.at("btn_play.png").asMap();
    // The rectangle in the sheet and the drawn size are stored under separate keys here, and both
    // come from the first rectangle of the entry.
    EXPECT_EQ(play.at("textureRect").asString(), "{{0,0},{198,102}}");
    EXPECT_EQ(play.at("spriteSize").asString(), "{198,102}");
    EXPECT_EQ(play.at("spriteOffset").asString(), "{0,2}");
    EXPECT_EQ(play.at("spriteSourceSize").asString(), "{200,112}");
    EXPECT_FALSE(play.at("textureRotated").asBool(true));
    // The anchors are fractions such as 0.25 and 0.125 that a float holds exactly, so they can be
    // compared for equality after the trip through text.
    EXPECT_EQ(engine::pointFromString(frames.at("b&w.png").asMap().at("anchorPoint").asString()),
              engine::Vec2(0.25f, 1.0f));
    EXPECT_EQ(engine::pointFromString(frames.at("frameA").asMap().at("anchorPoint").asString()),
              engine::Vec2(0.0f, 0.125f));

    const engine::ValueMap& metadata = root["metadata"].asMap();
    EXPECT_EQ(metadata.at("target").asMap().at("textureFileName").asString(), "guy1_skel.png");

    // The same parsed dictionary goes to the second reader, so one file has to satisfy both sets
    // of keys.
    auto sheet = engine::SpriteSheetReader::read(root, "test");
    ASSERT_TRUE(sheet.has_value());
    EXPECT_EQ(sheet->textureFileName, "guy1_skel.png");
    ASSERT_EQ(sheet->frames.size(), 3u);
    // Frames come back in name order: & sorts before t, so b&w.png is at 0 and btn_play.png at 1,
    // although it stands first in kFrames.
    EXPECT_EQ(sheet->frames[1].name, "btn_play.png");
    EXPECT_EQ(sheet->frames[1].rect, engine::Rect(0, 0, 198, 102));
    EXPECT_EQ(sheet->frames[1].offset, engine::Vec2(0, 2));
    EXPECT_EQ(sheet->frames[1].originalSize, engine::Size(200, 112));
}

TEST(SpriteSheetsXmlWriter, MergedSheetsReadBackThroughTheCatalogue) {
    // b&w.png is left out because frame names become XML element names in this format, and & is
    // not allowed in one.
    std::vector<SheetFrame> xmlSafe = {kFrames[0], kFrames[2]};
    // Sheet position, size, source size and offset all have different numbers here, so two fields
    // swapped on the way would show up in the comparison below.
    std::vector<SheetFrame> other = {{"frameB", {3, 4, 5, 6}, {1, 1, 5, 6}, {7, 9}, -1, 3, {}}};
    std::string text = art::SpriteSheetsXmlWriter::document(
        {art::SpriteSheetsXmlWriter::sheetElement("mainmenu.png", xmlSafe),
         art::SpriteSheetsXmlWriter::sheetElement("bomb_weapon.png", other)});

    // The loaded sheets are shared by the whole process, so what an earlier test loaded must go
    // first, and this test clears its own at the end.
    SpriteSheetManager::clear();
    SpriteSheetManager::loadSheets(text, "test");
    SpriteFrameData play = SpriteSheetManager::getSpriteFrameData("mainmenu.png", "btn_play.png");
    EXPECT_EQ(play, (SpriteFrameData{0, 0, 198, 102, 0, 200, 112, 0, 2}));
    // Two and not three: each texture keeps its own list, and frameB belongs to the other one.
    EXPECT_EQ(SpriteSheetManager::getSprites("mainmenu.png").size(), 2u);
    EXPECT_EQ(SpriteSheetManager::getSpriteFrameData("bomb_weapon.png", "frameB"),
              (SpriteFrameData{3, 4, 5, 6, 0, 7, 9, -1, 3}));
    SpriteSheetManager::clear();
}

}  // namespace
