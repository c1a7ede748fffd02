#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "engine/menu/Menu.h"
#include "engine/scene/Layer.h"
#include "engine/text/LabelTTF.h"

namespace engine {

// A message box's OK button answers before anything else on the screen; the box itself comes
// right after it and keeps every other touch.
inline constexpr int kMessageBoxTouchPriority = std::numeric_limits<int>::min();

// A second button beside OK, for a box that asks a question.
struct MessageBoxCancel {
    std::string caption;
    std::function<void()> onCancel;
};

// What a message box puts on the screen: the running screen dimmed, a panel with the title and
// the text, and an OK button (with a cancel button beside it when the box asks). While it is up
// it swallows every touch that begins; only its buttons do anything.
class MessageBoxLayer : public Layer {
public:
    [[nodiscard]] static RefPtr<MessageBoxLayer> create(
        const std::string& title, const std::string& text, std::function<void()> onOk,
        std::optional<MessageBoxCancel> cancel = std::nullopt);
    MessageBoxLayer(const std::string& title, const std::string& text, std::function<void()> onOk,
                    std::optional<MessageBoxCancel> cancel = std::nullopt);

    const std::string& getTitle() const { return m_title; }
    const std::string& getText() const { return m_text; }
    MenuItem* getOkButton() const { return m_okButton.get(); }
    // Null on a box that only tells.
    MenuItem* getCancelButton() const { return m_cancelButton.get(); }
    // Null when the title (or the text) is empty.
    LabelTTF* getTitleLabel() const { return m_titleLabel.get(); }
    LabelTTF* getTextLabel() const { return m_textLabel.get(); }

    // Told when the box leaves the screen, however it was taken down.
    void setOnClosed(std::function<void()> onClosed) { m_onClosed = std::move(onClosed); }
    void onExit() override;

    bool touchBegan(Touch* touch) override;

private:
    void build();
    void addButtons(float y);
    RefPtr<MenuItem> makeButton(const std::string& caption,
                                std::function<void()> MessageBoxLayer::*action);

    std::string m_title;
    std::string m_text;
    std::function<void()> m_onOk;
    std::function<void()> m_onCancel;
    std::string m_cancelCaption;  // empty: no cancel button
    std::function<void()> m_onClosed;
    RefPtr<MenuItem> m_okButton;
    RefPtr<MenuItem> m_cancelButton;
    RefPtr<LabelTTF> m_titleLabel;
    RefPtr<LabelTTF> m_textLabel;
};

}  // namespace engine
