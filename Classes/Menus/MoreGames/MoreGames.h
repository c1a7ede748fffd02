#pragma once

#include <string>

#include "Menus/SlidingMenuGrid/SlidingMenuGrid.h"
#include "engine/menu/Menu.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

// The more-games screen: the maker's other games, an icon and a name plaque each, in pages of
// 4 x 2 that turn by swipe or by the arrows; a tap opens the game's store page. Pushed over the
// title screen (its back button pops it) or put in place of the house ad. Silent, and without
// the host's banner, while it shows.
class MoreGames : public engine::Layer {
public:
    struct Product {
        const char* word;  // picture "moreGamesIcon_<word>.png", name key "moregames_<word>"
        bool shown;
    };
    static constexpr int kProductCount = 22;
    static const Product kProducts[kProductCount];

    static engine::RefPtr<engine::Scene> scene();
    static engine::RefPtr<MoreGames> create();
    bool init();

    void buttonCallback(engine::MenuItem* item);
    // Tag 1 is the down arrow, tag 2 the up arrow.
    void pageCallback(engine::MenuItem* item);
    static void openLink(const std::string& link);
    void returnCallback(engine::MenuItem* item);

    void onEnter() override;
    void onExit() override;

    SlidingMenuGrid* getGrid() const { return m_grid.get(); }
    engine::Menu* getArrows() const { return m_arrows.get(); }

    // Shared with the arrows: pages built, and the page shown counted from 1.
    static int& pageCount();
    static int& pageNumber();

private:
    engine::RefPtr<engine::MenuItem> productItem(int row);

    engine::RefPtr<SlidingMenuGrid> m_grid;
    engine::RefPtr<engine::Menu> m_arrows;
};
