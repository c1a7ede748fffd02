#pragma once

#include "Gameplay/Effects/DeathEffect.h"

enum eCoffeeEffectSpriteSheet {
    kCoffeeSheetSpill = 0,
    kCoffeeSheetCupDrop = 1,
};

// The coffee cup: either the cup that waits above the ex while it idles and falls on its head
// at the hit, or the spill running down the ex.
class CoffeeDeathAnimation : public DeathEffect {
public:
    static engine::RefPtr<CoffeeDeathAnimation> create(eCoffeeEffectSpriteSheet sheet);
    explicit CoffeeDeathAnimation(eCoffeeEffectSpriteSheet sheet);

    // The cup turns over on the way down and is gone; only for the cup-drop sheet.
    void runCupDropAnimation();

    eCoffeeEffectSpriteSheet sheet() const { return m_sheet; }
    QvSprite* sprite() const { return m_sprite; }

private:
    void setupCupDropAnimation();
    void animateEffectSpill();

    eCoffeeEffectSpriteSheet m_sheet;
    QvSprite* m_sprite = nullptr;
    engine::RefPtr<engine::Animation> m_drop;
    engine::RefPtr<engine::Animation> m_dropping;
    bool m_dropStarted = false;
};
