// Checks the built resource folder against the list of names the game loads
// (tests/assets/required_assets.txt): every file is there and pictures decode, every frame is in
// its property list and in SpriteSheets.xml, and each property list agrees with its texture.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Data/SpriteSheetManager.h"
#include "engine/data/BraceForms.h"
#include "engine/data/PropertyList.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "support/LogCapture.h"

namespace {

const std::string kResources = PELORIN_RESOURCES_DIR;

// The parsed lists, with frames grouped under the container that must hold them. Lines that cannot
// be parsed are gathered in faults instead of failing at once, so one test can report them all
// while the others work with the good entries.
struct RequiredAssets {
    std::vector<std::string> files;
    std::map<std::string, std::vector<std::string>> plistFrames;  // plist -> frames
    std::map<std::string, std::vector<std::string>>
        sheetFrames;  // SpriteSheets.xml sheet -> frames
    std::vector<std::string> faults;
};

std::string readText(const std::string& path) {
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
    // string, which callers notice as missing content.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// "<container> <frame>": the frame is the last word, since frame names never hold blanks.
bool splitFrame(const std::string& rest, std::string& container, std::string& frame) {
    // Searching from the end lets the container hold blanks: "My Sheet idle_1" splits into "My
    // Sheet" and "idle_1".
    size_t blank = rest.rfind(' ');
    // Rejects a text with no blank, with its only blank in front, or with a blank at the end,
    // since one of the two names would be empty. The outputs are then left untouched.
    if (blank == std::string::npos || blank == 0 || blank + 1 == rest.size()) return false;
    container = rest.substr(0, blank);
    frame = rest.substr(blank + 1);
    return true;
}

RequiredAssets readRequired() {
    RequiredAssets list;
    // required_assets.txt, then one list per area (tests/assets/required/*.txt, in name order).
    std::string text =
        readText(std::string(PELORIN_SOURCE_DIR) + "/tests/assets/required_assets.txt");
    std::vector<std::filesystem::path> areas;
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception, and only the main list is read.
    std::error_code error;
    for (const auto& area : std::filesystem::directory_iterator(
             std::string(PELORIN_SOURCE_DIR) + "/tests/assets/required", error)) {
        if (area.path().extension() == ".txt") areas.push_back(area.path());
    }
    // Directory order is unspecified, so sorting keeps the joined text, and the line numbers
    // reported from it, the same on every machine.
    std::sort(areas.begin(), areas.end());
    for (const auto& area : areas) text += "\n" + readText(area.string());
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        size_t blank = line.find(' ');
        // With no blank, find gives npos and the whole line becomes the kind, which leaves rest
        // empty and sends the line to the faults.
        std::string kind = line.substr(0, blank);
        std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
        std::string container, frame;
        if (kind == "file" && !rest.empty()) {
            // The whole rest is the name, so file names may contain blanks, unlike frame names.
            list.files.push_back(rest);
        } else if (kind == "frame" && splitFrame(rest, container, frame)) {
            list.plistFrames[container].push_back(frame);
        } else if (kind == "sheet" && splitFrame(rest, container, frame)) {
            list.sheetFrames[container].push_back(frame);
        } else {
            list.faults.push_back("line " + std::to_string(number) + ": " + line);
        }
    }
    return list;
}

// A dict entry's value, or a null value when the key is missing.
engine::Value entry(const engine::ValueMap& map, const std::string& key) {
    // Uses find because the map is const, and a lookup must not add the missing key.
    auto it = map.find(key);
    return it == map.end() ? engine::Value() : it->second;
}

bool isPicture(const std::string& name) {
    // The match is case-sensitive: a name ending in ".PNG" is only checked for existence.
    return name.ends_with(".png") || name.ends_with(".jpg");
}

// The picture's size, or (0, 0) when it does not decode.
engine::Size pictureSize(const std::string& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) return {};
    engine::Size size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
    // The size has already been copied out, so the surface can be freed here; IMG_Load hands it
    // over to the caller.
    SDL_FreeSurface(surface);
    return size;
}

class RequiredAssetsTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the lists are read a single time and the
    // tests share them without changing them.
    static void SetUpTestSuite() { s_list = readRequired(); }
    static RequiredAssets s_list;
};
RequiredAssets RequiredAssetsTest::s_list;

TEST_F(RequiredAssetsTest, ListIsWellFormed) {
    for (const std::string& fault : s_list.faults) ADD_FAILURE() << "malformed entry, " << fault;
    EXPECT_FALSE(s_list.files.empty());
}

TEST_F(RequiredAssetsTest, EveryFileIsBuiltAndEveryPictureDecodes) {
    for (const std::string& name : s_list.files) {
        std::string path = kResources + "/" + name;
        if (!std::filesystem::is_regular_file(path)) {
            ADD_FAILURE() << "missing from " << kResources << ": " << name;
            // Goes on to the next name so that one run reports every missing file.
            continue;
        }
        if (isPicture(name)) {
            EXPECT_GT(pictureSize(path).width, 0) << name << " does not decode";
        }
    }
}

TEST_F(RequiredAssetsTest, EveryFrameIsInItsPropertyListInsideItsTexture) {
    for (const auto& [plist, frames] : s_list.plistFrames) {
        engine::ValueMap root =
            engine::PropertyList::dictionaryFromString(readText(kResources + "/" + plist), plist);
        const engine::ValueMap& metadata = root["metadata"].asMap();
        const engine::ValueMap& all = root["frames"].asMap();
        // Being fatal, this ends the test at the first empty list, and the lists after it are not
        // looked at in that run.
        ASSERT_FALSE(all.empty()) << plist << " has no frames (missing or malformed)";
        // Sheets are format 2; a skeleton's images are format 3, which names the rectangle
        // "textureRect" (and adds the anchor points the skeleton loader reads).
        const int format = entry(metadata, "format").asInt();
        EXPECT_TRUE(format == 2 || format == 3) << plist << " is format " << format;
        const char* rectKey = format == 3 ? "textureRect" : "frame";

        std::string texture = entry(metadata, "textureFileName").asString();
        engine::Size declared = engine::sizeFromString(entry(metadata, "size").asString());
        // A texture that is missing or does not decode counts as 0 by 0 and so fails against any
        // real declared size.
        engine::Size actual = pictureSize(kResources + "/" + texture);
        EXPECT_EQ(actual.width, declared.width) << plist << " and its texture " << texture;
        EXPECT_EQ(actual.height, declared.height) << plist << " and its texture " << texture;

        for (const std::string& frame : frames) {
            auto it = all.find(frame);
            if (it == all.end()) {
                ADD_FAILURE() << plist << " has no frame " << frame;
                continue;
            }
            engine::Rect r = engine::rectFromString(entry(it->second.asMap(), rectKey).asString());
            // The far edges may touch the border but not cross it: in a texture 1024 wide, a frame
            // at x 1000 may be 24 wide but not 25. The declared size serves as the limit because
            // it has just been compared with the picture.
            EXPECT_TRUE(r.size.width > 0 && r.size.height > 0 && r.origin.x >= 0 &&
                        r.origin.y >= 0 && r.origin.x + r.size.width <= declared.width &&
                        r.origin.y + r.size.height <= declared.height)
                << plist << " frame " << frame << " lies outside its texture";
        }
    }
}

TEST_F(RequiredAssetsTest, TheSpriteFrameCacheLoadsEveryPropertyListCleanly) {
    auto* files = engine::FileUtils::getInstance();
    // FileUtils is shared by the whole process, so its root is remembered here and put back at the
    // end for the tests that follow.
    std::string savedRoot = files->getResourceRoot();
    files->setResourceRoot(kResources);
    auto* cache = engine::SpriteFrameCache::getInstance();
    for (const auto& [plist, frames] : s_list.plistFrames) {
        // A fresh capture for each list ties any warning to the list that caused it.
        LogCapture log;
        EXPECT_TRUE(cache->addSpriteFramesWithFile(plist)) << plist;
        EXPECT_EQ(log.countAtLeast(engine::LogLevel::Warning), 0u) << plist;
        for (const std::string& frame : frames)
            EXPECT_TRUE(cache->hasSpriteFrame(frame)) << plist << " gave no frame " << frame;
    }
    // Frames go first because they hold on to their textures; a texture counts as unused only once
    // nothing else refers to it.
    cache->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeUnusedTextures();
    files->setResourceRoot(savedRoot);
}

TEST_F(RequiredAssetsTest, EveryFrameIsInSpriteSheetsXml) {
    // The manager's sheets are static, so anything loaded earlier is dropped first. Otherwise a
    // frame missing from this file could still be found.
    SpriteSheetManager::clear();
    SpriteSheetManager::loadSheets(readText(kResources + "/SpriteSheets.xml"));
    for (const auto& [sheet, frames] : s_list.sheetFrames) {
        for (const std::string& frame : frames) {
            SpriteFrameData data = SpriteSheetManager::getSpriteFrameData(sheet, frame);
            // The source size is that of the picture before trimming, so it can't be smaller than
            // the frame: 40 by 30 cut from 50 by 30 passes, while a source width of 30 fails. Zero
            // sizes fail as well.
            EXPECT_TRUE(data.width > 0 && data.height > 0 && data.sourceWidth >= data.width &&
                        data.sourceHeight >= data.height)
                << "SpriteSheets.xml has no usable frame " << frame << " in " << sheet;
        }
    }
    SpriteSheetManager::clear();
}

}  // namespace
