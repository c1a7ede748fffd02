#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Layer.h"

namespace host {

// The host's own stand-in for an offer wall or a rewarded video: a box above everything the
// game draws, with an accept button (a tick) and a decline button (a cross). While it is up it
// takes every touch, as the real services' screens do. A button fires when a touch that began
// on it ends on it; the panel then reports the choice once.
class RewardPanel final : public engine::Layer {
public:
    enum class Kind { OfferWall, RewardedVideo };
    using Choice = std::function<void(bool accepted)>;

    // Laid out over the current design size.
    static engine::RefPtr<RewardPanel> create(Kind kind, Choice onChoice);
    RewardPanel(Kind kind, Choice onChoice);

    Kind kind() const { return m_kind; }
    // Where the buttons are, in design points.
    const engine::Rect& acceptButton() const { return m_accept; }
    const engine::Rect& declineButton() const { return m_decline; }

    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;
    void draw(engine::Renderer& renderer, const engine::AffineTransform& world) override;

private:
    enum class Button { Accept, Decline };
    std::optional<Button> buttonAt(engine::Vec2 point) const;
    void drawIcon(engine::Renderer& renderer, const engine::AffineTransform& world) const;

    Kind m_kind;
    Choice m_onChoice;
    engine::Rect m_box, m_accept, m_decline;
    std::optional<Button> m_pressed;
    int m_pressedTouch = -1;
};

}  // namespace host
