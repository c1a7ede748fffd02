#pragma once

#include <string>
#include <vector>

#include "Data/SpriteSheetManager.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "helpers/TempResources.h"

// Every thrower sheet (a sheet's element starts a new line, which is how the catalogue tells
// sheets from frames) with every part name the poses use, each frame at a rectangle of its own,
// so a test tells which picture a part shows by its texture rectangle, and finds the part by it.
class ThrowerSheets {
public:
    ThrowerSheets() {
        SpriteSheetManager::clear();
        std::string xml = "<SpriteSheets>";
        for (const char* who : {"guy", "girl"})
            for (int look = 1; look <= 3; ++look)
                for (const char* word : {"arrow", "throw"}) {
                    const std::string sheet =
                        std::string(who) + std::to_string(look) + "_" + word + ".png";
                    art.addPicture(sheet, 64, 64);
                    xml += "<" + sheet + ">\n" + frames() + "</" + sheet + ">";
                }
        art.addPicture("effect_arrowflame.png", 8, 4);
        xml +=
            "<effect_arrowflame.png><flame1>0,0,4,4,0,4,4,0,0</flame1>"
            "<flame2>4,0,4,4,0,4,4,0,0</flame2></effect_arrowflame.png>";
        art.addPicture("icon_aim.png", 5, 5);
        SpriteSheetManager::loadSheets(xml + "</SpriteSheets>");
    }
    ~ThrowerSheets() { SpriteSheetManager::clear(); }

    static engine::Rect rect(const std::string& sheet, const std::string& frame) {
        const SpriteFrameData d = SpriteSheetManager::getSpriteFrameData(sheet, frame);
        return {float(d.x), float(d.y), float(d.width), float(d.height)};
    }

    // The part under `root` showing that frame, or null.
    static engine::Node* showing(engine::Node* root, const std::string& sheet,
                                 const std::string& frame);

    TempResources art;

private:
    static const std::vector<std::string>& names();
    static std::string frames();
};
