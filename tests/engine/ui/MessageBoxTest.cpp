#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/menu/Menu.h"
#include "engine/ui/MessageBox.h"
#include "engine/ui/MessageBoxLayer.h"
#include "helpers/LogCapture.h"
#include "helpers/SceneFixture.h"

using namespace engine;

namespace {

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
        gameButton->setPosition(-412, -284);  // centred on (100, 100)
        scene->addChild(Menu::create({gameButton.get()}));
        touches()->addStandardDelegate(&bystander, 0);
    }
    ~MessageBoxTest() override {
        touches()->removeDelegate(&bystander);
        MessageBox::reset();
    }

    static MessageBoxLayer* box() {
        for (const auto& overlay : director()->getOverlays())
            if (auto* layer = dynamic_cast<MessageBoxLayer*>(overlay.get())) return layer;
        return nullptr;
    }
    static Vec2 okPoint() {
        MenuItem* ok = box()->getOkButton();
        Size s = ok->getContentSize();
        return ok->convertToWorldSpace({s.width / 2, s.height / 2});
    }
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
    EXPECT_EQ(MessageBox::waitingCount(), 2u);
    // The next box comes up under the finger that answered the last one, and waits for its own
    // tap rather than taking that one.
    tap(okPoint());
    EXPECT_EQ(currentTitle(), "B");
    EXPECT_EQ(box()->getText(), "second");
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
    EXPECT_EQ(log.countContaining("Message box: Sin monedas: Necesitas más monedas"), 1u);
    EXPECT_EQ(log.countContaining("Message box: : "), 1u);
    EXPECT_EQ(MessageBox::shown(),
              (std::deque<MessageBox::Record>{{"Sin monedas", "Necesitas más monedas"}, {"", ""}}));
}

TEST_F(MessageBoxTest, RecordAndQueueStayBounded) {
    LogCapture log;
    const size_t asked = MessageBox::kRecordLimit + 8;
    for (size_t i = 0; i < asked; ++i) {
        MessageBox::show("box", std::to_string(i));
        MessageBox::dismiss();
    }
    ASSERT_EQ(MessageBox::shown().size(), MessageBox::kRecordLimit);
    EXPECT_EQ(MessageBox::shown().front().text, "8");
    EXPECT_EQ(MessageBox::shown().back().text, std::to_string(asked - 1));

    MessageBox::reset();
    // One goes up, a full queue waits behind it, and the rest are dropped.
    for (size_t i = 0; i < MessageBox::kQueueLimit + 3; ++i) MessageBox::show("many", "");
    EXPECT_EQ(MessageBox::waitingCount(), MessageBox::kQueueLimit);
    EXPECT_EQ(log.countContaining("Message box dropped"), 2u);
}

TEST_F(MessageBoxTest, FingerAlreadyDownFinishesNothingUnderTheBox) {
    down(kOnGameButton);
    MessageBox::show("Title", "Text");
    EXPECT_FALSE(gameButton->isSelected());
    up(kOnGameButton);
    EXPECT_EQ(gamePresses, 0);
}

TEST_F(MessageBoxTest, ShownFromAButtonTheBoxTakesTheNextTouches) {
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
    director()->replaceScene(Scene::create());
    director()->step(0);
    EXPECT_TRUE(MessageBox::isShowing());
    director()->reset();
    EXPECT_FALSE(MessageBox::isShowing());
}

}  // namespace
