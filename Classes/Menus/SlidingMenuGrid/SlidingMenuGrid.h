#pragma once

#include <vector>

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Layer.h"

// Menu items laid out in pages of a fixed grid, one window-sized page after another (to the
// right, or downward with vertical paging). A tap activates the item under the finger; a swipe
// longer than the dead zone turns the page. The grid takes touches one at a time at priority 0.
class SlidingMenuGrid : public engine::Layer {
public:
    // `menuOrigin`: the first item's place, x from the left and y down from the window's top.
    static engine::RefPtr<SlidingMenuGrid> menuWithArray(
        const std::vector<engine::MenuItem*>& items, int columns, int rows,
        const engine::Vec2& menuOrigin, const engine::Vec2& spacing, bool verticalPaging = false);
    void initWithArray(const std::vector<engine::MenuItem*>& items, int columns, int rows,
                       const engine::Vec2& menuOrigin, const engine::Vec2& spacing,
                       bool verticalPaging);

    // Pages count from 1 here; 0 or less shows the first page and too large a number the last.
    void gotoPage(int page, bool animated);
    void moveToCurrentPage(bool animated);
    // From 0.
    int getCurrentPage() const { return m_currentPage; }
    int getPageCount() const { return m_pageCount; }
    bool isMoving() const { return m_moving; }
    float GetSwipeDeadZone() const { return m_swipeDeadZone; }
    void SetSwipeDeadZone(float value) { m_swipeDeadZone = value; }
    bool IsVerticallyPaged() const { return m_verticalPaging; }
    void SetVerticalPaging(bool flag) { m_verticalPaging = flag; }
    engine::Vec2 GetPositionOfCurrentPage() const;
    engine::Vec2 GetPositionOfCurrentPageWithOffset(float offset) const;
    // Centres `label` under the grid of page `page` (from 1, clamped to the pages there are).
    void setPageLabel(int page, engine::Node* label);

    engine::Menu* getItemMenu() const { return m_itemMenu.get(); }

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    // The page-move time is 0.3 s times this.
    static constexpr float kPageMoveTime = 0.3f;

private:
    void buildGrid(int columns, int rows);
    engine::MenuItem* GetItemWithinTouch(const engine::Touch& touch) const;
    void activateSelected();
    void unselectSelected();

    engine::RefPtr<engine::MenuItem> m_selectedItem;
    engine::RefPtr<engine::Menu> m_itemMenu;
    engine::Vec2 m_spacing;
    engine::Vec2 m_menuOrigin;
    engine::Vec2 m_touchOrigin;
    engine::Vec2 m_touchStop;
    int m_currentPage = 0;
    int m_pageCount = 0;
    bool m_moving = false;
    bool m_verticalPaging = false;
    float m_moveDelta = 0;
    float m_swipeDeadZone = 10;
    float m_animationSpeed = 1;
    int m_rows = 0;
    bool m_tracking = false;
};
