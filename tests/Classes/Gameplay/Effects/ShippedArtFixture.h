#pragma once

#include <cmath>
#include <string>

#include "App/Constants.h"
#include "App/GameTypes.h"
#include "App/ObserverManager.h"
#include "Data/GameData.h"
#include "Data/SpriteSheetManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/MessageBox.h"
#include "support/LogCapture.h"
#include "helpers/SceneFixture.h"

// The game's own built art, on the tablet layout, with a plain node standing in for the ex and
// the thrower's gender and the ex's look to choose. Time runs in fixed frames.
class ShippedArtFixture : public SceneFixture {
protected:
    static constexpr float kStep = 1.0f / 60;

    ShippedArtFixture() {
        m_savedRoot = files()->getResourceRoot();
        files()->setResourceRoot(PELORIN_RESOURCES_DIR);
        ISIPAD = true;
        ISLONG = false;
        g_contentScaleFactor = 1;
        SpriteSheetManager::initSprites();
        ex = engine::Node::create();
        scene->addChild(ex.get());
        chooseEx(kGenderMale, 1);
    }
    ~ShippedArtFixture() override {
        scene->removeAllChildren();
        ObserverManager::clearListeners();
        GameData::weapon() = kWeaponArrow;
        SpriteSheetManager::clear();
        engine::AnimationCache::getInstance()->removeAllAnimations();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        files()->setResourceRoot(m_savedRoot);
    }

    static engine::FileUtils* files() { return engine::FileUtils::getInstance(); }

    // A male thrower faces a girl ex; a female thrower a boy.
    static void chooseEx(int throwerGender, int look) {
        GameData::gender() = throwerGender;
        GameData::player() = look;
    }

    // Runs the game for that long, a frame at a time; returns the frames stepped.
    static int run(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < frames; ++i) director()->step(kStep);
        return frames;
    }

    static engine::Texture2D* texture(const std::string& picture) {
        return engine::TextureCache::getInstance()->addImage(picture);
    }

    // Whatever the tests load, a missing picture or frame shows up here.
    LogCapture log;
    engine::RefPtr<engine::Node> ex;

private:
    std::string m_savedRoot;
};
