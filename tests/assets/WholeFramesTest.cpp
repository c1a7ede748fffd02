// The thrower's part animations and the weapon pictures place frames by the x, y, width and
// height of their SpriteSheets.xml entries alone, so a trimmed frame would shift its part. Every
// frame of those sheets must therefore be stored whole: no offset, and its full size.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Data/SpriteSheetManager.h"

namespace {

std::vector<std::string> sheetsPlacedByRectangle() {
    std::vector<std::string> sheets = {"effect_arrowflame.png"};
    for (const char* who : {"guy", "girl"})
        for (int look = 1; look <= 3; ++look)
            for (const char* family : {"_arrow.png", "_throw.png"})
                sheets.push_back(who + std::to_string(look) + family);
    for (const char* word : {"angryCat", "bomb", "changeOfHeart", "fartBomb", "firearrow",
                             "flamethrower", "itchyPowderBomb", "lightningBolt", "mudPie",
                             "rottenEgg", "tearGas", "uglyPotion"})
        sheets.push_back(std::string(word) + "_weapon.png");
    return sheets;
}

TEST(WholeFramesTest, SheetsPlacedByTheirRectanglesKeepEveryFrameWhole) {
    std::ifstream in(std::string(PELORIN_RESOURCES_DIR) + "/SpriteSheets.xml", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    SpriteSheetManager::clear();
    SpriteSheetManager::loadSheets(text.str());
    for (const std::string& sheet : sheetsPlacedByRectangle()) {
        std::vector<SpriteFrameData> frames = SpriteSheetManager::getSprites(sheet);
        EXPECT_FALSE(frames.empty()) << sheet << " is not in SpriteSheets.xml";
        for (const SpriteFrameData& f : frames) {
            EXPECT_TRUE(f.offsetX == 0 && f.offsetY == 0 && f.sourceWidth == f.width &&
                        f.sourceHeight == f.height)
                << sheet << " has a trimmed frame at " << f.x << "," << f.y;
        }
    }
    SpriteSheetManager::clear();
}

}  // namespace
