#pragma once

#include <string>
#include <vector>

#include "App/Observable.h"
#include "Gameplay/Sprites/QvSprite.h"
#include "engine/render/Animation.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteBatchNode.h"

namespace engine {
class FiniteTimeAction;
}

// What every hit effect shares: a node added to the ex, drawing from one sprite sheet (a batch
// node of the sheet's picture gives the texture, the sheet's frames go to the frame cache on it),
// with sprites whose actions pause and resume with the effect. The effects that end a death
// animation send kEventExDeathAnimDone through the Observable side.
class DeathEffect : public engine::Node, public Observable {
public:
    // The effect scale: 0.5 on the tablet layout, the content scale factor on phones.
    static float effectScale();
    // The ex is a boy when the thrower is a woman.
    static bool isBoyEx();
    // "stem0007.png" for (stem, 7).
    static std::string numberedFrame(const std::string& stem, int number);

    void pauseSchedulerAndActions() override;
    void resumeSchedulerAndActions() override;

    // The sprites that run this effect's actions.
    const std::vector<engine::RefPtr<QvSprite>>& sprites() const { return m_sprites; }

protected:
    // Adds the batch node and loads the plist's frames on its texture. `rival` names a sheet that
    // uses the same frame names (the two lightning sheets do): its frames leave the cache first,
    // so the names give this sheet's pictures. False, logged, when the picture or plist is
    // missing; the effect still runs its timing with empty sprites. Without a plist only the
    // picture is loaded.
    bool loadSheet(const std::string& picture, const std::string& plist,
                   const std::string& rival = "");
    // A sprite on the sheet showing the frame, added to `parent` (the effect when null) and
    // paused with the effect. Without the frame (logged) the sprite is empty but still runs its
    // actions, so an effect that ends a death animation still ends it. An empty name asks for
    // an empty sprite.
    QvSprite* addSprite(const std::string& frame, int zOrder = 0, engine::Node* parent = nullptr);
    // Frames stem0001.png .. from first to last; missing ones are logged and left out.
    static engine::RefPtr<engine::Animation> numberedAnimation(const std::string& stem, int first,
                                                               int last, float delay,
                                                               unsigned loops = 1);
    static engine::RefPtr<engine::FiniteTimeAction> animate(engine::Animation* animation);
    // Removes the effect from the ex with its actions stopped.
    void removeEffect();
    void dispatchDeathAnimDone();

    engine::SpriteBatchNode* batch() const { return m_batch.get(); }

private:
    engine::RefPtr<engine::SpriteBatchNode> m_batch;
    std::vector<engine::RefPtr<QvSprite>> m_sprites;
};
