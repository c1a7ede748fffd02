/*
 * Runs the store's strip: it fills a menu with cells, selects and pages them, paints them into a
 * render target and carries the choice to the play screen. populateMenu builds the cells; a tap or
 * a finished page move then goes through changeActiveItemCallback, which records the selection and
 * tells listeners. While activateRender is on, update draws the strip and compares GameData with
 * the last applied values, so a new weapon or scene reaches the play screen and the cells within a
 * frame. retrieveData settles the play screen at closing and relies on the weapon that
 * activateRender(true) noted.
 */
#include "Menus/Store/StoreManager.h"

#include <cmath>

#include "App/GameTypes.h"
#include "Data/GameData.h"
#include "Data/ItemManager.h"
#include "Data/LocalizationManager.h"
#include "Gameplay/Faces/PlayControls.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/SpriteFrameCache.h"

namespace {

constexpr float kCellY = StoreManager::kStripHeight * 0.4f;
constexpr float kSelectorScaleX = 0.85f;
constexpr float kBackgroundScale = 3.5f;
constexpr float kMoveEaseRate = 0.3f;
// Cells end their eased moves within a hair of their slots.
constexpr float kSlotTolerance = 0.5f;

bool onSlot(const engine::Vec2& a, const engine::Vec2& b) {
    return std::fabs(a.x - b.x) < kSlotTolerance && std::fabs(a.y - b.y) < kSlotTolerance;
}

bool wantsBalloon(int weapon) {
    return weapon == kWeaponCoffeeCup || weapon == kWeaponMaceBalloon || weapon == kWeaponPiranha ||
           weapon == kWeaponShark;
}

}  // namespace

// The order fixes the places in the strip and also what counts as a neighbour in selectNeighbour.
// A word is the catalogue key and the stem of asset names, as in arrow_icon.png and arrow_name, so
// its spelling must match them. The lists are static, which keeps the returned reference valid.
const std::vector<StoreManager::Entry>& StoreManager::storeOrder(int kind) {
    static const std::vector<Entry> weapons = {
        {"arrow", kWeaponArrow},
        {"angryCat", kWeaponAngryCat},
        {"bomb", kWeaponBomb},
        {"firearrow", kWeaponFireArrow},
        {"lightningBolt", kWeaponLightningBolt},
        {"mudPie", kWeaponMudPie},
        {"rottenEgg", kWeaponRottenEgg},
        {"changeOfHeart", kWeaponChangeOfHeart},
        {"crossbow", kWeaponCrossbow},
        {"maceBalloon", kWeaponMaceBalloon},
        {"tearGas", kWeaponTearGas},
        {"coffeeCup", kWeaponCoffeeCup},
        {"fartBomb", kWeaponFartBomb},
        {"flamethrower", kWeaponFlamethrower},
        {"itchyPowderBomb", kWeaponItchyPowderBomb},
        {"piranha", kWeaponPiranha},
        {"shark", kWeaponShark},
        {"uglyPotion", kWeaponUglyPotion},
    };
    static const std::vector<Entry> scenes = {
        {"CoffeeShop", kSceneCoffeeShop}, {"Apartment", kSceneApartment}, {"Park", kScenePark},
        {"Inferno", kSceneInferno},       {"Office", kSceneOffice},
    };
    return kind == kScenes ? scenes : weapons;
}

// The play screen is held as a plain pointer and not retained, so it must outlive the store's use
// of it. With null the strip still works and the calls to the play screen are skipped.
engine::RefPtr<StoreManager> StoreManager::create(PlayControls* controls) {
    auto store = engine::makeRef<StoreManager>();
    store->m_controls = controls;
    return store->init() ? store : nullptr;
}

bool StoreManager::init() {
    m_shownScene = GameData::scene();
    m_onScreenScene = GameData::scene();
    m_itemMenu = engine::Menu::create();
    // The menu stays at the origin and paging moves the items themselves, so an item's position
    // can be tested directly against m_stripRect.
    m_itemMenu->setPosition(0, 0);
    addChild(m_itemMenu.get());

    m_target = engine::RenderTexture::create(static_cast<int>(kStripWidth),
                                             static_cast<int>(kStripHeight));
    if (m_target) {
        // The window's picture covers the strip rectangle, where the cells' items sit.
        m_target->getSprite()->setAnchorPoint({0, 0});
        addChild(m_target.get());
    }

    // Both are seen only through the window: they stay hidden in the ordinary drawing.
    m_stripBackground = engine::LayerColor::create({81, 80, 80, 255});
    m_stripBackground->setScale(kBackgroundScale);
    m_stripBackground->setVisible(false);
    addChild(m_stripBackground.get());
    m_selector = QvSprite::create("selector.png");
    // An empty sprite stands in for a missing picture because the later code uses m_selector
    // without a null test.
    if (!m_selector) m_selector = QvSprite::create();  // logged by the sprite
    m_selector->setScaleX(kSelectorScaleX);
    m_selector->setVisible(false);
    addChild(m_selector.get());
    return true;
}

// A null item gives null as well, since dynamic_cast passes null through; cellFor depends on this
// when a tag is not in the strip.
ItemCell* StoreManager::cellOf(const engine::MenuItem* item) {
    auto* sprite = dynamic_cast<const engine::MenuItemSprite*>(item);
    return sprite ? dynamic_cast<ItemCell*>(sprite->getNormalImage()) : nullptr;
}

// --- filling ----------------------------------------------------------------------------------

void StoreManager::populateMenu(int kind) {
    removeItems();
    m_kind = kind == kScenes ? kScenes : kWeapons;
    m_showSelector = true;
    const bool scenes = m_kind == kScenes;
    auto* frames = engine::SpriteFrameCache::getInstance();
    const char* sheet = scenes ? "scenes.plist" : "weapons.plist";
    // The frames must be in the cache before the cells below ask for their icons by name.
    frames->addSpriteFramesWithFile(sheet);
    const Catalogue catalogue = scenes ? ItemManager::getSceneList() : ItemManager::getItemList();

    const std::vector<Entry>& order = storeOrder(m_kind);
    for (size_t i = 0; i < order.size(); ++i) {
        const Entry& entry = order[i];
        // Stays empty when the word or its price entry is missing from the catalogue; the cell is
        // still made and keeps its place in the strip.
        std::string price;
        if (auto found = catalogue.find(entry.word); found != catalogue.end()) {
            if (auto p = found->second.find("price"); p != found->second.end()) price = p->second;
        } else {
            ENGINE_LOG_WARN("Debug: store item %s is missing from its catalogue", entry.word);
        }
        const std::string word = entry.word;
        auto cell = ItemCell::create(word + "_icon.png",
                                     LocalizationManager::getStringForKey(word + "_name"), price,
                                     scenes ? 1 : 0, entry.value);
        if (!cell) continue;
        // Hidden from the ordinary scene drawing; drawStrip raises the opacity just for its own
        // pass.
        cell->setOpacity(0);
        auto item = engine::MenuItemSprite::create(
            cell.get(), nullptr,
            [this](engine::MenuItem* tapped) { changeActiveItemCallback(tapped); });
        item->setAnchorPoint({0.5f, 0.5f});
        // Centres fall at x = 108, 324, 540, 756, 972 and so on. The window is 864 wide, so the
        // first four are in view and the fifth lies just past the right edge.
        item->setPosition(ItemCell::kWidth / 2 + ItemCell::kWidth * static_cast<float>(i), kCellY);
        // The tag is the weapon or scene value. itemFor searches by it and
        // changeActiveItemCallback stores it as the selection, so values must be unique within one
        // strip.
        m_itemMenu->addChild(item.get(), 0, entry.value);
    }

    const auto cells = items();
    if (!cells.empty()) m_firstSlot = cells[0]->getPosition();
    // With more than four cells this is x = 972, the place from which one forward step brings a
    // cell into the last visible slot. moveMenutoRight uses it to recognise the end.
    if (cells.size() > kVisibleCells) m_fifthSlot = cells[kVisibleCells]->getPosition();
    m_selector->stopAllActions();
    m_selector->setPosition(m_firstSlot);
    takeTouchesInView();
}

// Cells paged out of the window take no touches, so a tap beside the strip (on a page arrow)
// reaches what is drawn there.
void StoreManager::takeTouchesInView() {
    // The test uses the item's centre: 756 is inside the window, 972 is not. It has to be repeated
    // after a fill and after a page move, since nothing else updates the enabled state of single
    // items.
    for (engine::MenuItemSprite* item : items())
        item->setEnabled(m_stripRect.containsPoint(item->getPosition()));
}

// Leaves no page move half done: the cells that would have ended it are gone.
void StoreManager::removeItems() {
    m_itemMenu->removeAllChildren(true);
    m_moving = false;
    m_keepSelector = false;
    m_selectAfterMove = false;
    // A page move disables the menu and leaves doneMoving to enable it again. With the cells
    // removed that call no longer comes, so the menu would stay dead without this.
    m_itemMenu->setEnabled(true);
}

size_t StoreManager::getMenuChildrenCount() const {
    return m_itemMenu->getChildrenCount();
}

std::vector<engine::MenuItemSprite*> StoreManager::items() const {
    std::vector<engine::MenuItemSprite*> found;
    for (const auto& child : m_itemMenu->getChildren())
        if (auto* item = dynamic_cast<engine::MenuItemSprite*>(child.get())) found.push_back(item);
    return found;
}

ItemCell* StoreManager::cellAt(size_t index) const {
    const auto cells = items();
    return index < cells.size() ? cellOf(cells[index]) : nullptr;
}

// Searches whatever strip is filled now, so the value has to belong to m_kind; a value without a
// cell gives null.
engine::MenuItem* StoreManager::itemFor(int itemType) const {
    return dynamic_cast<engine::MenuItem*>(m_itemMenu->getChildByTag(itemType));
}

ItemCell* StoreManager::cellFor(int itemType) const {
    return cellOf(itemFor(itemType));
}

ItemCell* StoreManager::getActiveItem() const {
    return cellFor(m_kind == kScenes ? m_shownScene : m_selectedWeapon);
}

// Hides the window's whole picture, cells included, and not just the selector.
void StoreManager::showCursor(bool visible) {
    if (m_target) m_target->setVisible(visible);
    m_showSelector = visible;
}

// Resets the selection alone. m_onScreenScene keeps the scene really on show, which lets
// retrieveData undo a preview even after a tab change.
void StoreManager::refreshTab() {
    m_selectedWeapon = kWeaponArrow;
    m_shownScene = kSceneCoffeeShop;
}

// --- choosing and paging -----------------------------------------------------------------------

void StoreManager::changeActiveItemCallback(engine::MenuItem* item) {
    // Also drops calls made from code, such as applyWeapon choosing a weapon that has no cell or
    // is paged out of view; the selection then stays as it was.
    if (!item || !m_stripRect.containsPoint(item->getPosition())) return;
    if (!m_keepSelector) moveSelect(item->getPosition());
    if (m_kind == kScenes) {
        // The play screen shows the scene at once; closing the panel unused takes it back.
        if (item->getTag() != m_onScreenScene) showOnPlayScreen(item->getTag());
        m_shownScene = item->getTag();
    } else {
        m_selectedWeapon = item->getTag();
    }
    // The flag holds for one selection: the one that ends a page move leaves the selector in
    // place, and the next tap moves it again.
    m_keepSelector = false;
    // Sent after the selection is stored, so a listener that calls getActiveItem gets the new
    // cell.
    dispatch(kEventDescriptionChanged, nullptr);
}

void StoreManager::moveSelect(const engine::Vec2& point) {
    // A second tap within the 0.2 seconds replaces the running move; otherwise two moves would
    // pull the selector to different points.
    m_selector->stopAllActions();
    m_selector->runAction(engine::MoveTo::create(kSelectSeconds, point).get());
}

int StoreManager::moveMenutoRight(bool forward) {
    // Refused while cells are between slots, because the end tests below need resting positions
    // and a second set of moves would add to the first.
    if (m_moving) return kStillMoving;
    const auto cells = items();
    // The step is measured between two neighbours, so a single cell cannot be paged.
    if (cells.size() < 2) return forward ? kAtEnd : kAtStart;

    m_itemMenu->setEnabled(false);
    m_keepSelector = true;
    m_selectAfterMove = true;
    m_moveForward = forward;
    m_moving = true;

    // Normally 108 - 324 = -216: going forward shifts the cells one width to the left. Going back
    // uses the opposite step.
    const engine::Vec2 forwardStep = cells[0]->getPosition() - cells[1]->getPosition();
    const engine::Vec2 step = forward ? forwardStep : engine::Vec2{} - forwardStep;
    int answer = kMoved;
    // The answer describes the strip after this move, and the move runs whatever the answer is.
    // With five scenes the last cell starts at 972, so the first forward page already answers
    // kAtEnd; with 18 weapons the fourteenth does.
    if (forward && onSlot(cells.back()->getPosition(), m_fifthSlot)) answer = kAtEnd;
    if (!forward && onSlot(cells[1]->getPosition(), m_firstSlot)) answer = kAtStart;

    for (engine::MenuItemSprite* cell : cells) {
        auto move =
            engine::EaseIn::create(engine::MoveBy::create(kMoveSeconds, step).get(), kMoveEaseRate);
        cell->runAction(engine::Sequence::create(
                            move.get(), engine::CallFunc::create([this] { doneMoving(); }).get())
                            .get());
    }
    return answer;
}

// Runs once per cell, as each sequence ends with it. The first call does the selection and clears
// m_selectAfterMove, so the neighbour is chosen once; the touch areas are refreshed on each call,
// and the last one sees all cells at rest.
void StoreManager::doneMoving() {
    m_moving = false;
    m_itemMenu->setEnabled(true);
    takeTouchesInView();
    if (!m_selectAfterMove) return;
    m_selectAfterMove = false;
    selectNeighbour();
}

// The selector stays on its slot and the selection moves on with the strip: the item that now
// stands under the selector is chosen.
void StoreManager::selectNeighbour() {
    const int current = m_kind == kScenes ? m_shownScene : m_selectedWeapon;
    const std::vector<Entry>& order = storeOrder(m_kind);
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i].value != current) continue;
        // Going back from index 0 wraps the unsigned value to a huge number, so the single test
        // against size() catches both ends.
        const size_t next = m_moveForward ? i + 1 : i - 1;
        if (next < order.size()) {
            changeActiveItemCallback(itemFor(order[next].value));
            return;
        }
        break;
    }
    // No neighbour was chosen, so the flag is cleared here; otherwise the next tap would leave the
    // selector behind.
    m_keepSelector = false;
}

// --- drawing and applying -----------------------------------------------------------------------

void StoreManager::activateRender(bool on) {
    m_rendering = on;
    if (on) {
        // Noted at each opening and left alone on switching off, so retrieveData may run before or
        // after activateRender(false).
        m_weaponAtOpening = GameData::weapon();
        scheduleUpdate();
    } else {
        unscheduleUpdate();
    }
}

void StoreManager::update(float) {
    drawStrip();
    PlayControls* play = m_controls;
    // m_appliedWeapon is the last value handed on. resetCurrentWeapon sets it to -1 to force
    // another pass, for instance after the strip has been refilled.
    if (GameData::weapon() != m_appliedWeapon) applyWeapon(play);
    if (GameData::scene() != m_appliedScene) applyScene(play);
}

// Cells, selector and background show only here, inside the window; outside it they are
// invisible while the cells' items still take touches.
void StoreManager::drawStrip() {
    if (!m_target) return;
    if (!m_target->beginWithClear({0, 0, 0, 1})) return;
    // Later nodes paint over earlier ones: background, then selector, then cells. Each is shown
    // just for its own drawNode call.
    m_stripBackground->setVisible(true);
    m_target->drawNode(*m_stripBackground);
    m_stripBackground->setVisible(false);
    if (m_showSelector) {
        m_selector->setVisible(true);
        m_target->drawNode(*m_selector);
        m_selector->setVisible(false);
    }
    const auto cells = items();
    // cellOf needs no null test here because populateMenu gives each item an ItemCell as its
    // normal picture.
    for (engine::MenuItemSprite* item : cells) cellOf(item)->setOpacity(255);
    m_target->drawNode(*m_itemMenu);
    for (engine::MenuItemSprite* item : cells) cellOf(item)->setOpacity(0);
    m_target->end();
}

void StoreManager::applyWeapon(PlayControls* play) {
    // Read once, so the cells and m_appliedWeapon are set from the same value even if GameData
    // changes during the loop.
    const int weapon = GameData::weapon();
    if (play) {
        play->setWeapon(weapon);
        updateBalloon(play);
    }
    m_appliedWeapon = weapon;
    // With scenes in the strip the tags are scene values, and a weapon must not be matched against
    // them.
    if (m_kind != kWeapons) return;
    for (engine::MenuItemSprite* item : items()) {
        ItemCell* cell = cellOf(item);
        if (cell->getItemState() == ItemCell::kLocked) continue;
        if (cell->getItemType() == weapon)
            cell->setInUse(true);
        else
            cell->equipItem(ItemCell::kInUse);
    }
    changeActiveItemCallback(itemFor(weapon));
}

void StoreManager::applyScene(PlayControls* play) {
    const int scene = GameData::scene();
    if (play) showOnPlayScreen(scene);
    // The applied scene becomes the shown one too, which ends a running preview.
    m_shownScene = m_appliedScene = scene;
    if (m_kind != kScenes) return;
    for (engine::MenuItemSprite* item : items()) {
        ItemCell* cell = cellOf(item);
        if (cell->getItemState() == ItemCell::kLocked) continue;
        if (cell->getItemType() == scene)
            cell->setInUse(true);
        else
            cell->equipItem(ItemCell::kInUse);
    }
    changeActiveItemCallback(itemFor(scene));
}

// m_onScreenScene changes only together with a real background change, so without a play screen it
// keeps its old value.
void StoreManager::showOnPlayScreen(int scene) {
    PlayControls* play = m_controls;
    if (!play) return;
    play->changeBackground(scene);
    m_onScreenScene = scene;
}

// Acts only on a mismatch between the weapon and the play screen, so repeated calls add no second
// balloon.
void StoreManager::updateBalloon(PlayControls* play) const {
    if (!play) return;
    const bool wanted = wantsBalloon(GameData::weapon());
    const bool present = play->hasBalloonTarget();
    if (wanted && !present) play->addBalloonTarget();
    if (!wanted && present) play->removeBalloonTarget();
}

void StoreManager::retrieveData() {
    PlayControls* play = m_controls;
    updateBalloon(play);
    if (GameData::scene() != m_shownScene) {
        // Recording the abandoned preview as applied makes the next update run applyScene. With
        // Park in use and Office previewed, applied becomes Office and shown becomes Park;
        // GameData then differs from the applied value and the cells are brought back in step.
        m_appliedScene = m_shownScene;
        m_shownScene = GameData::scene();
    }
    // A previewed scene goes back to the one in use, and a scene just put in use shows (the
    // selection alone does not say what the play screen shows: a tab change resets it).
    if (GameData::scene() != m_onScreenScene) showOnPlayScreen(GameData::scene());
    GameData::willRemoveBalloonTarget() = false;
    if (!play) return;
    // An unchanged weapon is simply handed over again and the round goes on; a different one
    // restarts the round. Without an earlier activateRender(true) the noted value is still -1.
    if (GameData::weapon() == m_weaponAtOpening)
        play->setWeapon(GameData::weapon());
    else
        play->restartRound();
}
