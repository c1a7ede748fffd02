/*
 * Lays menu items out in pages of columns by rows and turns pages by moving the whole layer one
 * window size at a time. buildGrid fixes the items' places once; after that m_currentPage, counted
 * from 0, decides where the layer rests. A touch holds the item it began on in m_selectedItem;
 * leaving the items turns it into a drag, and its end either turns the page or activates the item
 * still held. Buttons and swipes both finish in moveToCurrentPage.
 */
#include "Menus/SlidingMenuGrid/SlidingMenuGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/MoveTo.h"
#include "engine/core/Director.h"

using engine::RefPtr;
using engine::Vec2;

RefPtr<SlidingMenuGrid> SlidingMenuGrid::menuWithArray(const std::vector<engine::MenuItem*>& items,
                                                       int columns, int rows,
                                                       const Vec2& menuOrigin, const Vec2& spacing,
                                                       bool verticalPaging) {
    auto grid = engine::makeRef<SlidingMenuGrid>();
    grid->initWithArray(items, columns, rows, menuOrigin, spacing, verticalPaging);
    return grid;
}

void SlidingMenuGrid::initWithArray(const std::vector<engine::MenuItem*>& items, int columns,
                                    int rows, const Vec2& menuOrigin, const Vec2& spacing,
                                    bool verticalPaging) {
    setTouchEnabled(true);
    setTouchMode(true, 0, true);
    // The grid answers the touches itself; its menu only holds and draws the items.
    m_itemMenu = engine::Menu::create();
    m_itemMenu->setTouchEnabled(false);
    m_itemMenu->setPosition(0, 0);
    addChild(m_itemMenu.get());
    // Null entries are dropped before the cells are numbered, so the items after them move up and
    // leave no gap.
    for (engine::MenuItem* item : items)
        if (item) m_itemMenu->addChild(item, 1, item->getTag());
    // Origin, spacing and paging direction have to be stored before buildGrid, which reads them
    // from the fields.
    m_menuOrigin = menuOrigin;
    m_spacing = spacing;
    m_verticalPaging = verticalPaging;
    m_rows = std::max(1, rows);
    // At least one column and one row, or buildGrid would divide by zero.
    buildGrid(std::max(1, columns), m_rows);
    setPosition(menuOrigin);
}

void SlidingMenuGrid::buildGrid(int columns, int rows) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const Vec2 at = getPosition();
    const auto& children = m_itemMenu->getChildren();
    const int perPage = columns * rows;
    const int count = static_cast<int>(children.size());
    for (int k = 0; k < count; ++k) {
        // With 4 columns and 2 rows, item 13 falls on page 1, column 1, row 1, all counted from 0:
        // 13 / 8 = 1, 13 % 4 = 1, (13 % 8) / 4 = 1.
        const int page = k / perPage;
        const int column = k % columns;
        const int row = (k % perPage) / columns;
        float x = at.x + m_menuOrigin.x + static_cast<float>(column) * m_spacing.x;
        // Rows are counted from the top while y grows upward, hence the subtraction; vertical
        // pages continue downward in the same way.
        float y = at.y + win.height - m_menuOrigin.y - static_cast<float>(row) * m_spacing.y;
        if (m_verticalPaging)
            y -= static_cast<float>(page) * win.height;
        else
            x += static_cast<float>(page) * win.width;
        children[static_cast<size_t>(k)]->setPosition(x, y);
    }
    // Rounds up, so a partly filled page counts: 22 items at 8 a page give 2 + 1 = 3. No items
    // give 0 pages.
    m_pageCount = count / perPage + (count % perPage ? 1 : 0);
}

void SlidingMenuGrid::gotoPage(int page, bool animated) {
    // Callers count pages from 1, the field from 0: page 5 of 3 becomes index 2. The inner max
    // keeps the upper bound at 1 for an empty grid, as std::clamp needs bounds in order.
    m_currentPage = std::clamp(page, 1, std::max(1, m_pageCount)) - 1;
    moveToCurrentPage(animated);
}

void SlidingMenuGrid::moveToCurrentPage(bool animated) {
    // A slide still under way is stopped first, or it would go on pulling the layer towards the
    // earlier page.
    stopAllActions();
    if (animated)
        runAction(
            engine::MoveTo::create(m_animationSpeed * kPageMoveTime, GetPositionOfCurrentPage())
                .get());
    else
        setPosition(GetPositionOfCurrentPage());
}

Vec2 SlidingMenuGrid::GetPositionOfCurrentPage() const {
    return GetPositionOfCurrentPageWithOffset(0);
}

Vec2 SlidingMenuGrid::GetPositionOfCurrentPageWithOffset(float offset) const {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float page = static_cast<float>(m_currentPage);
    // The layer moves against the pages: they run downward, so it rises; horizontal ones run
    // right, so it goes left. Index 2 in a window 480 wide rests at x = -960.
    if (m_verticalPaging) return {0, page * win.height + offset};
    return {-page * win.width + offset, 0};
}

// Puts the label just below the last row of its page, as a child of the grid so that it slides
// along. The grid must be built first, since the page count and row count are used here.
void SlidingMenuGrid::setPageLabel(int page, engine::Node* label) {
    if (!label) return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float p = static_cast<float>(std::clamp(page, 1, std::max(1, m_pageCount)) - 1);
    const engine::Size size = label->getContentSize();
    float x = m_menuOrigin.x + size.width / 2;
    float y =
        win.height - m_menuOrigin.y - static_cast<float>(m_rows) * m_spacing.y - size.height / 2;
    if (m_verticalPaging)
        y -= p * win.height;
    else
        x += p * win.width;
    label->setPosition(x, y);
    addChild(label, 10);
}

engine::MenuItem* SlidingMenuGrid::GetItemWithinTouch(const engine::Touch& touch) const {
    // Where items overlap, the first in child order wins. The cast holds because initWithArray
    // fills this menu with menu items only.
    for (const auto& child : m_itemMenu->getChildren()) {
        auto* item = static_cast<engine::MenuItem*>(child.get());
        if (item->isVisible() && item->containsWorldPoint(touch.getLocation())) return item;
    }
    return nullptr;
}

bool SlidingMenuGrid::touchBegan(engine::Touch* touch) {
    m_touchOrigin = touch->getLocation();
    // A touch that begins while one is tracked restarts the swipe distance but leaves the held
    // item alone.
    if (m_tracking) return true;
    if (!m_moving) {
        engine::MenuItem* item = GetItemWithinTouch(*touch);
        if (item && item->isEnabled()) {
            m_selectedItem = RefPtr<engine::MenuItem>(item);
            item->selected();
        }
    }
    m_tracking = true;
    return true;
}

void SlidingMenuGrid::touchMoved(engine::Touch* touch) {
    engine::MenuItem* over = GetItemWithinTouch(*touch);
    // Slipping off the held item only lets it go; the next move over empty space, with nothing
    // held, starts the drag.
    if (!over && m_selectedItem) {
        unselectSelected();
        m_tracking = false;
        return;
    }
    if (over && m_selectedItem) return;
    m_touchStop = touch->getLocation();
    // The whole distance from where the finger went down, not the step since the last move.
    m_moveDelta =
        m_verticalPaging ? m_touchStop.y - m_touchOrigin.y : m_touchStop.x - m_touchOrigin.x;
    m_moving = true;
}

void SlidingMenuGrid::touchEnded(engine::Touch*) {
    if (m_moving) {
        m_moving = false;
        // The fraction is cut off before comparing, so with a dead zone of 40 a drag of 40.9 is no
        // swipe and one of 41 is.
        const bool swipe = m_pageCount > 1 && std::abs(std::trunc(m_moveDelta)) > m_swipeDeadZone;
        if (swipe) {
            // Upward (vertical) or leftward (horizontal) brings the next page.
            const bool toNext = m_verticalPaging ? m_moveDelta > 0 : m_moveDelta < 0;
            if (toNext && m_currentPage < m_pageCount - 1) ++m_currentPage;
            if (!toNext && m_currentPage > 0) --m_currentPage;
            // A page turn is no press: the item the finger began on lets go unactivated.
            unselectSelected();
            // At the first or last page the index may be unchanged, and the layer then simply
            // moves to the place of the same page.
            moveToCurrentPage(true);
        } else {
            activateSelected();
        }
    } else {
        activateSelected();
    }
    m_moveDelta = 0;
    m_tracking = false;
}

// Unlike touchEnded, this releases the held item without activating it.
void SlidingMenuGrid::touchCancelled(engine::Touch*) {
    unselectSelected();
    m_tracking = false;
}

void SlidingMenuGrid::activateSelected() {
    // The local reference keeps the item alive through activate(), whatever its callback does. A
    // disabled item is let go without being activated.
    RefPtr<engine::MenuItem> item = std::move(m_selectedItem);
    if (!item || !item->isEnabled()) return;
    item->unselected();
    item->activate();
}

void SlidingMenuGrid::unselectSelected() {
    RefPtr<engine::MenuItem> item = std::move(m_selectedItem);
    if (item && item->isEnabled()) item->unselected();
}
