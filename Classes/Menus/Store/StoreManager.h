#pragma once

#include <vector>

#include "App/Observable.h"
#include "Gameplay/Sprites/QvSprite.h"
#include "Menus/Store/ItemCell.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RenderTexture.h"

class PlayControls;

// The store's strip of item cells, four of 216 points in view at a time, paged a cell at a
// time by the drop-down's arrows. The cells are drawn only through the strip's window (a render
// target of the visible rectangle) while the panel is down, so cells paged out of view stay
// unseen while their menu items still sit where they are. It also carries what the store
// changes to the play screen: the weapon in hand, the scene and its preview, the balloon.
class StoreManager : public engine::Layer, public Observable {
public:
    enum Kind { kWeapons = 0, kScenes = 1 };
    // What a page move answers.
    enum MoveAnswer { kMoved = 0, kAtStart = 1, kAtEnd = 2, kStillMoving = 3 };

    static constexpr int kVisibleCells = 4;
    static constexpr float kStripWidth = 864;
    static constexpr float kStripHeight = 195;
    static constexpr float kMoveSeconds = 0.3f;
    static constexpr float kSelectSeconds = 0.2f;

    // `controls`, when there is one, is the play screen that shows the choices.
    static engine::RefPtr<StoreManager> create(PlayControls* controls = nullptr);
    bool init();

    // Fills the strip with the weapons or the scenes, in store order, the selector on the first.
    void populateMenu(int kind);
    void changeActiveItemCallback(engine::MenuItem* item);
    // The cell of the selected weapon, or of the shown scene; none when it is not in the strip.
    ItemCell* getActiveItem() const;
    void showCursor(bool visible);
    // Pages one cell forward or back; see MoveAnswer.
    int moveMenutoRight(bool forward);
    void moveSelect(const engine::Vec2& point);
    void doneMoving();
    void removeItems();
    size_t getMenuChildrenCount() const;
    // Starts or stops drawing the strip each frame; starting also notes the weapon in hand.
    void activateRender(bool on);
    // What closing the panel gives back to the play screen (see the .cpp).
    void retrieveData();
    void resetCurrentWeapon() { m_appliedWeapon = -1; }
    void resetCurrentScene() { m_appliedScene = -1; }
    void refreshTab();
    int getShowingBackground() const { return m_shownScene; }

    void update(float dt) override;

    // --- what the drop-down and tests read ---
    int getKind() const { return m_kind; }
    int getSelectedWeapon() const { return m_selectedWeapon; }
    int getAppliedWeapon() const { return m_appliedWeapon; }
    int getAppliedScene() const { return m_appliedScene; }
    int getOnScreenScene() const { return m_onScreenScene; }
    int getWeaponAtOpening() const { return m_weaponAtOpening; }
    bool isMoving() const { return m_moving; }
    bool isRendering() const { return m_rendering; }
    engine::Menu* getItemMenu() const { return m_itemMenu.get(); }
    engine::RenderTexture* getStripTarget() const { return m_target.get(); }
    QvSprite* getSelector() const { return m_selector.get(); }
    ItemCell* cellAt(size_t index) const;
    ItemCell* cellFor(int itemType) const;
    engine::MenuItem* itemFor(int itemType) const;
    // The cells in store order, for the per-frame draw and the page moves.
    std::vector<engine::MenuItemSprite*> items() const;

    // The store orders of the two strips: asset words with their item values.
    struct Entry {
        const char* word;
        int value;
    };
    static const std::vector<Entry>& storeOrder(int kind);

private:
    static ItemCell* cellOf(const engine::MenuItem* item);
    void drawStrip();
    void takeTouchesInView();
    void applyWeapon(PlayControls* play);
    void applyScene(PlayControls* play);
    void updateBalloon(PlayControls* play) const;
    void selectNeighbour();
    void showOnPlayScreen(int scene);

    int m_kind = kWeapons;
    engine::RefPtr<engine::Menu> m_itemMenu;
    engine::Rect m_stripRect{0, 0, kStripWidth, kStripHeight};
    engine::RefPtr<engine::RenderTexture> m_target;
    engine::RefPtr<engine::LayerColor> m_stripBackground;
    engine::RefPtr<QvSprite> m_selector;
    int m_selectedWeapon = 1;
    int m_shownScene = 0;
    // What the play screen shows: the scene in use or a preview.
    int m_onScreenScene = 0;
    int m_appliedWeapon = -1;
    int m_appliedScene = -1;
    int m_weaponAtOpening = -1;
    bool m_moving = false;
    bool m_keepSelector = false;
    bool m_selectAfterMove = false;
    bool m_moveForward = true;
    bool m_rendering = false;
    bool m_showSelector = true;
    engine::Vec2 m_firstSlot, m_fifthSlot;

    PlayControls* m_controls = nullptr;
};
