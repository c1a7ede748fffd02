#pragma once

#include "Gameplay/QvLabelTTF.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"

// The back button the pushed screens share: the top-corner picture with a black "btn_back"
// caption, in a menu at (880, 703) of the tablet layout. Spanish is longer, so its caption sits
// further right and smaller.
struct BackButton {
    engine::RefPtr<engine::Menu> menu;
    engine::RefPtr<engine::MenuItem> item;
    engine::RefPtr<QvLabelTTF> caption;

    static BackButton create(engine::MenuItem::Callback callback);
    // The phone layouts shrink Spanish a little more.
    void shrinkSpanishForPhones(float scale) const;
};
