/*
 * Checks how a button keeps its picture and its translated caption together, using real string
 * tables. A button built from a picture file or a sprite frame looks its key up in
 * LocalizationManager and stays registered there, so a language change reaches the caption without
 * a call on the button. The tables, the registrations and the sprite frames are shared by the
 * whole process, so the fixture sets them up and clears them around each test.
 */
#include <gtest/gtest.h>

#include "App/GameTypes.h"
#include "Data/LocalizationManager.h"
#include "Menus/Widgets/Button.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "support/LogCapture.h"

using engine::Size;
using engine::Vec2;

namespace {

// The game's own pictures and string tables.
class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override { LocalizationManager::initLocalization(); }
    void TearDown() override {
        LocalizationManager::initLocalization();  // drops the registered captions
        // The cache is a singleton, so a frame added by one test would otherwise still be found by
        // the next.
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    }

    static engine::RefPtr<Button> play() {
        return Button::create("button_normal.png", "main_play", "DejaVuSans", 30);
    }
};

}  // namespace

TEST_F(ButtonTest, CaptionIsTheTranslationCentredOnThePicture) {
    auto button = play();
    ASSERT_NE(button, nullptr);
    QvLabelTTF* caption = button->getCaption();
    const Size size = button->getContentSize();
    EXPECT_EQ(caption->getString(), LocalizationManager::getStringForKey("main_play"));
    // A key without a translation comes back as the key itself, as the end of this test shows.
    // Without this check, a missing entry would satisfy the comparison above.
    EXPECT_NE(caption->getString(), "main_play");
    EXPECT_EQ(caption->getPosition(), Vec2(size.width / 2, size.height / 2));
    EXPECT_EQ(caption->getDimensions(), Size(size.width, 0));
    EXPECT_EQ(caption->getHorizontalAlignment(), QvLabelTTF::HAlign::Center);
    EXPECT_EQ(caption->getVerticalAlignment(), QvLabelTTF::VAlign::Center);
    EXPECT_EQ(caption->getFontSize(), 30);

    auto untranslated = Button::create("button_normal.png", "no_such_key", "DejaVuSans", 30);
    EXPECT_EQ(untranslated->getCaption()->getString(), "no_such_key");
}

TEST_F(ButtonTest, ALanguageChangeReCaptionsIt) {
    auto button = play();
    const std::string english = button->getCaption()->getString();
    // Nothing is called on the button after this, so the new text can only arrive through its
    // registration.
    LocalizationManager::setLocalization(kLanguageSpanish);
    const std::string spanish = LocalizationManager::getStringForKey("main_play");
    // If both languages had the same text, the check below would pass even with a caption that
    // never changed.
    EXPECT_NE(spanish, english);
    EXPECT_EQ(button->getCaption()->getString(), spanish);
}

TEST_F(ButtonTest, TextPositionMovesTheCaptionFromWhereItIs) {
    auto button = play();
    const Vec2 centre = button->getCaption()->getPosition();
    button->setTextPosition({0, 5});
    EXPECT_EQ(button->getCaption()->getPosition(), centre + Vec2(0, 5));
    // The offset is added to the current position, not to the centre, so two moves of 5 end 10
    // above where the caption began.
    button->setTextPosition({0, 5});
    EXPECT_EQ(button->getCaption()->getPosition(), centre + Vec2(0, 10));
}

TEST_F(ButtonTest, ANewKeyShowsOnlyAfterUpdateText) {
    auto button = play();
    const std::string before = button->getCaption()->getString();
    // Setting the key leaves the shown text alone until updateText() looks it up.
    button->setKey("main_tutorial");
    EXPECT_EQ(button->getCaption()->getString(), before);
    button->updateText();
    EXPECT_EQ(button->getCaption()->getString(),
              LocalizationManager::getStringForKey("main_tutorial"));
}

TEST_F(ButtonTest, SpriteFrameButtonsMatchFileButtons) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("button_normal.png");
    ASSERT_NE(texture, nullptr);
    // The frame starts at the origin and spans the whole texture, so a button made from it must
    // have the same size and caption position as one made from the file.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(texture, {{}, texture->getContentSize()}).get(),
        "button_normal_frame");
    auto framed = Button::createSpriteFrame("button_normal_frame", "main_play", "DejaVuSans", 30);
    ASSERT_NE(framed, nullptr);
    EXPECT_EQ(framed->getContentSize(), play()->getContentSize());
    EXPECT_EQ(framed->getCaption()->getPosition(), play()->getCaption()->getPosition());
}

TEST_F(ButtonTest, NoPictureNoButton) {
    LogCapture log;
    EXPECT_EQ(Button::create("no_such_button.png", "main_play", "DejaVuSans", 30), nullptr);
    EXPECT_EQ(Button::createSpriteFrame("no_such_frame", "main_play", "DejaVuSans", 30), nullptr);
    EXPECT_GE(log.countContaining("no_such_frame"), 1u);
    // A button that could not be made must not leave a caption registered. Zero is the right count
    // because this test makes no other button and the fixture drops earlier registrations.
    EXPECT_EQ(LocalizationManager::translateableCount(), 0u);
}
