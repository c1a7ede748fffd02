/*
 * Checks the message box from the player's side: it takes the touches, queues behind the box
 * already up, is logged and recorded, and draws over the running scene. MessageBox keeps its state
 * in statics and puts its layer among the Director's overlays, so the fixture resets it before and
 * after each test. Touches are sent through the fixture's dispatcher, where a game button and a
 * standard delegate show whether any get past the box.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/menu/Menu.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/MessageBox.h"
#include "engine/ui/MessageBoxLayer.h"
#include "support/LogCapture.h"
#include "helpers/SceneFixture.h"

using namespace engine;

namespace {

// Counts the touches that reach an ordinary listener, adding every finger of an event. It stays at
// zero while something ahead of it swallows them.
struct Bystander : StandardTouchDelegate {
    int touchesSeen = 0;
    void touchesBegan(const std::vector<Touch*>& touches) override {
        touchesSeen += static_cast<int>(touches.size());
    }
};

// A screen with one game button in its bottom-left corner, under wherever the box draws.
class MessageBoxTest : public SceneFixture {
protected:
    MessageBoxTest() {
        MessageBox::reset();
        gameButton = MenuItem::create([this](MenuItem*) { ++gamePresses; });
        gameButton->setContentSize({100, 100});
        // Menu items are placed from the middle of the 1024 x 768 screen: 512 - 412 = 100 and 384
        // - 284 = 100.
        gameButton->setPosition(-412, -284);  // centred on (100, 100)
        scene->addChild(Menu::create({gameButton.get()}));
        touches()->addStandardDelegate(&bystander, 0);
    }
    ~MessageBoxTest() override {
        // The dispatcher was given the address of a member, so it must let go before the fixture
        // is destroyed.
        touches()->removeDelegate(&bystander);
        MessageBox::reset();
    }

    // Finds the layer that is really on screen, or null when none is, as a check independent of
    // what MessageBox reports.
    static MessageBoxLayer* box() {
        for (const auto& overlay : director()->getOverlays())
            if (auto* layer = dynamic_cast<MessageBoxLayer*>(overlay.get())) return layer;
        return nullptr;
    }
    static Vec2 okPoint() { return MessageBox::okButtonCenter(); }
    // "-" stands for no box, so current() is only asked while one is showing.
    static std::string currentTitle() {
        return MessageBox::isShowing() ? MessageBox::current().title : "-";
    }

    static constexpr Vec2 kOnGameButton{100, 100};
    RefPtr<MenuItem> gameButton;
    int gamePresses = 0;
    Bystander bystander;
};

TEST_F(MessageBoxTest, TakesEveryTouchUntilOkIsTapped) {
    MessageBox::show("Title", "Text");
    ASSERT_TRUE(MessageBox::isShowing());
    ASSERT_NE(box(), nullptr);
    tap(kOnGameButton);
    tap({1000, 700}, 1);
    // Two new fingers in one event, one of them on the game button: neither may slip past.
    touches()->touchesBegan({{2, {5, 5}}, {3, kOnGameButton}});
    touches()->touchesEnded({{2, {5, 5}}, {3, kOnGameButton}});
    EXPECT_EQ(gamePresses, 0);
    EXPECT_EQ(bystander.touchesSeen, 0);
    EXPECT_TRUE(MessageBox::isShowing());

    tap(okPoint());
    EXPECT_FALSE(MessageBox::isShowing());
    EXPECT_EQ(box(), nullptr);
    tap(kOnGameButton);
    EXPECT_EQ(gamePresses, 1);
    EXPECT_EQ(bystander.touchesSeen, 0);  // the game's menu took it
}

TEST_F(MessageBoxTest, OkAnswersOnlyToAReleaseOnIt) {
    MessageBox::show("Title", "Text");
    Vec2 ok = okPoint();
    // A press that slides off OK and a press that slides onto it must both leave the box up. Only
    // a touch that starts and ends there counts.
    down(ok);
    move(kOnGameButton);
    up(kOnGameButton);
    EXPECT_TRUE(MessageBox::isShowing());
    down(kOnGameButton);
    move(ok);
    up(ok);
    EXPECT_TRUE(MessageBox::isShowing());
    EXPECT_EQ(gamePresses, 0);
    // A second finger on OK while the first is held there does not answer twice.
    down(ok, 1);
    tap(ok, 2);
    up(ok, 1);
    EXPECT_FALSE(MessageBox::isShowing());
}

TEST_F(MessageBoxTest, BoxesWaitTheirTurn) {
    MessageBox::show("A", "first");
    MessageBox::show("B", "second");
    MessageBox::show("C", "third");
    EXPECT_EQ(currentTitle(), "A");
    // "A" is on screen and does not count as waiting.
    EXPECT_EQ(MessageBox::waitingCount(), 2u);
    // The next box comes up under the finger that answered the last one, and waits for its own
    // tap rather than taking that one.
    tap(okPoint());
    EXPECT_EQ(currentTitle(), "B");
    EXPECT_EQ(box()->getText(), "second");
    // Dismissing in code brings up the next box just as a tap on OK does.
    MessageBox::dismiss();
    EXPECT_EQ(currentTitle(), "C");
    tap(okPoint());
    EXPECT_EQ(currentTitle(), "-");
    EXPECT_EQ(director()->getOverlays().size(), 0u);
}

TEST_F(MessageBoxTest, EachBoxIsLoggedAndRecorded) {
    LogCapture log;
    MessageBox::show("Sin monedas", "Necesitas más monedas");
    MessageBox::show("", "");
    // The second box is still waiting at this point, so both the log line and the record are made
    // by show(), not when a box appears. Empty title and text leave only the separators.
    EXPECT_EQ(log.countContaining("Message box: Sin monedas: Necesitas más monedas"), 1u);
    EXPECT_EQ(log.countContaining("Message box: : "), 1u);
    EXPECT_EQ(MessageBox::shown(),
              (std::deque<MessageBox::Record>{{"Sin monedas", "Necesitas más monedas"}, {"", ""}}));
}

TEST_F(MessageBoxTest, RecordAndQueueStayBounded) {
    LogCapture log;
    // Eight more than the record holds, so entries "0" to "7" are pushed out and "8" becomes the
    // oldest.
    const size_t asked = MessageBox::kRecordLimit + 8;
    for (size_t i = 0; i < asked; ++i) {
        MessageBox::show("box", std::to_string(i));
        // Closing each box at once keeps the queue from filling, so this part exercises only the
        // record's limit.
        MessageBox::dismiss();
    }
    ASSERT_EQ(MessageBox::shown().size(), MessageBox::kRecordLimit);
    EXPECT_EQ(MessageBox::shown().front().text, "8");
    EXPECT_EQ(MessageBox::shown().back().text, std::to_string(asked - 1));

    MessageBox::reset();
    // One goes up, a full queue waits behind it, and the rest are dropped.
    for (size_t i = 0; i < MessageBox::kQueueLimit + 3; ++i) MessageBox::show("many", "");
    // Of the limit + 3 boxes one is on screen and the limit waits, which leaves 3 - 1 = 2 dropped.
    EXPECT_EQ(MessageBox::waitingCount(), MessageBox::kQueueLimit);
    EXPECT_EQ(log.countContaining("Message box dropped"), 2u);
}

TEST_F(MessageBoxTest, FingerAlreadyDownFinishesNothingUnderTheBox) {
    down(kOnGameButton);
    MessageBox::show("Title", "Text");
    // Showing the box cancels the touch already held by the menu, so the button loses its
    // highlight and the later release presses nothing.
    EXPECT_FALSE(gameButton->isSelected());
    up(kOnGameButton);
    EXPECT_EQ(gamePresses, 0);
}

TEST_F(MessageBoxTest, ShownFromAButtonTheBoxTakesTheNextTouches) {
    // This callback replaces the one that counts presses, so a second run of it would show up as a
    // second record, which the size check below rules out.
    gameButton->setCallback([](MenuItem*) { MessageBox::show("From", "a button"); });
    tap(kOnGameButton);
    ASSERT_TRUE(MessageBox::isShowing());
    int pressesBefore = gamePresses;
    tap(kOnGameButton, 1);
    EXPECT_EQ(gamePresses, pressesBefore);
    EXPECT_EQ(MessageBox::shown().size(), 1u);
    tap(okPoint(), 2);
    EXPECT_FALSE(MessageBox::isShowing());
}

TEST_F(MessageBoxTest, StaysUpAcrossScreenChangesAndGoesWithTheDirector) {
    MessageBox::show("Title", "Text");
    // The box hangs on the Director and not on the scene, so changing scenes leaves it up while
    // resetting the Director removes it.
    director()->replaceScene(Scene::create());
    director()->step(0);
    EXPECT_TRUE(MessageBox::isShowing());
    director()->reset();
    EXPECT_FALSE(MessageBox::isShowing());
}

TEST_F(MessageBoxTest, IsDrawnAboveTheRunningScreen) {
    auto renderer = SdlRenderer::createHeadless(1024, 768);
    ASSERT_TRUE(renderer);
    director()->setRenderer(renderer.get());
    // White behind everything makes the dimming measurable: the corner drops from 255 to between
    // 61 and 119, and returns to 255 once the box is closed.
    scene->addChild(LayerColor::create({255, 255, 255, 255}), -1);
    MessageBox::show("Sin monedas", "Necesitas más monedas para comprar esta arma.");
    director()->step(0);

    Color4B corner = renderer->readPixel(5, 5);
    EXPECT_LT(corner.r, 120) << "the screen around the box is dimmed";
    EXPECT_GT(corner.r, 60);
    Vec2 ok = okPoint();
    Color4B button = renderer->readPixel(static_cast<int>(ok.x) - 70, static_cast<int>(ok.y));
    EXPECT_GT(button.b, button.r + 60) << "the OK button is drawn";
    // Ink of the title: dark pixels on the light panel, across the title's box.
    LabelTTF* title = box()->getTitleLabel();
    ASSERT_NE(title, nullptr);
    Rect r = title->boundingBox();
    // Each comparison adds 0 or 1, so this is the number of dark pixels along the middle row of
    // the title.
    int ink = 0;
    for (int x = static_cast<int>(r.getMinX()); x < static_cast<int>(r.getMaxX()); ++x)
        ink += renderer->readPixel(x, static_cast<int>(r.getMidY())).r < 128;
    EXPECT_GT(ink, 10);

    tap(ok);
    director()->step(0);
    EXPECT_EQ(renderer->readPixel(5, 5).r, 255);
    // The renderer belongs to this test, so the Director must drop its pointer before it is
    // destroyed.
    director()->setRenderer(nullptr);
}

TEST_F(MessageBoxTest, FitsOnTheScreenWhateverTheTextAndScreen) {
    const std::string longText(4000, 'w');
    std::string manyWords;
    for (int i = 0; i < 400; ++i) manyWords += "palabra ";
    struct Case {
        Size screen;
        std::string title, text;
    };
    // Covers 400 words that can wrap (3200 characters), 4000 characters without a single break,
    // and no text at all, on a large and a small screen.
    const Case cases[] = {
        {{1024, 768}, "Title", manyWords},
        {{480, 320}, "Title", manyWords},
        {{480, 320}, "", longText},
        {{1024, 768}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.width << "x" << c.screen.height << " "
                                        << c.title.size() << "+" << c.text.size());
        // The screen size is set before show() so that the box is laid out for it.
        director()->setDesignResolutionSize(c.screen.width, c.screen.height,
                                            ResolutionPolicy::ExactFit);
        MessageBox::show(c.title, c.text);
        Rect screen{{0, 0}, c.screen};
        MenuItem* ok = box()->getOkButton();
        Rect button{ok->convertToWorldSpace({0, 0}), ok->getContentSize()};
        // Two opposite corners inside the screen put the whole button inside. Heights grow
        // upwards, so text above OK has the larger y.
        EXPECT_TRUE(screen.containsPoint(button.origin));
        EXPECT_TRUE(screen.containsPoint({button.getMaxX(), button.getMaxY()}));
        if (LabelTTF* text = box()->getTextLabel()) {
            Rect t{text->convertToWorldSpace({0, 0}), text->getContentSize()};
            EXPECT_GE(t.getMinY(), button.getMaxY()) << "the text stays above OK";
            EXPECT_LE(t.getMaxY(), c.screen.height);
        }
        tap(okPoint());
        EXPECT_FALSE(MessageBox::isShowing());
    }
}

}  // namespace
