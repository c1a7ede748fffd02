#pragma once

#include <string>

#include "App/GameKeys.h"
#include "App/Observable.h"
#include "Data/AchievementManager.h"
#include "Gameplay/Faces/CoinCreditReceiver.h"
#include "Gameplay/Faces/PlayControls.h"
#include "Gameplay/Faces/PlayOverlay.h"
#include "Gameplay/QvLabelTTF.h"
#include "Gameplay/Sprites/QvSprite.h"
#include "Menus/Store/DropDownMenu.h"
#include "engine/actions/Action.h"
#include "engine/menu/Menu.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"

// The layer over the play screen: the pan buttons, the power meter, the pause shade, title and
// side panel, the message popup and the achievement popup, and the retry board it builds for
// the play screen, and the store drop-down (coin and point counters, the store, free-coins,
// achievements and pause buttons) to which it forwards enabling and opening. The keys reach
// the pause as the bar's pause button does, and honour the same enabling.
class HUD : public engine::Layer,
            public Observable,
            public PlayOverlay,
            public AchievementPopUpPresenter,
            public CoinCreditReceiver,
            public KeyResponder {
public:
    static constexpr int kPanLeftTag = 0;
    static constexpr int kPanRightTag = 1;
    static constexpr float kPanelWidth = 111;

    // `controls`, when there is one, is the play screen under the overlay.
    static engine::RefPtr<HUD> create(PlayControls* controls = nullptr);
    // Makes new play screens carry a HUD.
    static void install();

    bool init();

    // --- PlayOverlay ---
    engine::Node& overlayNode() override { return *this; }
    void setScaleChildren(float scale) override;
    void enableDropDown(bool enabled) override;
    void enablePause(bool enabled) override;
    void enablePauseMenu(bool enabled) override;
    void pauseGame(bool paused) override;
    bool coversPlay() const override;
    void showPan(bool visible) override;
    bool isPanButtonsVissible() const override;
    void showMeter(bool show) override;
    void fillMeter(float fraction) override;
    void resetMeter() override;
    void showDropDown() override;
    bool dropDownIsShowing() const override;
    void showPopUp(int message, PlayControls* controls) override;
    void stopPopUp() override;
    void unschedulePopupActions() override;
    void buildRetryOverlay(engine::Node& overlay) override;

    // --- the rest of the overlay's operations ---
    void showPopUpDone();
    void showAchievementPopUp(const std::string& text) override;
    void checkAchievements();
    void achievementPopUpDone();
    // Host credits: the balance grows, the counters refresh and the progress is saved.
    void addCoins(int32_t amount) override;
    bool keyPressed(GameKey key) override;

    void panCallback(engine::MenuItem* item);
    void mainMenuCallback(engine::MenuItem* item);
    void replayCallback(engine::MenuItem* item);
    void resumeCallback(engine::MenuItem* item);

    // --- what tests and the autoplay read ---
    engine::Menu* getPanMenu() const { return m_panMenu.get(); }
    engine::Menu* getPauseMenu() const { return m_pauseMenu.get(); }
    engine::LayerColor* getPausePanel() const { return m_pausePanel.get(); }
    engine::LayerColor* getPauseShade() const { return m_pauseShade.get(); }
    QvLabelTTF* getPauseTitle() const { return m_pauseTitle.get(); }
    DropDownMenu* getDropDown() const { return m_dropDown.get(); }
    QvSprite* getPopUp() const { return m_popUp.get(); }
    QvSprite* getAchievementPopUp() const { return m_achievementPopUp.get(); }
    QvSprite* getMeterBody() const { return m_meterBody.get(); }
    QvSprite* getMeterCover() const { return m_meterCover.get(); }
    engine::Vec2 getMeterShownPosition() const { return m_meterShown; }
    engine::Vec2 getMeterHiddenPosition() const { return m_meterHidden; }
    engine::Vec2 getPanelShownPosition() const { return m_panelShown; }
    engine::Vec2 getPanelHiddenPosition() const { return m_panelHidden; }
    bool isPaused() const { return m_paused; }
    bool isPauseEnabled() const { return m_pauseEnabled; }

private:
    void buildPanButtons();
    void buildMeter();
    void buildDropDown();
    void buildPause();
    void buildPopUps();
    void applyPhoneLayout();
    // The popups' grow-in: the second scale, run together with the first, is the one seen.
    static engine::RefPtr<engine::FiniteTimeAction> popIn();

    engine::RefPtr<engine::Menu> m_panMenu;
    engine::RefPtr<engine::MenuItem> m_panItems[2];
    engine::Size m_panSizes[2];
    engine::RefPtr<QvSprite> m_meterBody;
    engine::RefPtr<QvSprite> m_meterCover;
    engine::Vec2 m_meterShown, m_meterHidden;
    engine::RefPtr<DropDownMenu> m_dropDown;
    float m_coverTextureHeight = 0;
    engine::RefPtr<engine::LayerColor> m_pauseShade;
    engine::RefPtr<QvLabelTTF> m_pauseTitle;
    engine::RefPtr<engine::LayerColor> m_pausePanel;
    engine::RefPtr<engine::Menu> m_pauseMenu;
    engine::Vec2 m_panelShown, m_panelHidden;
    engine::RefPtr<QvSprite> m_popUp;
    engine::RefPtr<QvSprite> m_achievementPopUp;
    bool m_askForDone = false;
    bool m_paused = false;
    bool m_pauseEnabled = false;
    PlayControls* m_controls = nullptr;
};
