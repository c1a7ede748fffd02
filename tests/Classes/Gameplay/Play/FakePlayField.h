/*
 * Lets actors be tested without the real play screen. A fake play layer answers the questions
 * actors ask from plain public fields and records their requests in others, so a test sets the
 * former and reads the latter. The fixture puts that layer into a running scene under the tag of
 * the play field, after loading the catalogues and setting the global game data. Its destructor
 * puts back the globals that later tests depend on.
 */
#pragma once

#include <vector>

#include "App/Constants.h"
#include "App/ObserverManager.h"
#include "Data/GameData.h"
#include "Data/ItemManager.h"
#include "Data/SpriteSheetManager.h"
#include "Gameplay/Ex/Ex.h"
#include "Gameplay/Faces/PlayField.h"
#include "Gameplay/Sprites/QvSprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "helpers/SceneFixture.h"

// The play layer as the actors see it: records what they ask of it.
class FakePlayField : public engine::Layer, public PlayField {
public:
    static engine::RefPtr<FakePlayField> create() { return engine::makeRef<FakePlayField>(); }

    engine::Node& playNode() override { return *this; }
    engine::Vec2 getScreenLimit() const override { return limit; }
    bool willFollowCamera() const override { return followCamera; }
    // Despite its name this is a notification and not a question: it records that the camera has
    // left the player.
    void isOnCameraFollow() override { cameraAtPlayer = false; }
    // Only a plain pointer is kept, which does not keep the projectile alive; compare it, but do
    // not follow it once the projectile may be gone.
    void followProjectile(engine::Node& projectile) override { followed = &projectile; }
    // The list holds a reference to each dot, and removeTrail only counts calls, so the dots stay
    // available for checks afterwards.
    void addTrail(QvSprite* dot) override { dots.emplace_back(dot); }
    void removeTrail() override { ++trailsRemoved; }
    void switchTrailLayer() override { ++trailSwitches; }
    void setPendingPopup(int popup) override { pendingPopup = popup; }
    void resetThoughtBubbleTimer() override { ++bubbleTimerResets; }

    engine::Vec2 limit{2048, 768};
    bool followCamera = false;
    bool cameraAtPlayer = true;
    engine::Node* followed = nullptr;
    std::vector<engine::RefPtr<QvSprite>> dots;
    int trailsRemoved = 0;
    int trailSwitches = 0;
    // Starts at -1, meaning that no message is waiting.
    int pendingPopup = -1;
    int bubbleTimerResets = 0;
};

// A running screen whose play layer is a FakePlayField, over the game's built resources and
// catalogues, on the tablet layout with a boy thrower and the first look.
class ActorFixture : public SceneFixture {
protected:
    ActorFixture() {
        // The old root must be read before the next line replaces it, as the destructor restores
        // it.
        m_savedRoot = engine::FileUtils::getInstance()->getResourceRoot();
        engine::FileUtils::getInstance()->setResourceRoot(PELORIN_RESOURCES_DIR);
        ItemManager::initItems();
        SpriteSheetManager::initSprites();
        ISIPAD = true;
        g_contentScaleFactor = 1;
        GameData::gender() = kGenderMale;
        GameData::player() = kCharacter1;
        GameData::weapon() = kWeaponArrow;
        GameData::exPosition() = kExPositionNear;
        field = FakePlayField::create();
        scene->addChild(field.get(), 0, PlayField::kTag);
    }
    ~ActorFixture() override {
        // The scene lets go of its children before the catalogues and textures are cleared below.
        // The field itself lives on until its member is destroyed, after this body has run.
        scene->removeAllChildren();
        ObserverManager::clearListeners();
        Ex::installEffects(nullptr);
        ISIPAD = true;
        g_contentScaleFactor = 1;
        GameData::weapon() = kWeaponArrow;
        GameData::exPosition() = kExPositionNear;
        ItemManager::clear();
        SpriteSheetManager::clear();
        engine::TextureCache::getInstance()->removeUnusedTextures();
        engine::FileUtils::getInstance()->setResourceRoot(m_savedRoot);
    }

    // Steps the director once per frame, so the time that passes is dt times frames.
    static void run(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) director()->step(dt);
    }

    engine::RefPtr<FakePlayField> field;

private:
    std::string m_savedRoot;
};
