/*
 * Checks how a text label turns property changes into drawing, with getRenderCount as the measure.
 * A table of setter pairs shows that assigning the current value costs no drawing and a new one
 * costs exactly one, while a label without text stores what it is given and draws when text
 * arrives. Further tests compare the defaults of the factory functions and the handling of a null
 * string, which is reported through the shared engine::MessageBox.
 */
#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "Gameplay/QvLabelTTF.h"
#include "engine/core/Director.h"
#include "engine/ui/MessageBox.h"

using engine::Size;
using HAlign = QvLabelTTF::HAlign;
using VAlign = QvLabelTTF::VAlign;

namespace {

class QvLabelTTFTest : public ::testing::Test {
protected:
    void SetUp() override { engine::MessageBox::reset(); }
    void TearDown() override {
        // The box list and the Director outlive a test, so both are reset here, after the locals
        // of the test body have been destroyed.
        engine::MessageBox::reset();
        engine::Director::getInstance()->reset();
    }
};

struct SetterCase {
    const char* name;
    std::function<void(QvLabelTTF&)> same;    // sets what the label already has
    std::function<void(QvLabelTTF&)> change;  // sets something new
    std::function<bool(const QvLabelTTF&)> changed;
};

// The first setter of each row repeats what the label in EqualValuesDrawNothingAndNewOnesDrawOnce
// is created with, so the two must be edited together. Top is not passed there; it is the default
// vertical alignment. The dimensions row checks the content size, so it sees the size the label
// really took.
const SetterCase kSetters[] = {
    {"horizontal alignment", [](QvLabelTTF& l) { l.setHorizontalAlignment(HAlign::Center); },
     [](QvLabelTTF& l) { l.setHorizontalAlignment(HAlign::Right); },
     [](const QvLabelTTF& l) { return l.getHorizontalAlignment() == HAlign::Right; }},
    {"vertical alignment", [](QvLabelTTF& l) { l.setVerticalAlignment(VAlign::Top); },
     [](QvLabelTTF& l) { l.setVerticalAlignment(VAlign::Bottom); },
     [](const QvLabelTTF& l) { return l.getVerticalAlignment() == VAlign::Bottom; }},
    {"dimensions",
     [](QvLabelTTF& l) {
         l.setDimensions({200, 0});
     },
     [](QvLabelTTF& l) {
         l.setDimensions({120, 60});
     },
     [](const QvLabelTTF& l) { return l.getContentSize() == Size(120, 60); }},
    {"font size", [](QvLabelTTF& l) { l.setFontSize(20); },
     [](QvLabelTTF& l) { l.setFontSize(30); },
     [](const QvLabelTTF& l) { return l.getFontSize() == 30; }},
    {"font name", [](QvLabelTTF& l) { l.setFontName("DejaVuSans"); },
     [](QvLabelTTF& l) { l.setFontName("Helvetica"); },
     [](const QvLabelTTF& l) { return l.getFontName() == "Helvetica"; }},
    {"text", [](QvLabelTTF& l) { l.setString("Hola"); },
     [](QvLabelTTF& l) { l.setString("Adiós"); },
     [](const QvLabelTTF& l) { return l.getString() == "Adiós"; }},
};

}  // namespace

TEST_F(QvLabelTTFTest, EqualValuesDrawNothingAndNewOnesDrawOnce) {
    for (const SetterCase& c : kSetters) {
        SCOPED_TRACE(c.name);
        auto label = QvLabelTTF::create("Hola", "DejaVuSans", 20, {200, 0}, HAlign::Center);
        ASSERT_EQ(label->getRenderCount(), 1);
        c.same(*label);
        EXPECT_EQ(label->getRenderCount(), 1);
        c.change(*label);
        EXPECT_EQ(label->getRenderCount(), 2);
        EXPECT_TRUE(c.changed(*label));
        // The value is now the current one, so the count stays at 2.
        c.change(*label);
        EXPECT_EQ(label->getRenderCount(), 2);
    }
}

TEST_F(QvLabelTTFTest, WithoutTextNewValuesWaitForTheNextText) {
    auto label = QvLabelTTF::node();
    EXPECT_EQ(label->getFontName(), "Helvetica");
    EXPECT_EQ(label->getFontSize(), 12);
    EXPECT_EQ(label->getHorizontalAlignment(), HAlign::Left);
    label->setDimensions({150, 40});
    label->setFontSize(18);
    label->setHorizontalAlignment(HAlign::Right);
    label->setVerticalAlignment(VAlign::Center);
    label->setFontName("DejaVuSans");
    // Five setters have run and still nothing is drawn, since there is no text.
    EXPECT_EQ(label->getRenderCount(), 0);
    EXPECT_EQ(label->getTexture(), nullptr);

    // The first text draws once with all the stored values; the box of 150 by 40 shows up as the
    // content size.
    label->setString("Listo");
    EXPECT_EQ(label->getRenderCount(), 1);
    EXPECT_EQ(label->getContentSize(), Size(150, 40));
    EXPECT_EQ(label->description(), "<QvLabelTTF | FontName = DejaVuSans, FontSize = 18.0>");
}

TEST_F(QvLabelTTFTest, FactoriesAgreeOnTheirDefaults) {
    auto plain = QvLabelTTF::create("Uno", "DejaVuSans", 16);
    auto older = QvLabelTTF::labelWithString("Uno", "DejaVuSans", 16);
    auto boxed = QvLabelTTF::labelWithString("Uno", {90, 30}, HAlign::Right, "DejaVuSans", 16);
    auto full = QvLabelTTF::labelWithString("Uno", {90, 30}, HAlign::Right, VAlign::Bottom,
                                            "DejaVuSans", 16);
    // These factories centre their text by default, whereas a label from node() starts at Left.
    for (const auto& label : {plain, older}) {
        EXPECT_EQ(label->getHorizontalAlignment(), HAlign::Center);
        EXPECT_EQ(label->getVerticalAlignment(), VAlign::Top);
        EXPECT_EQ(label->getDimensions(), Size(0, 0));
    }
    EXPECT_EQ(plain->getContentSize(), older->getContentSize());
    EXPECT_EQ(boxed->getVerticalAlignment(), VAlign::Top);
    EXPECT_EQ(boxed->getContentSize(), Size(90, 30));
    EXPECT_EQ(full->getVerticalAlignment(), VAlign::Bottom);
    EXPECT_EQ(full->getHorizontalAlignment(), HAlign::Right);
}

TEST_F(QvLabelTTFTest, NullTextShowsTheAssertBoxAndKeepsTheText) {
    auto label = QvLabelTTF::create("Sigue", "DejaVuSans", 20);
    // A typed variable passes the null as a const char*, the way a C string caller would.
    const char* none = nullptr;
    label->setString(none);
    EXPECT_EQ(label->getString(), "Sigue");
    EXPECT_EQ(label->getRenderCount(), 1);
    ASSERT_EQ(engine::MessageBox::shown().size(), 1u);
    EXPECT_EQ(engine::MessageBox::shown()[0].title, "Assert error");
    // regex_match must cover the whole text, yet this accepts whatever line number setString
    // reports, as long as it does not start with zero.
    EXPECT_TRUE(std::regex_match(engine::MessageBox::shown()[0].text,
                                 std::regex("Classes/Gameplay/QvLabelTTF function:setString "
                                            "line:[1-9][0-9]*")))
        << engine::MessageBox::shown()[0].text;
}
