#pragma once

#include <functional>

#include "App/Observer.h"
#include "Menus/LocalizationMenu/ActivatableMenu.h"
#include "engine/base/Ref.h"
#include "engine/menu/Menu.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class Button;

// The main menu: the title picture and eight buttons (play, tutorial, achievements, more
// games, two share links, the privacy policy and the language chooser).
// The bus calls its handlers through its first base.
class TitleScene : public Observer, public engine::Layer, public ActivatableMenu {
public:
    static constexpr int kTag = 2;
    // Button tags, which are also the rows of the button table.
    enum ButtonTag {
        kButtonPlay = 0,
        kButtonTutorial = 1,
        kButtonAchievements = 2,
        kButtonMoreGames = 3,
        kButtonFacebook = 4,
        kButtonTwitter = 5,
        kButtonPrivacyPolicy = 6,
        kButtonLanguage = 7,
        kButtonCount = 8,
    };
    static constexpr const char* kFacebookUrl = "https://www.facebook.com/pelorin.game";
    static constexpr const char* kTwitterUrl = "https://twitter.com/pelorin_game";
    static constexpr const char* kPrivacyPolicyUrl = "https://pelorin.game/privacy";

    static engine::RefPtr<engine::Scene> scene();
    static engine::RefPtr<TitleScene> create();

    bool init();
    void onEnter() override;
    void onExit() override;

    void buttonCallback(engine::MenuItem* item);
    // Both captions of every button at their row's size for the current language.
    void changeFontSize(EventArgument* argument);
    void activateMenu() override;

    engine::Menu* getMenu() const { return m_menu.get(); }
    // The normal (pressed: the pressed) picture of a button, null for a tag not in the table.
    Button* getButton(int tag, bool pressed = false) const;

private:
    void pushScreen(int tag);
    void openLanguageWindow();

    engine::RefPtr<engine::Menu> m_menu;
};
