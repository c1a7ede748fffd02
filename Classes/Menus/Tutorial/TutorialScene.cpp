/*
 * Lays two pages over each other and turns them by visibility alone. Each call of showPage sets a
 * delayed action on the layer that shows the other page, which sets the next one in turn, so the
 * pages alternate for as long as the layer runs its actions. The sample exchange is fetched once
 * in init and stays up over both pages. The scene is meant to lie on top of another, because
 * returnCallback pops it.
 */
#include "Menus/Tutorial/TutorialScene.h"

#include <cstdint>

#include "App/Constants.h"
#include "App/GameTypes.h"
#include "Data/LocalizationManager.h"
#include "Data/ScriptManager.h"
#include "Menus/Widgets/BackButton.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"

using engine::RefPtr;

namespace {
constexpr float kPhoneScale = 0.4166f;
// On top of the layer's own scale this gives 0.4166 * 1.200192, about 0.5.
constexpr float kLongPictureScale = 1.200192f;
// The sample exchange is a girl's throw.
constexpr int kSampleGender = 2;

// Falls back to an empty sprite, so init can place the result and read its size without checking
// for null.
RefPtr<QvSprite> picture(const std::string& file) {
    if (auto sprite = QvSprite::create(file)) return sprite;
    return QvSprite::create();
}
}  // namespace

RefPtr<engine::Scene> TutorialScene::scene() {
    auto scene = engine::Scene::create();
    scene->addChild(create().get());
    return scene;
}

RefPtr<TutorialScene> TutorialScene::create() {
    auto layer = engine::makeRef<TutorialScene>();
    layer->init();
    return layer;
}

bool TutorialScene::init() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float w = win.width, h = win.height;
    const char* suffix = ISLONG ? "_iphone5.png" : ".png";
    // Long phones have pictures of their own, for example tutorial_bg_iphone5.png instead of
    // tutorial_bg.png.
    m_background = picture(std::string("tutorial_bg") + suffix);
    m_page1 = picture(std::string("tutorial_foreground1") + suffix);
    m_page2 = picture(std::string("tutorial_foreground2") + suffix);
    for (QvSprite* sprite : {m_background.get(), m_page1.get(), m_page2.get()}) {
        sprite->setPosition(w / 2, h / 2);
        addChild(sprite);
    }

    int16_t last = 0;
    // Has to come before showSampleExchange, which puts m_playerLine and m_exLine into the
    // bubbles.
    ScriptManager::getNextScripts(kSampleGender, last, kWeaponArrow, m_playerLine, m_exLine);
    showSampleExchange();

    // The text box is cut from the picture's size. For a page of 1000 by 800 it is about 286 by
    // 400, placed about 167 right of the picture's position and 200 below it.
    const engine::Vec2 p1 = m_page1->getPosition();
    const engine::Size s1 = m_page1->getContentSize();
    m_text1 =
        engine::LabelTTF::create(LocalizationManager::getStringForKey("tut1"), "corbel.ttf", 35,
                                 {s1.width / 3.5f, s1.height / 2}, engine::TextHAlignment::Left);
    m_text1->setPosition(p1.x + s1.width / 6, p1.y - s1.height / 4);
    addChild(m_text1.get());
    // The second page mirrors the first with a wider box: 1000 by 800 gives 500 by 400, about 174
    // to the left and 200 below.
    const engine::Vec2 p2 = m_page2->getPosition();
    const engine::Size s2 = m_page2->getContentSize();
    m_text2 =
        engine::LabelTTF::create(LocalizationManager::getStringForKey("tut2"), "corbel.ttf", 35,
                                 {s2.width / 2, s2.height / 2}, engine::TextHAlignment::Right);
    m_text2->setPosition(p2.x - s2.width / 5.75f, p2.y - s2.height / 4);
    addChild(m_text2.get());
    m_page2->setVisible(false);
    m_text2->setVisible(false);

    // Starts the page turning. All four page nodes must exist by now, since showPage sets the
    // visibility of each.
    showPage1();
    m_built = true;

    BackButton back = BackButton::create([this](engine::MenuItem* i) { returnCallback(i); });
    // The phone factors may exceed 1 because the layer is shrunk below: a distance of 1.26 w
    // covers only about 0.52 w once scaled by 0.4166.
    back.menu->setPosition(ISIPAD ? engine::Vec2{0.86f * w, 0.95f * h}
                                  : engine::Vec2{1.26f * w, 1.47f * h});
    addChild(back.menu.get());

    if (!ISIPAD) {
        setScale(kPhoneScale);
        // BackButton::create has already moved the Spanish caption from x 85 to 90 and scaled it
        // to 0.78; phones take it on to 95 and 0.76.
        if (LocalizationManager::getLocalization() == "sp") {
            back.caption->setPosition(back.caption->getPosition() + engine::Vec2{5, 0});
            back.caption->setScale(0.76f);
        }
        if (ISLONG)
            for (QvSprite* sprite : {m_background.get(), m_page1.get(), m_page2.get()})
                sprite->setScale(kLongPictureScale);
    }
    return true;
}

void TutorialScene::showSampleExchange() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float w = win.width, h = win.height;
    // Both speak at once and place themselves here: no answer is handed on, nothing repositions.
    m_playerBubble = ThoughtBubble::create(true);
    m_exBubble = ThoughtBubble::create(false);
    // The exchange is shown whole or not at all: if one bubble fails, both pointers are cleared,
    // so the two getters answer null together and the rest of the tutorial still works.
    if (!m_playerBubble || !m_exBubble) {
        ENGINE_LOG_ERROR("Debug: the tutorial's thought bubbles could not be built");
        m_playerBubble = m_exBubble = nullptr;
        return;
    }
    m_playerBubble->setText(m_playerLine, false, nullptr, "");
    m_playerBubble->setPosition(ISIPAD ? engine::Vec2{0.35f * w, 0.7f * h}
                                       : engine::Vec2{0.2f * w, 0.8f * h});
    addChild(m_playerBubble.get());
    m_exBubble->setText(m_exLine, false, nullptr, "");
    m_exBubble->setPosition(ISIPAD ? engine::Vec2{0.75f * w, 0.7f * h}
                                   : engine::Vec2{0.99f * w, 0.8f * h});
    addChild(m_exBubble.get());
}

void TutorialScene::showPage(bool first) {
    // Drops the turn still pending, so showing a page by hand gives it the full time and leaves a
    // single timer running. It stops whatever else runs on this layer as well.
    stopAllActions();
    // The action calls the opposite page: with first true, page 1 is shown now and page 2 after
    // kPageSeconds.
    runAction(engine::Sequence::create(engine::DelayTime::create(kPageSeconds).get(),
                                       engine::CallFunc::create([this, first] {
                                           first ? showPage2() : showPage1();
                                       }).get())
                  .get());
    m_page1->setVisible(first);
    m_text1->setVisible(first);
    m_page2->setVisible(!first);
    m_text2->setVisible(!first);
}

void TutorialScene::showPage1() {
    showPage(true);
}

void TutorialScene::showPage2() {
    showPage(false);
}

// Looking at page 1 is enough, because showPage always gives the two pages opposite visibility.
int TutorialScene::getPageShown() const {
    return m_page1->isVisible() ? 1 : 2;
}

void TutorialScene::returnCallback(engine::MenuItem* item) {
    item->stopAllActions();
    engine::Director::getInstance()->popScene();
}
