/*
 * Covers the store panel that slides down over the play screen: paging and selecting in its strip,
 * buying and using weapons and scenes, the options switches, the free-coins offer and the trophy.
 * Most tests build the play screen with showPlay, open the panel and call the menu's callbacks
 * directly, while a few send taps to check the hit areas. Results are read from the widgets, from
 * GameData and from the saved store. Animations need time to finish, so waits follow the moves; a
 * strip that is still moving refuses another.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>

#include "App/GameTypes.h"
#include "App/Utilities.h"
#include "Classes/Gameplay/Overlay/PlayWithHUD.h"
#include "Data/ItemManager.h"
#include "Gameplay/Faces/PlayBalloon.h"
#include "Gameplay/Overlay/HUD.h"
#include "Gameplay/Play/GameScene.h"
#include "Gameplay/Sprites/Collidable.h"
#include "Menus/Achievements/AchievementScene.h"
#include "Menus/Store/DropDownMenu.h"
#include "Menus/Widgets/Button.h"
#include "engine/core/Scheduler.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/MessageBox.h"
#include "helpers/DamagedResources.h"
#include "helpers/InstrumentedVfs.h"
#include "helpers/LogCapture.h"

namespace {

// A balloon that only has to be there: the store adds and removes it by weapon.
class FakeBalloon : public engine::Node, public PlayBalloon, public Collidable {
public:
    engine::Node& balloonNode() override { return *this; }
    Collidable& balloonCollidable() override { return *this; }
    void setRandomPostion(float, float) override {}
};

// The play screen with its HUD and store, on the shipped catalogues, in one of the layouts.
class DropDownMenuTest : public PlayWithHUDFixture {
protected:
    // The factory is set through a static call and would carry over into later tests, so it is
    // cleared whether or not this test set one.
    void TearDown() override {
        PlayBalloon::setFactory(nullptr);
        PlayWithHUDFixture::TearDown();
    }
    // Opens the panel and lets it slide down and draw its strip once.
    void open() {
        // showDropDown is a toggle, used for closing as well, so the state is checked first:
        // calling it on an open panel would close it. The 0.4 s covers the slide.
        if (!menu->isShowing()) hud->showDropDown();
        seconds(0.4f);
    }
    void close() {
        if (menu->isShowing()) hud->showDropDown();
        seconds(0.4f);
    }
    void tab(int tag) { menu->tabCallBack(menu->getTab(tag)); }
    // Goes straight to the strip's callback with the item of that type. A cell outside the window
    // is refused, so a test may have to page to it first.
    void select(int itemType) { strip->changeActiveItemCallback(strip->itemFor(itemType)); }
    void pressUse() { menu->useItemCallBack(menu->getUseButton()); }
    std::string useKey() const {
        auto* button = dynamic_cast<Button*>(menu->getUseButton()->getNormalImage());
        // The question mark stands for a button whose picture is not a Button. It differs from the
        // empty key, which is a valid answer for the item in use.
        return button ? button->getKey() : "?";
    }
    bool showsBackground(const char* picture) const {
        // Compares texture pointers, which works because the cache hands back one shared texture
        // for one picture name.
        return play->getBackground()->getTexture() ==
               engine::TextureCache::getInstance()->addImage(picture);
    }
};

TEST_F(DropDownMenuTest, PagingWalksToTheEndOfEachStripAndBack) {
    struct Case {
        int tab;
        size_t cells;
        int forwardPages;
    };
    for (const Case c :
         {Case{DropDownMenu::kTabWeapons, 18, 14}, Case{DropDownMenu::kTabScenes, 5, 1}}) {
        SCOPED_TRACE(c.tab);
        showPlay();
        open();
        tab(c.tab);
        ASSERT_EQ(strip->getMenuChildrenCount(), c.cells);
        EXPECT_TRUE(menu->getNextArrow()->isVisible());
        EXPECT_FALSE(menu->getBackArrow()->isVisible());
        for (int page = 1; page <= c.forwardPages; ++page) {
            ASSERT_TRUE(menu->getNextArrow()->isVisible()) << "page " << page;
            menu->moveMenuCallBack(menu->getNextArrow());
            // A second press while the strip moves is ignored.
            EXPECT_EQ(strip->moveMenutoRight(true), StoreManager::kStillMoving);
            // Lets the slide end; without the wait the next press would be ignored and the page
            // count would come out wrong.
            seconds(0.35f);
            EXPECT_TRUE(menu->getBackArrow()->isVisible());
        }
        EXPECT_FALSE(menu->getNextArrow()->isVisible());
        // The selection moved on with the strip, one item a page; the selector kept its slot.
        const auto& order = StoreManager::storeOrder(c.tab);
        const int selected = c.tab == DropDownMenu::kTabWeapons ? strip->getSelectedWeapon()
                                                                : strip->getShowingBackground();
        // After 14 pages the selected weapon is at index 14, not at the last index, 17: it is the
        // leftmost cell in view, with three more to its right. That is also why the selector is
        // still half a cell from the left edge.
        EXPECT_EQ(selected, order[static_cast<size_t>(c.forwardPages)].value);
        EXPECT_NEAR(strip->getSelector()->getPositionX(), ItemCell::kWidth / 2, 0.5f);
        for (int page = 1; page <= c.forwardPages; ++page) {
            menu->moveMenuCallBack(menu->getBackArrow());
            seconds(0.35f);
        }
        EXPECT_TRUE(menu->getNextArrow()->isVisible());
        EXPECT_FALSE(menu->getBackArrow()->isVisible());
        // The pages back must cancel the pages forward, so the first cell is at its starting place
        // again.
        EXPECT_NEAR(strip->cellAt(0)->getParent()->getPositionX(), ItemCell::kWidth / 2, 0.5f);
    }
}

// Cells paged out of the window still lie under the page arrow; the arrow takes the tap.
TEST_F(DropDownMenuTest, ATapOnTheNextArrowPagesRatherThanHittingAHiddenCell) {
    showPlay();
    open();
    // The arrow's centre is worked out in its own coordinates and converted to the world's, so the
    // tap goes through hit testing like a finger's.
    tap(menu->getNextArrow()->convertToWorldSpace(
        {menu->getNextArrow()->getContentSize().width / 2,
         menu->getNextArrow()->getContentSize().height / 2}));
    seconds(0.35f);
    EXPECT_TRUE(menu->getBackArrow()->isVisible());
    EXPECT_EQ(strip->getSelectedWeapon(), kWeaponAngryCat);
    // Outside the window a cell selects nothing.
    select(StoreManager::storeOrder(0)[10].value);
    EXPECT_EQ(strip->getSelectedWeapon(), kWeaponAngryCat);
}

TEST_F(DropDownMenuTest, BuyingNeedsCoinsThatReachThePrice) {
    struct Case {
        const char* name;
        int tab;
        int item;
        uint32_t coins;
        bool bought;
    };
    // The egg costs 350, so 349 and 350 fall on either side of the comparison: having exactly the
    // price must be enough.
    const Case cases[] = {
        {"one coin short", DropDownMenu::kTabWeapons, kWeaponRottenEgg, 349, false},
        {"exactly the price", DropDownMenu::kTabWeapons, kWeaponRottenEgg, 350, true},
        {"a scene at exactly the price", DropDownMenu::kTabScenes, kSceneOffice, 2000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::MessageBox::reset();
        showPlay();
        GameData::coin() = c.coins;
        open();
        tab(c.tab);
        // Pages until the item lies within the strip's width, since selecting it outside the
        // window would do nothing. The wait inside the loop keeps the next move from being
        // refused.
        while (strip->itemFor(c.item)->getPositionX() > StoreManager::kStripWidth) {
            strip->moveMenutoRight(true);
            seconds(0.35f);
        }
        select(c.item);
        ASSERT_EQ(useKey(), "btn_buy");
        pressUse();
        ItemCell* cell = strip->cellFor(c.item);
        const bool owned = c.tab == DropDownMenu::kTabScenes ? GameData::hasScene(c.item)
                                                             : GameData::hasWeapon(c.item);
        EXPECT_EQ(owned, c.bought);
        // A refusal shows a message box and closes the panel; a purchase shows none and leaves the
        // panel open.
        EXPECT_EQ(engine::MessageBox::isShowing(), !c.bought);
        if (c.bought) {
            // Worked out for a purchase alone: with 349 coins the unsigned subtraction would wrap
            // round. Both bought cases spend the whole balance, so 0 is left.
            const uint32_t left = c.coins - static_cast<uint32_t>(cell->getPrice());
            EXPECT_EQ(GameData::coin(), left);
            EXPECT_EQ(cell->getItemState(), ItemCell::kOwned);
            EXPECT_FALSE(cell->getLock()->isVisible());
            // Still open, now offering to use it; the cost is saved with the purchase.
            EXPECT_TRUE(menu->isShowing());
            EXPECT_EQ(useKey(), "btn_use");
            // The default of -1 tells a missing key from a saved balance of 0, which is the value
            // expected here.
            EXPECT_EQ(store().getIntegerForKey("coins", -1), static_cast<int>(left));
            EXPECT_EQ(menu->getCoinsLabel()->getString(), std::to_string(left));
        } else {
            EXPECT_EQ(GameData::coin(), c.coins);
            EXPECT_EQ(cell->getItemState(), ItemCell::kLocked);
            EXPECT_TRUE(cell->getLock()->isVisible());
            EXPECT_FALSE(menu->isShowing());
        }
    }
}

// The shipped catalogue gives every free item from the start; a free one still locked needs no
// coin. Only a whole number of coins is a price.
TEST_F(DropDownMenuTest, AFreeItemNeedsNoCoin) {
    struct Case {
        const char* price;
        std::optional<int> parsed;
    };
    // Digits alone are accepted: an empty text, a trailing letter, a minus sign and a leading
    // space are refused. The last value is also refused, being larger than an int can hold. An
    // empty optional is kept apart from 0, which is a valid price and means free.
    for (const Case c :
         {Case{"0", 0}, Case{"450", 450}, Case{"", std::nullopt}, Case{"12x", std::nullopt},
          Case{"-5", std::nullopt}, Case{" 7", std::nullopt}, Case{"99999999999", std::nullopt}})
        EXPECT_EQ(ItemCell::parsePrice(c.price), c.parsed) << c.price;
    GameData::coin() = 0;
    auto cell = ItemCell::create("bomb_icon.png", "Bomb", "0", 0, kWeaponBomb);
    ASSERT_TRUE(cell);
    ASSERT_EQ(cell->getItemState(), ItemCell::kLocked);
    // Pressing a cell while it is locked is an attempt to buy it. With no coins it must still
    // succeed, as 0 reaches a price of 0.
    cell->equipItem(ItemCell::kLocked);
    EXPECT_EQ(cell->getItemState(), ItemCell::kOwned);
    EXPECT_TRUE(GameData::hasWeapon(kWeaponBomb));
    EXPECT_EQ(GameData::coin(), 0u);
    EXPECT_FALSE(engine::MessageBox::isShowing());
}

// The game stopped right after the purchase's first commit reached the disk: the next start
// finds the item and the price paid for it, never one without the other.
TEST_F(DropDownMenuTest, ABoughtItemIsKeptWithItsPrice) {
    struct Case {
        const char* name;
        int isScene;
        int item;
        const char* key;
        const char* owned;
    };
    const Case cases[] = {{"a weapon", 0, kWeaponRottenEgg, "weapons", "04003"},
                          {"a scene", 1, kSceneOffice, "scenes", "11111"}};
    InstrumentedVfs disk;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store is reopened once the instrumented layer is in place, so its writes go through
        // that layer and can be made to fail.
        restart();
        GameData::initGameData();
        GameData::coin() = 500;
        // Puts 500 coins on the disk before any write fails. A purchase that saved the item but
        // lost the payment would then read back 500 instead of 500 - 350 = 150.
        GameData::saveData();
        auto cell = ItemCell::create("bomb_icon.png", "Item", "350", c.isScene, c.item);
        ASSERT_TRUE(cell);
        // One sync goes through, then writes fail with SQLite's write error. Saving the item and
        // the coins in two commits would leave the second one out and show up below.
        disk.failWritesAfterSyncs(1, SQLITE_IOERR_WRITE);
        cell->equipItem(ItemCell::kLocked);
        ASSERT_EQ(cell->getItemState(), ItemCell::kOwned);
        // The next start is opened while writes still fail, so the running game cannot finish its
        // saving in between. The failure is lifted before the values are read.
        auto next = nextStart();
        disk.failWritesWith(0);
        EXPECT_EQ(next->getIntegerForKey("coins", -1), 150);
        EXPECT_EQ(next->getStringForKey(c.key), c.owned);
    }
    restart();  // its files go through the instrumented layer, which ends here
}

// A catalogue damaged on the player's disk sells nothing it cannot price: every item still
// locked stays locked, shows no price, costs nothing and saves nothing; what was owned stays
// owned. Once the catalogue is whole again the store sells at its prices.
TEST_F(DropDownMenuTest, ADamagedCatalogueSellsNothingAndSavesNothing) {
    const std::string weapons = DamagedResources::shipped("weapons.xml");
    const std::string scenes = DamagedResources::shipped("scenes.xml");
    // Rewrites the content of the price elements. The offset 7 is the length of the opening tag,
    // and each search resumes one character after the last match. It needs a closing tag after
    // each opening one. The text is taken by value, so the shipped catalogues stay whole for the
    // other cases.
    auto withPrices = [](std::string text, const std::string& price) {
        for (size_t at = text.find("<price>"); at != std::string::npos;
             at = text.find("<price>", at + 1)) {
            const size_t end = text.find("</price>", at);
            text.replace(at + 7, end - at - 7, price);
        }
        return text;
    };
    struct Case {
        const char* label;
        int tab;
        std::string weapons, scenes;
    };
    // Each row damages one catalogue and opens the tab that sells from it, leaving the other
    // intact. The garbled price is an 8 followed by two letters O, so it looks like a number and
    // is not one.
    const Case cases[] = {
        {"weapons empty", DropDownMenu::kTabWeapons, "", scenes},
        {"weapons cut short", DropDownMenu::kTabWeapons, weapons.substr(0, 700), scenes},
        {"weapon prices garbled", DropDownMenu::kTabWeapons, withPrices(weapons, "8OO"), scenes},
        {"weapon prices empty", DropDownMenu::kTabWeapons, withPrices(weapons, ""), scenes},
        {"scenes cut short", DropDownMenu::kTabScenes, weapons, scenes.substr(0, 150)},
        {"scene prices negative", DropDownMenu::kTabScenes, weapons, withPrices(scenes, "-1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The catalogues are replaced before initGameData runs, so the game data starts from the
        // damaged ones.
        ItemManager::clear();
        ItemManager::loadWeapons(c.weapons);
        ItemManager::loadScenes(c.scenes);
        GameData::initGameData();
        GameData::coin() = 100000;
        GameData::saveData();
        // Taken after the save, these are the baseline: pressing the locked cells must leave both
        // saved texts as they are. What they hold depends on the catalogue, so it is read here and
        // not written out in the table.
        const std::string ownedWeapons = store().getStringForKey("weapons");
        const std::string ownedScenes = store().getStringForKey("scenes");

        // Starts after the catalogues are loaded, so the lines counted below come from building
        // the screen and using the store, not from reading the damaged files.
        LogCapture log;
        showPlay();
        open();
        tab(c.tab);
        size_t locked = 0;
        for (size_t i = 0; i < strip->getMenuChildrenCount(); ++i) {
            ItemCell* cell = strip->cellAt(i);
            if (cell->getItemState() != ItemCell::kLocked) continue;
            ++locked;
            // Calls the cell directly and so reaches cells outside the window too, which select
            // would refuse.
            cell->equipItem(ItemCell::kLocked);
            EXPECT_EQ(cell->getItemState(), ItemCell::kLocked) << i;
        }
        // Without a locked cell the loop above would have checked nothing and the case would pass
        // empty.
        EXPECT_GT(locked, 0u);
        EXPECT_GT(log.countContaining("not for sale"), 0u);
        // The selected locked item, bought through the use button, shows no price either.
        for (size_t i = 0; i < StoreManager::kVisibleCells; ++i) {
            if (strip->cellAt(i)->getItemState() != ItemCell::kLocked) continue;
            select(strip->cellAt(i)->getItemType());
            break;
        }
        if (strip->getActiveItem()->getItemState() == ItemCell::kLocked) {
            pressUse();
            EXPECT_EQ(menu->getPriceLabel()->getString(), "");
            EXPECT_FALSE(menu->getCoinIcon()->isVisible());
        }
        // The player has 100000 coins, so a box saying there are too few would be the wrong answer
        // to an item without a price.
        EXPECT_FALSE(engine::MessageBox::isShowing());
        EXPECT_EQ(GameData::coin(), 100000u);
        EXPECT_EQ(store().getIntegerForKey("coins"), 100000);
        EXPECT_EQ(store().getStringForKey("weapons"), ownedWeapons);
        EXPECT_EQ(store().getStringForKey("scenes"), ownedScenes);
        close();
    }

    // Reloads the shipped catalogues, and the screen is then rebuilt so that its cells take their
    // prices from them. The balance is still the last case's 100000, because nothing was sold,
    // which leaves 99200 after the bomb.
    ItemManager::clear();
    ItemManager::initItems();
    showPlay();
    open();
    tab(DropDownMenu::kTabWeapons);
    ItemCell* bomb = strip->cellFor(kWeaponBomb);
    ASSERT_EQ(bomb->getItemState(), ItemCell::kLocked);
    EXPECT_EQ(bomb->getPrice(), 800);
    bomb->equipItem(ItemCell::kLocked);
    EXPECT_EQ(bomb->getItemState(), ItemCell::kOwned);
    EXPECT_EQ(GameData::coin(), 100000u - 800);
}

TEST_F(DropDownMenuTest, TheDescriptionPriceAndUseButtonFollowTheSelectedCell) {
    // Given before the screen is built, so that the bomb's cell comes up owned. The table then
    // covers three states: in use with no key on the button, owned with an offer to use it, and
    // locked with an offer to buy it. An owned item still shows its price.
    GameData::addWeapon(kWeaponBomb);
    showPlay();
    open();
    struct Case {
        int weapon;
        const char* key;
        const char* price;
    };
    const Case cases[] = {{kWeaponArrow, "", "FREE"},
                          {kWeaponBomb, "btn_use", "800"},
                          {kWeaponFireArrow, "btn_buy", "1200"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        select(c.weapon);
        EXPECT_EQ(useKey(), c.key);
        EXPECT_EQ(menu->getPriceLabel()->getString(), c.price);
        // The text key is the weapon's name followed by _desc, looked up in the current language,
        // so the check does not depend on the wording.
        EXPECT_EQ(menu->getDescriptionLabel()->getString(),
                  LocalizationManager::getStringForKey(
                      Utilities::convertWeaponTypeToString(c.weapon) + "_desc"));
    }
    // The options tab puts the language chooser in the description's place.
    tab(DropDownMenu::kTabOptions);
    EXPECT_EQ(strip->getMenuChildrenCount(), 0u);
    EXPECT_TRUE(menu->getOptionsGroup()->isVisible());
    EXPECT_FALSE(menu->getUseButton()->isVisible());
    EXPECT_FALSE(menu->getDescriptionLabel()->isVisible());
    tab(DropDownMenu::kTabWeapons);
    EXPECT_FALSE(menu->getOptionsGroup()->isVisible());
    EXPECT_TRUE(menu->getUseButton()->isVisible());
}

// The cells are seen only through the strip's window: outside its drawing they are clear.
TEST_F(DropDownMenuTest, TheStripIsDrawnOnlyThroughItsWindowWhileThePanelIsDown) {
    showPlay();
    // Checked before the first opening: the strip must not be drawing while the panel is still up.
    EXPECT_FALSE(strip->isRendering());
    open();
    EXPECT_TRUE(strip->isRendering());
    EXPECT_TRUE(strip->getStripTarget()->isVisible());
    EXPECT_FALSE(strip->getSelector()->isVisible());
    for (size_t i = 0; i < strip->getMenuChildrenCount(); ++i)
        EXPECT_EQ(strip->cellAt(i)->getNameLabel()->getOpacity(), 0) << i;
    close();
    EXPECT_FALSE(strip->isRendering());
}

TEST_F(DropDownMenuTest, ATappedScenePreviewsAndClosingUnusedRestoresTheSceneInUse) {
    showPlay();
    open();
    tab(DropDownMenu::kTabScenes);
    select(kScenePark);
    EXPECT_TRUE(showsBackground("bg_park.png"));
    // A tab change resets the selection; the preview still goes back on closing.
    tab(DropDownMenu::kTabWeapons);
    close();
    EXPECT_TRUE(showsBackground("bg_coffeeshop.png"));
    // The preview changes the picture alone. The scene in use was the coffee shop throughout,
    // which is how closing knows what to put back.
    EXPECT_EQ(GameData::scene(), kSceneCoffeeShop);

    // A scene put in use stays.
    open();
    tab(DropDownMenu::kTabScenes);
    select(kSceneInferno);
    pressUse();  // buys it (free)
    pressUse();  // uses it, and the panel closes
    seconds(0.4f);
    EXPECT_FALSE(menu->isShowing());
    EXPECT_EQ(GameData::scene(), kSceneInferno);
    EXPECT_TRUE(showsBackground("bg_inferno.png"));
    // Putting the coffee shop back in use shows it, though a tab change had reset the selection.
    open();
    tab(DropDownMenu::kTabScenes);
    select(kSceneCoffeeShop);
    pressUse();
    seconds(0.4f);
    EXPECT_EQ(GameData::scene(), kSceneCoffeeShop);
    EXPECT_TRUE(showsBackground("bg_coffeeshop.png"));
}

// The round restarts (the ex comes back near) only when the weapon changed while the panel was
// down; choosing the same weapon keeps the round and its score.
TEST_F(DropDownMenuTest, ClosingKeepsTheRoundForTheSameWeaponAndRestartsItForANewOne) {
    struct Case {
        const char* name;
        bool useRottenEgg;
        bool restarted;
    };
    for (const Case c : {Case{"same weapon", false, false}, Case{"rotten egg", true, true}}) {
        SCOPED_TRACE(c.name);
        GameData::addWeapon(kWeaponRottenEgg);
        showPlay();
        // A score other than 0, so a restart, which clears it, can be told from a round that went
        // on.
        GameData::setScore(40);
        open();
        // Going to the scenes and back resets the selection. Closing must therefore go by the
        // weapon in use, not by what is selected, to know whether it changed.
        tab(DropDownMenu::kTabScenes);
        tab(DropDownMenu::kTabWeapons);
        // Moves the ex away from near, the place a restart puts it; left there, a restart could
        // not be seen.
        GameData::exPosition() = kExPositionMiddle;
        if (c.useRottenEgg) {
            // Three pages bring the rotten egg into the window, where it can be selected.
            for (int page = 0; page < 3; ++page) {
                strip->moveMenutoRight(true);
                seconds(0.35f);
            }
            select(kWeaponRottenEgg);
            pressUse();
        }
        // Using the egg has already started closing the panel. The helper checks for that and then
        // just waits, where a bare toggle would open it again.
        close();
        EXPECT_EQ(GameData::exPosition() == kExPositionNear, c.restarted);
        EXPECT_EQ(GameData::getScore(), c.restarted ? 0u : 40u);
        EXPECT_EQ(GameData::weapon(), c.useRottenEgg ? kWeaponRottenEgg : kWeaponArrow);
        // The old weapon's cell went out of use when the new one was applied.
        open();
        EXPECT_EQ(strip->cellFor(kWeaponArrow)->getItemState(),
                  c.useRottenEgg ? ItemCell::kOwned : ItemCell::kInUse);
        close();
    }
}

TEST_F(DropDownMenuTest, TheBalloonComesWithItsWeaponsAndIsIntroducedOnce) {
    PlayBalloon::setFactory(
        [](BalloonHost&) { return engine::RefPtr<engine::Node>(engine::makeRef<FakeBalloon>()); });
    GameData::addWeapon(kWeaponCoffeeCup);
    GameData::firstTimeUsingBalloonTarget() = false;
    showPlay();
    open();
    // Written straight into the game data with no press on the use button: while the panel is
    // down, the play screen has to notice the change within 0.1 s. The same holds for the arrow
    // further down, which takes the balloon away.
    GameData::weapon() = kWeaponCoffeeCup;
    seconds(0.1f);
    EXPECT_NE(play->getBalloon(), nullptr);
    close();
    // The introduction waits for the panel to close, and showing it sets the flag and saves it, so
    // that a later start knows it was given.
    EXPECT_TRUE(hud->getPopUp()->isVisible());
    EXPECT_TRUE(GameData::firstTimeUsingBalloonTarget());
    EXPECT_EQ(store().getIntegerForKey("firstTimeUsingBalloonTarget", -1), 1);
    open();
    GameData::weapon() = kWeaponArrow;
    seconds(0.1f);
    EXPECT_EQ(play->getBalloon(), nullptr);
    close();
}

TEST_F(DropDownMenuTest, TheSwitchesSetVolumeAndFlagAndBack) {
    struct Case {
        bool music;
        int firstTag;
        const char* offKey;
        const char* onKey;
    };
    // The switches share one callback and are told apart by the item's tag: the on tag is the
    // first, and the off tag is one more. A press moves the tag forward and the next one moves it
    // back.
    for (const Case c : {Case{false, DropDownMenu::kSoundOn, "btn_sound_off", "btn_sound_on"},
                         Case{true, DropDownMenu::kMusicOn, "btn_music_off", "btn_music_on"}}) {
        SCOPED_TRACE(c.offKey);
        showPlay();
        auto* audio = engine::AudioEngine::getInstance();
        auto volume = [&] {
            return c.music ? audio->getBackgroundMusicVolume() : audio->getEffectsVolume();
        };
        auto muted = [&] { return c.music ? GameData::bMuteBGM() : GameData::bMuteSFX(); };
        engine::MenuItemSprite* item = c.music ? menu->getMusicSwitch() : menu->getSoundSwitch();
        // Looks the picture up on each call, because a toggle may put a different Button in its
        // place.
        auto key = [&] { return dynamic_cast<Button*>(item->getNormalImage())->getKey(); };
        ASSERT_EQ(item->getTag(), c.firstTag);
        menu->toggleSound(item);
        EXPECT_EQ(volume(), 0.0f);
        EXPECT_TRUE(muted());
        EXPECT_EQ(key(), c.offKey);
        EXPECT_EQ(item->getTag(), c.firstTag + 1);
        menu->toggleSound(item);
        EXPECT_EQ(volume(), 1.0f);
        EXPECT_FALSE(muted());
        EXPECT_EQ(key(), c.onKey);
        EXPECT_EQ(item->getTag(), c.firstTag);
    }
}

TEST_F(DropDownMenuTest, TheFreeCoinsOfferBlocksAimingWhileItIsUp) {
    showPlay();
    menu->getFreeCoinsCallBack(nullptr);
    ASSERT_NE(menu->getFreeCoinsOverlay(), nullptr);
    // The offer closes several ways to play on: the bar, the pause menu and the posters are all
    // shut while it is up, and taking it down must open them again.
    EXPECT_TRUE(play->isOverlayShowing());
    EXPECT_FALSE(menu->getBarMenu()->isEnabled());
    EXPECT_FALSE(menu->getPauseMenu()->isEnabled());
    EXPECT_FALSE(play->getPosterMenu()->isOpen());
    // A second press while it is up changes nothing.
    menu->getFreeCoinsCallBack(nullptr);
    EXPECT_TRUE(play->isOverlayShowing());

    menu->removeGetFreeCoinsOverlay();
    EXPECT_EQ(menu->getFreeCoinsOverlay(), nullptr);
    EXPECT_FALSE(play->isOverlayShowing());
    EXPECT_TRUE(menu->getBarMenu()->isEnabled());
    EXPECT_TRUE(play->getPosterMenu()->isOpen());

    // Asking for the video takes the offer down too.
    menu->getFreeCoinsCallBack(nullptr);
    menu->showVideo(nullptr);
    EXPECT_EQ(menu->getFreeCoinsOverlay(), nullptr);
    EXPECT_FALSE(play->isOverlayShowing());
    // Coins the host credits reach the counter.
    hud->addCoins(25);
    EXPECT_EQ(menu->getCoinsLabel()->getString(), "325");
}

TEST_F(DropDownMenuTest, DisablingWhileOpenClosesThePanelFirst) {
    showPlay();
    open();
    ASSERT_TRUE(hud->dropDownIsShowing());
    // Disabling does more than block the button: an open panel is closed first, as its button
    // could no longer be used to close it. Pause has a switch of its own.
    hud->enableDropDown(false);
    EXPECT_FALSE(hud->dropDownIsShowing());
    EXPECT_FALSE(menu->getDropDownButton()->isEnabled());
    hud->enablePause(false);
    EXPECT_FALSE(menu->getPauseMenu()->isEnabled());
}

TEST_F(DropDownMenuTest, TheTrophyPushesAchievementsOverAPausedPlayScreen) {
    showPlay();
    // A scene other than the starting one, so the last part can show that coming back from the
    // achievements did not reset it.
    GameData::scene() = kScenePark;
    menu->achievementCallBack(nullptr);
    EXPECT_TRUE(director()->getScheduler()->isTargetPaused(static_cast<engine::Node*>(play)));
    EXPECT_FALSE(menu->getBarMenu()->isEnabled());
    // The pushed scene becomes the running one on the next frame; the pop further down needs a
    // frame for the same reason.
    frames(1);
    ASSERT_FALSE(director()->getRunningScene()->getChildren().empty());
    EXPECT_NE(
        dynamic_cast<AchievementScene*>(director()->getRunningScene()->getChildren().front().get()),
        nullptr);
    director()->popScene();
    frames(1);
    EXPECT_EQ(director()->getRunningScene()->getChildByTag(GameScene::kTag), play);
    EXPECT_FALSE(director()->getScheduler()->isTargetPaused(static_cast<engine::Node*>(play)));
    EXPECT_TRUE(menu->getBarMenu()->isEnabled());
    EXPECT_TRUE(menu->getDropDownButton()->isEnabled());
    EXPECT_EQ(GameData::scene(), kScenePark);
    // Its listeners came back with it.
    GameData::coin() = 7;
    menu->dispatch(kEventCoinsChanged, nullptr);
    EXPECT_EQ(menu->getCoinsLabel()->getString(), "7");
}

// Every layout builds the strip and opens it where its taps land.
TEST_F(DropDownMenuTest, EachLayoutOpensThePanelOverTheGame) {
    for (auto [w, h] :
         {std::pair{1024.f, 768.f}, std::pair{480.f, 320.f}, std::pair{568.f, 320.f}}) {
        SCOPED_TRACE(w);
        useLayout(w, h);
        showPlay();
        const engine::Vec2 button = centreOf(menu->getDropDownButton());
        // The button must lie in the top fifth of the screen: above 614.4 on the tablet and above
        // 256 on both phones.
        EXPECT_GT(button.y, h * 0.8f);
        // A tap and not the open helper, so a button drawn in one place and hit in another would
        // fail the layout.
        tap(button);
        seconds(0.4f);
        ASSERT_TRUE(menu->isShowing());
        // The first cell sits inside the window and takes a tap.
        tap(centreOf(strip->cellAt(1)));
        EXPECT_EQ(strip->getSelectedWeapon(), kWeaponAngryCat);
    }
}

// Without its sheet the store's framed buttons have no picture: they stand bare, say so, and
// every tab still opens.
TEST_F(DropDownMenuTest, ADamagedSheetLeavesItsButtonsBareAndTheStoreWorking) {
    struct Case {
        const char* label;
        void (*damage)(DamagedResources&);
    };
    // The lambdas capture nothing, so they convert to the plain function pointers the table holds.
    // The list and the picture of the sheet are each damaged in two ways: absent, and present but
    // unreadable.
    const Case cases[] = {
        {"sheet list missing", [](DamagedResources& r) { r.remove("dropdown_menu.plist"); }},
        {"sheet list cut short",
         [](DamagedResources& r) { r.truncate("dropdown_menu.plist", 300); }},
        {"sheet picture missing", [](DamagedResources& r) { r.remove("dropdown_menu.png"); }},
        {"sheet picture junk",
         [](DamagedResources& r) { r.replace("dropdown_menu.png", "not a picture"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        DamagedResources resources;
        // The damage is done before showPlay, so the screen is built from the broken sheet and the
        // warnings fall inside the log capture that follows.
        c.damage(resources);
        LogCapture log;
        showPlay();
        open();
        for (int t :
             {DropDownMenu::kTabScenes, DropDownMenu::kTabOptions, DropDownMenu::kTabWeapons})
            tab(t);
        // Pressing a button that has no picture must still work, so the press is made before the
        // tab's widget is examined.
        pressUse();
        auto* tabItem =
            dynamic_cast<engine::MenuItemSprite*>(menu->getTab(DropDownMenu::kTabWeapons));
        ASSERT_NE(tabItem, nullptr);
        // The Button object itself must still be there, with its caption missing; a null image
        // would mean the item had lost its widget as well.
        auto* weaponsTab = dynamic_cast<Button*>(tabItem->getNormalImage());
        ASSERT_NE(weaponsTab, nullptr);
        EXPECT_EQ(weaponsTab->getCaption(), nullptr);
        EXPECT_GT(log.countContaining("drawn without a caption"), 0u);
        close();
    }
}

}  // namespace
