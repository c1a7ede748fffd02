#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "Gameplay/Skeleton/AnimatableSkeleton.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/MessageBox.h"
#include "helpers/PictureFiles.h"
#include "helpers/SceneFixture.h"
#include "support/TempDir.h"

// A running screen over a resource folder of its own holding the placeholder picture, where
// tests write skeleton files and build skeletons from them.
class SkeletonFixture : public SceneFixture {
protected:
    SkeletonFixture() {
        m_savedRoot = files()->getResourceRoot();
        files()->setResourceRoot(dir.path());
        writePicture(dir.file("transparent.png"), 1, 1, [](int, int) {
            return engine::Color4B{0, 0, 0, 0};
        });
        engine::MessageBox::reset();
    }
    ~SkeletonFixture() override {
        engine::MessageBox::reset();
        scene->removeAllChildren();
        engine::TextureCache::getInstance()->removeUnusedTextures();
        files()->setResourceRoot(m_savedRoot);
    }

    static engine::FileUtils* files() { return engine::FileUtils::getInstance(); }

    void write(const std::string& name, const std::string& text) const {
        std::ofstream(dir.file(name), std::ios::binary) << text;
    }

    // Builds the text as a skeleton on the running screen.
    engine::RefPtr<AnimatableSkeleton> build(const std::string& text,
                                             const std::string& rootKey = "",
                                             std::vector<SkelColliderPair> colliders = {}) {
        write("test.skel", text);
        engine::RefPtr<AnimatableSkeleton> skeleton =
            AnimatableSkeleton::create("test.skel", rootKey, std::move(colliders));
        scene->addChild(skeleton);
        return skeleton;
    }

    // Advances the frame loop by `frames` steps of `dt`.
    static void run(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) director()->step(dt);
    }

    TempDir dir;

private:
    std::string m_savedRoot;
};
