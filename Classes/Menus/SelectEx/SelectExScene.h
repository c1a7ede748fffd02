#pragma once

#include <functional>

#include "App/GameKeys.h"
#include "engine/base/Ref.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class QvLabelTTF;

// Six exes as tilted photographs: tapping one stamps it, plays a line and starts the play
// screen with that ex; the choice also fixes the thrower (a boy chosen makes her female, a girl
// chosen makes him male). The back sign returns to the title.
class SelectExScene : public engine::Layer, public KeyResponder {
public:
    static constexpr int kTag = 3;
    static constexpr float kPhoneLayerScale = 0.4166f;

    static engine::RefPtr<engine::Scene> scene();
    static engine::RefPtr<SelectExScene> create();

    bool init();
    void onEnter() override;

    void selExCallback(engine::MenuItem* item);
    void stamp();
    void playStampSound();
    void playHateSoundFromGender();
    void enterGame();
    void returnCallback(engine::MenuItem* item);
    // Escape is the back sign.
    bool keyPressed(GameKey key) override;

    bool isSelectable() const { return m_selectable; }
    int getChosenTag() const { return m_chosenTag; }
    engine::Menu* getExMenu() const { return m_exMenu.get(); }
    engine::MenuItemSprite* getBackItem() const { return m_backItem.get(); }
    QvLabelTTF* getBackCaption() const { return m_backCaption.get(); }
    // 0: the title on the paper, 1: the line on the ribbon under it.
    QvLabelTTF* getLabel(int i) const { return m_labels[i == 0 ? 0 : 1].get(); }

private:
    void addExButtons();
    void addBackButton();
    void addLabels();

    bool m_selectable = false;
    int m_chosenTag = 0;
    engine::Vec2 m_chosenPosition;
    engine::RefPtr<engine::Menu> m_exMenu;
    engine::RefPtr<engine::Menu> m_backMenu;
    engine::RefPtr<engine::MenuItemSprite> m_backItem;
    engine::RefPtr<QvLabelTTF> m_backCaption;
    engine::RefPtr<QvLabelTTF> m_labels[2];
};
