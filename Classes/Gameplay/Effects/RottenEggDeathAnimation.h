#pragma once

#include "Gameplay/Effects/DeathEffect.h"

// The smell gets the better of the ex. It comes at the death animation's end and sends the end
// event itself once it has played.
class RottenEggDeathAnimation : public DeathEffect {
public:
    static engine::RefPtr<RottenEggDeathAnimation> create(engine::Node* head);
    explicit RottenEggDeathAnimation(engine::Node* head);

    void dispatchExDeathAnimEnd();
    QvSprite* vomit() const { return m_vomit; }

private:
    QvSprite* m_vomit = nullptr;
};
