#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

// The posters pinned on the scene pictures, each advertising another of our games. Tapping
// one opens that game's store page through the host.
class Posters {
public:
    struct Row {
        std::string picture;
        // The poster's centre in the background's points.
        engine::Vec2 centre;
        // The game's row in the link table (Utilities::getUrl).
        int link = 0;
    };

    // The posters of a scene; none for the inferno or a value that is no scene.
    static const std::vector<Row>& rowsFor(int scene);
    // Asks the host to open the store page of that row of the link table.
    static void open(int link);
};
