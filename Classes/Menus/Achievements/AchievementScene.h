#pragma once

#include "Gameplay/QvLabelTTF.h"
#include "Gameplay/Sprites/QvSprite.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"

// The achievements screen: one panel, two tabs (the achievements with their progress and stars,
// and the best score of every weapon), and a list that scrolls under the finger inside a clipped
// window, slides on after a flick and springs back past either end. Pushed over the title or
// the play screen; its back button pops it.
class AchievementScene : public engine::Layer {
public:
    static constexpr float kFlingKeep = 0.9f;  // of the speed left after a frame
    static constexpr float kSnapSeconds = 0.2f;

    static engine::RefPtr<engine::Scene> scene();
    static engine::RefPtr<AchievementScene> create();
    bool init();

    // Tag 0 shows the achievements, tag 1 the best scores.
    void clickTab(engine::MenuItem* item);
    void populateAchievements();
    void populateHighScore();
    void snapBack();
    void snapDone();
    void returnCallback(engine::MenuItem* item);

    void update(float dt) override;
    void touchesBegan(const std::vector<engine::Touch*>& touches) override;
    void touchesMoved(const std::vector<engine::Touch*>& touches) override;
    void touchesEnded(const std::vector<engine::Touch*>& touches) override;
    void touchesCancelled(const std::vector<engine::Touch*>& touches) override;
    void onExit() override;

    engine::Menu* getList() const { return m_list.get(); }
    QvSprite* getPanel() const { return m_panel.get(); }
    engine::RenderTexture* getWindow() const { return m_window.get(); }
    float getTopLimit() const { return m_topLimit; }
    float getBottomLimit() const { return m_bottomLimit; }
    float getFlingSpeed() const { return m_fling.y; }
    bool isSnapping() const { return m_snapping; }
    engine::MenuItemImage* getTab(int tab) const {
        return tab == 0 ? m_achTab.get() : m_hsTab.get();
    }
    QvLabelTTF* getCaption(int tab) const {
        return tab == 0 ? m_achCaption.get() : m_hsCaption.get();
    }

private:
    bool insideTouchRect(const engine::Vec2& point) const;
    // Whether the finger is over the list; one that has just come in starts from this point.
    bool followFinger(const engine::Vec2& point);
    void drawList();

    engine::RefPtr<engine::RenderTexture> m_window;
    engine::RefPtr<QvSprite> m_panel;
    engine::RefPtr<engine::MenuItemImage> m_achTab;
    engine::RefPtr<engine::MenuItemImage> m_hsTab;
    engine::RefPtr<QvLabelTTF> m_achCaption;
    engine::RefPtr<QvLabelTTF> m_hsCaption;
    engine::RefPtr<engine::Menu> m_list;
    engine::RefPtr<engine::LayerColor> m_listBackground;
    engine::Rect m_windowRect;
    engine::Rect m_touchRect;
    float m_topLimit = 0;
    float m_achievementsBottom = 0;
    float m_highScoresBottom = 0;
    float m_bottomLimit = 0;
    engine::Vec2 m_lastTouch;
    engine::Vec2 m_fling;
    bool m_touching = false;
    // The finger's last point lay inside the touch rectangle.
    bool m_fingerInside = false;
    bool m_snapping = false;
};
