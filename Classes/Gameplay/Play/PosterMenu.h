#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/menu/Menu.h"

// The menu of the posters on the scene picture. Everything else that takes taps lies above the
// posters, so they yield to every other menu, and take no touch at all while the play screen
// says something covers it (a panel, a board, a card): a dimmed poster is not a button.
class PosterMenu : public engine::Menu {
public:
    // `open` answers whether the posters may take a touch now.
    using Gate = std::function<bool()>;
    [[nodiscard]] static engine::RefPtr<PosterMenu> create(Gate open);
    explicit PosterMenu(Gate open);

    bool isOpen() const { return m_open && m_open(); }
    bool touchBegan(engine::Touch* touch) override;

private:
    Gate m_open;
};
