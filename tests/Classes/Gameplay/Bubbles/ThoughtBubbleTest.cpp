// The speech bubble with the shipped picture, fonts and string tables: its layout as the text
// grows, the pop, the delayed answer, and the hit mode's exclamations.
#include <gtest/gtest.h>

#include "Data/LocalizationManager.h"
#include "Gameplay/Bubbles/ThoughtBubble.h"
#include "Gameplay/Faces/ThoughtBubbleHost.h"
#include "engine/scene/Layer.h"
#include "helpers/ScriptedRandom.h"
#include "tests/Classes/Gameplay/Effects/ShippedArtFixture.h"

using engine::RefPtr;
using engine::Size;
using engine::Vec2;

namespace {

// Long enough to wrap to three lines or more at the bubble's fixed text width, and not a key, so
// it shows as written.
constexpr const char* kLongLine =
    "You never once remembered my birthday, and now you want me to forgive you?";

class ThoughtBubbleTest : public ShippedArtFixture {
protected:
    ThoughtBubbleTest() { LocalizationManager::initLocalization(); }
    // The chosen language is shared state and one test switches to Spanish, so English is put back
    // for whatever runs next.
    ~ThoughtBubbleTest() override { LocalizationManager::setLocalization(kLanguageEnglish); }

    RefPtr<ThoughtBubble> bubble(bool tailLeft, ThoughtBubbleHost* host = nullptr) {
        RefPtr<ThoughtBubble> b = ThoughtBubble::create(tailLeft, host);
        ex->addChild(b.get());
        return b;
    }
};

// A play screen that counts the bubbles it is asked to place.
class CountingHost : public engine::Ref, public ThoughtBubbleHost {
public:
    void updateThoughtBubblePos(PlayBubble& bubble) override {
        last = &bubble;
        ++asked;
    }
    PlayBubble* last = nullptr;
    int asked = 0;
};

}  // namespace

TEST_F(ThoughtBubbleTest, TheBoxGrowsDownAndUpAroundAWrappedLineWithTheTailOnItsBottomEdge) {
    struct Case {
        const char* text;
        bool tailLeft;
    };
    float shortHeight = 0;
    // The short text has to come first, because its height is the measure for the long one.
    for (const Case& c : {Case{"Ow!", true}, Case{kLongLine, false}}) {
        SCOPED_TRACE(c.text);
        RefPtr<ThoughtBubble> b = bubble(c.tailLeft);
        b->setText(c.text, false, nullptr, "");
        const Size label = b->label()->getContentSize();
        EXPECT_EQ(label.width, ThoughtBubble::kTextWidth);
        const Size inner = b->innerSize();
        // The label is a little taller than the text needs, and the box leaves that slack out.
        EXPECT_EQ(inner, Size(label.width, label.height - ThoughtBubble::kLabelSlack));
        // A border of 40 on each side adds 80 to both dimensions.
        EXPECT_EQ(b->bubbleSize(), Size(inner.width + 80, inner.height + 80));
        if (shortHeight == 0)
            shortHeight = inner.height;
        else
            EXPECT_GT(inner.height, 2 * shortHeight + 40) << "three lines or more";

        // Half the outer size. The parts are placed around the bubble's centre, so its edges lie
        // at plus and minus these values.
        const float hw = inner.width / 2 + 40;
        const float hh = inner.height / 2 + 40;
        // The tail hangs from the bottom edge, halfway between the centre and the side it points
        // to. The anchor at its top middle makes it extend downwards from there.
        EXPECT_EQ(b->tail()->getPosition(), Vec2(c.tailLeft ? -hw / 2 : hw / 2, -hh));
        EXPECT_EQ(b->tail()->getAnchorPoint(), Vec2(0.5f, 1));
        // The fills meet edge to edge (each reaching a little under its neighbours): bottom,
        // left, centre, right, top.
        const float bleed = ThoughtBubble::kSeamBleed;
        const Vec2 under{bleed, bleed};
        // Fills are placed by their lower left corner, moved out by the bleed, so adding the bleed
        // back gives the edge they meet at. For an inner height of 100, hh is 90, so the bottom
        // fill starts at -90 and the top one at 40 + 100 - 90 = 50.
        EXPECT_EQ(b->fill(0)->getPosition() + under, Vec2(40 - hw, -hh));
        EXPECT_EQ(b->fill(2)->getContentSize(), inner + Size(2 * bleed, 2 * bleed));
        EXPECT_EQ(b->fill(4)->getPosition() + under, Vec2(40 - hw, 40 + inner.height - hh));
        EXPECT_EQ(b->fill(3)->getPosition().x + bleed + 40, hw);
        // Corners: bottom-left turned both ways, bottom-right upside down, top-left mirrored.
        EXPECT_EQ(b->corner(0)->getPosition(), Vec2(20 - hw, 20 - hh));
        EXPECT_EQ(Vec2(b->corner(0)->getScaleX(), b->corner(0)->getScaleY()), Vec2(-1, -1));
        EXPECT_EQ(Vec2(b->corner(1)->getScaleX(), b->corner(1)->getScaleY()), Vec2(1, -1));
        EXPECT_EQ(Vec2(b->corner(2)->getScaleX(), b->corner(2)->getScaleY()), Vec2(-1, 1));
        EXPECT_EQ(b->corner(3)->getPosition(), Vec2(hw - 20, hh - 20));
        EXPECT_EQ(b->label()->getPosition(), Vec2(0, 0));
    }
    EXPECT_EQ(log.countContaining("thoughtbubble.png"), 0u);
}

TEST_F(ThoughtBubbleTest, AKeyShowsItsTranslationAndAnyOtherTextShowsAsWritten) {
    RefPtr<ThoughtBubble> b = bubble(true);
    b->setText("imhit", false, nullptr, "");
    EXPECT_EQ(b->label()->getString(), "I'm hit!");
    EXPECT_EQ(b->textKey(), "imhit");
    b->setText("Not a key at all", false, nullptr, "");
    EXPECT_EQ(b->label()->getString(), "Not a key at all");
    LocalizationManager::setLocalization(kLanguageSpanish);
    // The text is looked up when it is set, so the key is set again after the switch. Only a
    // difference from the English is checked, which leaves the Spanish wording free to change.
    b->setText("imhit", false, nullptr, "");
    EXPECT_NE(b->label()->getString(), "I'm hit!");
    EXPECT_FALSE(b->label()->getString().empty());
}

TEST_F(ThoughtBubbleTest, ANewTextStartsThePopAgainAndDropsTheOldAnswer) {
    RefPtr<ThoughtBubble> thrower = bubble(true);
    RefPtr<ThoughtBubble> exBubble = bubble(false);
    exBubble->setVisible(false);
    thrower->setText("first", false, exBubble.get(), "answer");
    // Past the hidden tenth of a second and well into the pop, so the restart below has a visible
    // change to undo.
    run(0.1f + 0.08f + kStep);
    EXPECT_GT(thrower->getScale(), 0.7f);
    EXPECT_EQ(thrower->label()->getOpacity(), 255);

    thrower->setText("second", false, nullptr, "");
    // The scale drops back at once, inside setText(), while the label is hidden from the next step
    // on.
    EXPECT_FLOAT_EQ(thrower->getScale(), ThoughtBubble::kRestScale);
    run(kStep);
    EXPECT_EQ(thrower->label()->getOpacity(), 0) << "hidden for the first tenth of a second";
    run(0.3f);
    EXPECT_FLOAT_EQ(thrower->getScale(), 0.8f);
    // Runs past the moment the first line's answer was due. The ex's bubble stays hidden only if
    // the second setText() cancelled it.
    run(ThoughtBubble::kAnswerDelay + 0.5f);
    EXPECT_FALSE(exBubble->isVisible()) << "the first line's answer never came";
}

TEST_F(ThoughtBubbleTest, TheAnswerComesTwoSecondsAfterTheLinePopsAndTheHostPlacesTheBubble) {
    RefPtr<CountingHost> host = engine::makeRef<CountingHost>();
    RefPtr<ThoughtBubble> thrower = bubble(true, host.get());
    RefPtr<ThoughtBubble> exBubble = bubble(false, host.get());
    exBubble->setVisible(false);
    // Passing true asks the host to place this bubble straight away. The key "imhit" is held until
    // the answer is due.
    thrower->setText("Take that!", true, exBubble.get(), "imhit");
    EXPECT_EQ(host->asked, 1);
    EXPECT_EQ(host->last, thrower.get());
    EXPECT_EQ(thrower->nextTextKey(), "imhit");
    // The pop takes 0.26 seconds and the delay counts from its end. This stops 0.05 short of the
    // answer, and the next run passes it by 0.05.
    run(0.26f + ThoughtBubble::kAnswerDelay - 0.05f);
    EXPECT_FALSE(exBubble->isVisible());
    run(0.1f);
    EXPECT_TRUE(exBubble->isVisible());
    EXPECT_EQ(exBubble->label()->getString(), "I'm hit!");
    // The ex's bubble has the same host, so a count still at 1 shows that the answer did not ask
    // for a new position.
    EXPECT_EQ(host->asked, 1) << "the answer stays where it is";
}

TEST_F(ThoughtBubbleTest, HitModeTurnsRedAndOnlyTheChangeOfHeartSaysItIsNotYou) {
    struct Case {
        int weapon;
        uint32_t draw;
        const char* key;
    };
    // The same draw of 3 gives "imhit" with the arrow but "notyoume" with the change of heart, so
    // the weapon must be set before hitMode() is called.
    const Case cases[] = {{kWeaponArrow, 3, "imhit"},
                          {kWeaponArrow, 2, "ow"},
                          {kWeaponChangeOfHeart, 3, "notyoume"},
                          {kWeaponChangeOfHeart, 5, "gotmegood"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        GameData::weapon() = c.weapon;
        ScriptedRandom random({c.draw});
        RefPtr<ThoughtBubble> b = bubble(false);
        b->hitMode();
        EXPECT_EQ(b->textKey(), c.key);
        EXPECT_EQ(b->fill(2)->getColor(), engine::Color3B(255, 0, 0));
        EXPECT_EQ(b->tail()->getColor(), engine::Color3B(255, 0, 0));
        // The text turns black to stand out on the red box. normalColor() reverses the pair, with
        // white text on a black box.
        EXPECT_EQ(b->label()->getColor(), engine::Color3B(0, 0, 0));
        b->normalColor();
        EXPECT_EQ(b->corner(1)->getColor(), engine::Color3B(0, 0, 0));
        EXPECT_EQ(b->label()->getColor(), engine::Color3B(255, 255, 255));
    }
}
