/*
 * Draws a resizable bubble from corner sprites, flat fills, a tail and a label, and plays a short
 * pop whenever its text changes. setText translates the key, measures the label, lays the pieces
 * out around it and starts the pop sequence, which can end by handing an answer to a second
 * bubble. The host is told last, once the new size is known. Colours are separate from text: they
 * stay as set until normalColor or hitColor is called again.
 */
#include "Gameplay/Bubbles/ThoughtBubble.h"

#include <algorithm>

#include "App/GameTypes.h"
#include "Data/GameData.h"
#include "Data/LocalizationManager.h"
#include "Gameplay/Faces/ThoughtBubbleHost.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/platform/Random.h"

using namespace engine;

namespace {

constexpr const char* kPicture = "thoughtbubble.png";
// One piece of artwork serves all four corners. It is drawn as the upper right corner, and
// adjustPositions mirrors it for the others.
const Rect kCornerRect{0, 8, 40, 40};
const Rect kTailRect{46, 0, 82, 47};
constexpr Color3B kBlack{0, 0, 0};
constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kRed{255, 0, 0};

// The exclamations of a hit; the last only for the change of heart.
constexpr const char* kExclamations[] = {"imhit", "gotmegood", "ow", "notyoume"};

}  // namespace

RefPtr<ThoughtBubble> ThoughtBubble::create(bool tailLeft, ThoughtBubbleHost* host) {
    RefPtr<ThoughtBubble> bubble = makeRef<ThoughtBubble>();
    // Only a missing label makes init fail, and the caller then gets null; missing pictures are
    // replaced by empty sprites.
    if (!bubble->init(tailLeft)) return nullptr;
    bubble->m_host = host;
    return bubble;
}

void ThoughtBubble::install() {
    PlayBubble::setFactory([](bool tailLeft, ThoughtBubbleHost& host) {
        return RefPtr<Node>(create(tailLeft, &host));
    });
}

bool ThoughtBubble::init(bool tailLeft) {
    m_tailLeft = tailLeft;
    for (auto& corner : m_corners) {
        corner = Sprite::create(kPicture, kCornerRect);
        if (!corner) corner = Sprite::create();  // logged; the fills still show the box
        addChild(corner.get());
    }
    for (auto& fill : m_fills) {
        fill = LayerColor::create(Color4B{0, 0, 0, 255}, 0, 0);
        addChild(fill.get());
    }
    m_tail = Sprite::create(kPicture, kTailRect);
    if (!m_tail) m_tail = Sprite::create();
    // Anchored at its top centre, so the tail hangs down from the bottom edge of the box.
    m_tail->setAnchorPoint({0.5f, 1});
    addChild(m_tail.get());

    const bool smallScreen = Director::getInstance()->getWinSize().height == 320;
    m_label = QvLabelTTF::create("", smallScreen ? "corbel_small" : "corbel", kFontSize,
                                 Size{kTextWidth, 0}, QvLabelTTF::HAlign::Center,
                                 QvLabelTTF::VAlign::Center);
    if (!m_label) return false;
    m_label->setScale(1 / Director::getInstance()->getContentScaleFactor());
    addChild(m_label.get());

    // Colouring and layout touch every piece, so they must come after all of them have been
    // created.
    normalColor();
    adjustPositions();
    return true;
}

// The size before the node's own scale is applied; a caller placing the bubble on screen has to
// allow for that scale.
Size ThoughtBubble::bubbleSize() const {
    return {m_inner.width + 2 * kCorner, m_inner.height + 2 * kCorner};
}

// Lays everything out around the node's origin, which is the centre of the box. For instance, c =
// 40, w = 200 and h = 60 give hw = 140 and hh = 70, so the middle fill runs from -100 to 100
// across and from -30 to 30 up.
void ThoughtBubble::adjustPositions() {
    const float c = kCorner;
    const float w = m_inner.width;
    const float h = m_inner.height;
    const float hw = (w + 2 * c) / 2;
    const float hh = (h + 2 * c) / 2;

    // The order is bottom, left, middle, right, top. Both arrays are read with the same index, so
    // they must be changed together.
    const Size fillSizes[5] = {{w, c}, {c, h}, {w, h}, {c, h}, {w, c}};
    const Vec2 fillAt[5] = {
        {c - hw, -hh}, {-hw, c - hh}, {c - hw, c - hh}, {w + c - hw, c - hh}, {c - hw, c + h - hh}};
    // Each fill reaches a little under its neighbours: the bubble is scaled, and fills meeting
    // edge to edge at fractional pixels leave hairline gaps of the scene showing through.
    const float b = kSeamBleed;
    for (size_t i = 0; i < m_fills.size(); ++i) {
        m_fills[i]->setContentSize(fillSizes[i] + Size{2 * b, 2 * b});
        m_fills[i]->setPosition(fillAt[i] - Vec2{b, b});
    }
    struct CornerPlace {
        Vec2 at;
        float scaleX, scaleY;
    };
    // Corners are placed by their centres, unlike the fills, hence the half corner in each term:
    // with the numbers above, x is -120 or 120. A scale of -1 mirrors the piece.
    const CornerPlace corners[4] = {{{c / 2 - hw, c / 2 - hh}, -1, -1},
                                    {{1.5f * c + w - hw, c / 2 - hh}, 1, -1},
                                    {{c / 2 - hw, 1.5f * c + h - hh}, -1, 1},
                                    {{1.5f * c + w - hw, 1.5f * c + h - hh}, 1, 1}};
    for (size_t i = 0; i < m_corners.size(); ++i) {
        m_corners[i]->setPosition(corners[i].at);
        m_corners[i]->setScaleX(corners[i].scaleX);
        m_corners[i]->setScaleY(corners[i].scaleY);
    }
    // Half of hw puts the tail a quarter of the box's width from the middle.
    m_tail->setPosition(m_tailLeft ? -0.5f * hw : 0.5f * hw, -hh);
    m_label->setPosition(0, 0);
    // Every new text starts its pop from here.
    setScale(kRestScale);
}

void ThoughtBubble::setText(const std::string& text, bool reposition, PlayBubble* next,
                            const std::string& nextText) {
    m_textKey = text;
    m_nextTextKey = nextText;
    const std::string shown = LocalizationManager::getStringForKey(text);
    // The answer is translated now, not when it is spoken, so a language change during the delay
    // does not affect it.
    const std::string answer = LocalizationManager::getStringForKey(nextText);

    // The width is fixed and the height left at 0, so the text wraps and the label's height
    // follows from it. The string must be set before the size is read.
    m_label->setDimensions({kTextWidth, 0});
    m_label->setString(shown);
    const Size label = m_label->getContentSize();
    // A label shorter than the slack (no text at all) leaves no inner height, not a negative one.
    m_inner = {label.width, std::max(0.0f, label.height - kLabelSlack)};
    adjustPositions();

    // The bubble stays transparent for 0.1 seconds, then dips to 0.74 and settles at 0.8, which
    // takes 0.26 seconds in total. The answer's delay starts counting only after that.
    std::vector<RefPtr<FiniteTimeAction>> pop = {
        Show::create(),
        CallFunc::create([this] { fadeOut(); }),
        DelayTime::create(0.1f),
        CallFunc::create([this] { fadeIn(); }),
        ScaleTo::create(0.08f, 0.74f),
        ScaleTo::create(0.08f, 0.8f),
    };
    if (next) {
        // Held by the call, so a bubble gone meanwhile is never spoken to.
        RefPtr<Node> holder(&next->bubbleNode());
        pop.push_back(DelayTime::create(kAnswerDelay));
        // Either branch passes no further bubble, so the exchange ends after one answer instead of
        // going back and forth.
        pop.push_back(CallFunc::create([holder, next, answer] {
            if (auto* bubble = dynamic_cast<ThoughtBubble*>(holder.get()))
                bubble->setTextDelayed(answer);
            else
                next->setText(answer, false, nullptr, "");
        }));
    }
    // A new text starts the pop over; an answer still pending from the old one is dropped.
    stopActionByTag(kPopTag);
    RefPtr<Sequence> sequence = Sequence::create(pop);
    // The tag is how the next setText finds this sequence and stops it; without it, two pops would
    // run at once.
    sequence->setTag(kPopTag);
    runAction(sequence.get());

    // Called after the layout, so the host can place the bubble by its new size.
    if (reposition && m_host) m_host->updateThoughtBubblePos(*this);
}

void ThoughtBubble::setTextDelayed(const std::string& text) {
    setText(text, false, nullptr, "");
}

void ThoughtBubble::show() {
    setVisible(true);
}

void ThoughtBubble::setOpacities(uint8_t opacity) {
    for (auto& corner : m_corners) corner->setOpacity(opacity);
    for (auto& fill : m_fills) fill->setOpacity(opacity);
    m_tail->setOpacity(opacity);
    m_label->setOpacity(opacity);
}

// Takes effect at once, with no gradual fade. The node itself remains visible, and fadeIn undoes
// it just as abruptly.
void ThoughtBubble::fadeOut() {
    setOpacities(0);
}

void ThoughtBubble::fadeIn() {
    setOpacities(255);
}

// setText does not touch this, so a hidden tail stays hidden through later texts.
void ThoughtBubble::showTail(bool visible) {
    m_tail->setVisible(visible);
}

void ThoughtBubble::recolour(Color3B box, Color3B text) {
    for (auto& corner : m_corners) corner->setColor(box);
    for (auto& fill : m_fills) fill->setColor(box);
    m_tail->setColor(box);
    m_label->setColor(text);
}

void ThoughtBubble::normalColor() {
    recolour(kBlack, kWhite);
}

void ThoughtBubble::hitColor() {
    recolour(kRed, kBlack);
}

void ThoughtBubble::hitMode() {
    hitColor();
    // Only the change of heart can reach the fourth phrase. A draw of 7 gives 7 % 4 = 3,
    // "notyoume", with that weapon and 7 % 3 = 1, "gotmegood", with others.
    const uint32_t choices = GameData::weapon() == kWeaponChangeOfHeart ? 4 : 3;
    // Starting a new text also cancels an answer this bubble was still waiting to pass on.
    setText(kExclamations[random32() % choices], false, nullptr, "");
}
