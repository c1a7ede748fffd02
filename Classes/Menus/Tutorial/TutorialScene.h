#pragma once

#include <string>

#include "Gameplay/Bubbles/ThoughtBubble.h"
#include "Gameplay/Sprites/QvSprite.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelTTF.h"

// The tutorial pushed over the title screen: two illustrated pages with a text each, taking
// turns every 5 s, a sample exchange of thought bubbles between the thrower and the ex, and a
// back button.
class TutorialScene : public engine::Layer {
public:
    static constexpr float kPageSeconds = 5;

    static engine::RefPtr<engine::Scene> scene();
    static engine::RefPtr<TutorialScene> create();
    bool init();

    void showPage1();
    void showPage2();
    void returnCallback(engine::MenuItem* item);

    int getPageShown() const;
    const std::string& getPlayerLine() const { return m_playerLine; }
    const std::string& getExLine() const { return m_exLine; }
    ThoughtBubble* getPlayerBubble() const { return m_playerBubble.get(); }
    ThoughtBubble* getExBubble() const { return m_exBubble.get(); }
    engine::LabelTTF* getPageText(int page) const {
        return page == 1 ? m_text1.get() : m_text2.get();
    }
    bool isBuilt() const { return m_built; }

private:
    void showSampleExchange();
    void showPage(bool first);

    engine::RefPtr<QvSprite> m_background;
    engine::RefPtr<QvSprite> m_page1;
    engine::RefPtr<QvSprite> m_page2;
    engine::RefPtr<engine::LabelTTF> m_text1;
    engine::RefPtr<engine::LabelTTF> m_text2;
    engine::RefPtr<ThoughtBubble> m_playerBubble;
    engine::RefPtr<ThoughtBubble> m_exBubble;
    std::string m_playerLine;
    std::string m_exLine;
    bool m_built = false;
};
