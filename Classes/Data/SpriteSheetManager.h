#pragma once

#include <libxml/tree.h>

#include <map>
#include <string>
#include <vector>

// One frame of a sheet, in pixels of the tablet artwork. Never filled reads as zeros.
struct SpriteFrameData {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    float extra = 0;  // kept as read; frames are always built unrotated
    int sourceWidth = 0;
    int sourceHeight = 0;
    int offsetX = 0;
    int offsetY = 0;

    bool operator==(const SpriteFrameData&) const = default;
    // "x,y,width,height,extra,sourceWidth,sourceHeight,offsetX,offsetY"; missing numbers stay
    // 0 and the last number always lands in offsetY.
    static SpriteFrameData parse(const std::string& text);
};

class SpriteSheetManager {
public:
    using Sheet = std::map<std::string, SpriteFrameData>;

    static void initSprites();
    static void loadSheets(const std::string& text, const std::string& name = "SpriteSheets.xml");
    // Frames in byte order of their names; an unknown sheet gives none (and an empty entry).
    static std::vector<SpriteFrameData> getSprites(const std::string& sheet);
    static SpriteFrameData getSpriteFrameData(const std::string& sheet, const std::string& frame);
    static void clear();

private:
    static std::map<std::string, Sheet>& sheets();
    static void read(xmlNode* root);
};
