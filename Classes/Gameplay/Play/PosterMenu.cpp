#include "Gameplay/Play/PosterMenu.h"

engine::RefPtr<PosterMenu> PosterMenu::create(Gate open) {
    return engine::makeRef<PosterMenu>(std::move(open));
}

PosterMenu::PosterMenu(Gate open) : m_open(std::move(open)) {
    // After the other menus: the overlay's buttons drawn over a poster get the tap first.
    setTouchMode(true, engine::kMenuTouchPriority + 1, true);
}

bool PosterMenu::touchBegan(engine::Touch* touch) {
    return isOpen() && engine::Menu::touchBegan(touch);
}
