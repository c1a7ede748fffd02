#pragma once

#include <vector>

#include "App/Observable.h"
#include "App/Observer.h"
#include "Gameplay/QvLabelTTF.h"
#include "Gameplay/Sprites/QvSprite.h"
#include "Menus/Store/StoreManager.h"
#include "Menus/Widgets/Button.h"
#include "Menus/Widgets/Qv9Slice.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "engine/text/LabelBMFont.h"

class LocalizationMenu;
class PlayControls;
class PlayOverlay;

// The store drop-down of the play screen. Closed, a bar along the top edge carries the point
// and coin counters and the store, free-coins, achievements and pause buttons; the store button
// slides the panel down over the game, with tabs for weapons and scenes (a strip of cells, the
// selected item's description and price, and one button to buy or use it), free coins, and
// options (sound, music, language). The HUD makes it and forwards enabling and opening to it.
// The bus calls its handlers through its first base.
class DropDownMenu : public Observer, public engine::Node, public Observable {
public:
    // Tags of the tabs and buttons inside their menus.
    enum Tag {
        kTabWeapons = 0,
        kTabScenes = 1,
        kTabOptions = 3,
        kNextArrow = 4,
        kBackArrow = 5,
        kDropDownButton = 6,
        kTrophyButton = 8,
        kPauseButton = 9,
        kFreeCoins = 10,
    };
    // Tags of the two switches, by what pressing them does next (see toggleSound).
    enum SwitchTag { kSoundOn = 0, kSoundOff = 1, kMusicOn = 2, kMusicOff = 3 };
    static constexpr float kSlideSeconds = 0.3f;
    // The free-coins overlay goes over the play screen and its HUD.
    static constexpr int kFreeCoinsZOrder = 3;

    // `controls`, when there is one, is the play screen the store dresses, and `overlay` the
    // overlay that holds the drop-down.
    static engine::RefPtr<DropDownMenu> create(PlayControls* controls = nullptr,
                                               PlayOverlay* overlay = nullptr);
    bool init();
    ~DropDownMenu() override;

    void onEnter() override;
    void onExit() override;

    // Opens the panel when it is up, closes it when it is down.
    void showMenuBodyCallBack(engine::MenuItem* item = nullptr);
    void enableMenu(bool enabled);
    void enableDropDownMenu(bool enabled);
    void enablePauseMenu(bool enabled);
    bool isShowing() const { return m_showing; }

    // --- listeners ---
    void updateCoinsText(EventArgument* argument = nullptr);
    void updatePointsText(EventArgument* argument = nullptr);
    void updateDescription(EventArgument* argument = nullptr);
    void onAdFinished(EventArgument* argument);
    void onAdStarted(EventArgument* argument);
    void onLocalizationChanged(EventArgument* argument);

    // --- buttons ---
    void tabCallBack(engine::MenuItem* item);
    void activeTab(int tab);
    void refreshTab();
    void resetMoveButtons();
    void moveMenuCallBack(engine::MenuItem* item);
    void useItemCallBack(engine::MenuItem* item);
    void refreshSelectedItem();
    void pauseCallBack(engine::MenuItem* item);
    void achievementCallBack(engine::MenuItem* item);
    void toggleSound(engine::MenuItem* item);

    // --- free coins ---
    void getFreeCoinsCallBack(engine::MenuItem* item);
    void showVideo(engine::MenuItem* item);
    void showOffers(engine::MenuItem* item);
    void removeGetFreeCoinsOverlay(engine::MenuItem* item = nullptr);

    // --- what the HUD, tests and screenshots read ---
    int getActiveTab() const { return m_activeTab; }
    StoreManager* getStore() const { return m_store.get(); }
    engine::Node* getPanel() const { return m_panel.get(); }
    engine::Node* getBar() const { return m_bar.get(); }
    engine::Menu* getTabsMenu() const { return m_tabsMenu.get(); }
    engine::Menu* getBarMenu() const { return m_barMenu.get(); }
    engine::Menu* getPauseMenu() const { return m_pauseMenu.get(); }
    engine::Menu* getOptionsMenu() const { return m_optionsMenu.get(); }
    engine::Node* getOptionsGroup() const { return m_optionsGroup.get(); }
    engine::MenuItemSprite* getUseButton() const { return m_useButton.get(); }
    engine::MenuItemSprite* getDropDownButton() const { return m_dropDownButton.get(); }
    engine::MenuItemSprite* getSoundSwitch() const { return m_soundSwitch.get(); }
    engine::MenuItemSprite* getMusicSwitch() const { return m_musicSwitch.get(); }
    engine::MenuItem* getTab(int tag) const;
    engine::MenuItem* getNextArrow() const { return m_nextArrow.get(); }
    engine::MenuItem* getBackArrow() const { return m_backArrow.get(); }
    QvLabelTTF* getDescriptionLabel() const { return m_descriptionLabel.get(); }
    QvLabelTTF* getPriceLabel() const { return m_priceLabel.get(); }
    QvLabelTTF* getPointsLabel() const { return m_pointsLabel.get(); }
    engine::LabelBMFont* getCoinsLabel() const { return m_coinsLabel.get(); }
    QvSprite* getCoinIcon() const { return m_coinIcon.get(); }
    LocalizationMenu* getLocalizationMenu() const { return m_localization.get(); }
    engine::LayerColor* getFreeCoinsOverlay() const { return m_freeCoinsOverlay.get(); }
    engine::Menu* getFreeCoinsMenu() const { return m_freeCoinsMenu.get(); }

private:
    void buildDescription();
    void buildBackgroundAndStrip();
    void buildArrows();
    void buildBar();
    void buildTabs();
    void buildMenus();
    void buildOptions();
    void placeClosed();
    void fitFreeCoinsCaption();
    engine::RefPtr<engine::MenuItemSprite> makeSwitch(const char* frame, const char* key, int tag);
    void setUseButtonLook(int state);
    void showMenuBody(bool open);
    void introduceBalloon();
    float closedBarY() const;
    engine::RefPtr<engine::MenuItemSprite> makeTab(int tag, const char* key);

    engine::RefPtr<engine::Node> m_panel;
    engine::RefPtr<engine::Node> m_bar;
    engine::RefPtr<QvSprite> m_background;
    engine::RefPtr<StoreManager> m_store;
    PlayControls* m_controls = nullptr;
    PlayOverlay* m_overlay = nullptr;
    engine::RefPtr<Qv9Slice> m_descriptionBox;
    engine::RefPtr<Qv9Slice> m_priceBox;
    engine::RefPtr<QvLabelTTF> m_descriptionLabel;
    engine::RefPtr<QvLabelTTF> m_priceLabel;
    engine::RefPtr<QvSprite> m_coinIcon;
    engine::RefPtr<engine::MenuItemSprite> m_useButton;
    engine::RefPtr<engine::Menu> m_tabsMenu;
    engine::RefPtr<engine::Menu> m_barMenu;
    engine::RefPtr<engine::Menu> m_pauseMenu;
    std::vector<engine::RefPtr<engine::MenuItemSprite>> m_tabs;
    engine::RefPtr<engine::MenuItemSprite> m_nextArrow;
    engine::RefPtr<engine::MenuItemSprite> m_backArrow;
    engine::RefPtr<engine::MenuItemSprite> m_dropDownButton;
    engine::RefPtr<engine::MenuItemSprite> m_freeCoinsButton;
    engine::RefPtr<engine::MenuItemSprite> m_trophyButton;
    engine::RefPtr<engine::MenuItemSprite> m_pauseButton;
    engine::RefPtr<QvLabelTTF> m_pointsLabel;
    engine::RefPtr<engine::LabelBMFont> m_coinsLabel;
    engine::RefPtr<engine::Node> m_optionsGroup;
    engine::RefPtr<engine::Menu> m_optionsMenu;
    engine::RefPtr<engine::MenuItemSprite> m_soundSwitch;
    engine::RefPtr<engine::MenuItemSprite> m_musicSwitch;
    engine::RefPtr<LocalizationMenu> m_localization;
    engine::RefPtr<engine::LayerColor> m_freeCoinsOverlay;
    engine::RefPtr<engine::Menu> m_freeCoinsMenu;
    int m_activeTab = kTabScenes;
    bool m_showing = false;
    bool m_listening = false;
    // The scene in use while the achievements screen is over the play screen, which forgets
    // it when it leaves the screen.
    int m_sceneBeforeAchievements = -1;
};
