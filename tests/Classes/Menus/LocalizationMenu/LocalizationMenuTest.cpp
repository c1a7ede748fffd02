#include <gtest/gtest.h>

#include "App/GameTypes.h"
#include "Classes/Menus/MenuScreenFixture.h"
#include "Menus/LocalizationMenu/ActivatableMenu.h"
#include "Menus/LocalizationMenu/LocalizationMenu.h"
#include "engine/platform/ProgressStore.h"
#include "engine/scene/Layer.h"
#include "support/TempDir.h"

namespace {

// Stands where the title screen stands, and counts its menu coming back.
class TitleStandIn : public engine::Layer, public ActivatableMenu {
public:
    void activateMenu() override { ++activations; }
    int activations = 0;
};

struct Listener : Observer {
    void onChanged(EventArgument*) { ++changes; }
    int changes = 0;
};

class LocalizationMenuTest : public MenuScreenFixture {
protected:
    LocalizationMenuTest() {
        // The directory is switched before the menu exists, so a language saved by a flag press
        // lands in the temporary directory.
        engine::ProgressStore::setDataDirectory(data.path());
        title = engine::makeRef<TitleStandIn>();
        scene->addChild(title.get(), 0, LocalizationMenu::kTitleLayerTag);
        menu = LocalizationMenu::create();
        menu->initTitleSceneMenu();
        title->addChild(menu.get());
        ObserverManager::addListener(&listener, &Listener::onChanged, kEventLocalizationChanged);
    }
    ~LocalizationMenuTest() override {
        // The store is closed before its directory is switched back. Both happen in the
        // destructor's body, while the data member, and with it the temporary directory, still
        // exists.
        engine::ProgressStore::destroyInstance();
        engine::ProgressStore::setDataDirectory("");
    }
    engine::MenuItem* flag(int tag) const {
        // Returns null when no flag carries the tag, so a test should assert on the result before
        // pressing it.
        for (const auto& child : menu->getFlags()->getChildren())
            if (child->getTag() == tag) return static_cast<engine::MenuItem*>(child.get());
        return nullptr;
    }

    TempDir data;  // the chosen language is saved
    engine::RefPtr<TitleStandIn> title;
    engine::RefPtr<LocalizationMenu> menu;
    Listener listener;
};

}  // namespace

TEST_F(LocalizationMenuTest, EachFlagPressReTextsAndTellsTheScreens) {
    const std::string english = menu->getTitle()->getString();
    ASSERT_NE(flag(kLanguageSpanish), nullptr);
    // The second press picks the language already in use and must still notify, so the listener's
    // count equals the number of presses.
    for (int press = 1; press <= 2; ++press) {
        flag(kLanguageSpanish)->activate();
        EXPECT_EQ(LocalizationManager::getLocalization(), "sp");
        EXPECT_EQ(menu->getTitle()->getString(),
                  LocalizationManager::getStringForKey("localization_menu"));
        EXPECT_NE(menu->getTitle()->getString(), english);
        EXPECT_EQ(listener.changes, press);
        EXPECT_EQ(GameData::savedLanguage(), kLanguageSpanish) << "kept for the next start";
    }
    flag(kLanguageEnglish)->activate();
    EXPECT_EQ(menu->getTitle()->getString(), english);
    EXPECT_EQ(listener.changes, 3);
    EXPECT_EQ(GameData::savedLanguage(), kLanguageEnglish);
}

TEST_F(LocalizationMenuTest, ClosingKeepsTheLanguageAndGivesTheTitleItsMenuBack) {
    auto* close = static_cast<engine::MenuItem*>(menu->getCloseMenu()->getChildren().front().get());
    close->activate();
    EXPECT_EQ(LocalizationManager::getLocalization(), "en");
    EXPECT_EQ(title->activations, 1);
    // Closing takes the menu out of the title layer; the fixture's own reference is what keeps it
    // readable here.
    EXPECT_EQ(menu->getParent(), nullptr);
    EXPECT_EQ(listener.changes, 0);
}

TEST_F(LocalizationMenuTest, TheInGameFormHasTheSameFlags) {
    auto inGame = LocalizationMenu::create();
    inGame->initInGameMenu();
    EXPECT_EQ(inGame->getFlags()->getChildrenCount(), 2u);
    EXPECT_EQ(inGame->getTitle()->getColor(), engine::Color3B(0, 0, 0));
    // This form has no close menu at all, so code shared by both forms must allow for null.
    EXPECT_EQ(inGame->getCloseMenu(), nullptr);
}
