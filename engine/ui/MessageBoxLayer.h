#pragma once

#include <functional>
#include <limits>
#include <string>

#include "engine/menu/Menu.h"
#include "engine/scene/Layer.h"
#include "engine/text/LabelTTF.h"

namespace engine {

// A message box's OK button answers before anything else on the screen; the box itself comes
// right after it and keeps every other touch.
inline constexpr int kMessageBoxTouchPriority = std::numeric_limits<int>::min();

// What a message box puts on the screen: the running screen dimmed, a panel with the title and
// the text, and an OK button. While it is up it swallows every touch that begins; only OK does
// anything.
class MessageBoxLayer : public Layer {
public:
    [[nodiscard]] static RefPtr<MessageBoxLayer> create(const std::string& title,
                                                        const std::string& text,
                                                        std::function<void()> onOk);
    MessageBoxLayer(const std::string& title, const std::string& text, std::function<void()> onOk);

    const std::string& getTitle() const { return m_title; }
    const std::string& getText() const { return m_text; }
    MenuItem* getOkButton() const { return m_okButton.get(); }
    // Null when the title (or the text) is empty.
    LabelTTF* getTitleLabel() const { return m_titleLabel.get(); }
    LabelTTF* getTextLabel() const { return m_textLabel.get(); }

    // Told when the box leaves the screen, however it was taken down.
    void setOnClosed(std::function<void()> onClosed) { m_onClosed = std::move(onClosed); }
    void onExit() override;

    bool touchBegan(Touch* touch) override;

private:
    void build();
    void addOkButton(float y);

    std::string m_title;
    std::string m_text;
    std::function<void()> m_onOk;
    std::function<void()> m_onClosed;
    RefPtr<MenuItem> m_okButton;
    RefPtr<LabelTTF> m_titleLabel;
    RefPtr<LabelTTF> m_textLabel;
};

}  // namespace engine
