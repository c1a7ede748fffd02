/*
 * Feeds small XML texts to the item and sprite sheet catalogues and reads back what they stored.
 * Both catalogues are static and are cleared around each fixture test. The fixture also redirects
 * the engine's log into a vector, so that a broken file can be judged by the line it produces.
 * SpriteFrameData::parse needs neither and is tested without the fixture.
 */
#include <gtest/gtest.h>

#include "Data/ItemManager.h"
#include "Data/SpriteSheetManager.h"
#include "engine/base/Log.h"

namespace {

class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        ItemManager::clear();
        SpriteSheetManager::clear();
        // The new sink captures this fixture by pointer. TearDown has to restore the previous one,
        // or later log lines would be written into a destroyed object.
        previousSink = engine::setLogSink(
            [this](engine::LogLevel, const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        engine::setLogSink(previousSink);
        ItemManager::clear();
        SpriteSheetManager::clear();
    }
    std::vector<std::string> log;
    engine::LogSink previousSink;
};

// Holds the awkward cases together: a price given twice, an item given twice, a name with a
// capital first letter and an element with no content.
const char* kWeapons = R"(<weapons>
    <arrow>
        <weight>1</weight>
        <price>0</price>
    </arrow>
    <angryCat>
        <weight>3</weight>
        <price>0</price>
        <price>5</price>
    </angryCat>
    <CoffeeShop>
        <price>9</price>
    </CoffeeShop>
    <arrow>
        <note>kept</note>
    </arrow>
    <empty/>
</weapons>
)";

// Byte order puts capitals before small letters: 'C' is 67 and 'a' is 97, so CoffeeShop leads. The
// file order does not matter for the listing.
TEST_F(CatalogueTest, WeaponsAreInByteOrderWithLaterPropertiesReplacingEarlierOnes) {
    ItemManager::loadWeapons(kWeapons);
    std::vector<std::string> names;
    for (const auto& [name, props] : ItemManager::getItemList()) names.push_back(name);
    // <empty/> has no text child: it reads as a property of the current item.
    EXPECT_EQ(names, (std::vector<std::string>{"CoffeeShop", "angryCat", "arrow"}));
    EXPECT_EQ(ItemManager::getItemData("angryCat")["price"], "5");
    auto arrow = ItemManager::getItemData("arrow");
    EXPECT_EQ(arrow["weight"], "1");  // the repeated item kept its earlier properties
    EXPECT_EQ(arrow["note"], "kept");
    // The second arrow was the current item when the empty element was read, so it received the
    // property.
    EXPECT_EQ(arrow["empty"], "");
}

TEST_F(CatalogueTest, UnknownItemGivesEmptyMapAndWrongRootStoresNothing) {
    ItemManager::loadWeapons(kWeapons);
    EXPECT_TRUE(ItemManager::getItemData("shark").empty());
    // Asked again because the first lookup must not change the answer to the second.
    EXPECT_TRUE(ItemManager::getItemData("shark").empty());
    ItemManager::loadScenes(kWeapons);  // root is not "scenes"
    EXPECT_TRUE(ItemManager::getSceneList().empty());
}

// A damaged catalogue is one short line naming the file, the line and the fault; never the
// file's text, however big or strange it is.
TEST_F(CatalogueTest, UnparsableFileLogsOneShortLineAndLeavesCatalogueEmpty) {
    // Adds a terminal escape character and 1,048,576 letters to the broken markup. Neither may
    // show up in the log line, which has to stay under 300 characters.
    const std::string huge = "<scenes>\x1b[31m<Office>" + std::string(1 << 20, 'x');
    for (const std::string& text : {std::string("<scenes><Office>"), huge}) {
        log.clear();
        ItemManager::loadScenes(text, "scenes.xml");
        EXPECT_TRUE(ItemManager::getSceneList().empty());
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log.back().find("scenes.xml:1: cannot be read"), std::string::npos) << log.back();
        EXPECT_LT(log.back().size(), 300u);
        EXPECT_EQ(log.back().find('\x1b'), std::string::npos);
    }
}

// 2000 open elements test the reader's depth as well as its handling of missing end tags.
TEST_F(CatalogueTest, DeeplyNestedHostileFileIsReadSafely) {
    std::string text = "<weapons>";
    for (int i = 0; i < 2000; ++i) text += "<a>\n";
    ItemManager::loadWeapons(text);  // malformed (unclosed): logged, nothing stored, no crash
    EXPECT_TRUE(ItemManager::getItemList().empty());
}

struct FrameCase {
    const char* text;
    SpriteFrameData expected;
};

// Values fill the fields by position, except that the last one goes to offsetY. So "1,2,3" sets
// the first two fields and offsetY to 3, and with eleven values the ninth and tenth are dropped. A
// value counts up to its first non-digit, so "5px" is 5 and "x" is 0. Too large a number stops at
// INT32_MAX.
TEST(SpriteFrameData, ParsesNineNumbersAndPutsTheLastIntoOffsetY) {
    const FrameCase cases[] = {
        {"10,20,30,40,0,50,60,1,-2", {10, 20, 30, 40, 0.0f, 50, 60, 1, -2}},
        {"1,2,3", {1, 2, 0, 0, 0.0f, 0, 0, 0, 3}},
        {"1,2,3,4,7,6,7,8,9,10,11", {1, 2, 3, 4, 7.0f, 6, 7, 8, 11}},
        {"5px,,x,4", {5, 0, 0, 0, 0.0f, 0, 0, 0, 4}},
        {"", {}},
        {"99999999999,1", {INT32_MAX, 0, 0, 0, 0.0f, 0, 0, 0, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(SpriteFrameData::parse(c.text), c.expected) << c.text;
}

TEST_F(CatalogueTest, SheetsListFramesInNameOrderAndUnknownGivesZeros) {
    SpriteSheetManager::loadSheets(R"(<SpriteSheets>
    <arrow_weapon.png>
        <frameB>1,1,1,1,0,1,1,0,0</frameB>
        <frameA>10,20,30,40,0,50,60,1,-2</frameA>
    </arrow_weapon.png>
</SpriteSheets>)");
    auto frames = SpriteSheetManager::getSprites("arrow_weapon.png");
    ASSERT_EQ(frames.size(), 2u);
    // frameA is written second but sorts first, so its x of 10 is expected here and not the 1 of
    // frameB.
    EXPECT_EQ(frames[0].x, 10);
    EXPECT_EQ(SpriteSheetManager::getSpriteFrameData("arrow_weapon.png", "frameA").offsetY, -2);
    // Has to come before the frame lookup below, which adds an entry under this sheet name.
    EXPECT_TRUE(SpriteSheetManager::getSprites("nope.png").empty());
    EXPECT_EQ(SpriteSheetManager::getSpriteFrameData("nope.png", "frameA"), SpriteFrameData{});
    // Asking for a missing frame leaves a zero entry behind, as the catalogue promises.
    EXPECT_EQ(SpriteSheetManager::getSprites("nope.png").size(), 1u);
}

}  // namespace
