/*
 * Puts a host::QuitQuestion through key presses and button presses over a real title screen, and
 * counts through its callback how often it decides to quit. The fixture shows the title before
 * each test, because the question opens only when the title is the waiting screen. The first two
 * tests cover asking and answering; the last checks that the same key is turned down when
 * something else has the player's attention.
 */
#include <gtest/gtest.h>

#include "Menus/Title/TitleScene.h"
#include "helpers/ScreenFixture.h"
#include "host/QuitQuestion.h"

namespace {

class QuitQuestionTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        show(TitleScene::scene().get());
    }

    int quits = 0;
    host::QuitQuestion question{[this] { ++quits; }};
};

TEST_F(QuitQuestionTest, EscapeOnTheTitleAsksAndTheAnswersDoWhatTheySay) {
    struct Case {
        const char* name;
        std::function<void(host::QuitQuestion&)> answer;
        int quits;
    };
    const Case cases[] = {
        {"Escape again cancels", [](host::QuitQuestion& q) { q.keyPressed(kKeyBack); }, 0},
        {"Return is OK", [](host::QuitQuestion& q) { q.keyPressed(kKeyConfirm); }, 1},
        {"the Cancel button", [](host::QuitQuestion& q) { q.box()->getCancelButton()->activate(); },
         0},
        {"the OK button", [](host::QuitQuestion& q) { q.box()->getOkButton()->activate(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One question serves all the cases, so each answer has to close it again before the next
        // case can open it, and the count starts over to show this case's answer alone.
        quits = 0;
        ASSERT_TRUE(question.keyPressed(kKeyBack));
        ASSERT_TRUE(question.isAsking());
        EXPECT_EQ(question.box()->getTitle(), "Quit Pelorin?");
        EXPECT_EQ(question.box()->getParent(), nullptr) << "an overlay above every screen";
        EXPECT_TRUE(question.keyPressed(kKeyPause)) << "swallowed while asking";
        c.answer(question);
        EXPECT_FALSE(question.isAsking());
        EXPECT_EQ(quits, c.quits);
    }
}

TEST_F(QuitQuestionTest, AsksInThePlayersLanguage) {
    LocalizationManager::setLocalization(kLanguageSpanish);
    ASSERT_TRUE(question.keyPressed(kKeyBack));
    EXPECT_EQ(question.box()->getTitle(), "¿Salir de Pelorin?");
}

// Anywhere but the waiting title, Escape is the game's own.
TEST_F(QuitQuestionTest, EscapeElsewhereGoesToTheGame) {
    auto* title =
        dynamic_cast<TitleScene*>(director()->getRunningScene()->getChildByTag(TitleScene::kTag));
    ASSERT_NE(title, nullptr);
    title->getMenu()->setEnabled(false);  // the language window is open
    EXPECT_FALSE(question.keyPressed(kKeyBack));
    // Undone before the next check, so that the message box alone can explain the refusal there.
    title->getMenu()->setEnabled(true);

    engine::MessageBox::show("Wait!", "a message");
    EXPECT_FALSE(question.keyPressed(kKeyBack));
    // The box has to go too, or it could be the reason for the refusals under the pushed scene.
    engine::MessageBox::dismiss();

    director()->pushScene(engine::Scene::create().get());
    director()->step(0);
    EXPECT_FALSE(question.keyPressed(kKeyBack)) << "a screen over the title";
    EXPECT_FALSE(question.keyPressed(kKeyConfirm));
    EXPECT_FALSE(question.isAsking());
    EXPECT_EQ(quits, 0);
}

}  // namespace
