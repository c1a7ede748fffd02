#pragma once

#include <array>
#include <string>

#include "Gameplay/Faces/PlayBubble.h"
#include "Gameplay/QvLabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

// A speech bubble that sizes itself to its text: a rounded box of four corner pieces (one
// corner picture, mirrored) and five solid fills, a tail, and the text centred in it. It pops
// whenever its text changes and can hand an answer to another bubble two seconds later, which
// is how the ex answers the thrower. Its origin is the middle of the box.
class ThoughtBubble : public engine::Sprite, public PlayBubble {
public:
    static constexpr float kCorner = 40;
    static constexpr float kTextWidth = 390;
    static constexpr float kFontSize = 36;
    // The label's height over the inner height: the box's corners already give that much room.
    static constexpr float kLabelSlack = 37;
    static constexpr float kRestScale = 0.7f;
    // How far each fill reaches under the pieces next to it.
    static constexpr float kSeamBleed = 1;
    static constexpr float kAnswerDelay = 2;
    static constexpr int kPopTag = 0x7b;

    // True puts the tail left of the middle (the thrower's), false right of it (the ex's).
    // `host`, when there is one, places the bubble after a text that moves it.
    static engine::RefPtr<ThoughtBubble> create(bool tailLeft, ThoughtBubbleHost* host = nullptr);
    bool init(bool tailLeft);
    // Lets PlayBubble::factory() build bubbles.
    static void install();

    // Shows the text (a string-table key or plain text); with `next`, that bubble shows
    // `nextText` two seconds later. `reposition` asks the host to place this bubble.
    void setText(const std::string& text, bool reposition, PlayBubble* next,
                 const std::string& nextText) override;
    void setTextDelayed(const std::string& text);
    void show();
    void fadeOut();
    void fadeIn();
    void showTail(bool visible) override;
    void normalColor() override;
    void hitColor();
    void hitMode() override;
    // The whole box: the inner size and the corners around it.
    engine::Size bubbleSize() const override;
    void adjustPositions();

    engine::Node& bubbleNode() override { return *this; }
    engine::Size innerSize() const { return m_inner; }
    const std::string& textKey() const { return m_textKey; }
    const std::string& nextTextKey() const { return m_nextTextKey; }
    QvLabelTTF* label() const { return m_label.get(); }
    engine::Sprite* tail() const { return m_tail.get(); }
    // Bottom-left, bottom-right, top-left, top-right.
    engine::Sprite* corner(int i) const { return m_corners[static_cast<size_t>(i)].get(); }
    // Bottom, left, centre, right, top.
    engine::LayerColor* fill(int i) const { return m_fills[static_cast<size_t>(i)].get(); }

private:
    void setOpacities(uint8_t opacity);
    void recolour(engine::Color3B box, engine::Color3B text);

    bool m_tailLeft = false;
    ThoughtBubbleHost* m_host = nullptr;
    engine::Size m_inner{kTextWidth, 36};
    std::array<engine::RefPtr<engine::Sprite>, 4> m_corners;
    std::array<engine::RefPtr<engine::LayerColor>, 5> m_fills;
    engine::RefPtr<engine::Sprite> m_tail;
    engine::RefPtr<QvLabelTTF> m_label;
    std::string m_textKey;
    std::string m_nextTextKey;
};
