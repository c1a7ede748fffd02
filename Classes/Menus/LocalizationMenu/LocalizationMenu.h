#pragma once

#include "App/Observable.h"
#include "Gameplay/QvLabelTTF.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Layer.h"

// The language chooser: the English and Spanish flags under a title. One form sits in the play
// screen's drop-down options, the other is a window over the title screen with a close button.
// A flag switches the language at once and tells the screens (kEventLocalizationChanged).
class LocalizationMenu : public engine::Layer, public Observable {
public:
    // The title screen is the running screen's child with this tag.
    static constexpr int kTitleLayerTag = 2;

    // Empty: build it with one of the two forms.
    static engine::RefPtr<LocalizationMenu> create();
    void initInGameMenu();
    void initTitleSceneMenu();

    // A flag: its tag is the language it selects.
    static engine::RefPtr<engine::MenuItemSprite> makeButton(const char* frameName, int tag,
                                                             engine::MenuItem::Callback callback);
    void languageCallBack(engine::MenuItem* item);
    void exitCallBack(engine::MenuItem* item);

    QvLabelTTF* getTitle() const { return m_title.get(); }
    engine::Menu* getFlags() const { return m_flags.get(); }
    engine::Menu* getCloseMenu() const { return m_closeMenu.get(); }

private:
    void makeTitleAndFlags();

    engine::RefPtr<QvLabelTTF> m_title;
    engine::RefPtr<engine::Menu> m_flags;
    engine::RefPtr<engine::Menu> m_closeMenu;
};
