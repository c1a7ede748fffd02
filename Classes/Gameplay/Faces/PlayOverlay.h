#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

class PlayControls;

// What the play screen asks of the overlay that lies over it (the HUD: pan buttons, power
// meter, store drop-down, pause menu, message popup). The overlay is the running screen's child
// with tag 1; the play screen reaches it only through this, so the round runs, and is tested,
// whether an overlay is installed or not. An overlay node implements it next to engine::Node.
class PlayOverlay {
public:
    // The overlay is the running screen's child with this tag, at this z-order.
    static constexpr int kTag = 1;
    static constexpr int kZOrder = 2;
    // The retry overlay goes above the overlay, the body-part hint card inside it.
    static constexpr int kRetryOverlayZOrder = 3;
    static constexpr int kHintCardZOrder = 14;

    // The messages of the popup, by their stored numbers.
    enum PopUpMessage {
        kPopUpHitBalloon = 0,
        kPopUpRunaway = 1,
        kPopUpHeartShot = 2,
        kPopUpHeadShot = 3,
        kPopUpMissTorso = 4,
        kPopUpMissHead = 5,
        kPopUpMissLeg = 6,
    };

    // Builds the overlay node for a new play screen, whose controls it is handed; the HUD
    // installs itself here. With none installed the play screen puts a plain node in the slot
    // and skips every overlay call.
    using Factory = std::function<engine::RefPtr<engine::Node>(PlayControls& controls)>;
    static void setFactory(Factory factory) { factory_() = std::move(factory); }
    static const Factory& factory() { return factory_(); }

    virtual ~PlayOverlay() = default;

    // The node itself: the hint card's shade is added to it.
    virtual engine::Node& overlayNode() = 0;
    // Scales what the overlay holds for the layout; called once it is on the screen.
    virtual void setScaleChildren(float scale) = 0;

    // --- enabling ---
    virtual void enableDropDown(bool enabled) = 0;
    virtual void enablePause(bool enabled) = 0;
    // The three buttons of the pause panel (main menu, restart, resume).
    virtual void enablePauseMenu(bool enabled) = 0;
    // Shows or hides the pause panel, shade and title, and freezes or thaws the popups.
    virtual void pauseGame(bool paused) = 0;
    // One of the overlay's panels (the pause panel, the store, the achievement popup) is up
    // over the play layer, which then takes no touch.
    virtual bool coversPlay() const = 0;

    // --- view and meter ---
    virtual void showPan(bool visible) = 0;
    virtual bool isPanButtonsVissible() const = 0;
    virtual void showMeter(bool show) = 0;
    virtual void fillMeter(float fraction) = 0;
    virtual void resetMeter() = 0;

    // --- the store drop-down ---
    // Opens or closes it.
    virtual void showDropDown() = 0;
    virtual bool dropDownIsShowing() const = 0;

    // --- the message popup ---
    // Shows a message; its closing steps call back into `controls` (null: every message ends
    // with showPopUpDone).
    virtual void showPopUp(int message, PlayControls* controls) = 0;
    // Stops the overlay's own actions and the popup's, and empties the popup.
    virtual void stopPopUp() = 0;
    // Stops the popup's actions, hides it and empties it.
    virtual void unschedulePopupActions() = 0;

    // --- the retry overlay ---
    // Builds the retry overlay's pictures, texts and retry button (which dispatches
    // kEventResetGame) into `overlay`, the play screen's overlay node, which the play screen
    // then puts above everything.
    virtual void buildRetryOverlay(engine::Node& overlay) = 0;

private:
    static Factory& factory_() {
        static Factory f;
        return f;
    }
};
