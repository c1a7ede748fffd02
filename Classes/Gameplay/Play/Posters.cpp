#include "Gameplay/Play/Posters.h"

#include <array>

#include "App/GameTypes.h"
#include "App/JavaCalls.h"

namespace {

// Pictures are 150 x 210; the scene art leaves the wall free for them. Rows are given by their
// top-left corner in the picture's points with y down, as the art is drawn, and turned into
// centres with y up here.
Posters::Row poster(const char* picture, float left, float top, int link) {
    constexpr float kWidth = 150, kHeight = 210, kBackgroundHeight = 768;
    return {picture, {left + kWidth / 2, kBackgroundHeight - (top + kHeight / 2)}, link};
}

}  // namespace

const std::vector<Posters::Row>& Posters::rowsFor(int scene) {
    static const std::array<std::vector<Row>, kSceneCount> kRows = {{
        {poster("poster_puddlehop.png", 640, 240, 14),
         poster("poster_starsnacks.png", 1040, 240, 18)},
        {poster("poster_skykite.png", 640, 240, 21), poster("poster_moonmice.png", 1040, 240, 12),
         poster("poster_puddlehop.png", 1880, 100, 14)},
        {poster("poster_starsnacks.png", 1040, 240, 18)},
        {poster("poster_skykite.png", 640, 250, 21)},
        {},
    }};
    static const std::vector<Row> kNone;
    if (scene < 0 || scene >= kSceneCount) return kNone;
    return kRows[static_cast<size_t>(scene)];
}

void Posters::open(int link) {
    JavaCalls::openProductLink(link);
}
