/*
 * Builds the two-tabbed screen and runs its scrolling list. init lays out the panel, the tabs, the
 * off-screen window and the scroll limits, then fills the list; clickTab refills it, and each of
 * the two populate methods sets its own m_bottomLimit. Touches move m_list directly and leave
 * their last step in m_fling, which update spends frame by frame after drawList has painted the
 * list into the window. A list outside m_topLimit to m_bottomLimit is brought back by snapBack,
 * after which snapDone clears the speed.
 */
#include "Menus/Achievements/AchievementScene.h"

#include <array>
#include <cmath>

#include "App/Constants.h"
#include "App/GameTypes.h"
#include "App/Utilities.h"
#include "Data/AchievementManager.h"
#include "Data/GameData.h"
#include "Data/LocalizationManager.h"
#include "Menus/Achievements/AchievementCell.h"
#include "Menus/Widgets/BackButton.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelBMFont.h"

using engine::RefPtr;
using engine::Vec2;

namespace {
constexpr float kPhoneScale = 0.4166f;
constexpr engine::Color3B kDimCaption{41, 41, 41};
constexpr const char* kActiveTab = "tab_ach_active.png";
constexpr const char* kInactiveTab = "tab_ach_inactive.png";

// The best-scores rows, in the order the list shows them.
constexpr std::array<int, 18> kWeaponOrder = {
    kWeaponArrow,        kWeaponAngryCat,        kWeaponBomb,          kWeaponChangeOfHeart,
    kWeaponCoffeeCup,    kWeaponCrossbow,        kWeaponFartBomb,      kWeaponFireArrow,
    kWeaponFlamethrower, kWeaponItchyPowderBomb, kWeaponLightningBolt, kWeaponMaceBalloon,
    kWeaponMudPie,       kWeaponPiranha,         kWeaponRottenEgg,     kWeaponShark,
    kWeaponTearGas,      kWeaponUglyPotion};

RefPtr<engine::Node> picture(const char* file) {
    if (auto sprite = engine::Sprite::create(file)) return sprite;
    return engine::Node::create();
}
}  // namespace

RefPtr<engine::Scene> AchievementScene::scene() {
    auto scene = engine::Scene::create();
    scene->addChild(create().get());
    return scene;
}

RefPtr<AchievementScene> AchievementScene::create() {
    auto layer = engine::makeRef<AchievementScene>();
    layer->init();
    return layer;
}

bool AchievementScene::init() {
    auto* director = engine::Director::getInstance();
    const engine::Size win = director->getWinSize();
    const float w = win.width, h = win.height;
    const float factor = director->getContentScaleFactor();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("weapons.plist");

    auto background = QvSprite::create(ISLONG ? "bg_achievements_iphone5.png" : "bg_ach1.png");
    if (!background) background = QvSprite::create();
    background->setScaleX(1.15f);
    background->setPosition(w / 2, h / 2);
    addChild(background.get());

    m_panel = QvSprite::create("bg_ach_tab.png");
    if (!m_panel) m_panel = QvSprite::create();
    m_panel->setScaleY(1.1f);
    m_panel->setPosition(w / 2, 0.375f * h);
    addChild(m_panel.get());
    Vec2 pp = m_panel->getPosition();
    const engine::Size ps = m_panel->getContentSize();

    auto tabCallback = [this](engine::MenuItem* item) { clickTab(item); };
    m_achTab = engine::MenuItemImage::create(kActiveTab, kActiveTab, "", tabCallback);
    m_hsTab = engine::MenuItemImage::create(kInactiveTab, kActiveTab, "", tabCallback);
    m_achTab->setTag(0);
    m_hsTab->setTag(1);
    // The content size leaves out the panel's 1.1 stretch, and half of 1.1 is 0.55, so this is the
    // panel's top edge: a panel 600 high reaches 330 above its centre.
    const float tabY = pp.y + 0.55f * ps.height;
    for (engine::MenuItemImage* tab : {m_achTab.get(), m_hsTab.get()}) {
        tab->setAnchorPoint({0, 0});
        tab->setScale(factor);
    }
    m_achTab->setPosition(0.35f * ps.width, tabY);
    m_hsTab->setPosition(m_achTab->getPositionX() + 0.212f * ps.width, tabY);
    auto tabs = engine::Menu::create({m_achTab.get(), m_hsTab.get()});
    tabs->setPosition(0, 0);
    addChild(tabs.get());

    m_list = engine::Menu::create();
    // The list scrolls under the layer's own touches; its rows are no buttons.
    m_list->setTouchEnabled(false);
    m_list->setScaleY(1.3f);
    m_list->setPosition(pp.x - 0.603f * ps.width, 0);
    // Hidden from the layer's ordinary drawing; drawList shows it just long enough to paint it
    // into the window, which cuts off the rows beyond its edges.
    m_list->setVisible(false);
    addChild(m_list.get());

    BackButton back = BackButton::create([this](engine::MenuItem* i) { returnCallback(i); });
    addChild(back.menu.get(), 10);

    m_listBackground = engine::LayerColor::create({41, 41, 41, 255});
    m_listBackground->setVisible(false);
    addChild(m_listBackground.get());
    m_windowRect = {pp.x, pp.y, ps.width, ps.height};
    m_window = engine::RenderTexture::create(static_cast<int>(ps.width - 6),
                                             static_cast<int>(ps.height - 15));
    if (m_window) {
        m_window->setScaleY(1.1f);
        m_window->setPosition(pp);
        addChild(m_window.get());
    }
    setTouchEnabled(true);

    // The list is as high as the window.
    float topFactor = 0.16f, achFactor = 7.45f, hsFactor = 2.25f;
    // Places inside the layer are counted before its scale of 0.4166, so a phone's h covers less
    // of them and the factors of h grow by 2.3 to 2.4 times: 7.45 becomes 17.67 and 2.25 becomes
    // 5.18.
    if (!ISIPAD) {
        setScale(kPhoneScale);
        m_listBackground->setScale(3);
        topFactor = 0.42f;
        achFactor = 17.67f;
        hsFactor = 5.18f;
        m_panel->setPosition(w / 2, 0.2f * h);
        // Read again after the panel has moved, because the tabs, the list, the window and the top
        // limit below take their places from pp.
        pp = m_panel->getPosition();
        // The tabs stand on the panel's top edge wherever the panel goes; left at the tablet's
        // height they would float above it.
        const float phoneTabY = pp.y + 0.55f * ps.height;
        m_achTab->setPositionY(phoneTabY);
        m_hsTab->setPositionY(phoneTabY);
        m_achTab->setPosition(0.05f * ps.width, m_achTab->getPositionY());
        m_hsTab->setPosition(m_achTab->getPositionX() + m_achTab->getContentSize().width * factor,
                             m_achTab->getPositionY());
        m_list->setPosition(pp.x - 15, m_list->getPositionY());
        if (ISLONG) {
            background->setScaleX(0.8695652f);
            background->setScale(1.200192f);
            back.menu->setPosition(back.menu->getPosition() + Vec2{-228, -225});
            m_achTab->setPosition(0.06f * ps.width, m_achTab->getPositionY());
            m_hsTab->setPosition(m_achTab->getPositionX() + m_achTab->getContentSize().width,
                                 m_achTab->getPositionY());
            m_list->setPosition(pp.x - 0.112f * ps.width, m_list->getPositionY());
            m_windowRect = {pp.x, pp.y, ps.width, ps.height};
        } else {
            back.menu->setPosition(back.menu->getPosition() + Vec2{-270, -225});
        }
        back.shrinkSpanishForPhones(0.76f);
        if (m_window) m_window->setPosition(pp);
    }
    // pp is the panel's final place by now. With its centre at 288 and a height of 600, the
    // tablet's 0.16 gives 288 + 96 = 384, the lowest place where the list may rest; scrolling on
    // raises it from there.
    m_topLimit = pp.y + topFactor * ps.height;
    // The list still stands at height 0 here, so both limits are plain shares of h: for 768, 7.45
    // gives 5721.6 and 2.25 gives 1728. Moving the list to the top limit first would push both up
    // by that much.
    m_achievementsBottom = m_list->getPositionY() + achFactor * h;
    m_highScoresBottom = m_list->getPositionY() + hsFactor * h;

    auto caption = [](engine::MenuItemImage* tab, const char* key) {
        auto label = QvLabelTTF::create(LocalizationManager::getStringForKey(key), "fonth.ttf", 25,
                                        tab->getContentSize(), QvLabelTTF::HAlign::Center,
                                        QvLabelTTF::VAlign::Center);
        label->setAnchorPoint({0, 0});
        tab->addChild(label.get(), 10);
        return label;
    };
    m_achCaption = caption(m_achTab.get(), "main_achievements");
    m_hsCaption = caption(m_hsTab.get(), "highscore");
    m_hsCaption->setColor(kDimCaption);

    // Has to run before the first update, as it sets m_bottomLimit; left at 0, that limit would
    // make the list's starting place count as past the end.
    populateAchievements();
    scheduleUpdate();
    m_list->setPosition(m_list->getPositionX(), m_topLimit);
    m_touching = false;
    m_snapping = false;
    return true;
}

// The list keeps its height when the tab changes. If that is past the shorter list's end, say at
// 4000 with a new limit of 1728, update finds it out of range and springs it back to 1728.
void AchievementScene::clickTab(engine::MenuItem* item) {
    const bool achievements = item->getTag() == 0;
    m_achTab->setNormalImage(picture(achievements ? kActiveTab : kInactiveTab).get());
    m_hsTab->setNormalImage(picture(achievements ? kInactiveTab : kActiveTab).get());
    m_achCaption->setColor(achievements ? engine::Color3B{255, 255, 255} : kDimCaption);
    m_hsCaption->setColor(achievements ? kDimCaption : engine::Color3B{255, 255, 255});
    if (achievements)
        populateAchievements();
    else
        populateHighScore();
}

void AchievementScene::populateAchievements() {
    m_list->removeAllChildren();
    const auto& percentages = GameData::achievementsPercentage();
    const auto& counters = GameData::achievements();
    const Catalogue list = AchievementManager::getAchievementList();
    size_t i = 0;
    for (const auto& row : list) {
        const auto& entry = row.second;
        auto field = [&entry](const char* name) {
            auto it = entry.find(name);
            return it == entry.end() ? std::string() : it->second;
        };
        // The entries, the percentages and the counters are matched by position alone, so their
        // orders must agree; an entry beyond the end of either table counts as 0 there.
        const float percent = i < percentages.size() ? percentages[i] : 0;
        const int32_t counter = i < counters.size() ? counters[i] : 0;
        const std::string amount = field("amount");
        // The counter has to equal the amount exactly. The test for empty text is needed because
        // atol reads it as 0, which would unlock an entry without an amount while its counter is
        // 0.
        const bool unlocked = !amount.empty() && std::atol(amount.c_str()) == counter;
        auto cell = AchievementCell::create();
        // Cutting off the fraction keeps 99.9 at 99, so 100 does not show early. The row offset
        // grows by 75 an entry: the third, with i = 2, gets 150.
        cell->initWith(field("name"), field("description"), static_cast<int>(std::trunc(percent)),
                       75.f * static_cast<float>(i), m_panel->getPositionX(), unlocked);
        m_list->addChild(engine::MenuItemSprite::create(cell.get(), nullptr).get());
        ++i;
    }
    m_bottomLimit = m_achievementsBottom;
}

void AchievementScene::populateHighScore() {
    m_list->removeAllChildren();
    const float labelScale =
        ISIPAD ? 0.3f * engine::Director::getInstance()->getContentScaleFactor() : 0.4f;
    for (size_t i = 0; i < kWeaponOrder.size(); ++i) {
        const int weapon = kWeaponOrder[i];
        const std::string word = Utilities::convertWeaponTypeToString(weapon);
        auto container = QvSprite::create("hs_container.png");
        if (!container) container = QvSprite::create();
        const engine::Size cs = container->getContentSize();
        if (auto icon = QvSprite::createWithSpriteFrameName(word + "_icon.png")) {
            icon->setPosition(0.1f * cs.width, cs.height / 2);
            icon->setScale(0.3f);
            container->addChild(icon.get());
        }
        auto name = engine::LabelBMFont::create(
            LocalizationManager::getStringForKey(word + "_name"), "achname.fnt");
        name->setColor({56, 56, 56});
        name->setPosition(0.5f * cs.width, cs.height / 2);
        auto score = engine::LabelBMFont::create(
            std::to_string(GameData::getWeaponHighScore(weapon)), "achname.fnt");
        score->setPosition(0.9f * cs.width, cs.height / 2);
        for (engine::LabelBMFont* label : {name.get(), score.get()}) {
            label->setScale(labelScale);
            container->addChild(label);
        }
        auto item = engine::MenuItemSprite::create(container.get(), nullptr);
        // Rows go down from 70 in steps of 75: 70, -5, -80, and -1205 for the eighteenth. The
        // list's 1.3 stretch makes each step 97.5 in the layer.
        item->setPosition(m_panel->getPositionX(), 70 - 75.f * static_cast<float>(i));
        m_list->addChild(item.get());
    }
    m_bottomLimit = m_highScoresBottom;
}

void AchievementScene::drawList() {
    if (!m_window || !m_window->beginWithClear({0, 0, 0, 1})) {
        if (m_window) m_window->end();
        return;
    }
    m_listBackground->setVisible(true);
    m_list->setVisible(true);
    m_window->drawNode(*m_listBackground);
    m_window->drawNode(*m_list);
    m_listBackground->setVisible(false);
    m_list->setVisible(false);
    m_window->end();
}

void AchievementScene::update(float) {
    drawList();
    const float y = m_list->getPositionY();
    // Both limits count as inside, so a list resting on one can still slide. A frame adds the
    // speed and then keeps 0.9 of it: a speed of 20 moves the list 20, 18, 16.2 and so on, close
    // to 200 in all unless a limit ends it sooner.
    if (y >= m_topLimit && y <= m_bottomLimit) {
        m_list->setPositionY(y + m_fling.y);
        m_fling.y *= kFlingKeep;
    } else if (!m_touching && !m_snapping) {
        // Set before the call, so that the following frames do not start a second move while this
        // one runs; snapBack clears it again when the list needs no move.
        m_snapping = true;
        snapBack();
    }
}

void AchievementScene::snapBack() {
    const float y = m_list->getPositionY();
    float target;
    if (y < m_topLimit)
        target = m_topLimit;
    else if (y > m_bottomLimit)
        target = m_bottomLimit;
    else {
        m_snapping = false;
        return;
    }
    m_list->runAction(
        engine::Sequence::create(
            engine::MoveTo::create(kSnapSeconds, {m_list->getPositionX(), target}).get(),
            engine::CallFunc::create([this] { snapDone(); }).get())
            .get());
}

void AchievementScene::snapDone() {
    // The limit itself is in range for update, so speed left over from the flick could carry the
    // list straight out again.
    m_fling = {};
    m_snapping = false;
}

void AchievementScene::returnCallback(engine::MenuItem*) {
    engine::Director::getInstance()->popScene();
}

bool AchievementScene::insideTouchRect(const Vec2& point) const {
    return m_touchRect.containsPoint(m_panel->convertToNodeSpace(point));
}

void AchievementScene::touchesBegan(const std::vector<engine::Touch*>& touches) {
    if (touches.empty()) return;
    stopAllActions();
    m_touching = true;
    const Vec2 pp = m_panel->getPosition();
    const engine::Size ps = m_panel->getContentSize();
    float xShare = 0.55f, yShare = 0.8f;
    if (!ISIPAD) {
        xShare = ISLONG ? 0.3f : 0.25f;
        yShare = 0.2f;
    }
    m_touchRect = {pp.x - xShare * ps.width, pp.y - yShare * ps.height, ps.width, ps.height};
    // Forgetting the previous touch makes followFinger take this point as the start, so the list
    // does not jump by the distance between two touches.
    m_fingerInside = false;
    followFinger(touches.front()->getLocation());
}

// A drag begun above or below the list moves it only by the way it goes over it.
bool AchievementScene::followFinger(const Vec2& point) {
    const bool wasInside = m_fingerInside;
    m_fingerInside = insideTouchRect(point);
    if (!m_fingerInside) return false;
    if (!wasInside) m_lastTouch = point;
    return true;
}

void AchievementScene::touchesMoved(const std::vector<engine::Touch*>& touches) {
    if (touches.empty()) return;
    const Vec2 point = touches.front()->getLocation();
    if (!followFinger(point)) return;
    // A finger going from 300 to 312 raises the list by 12. The point then becomes the start of
    // the next step, so no stretch is counted twice.
    m_list->setPositionY(m_list->getPositionY() + (point - m_lastTouch).y);
    m_lastTouch = point;
}

void AchievementScene::touchesEnded(const std::vector<engine::Touch*>& touches) {
    m_touching = false;
    if (touches.empty()) return;
    const Vec2 point = touches.front()->getLocation();
    if (!followFinger(point)) return;
    // The flick's speed is the finger's last step, from the latest move to the lift, so a finger
    // lifted where it last moved gives 0. One lifted outside the rectangle has returned above, and
    // the spring-back is left to update.
    m_fling = point - m_lastTouch;
    snapBack();
}

void AchievementScene::touchesCancelled(const std::vector<engine::Touch*>&) {
    // No new speed is taken from a cancelled touch; with the flag down, update is free to spring
    // the list back.
    m_touching = false;
}

void AchievementScene::onExit() {
    unscheduleUpdate();
    engine::Layer::onExit();
}
