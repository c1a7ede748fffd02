// Skeleton files are art that a modder or a damaged install may have changed: building one and
// playing every animation it holds may never crash, hang or leak, whatever the bytes are.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "Gameplay/Skeleton/AnimatableSkeleton.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MessageBox.h"
#include "support/TempDir.h"

namespace {

// A resource folder of the fuzzer's own and a running screen to play on.
class Stage {
public:
    Stage() {
        // The log goes quiet first, before the director or any parser has something to say.
        fuzz::silenceLog();
        fuzz::check(!m_dir.path().empty(), "a scratch folder can be made");
        engine::FileUtils::getInstance()->setResourceRoot(m_dir.path());
        m_scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(m_scene);
        engine::Director::getInstance()->step(0);
    }
    static Stage& instance() {
        // Built on the first input and shared by all later ones, since the director and the
        // resource root it sets up are process-wide.
        static Stage stage;
        return stage;
    }
    void write(const uint8_t* data, size_t size) const {
        // The stream is a temporary, so it is flushed and closed by the end of this statement,
        // before the skeleton is created from the file. Truncating keeps the tail of a longer
        // earlier input out.
        std::ofstream(m_dir.file("fuzz.skel"), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::Scene* scene() const { return m_scene.get(); }

private:
    TempDir m_dir{"pelorin-skel-fuzz"};
    engine::RefPtr<engine::Scene> m_scene;
};

class Listener : public AnimSkelCallback {
public:
    void callback(int32_t frame) override { fuzz::check(frame >= 1, "frames are heard from 1"); }
};

void playEverything(AnimatableSkeleton& skeleton, const std::string& rootKey) {
    Listener listener;
    const size_t colliders = skeleton.getColliders().size() + skeleton.pendingColliderCount();
    // The two are the head and torso colliders handed to create(): with one given to a part, the
    // other must still be pending.
    fuzz::check(colliders == 2, "every collider is either given to a part or still waiting");
    fuzz::check(skeleton.getRootKey() == rootKey, "the root key is kept");
    for (const auto& [name, part] : skeleton.getPartNodes()) {
        fuzz::check(part != nullptr, "parts exist");
        (void)skeleton.getNodeWithKey(name);
    }
    int played = 0;
    for (const auto& [name, animation] : skeleton.getAnimations()) {
        // At most eight animations of three steps each, so 24 steps per root key however many the
        // file holds. The flag alternates: false for the first, true for the second.
        if (++played > 8) break;
        skeleton.playAnimation(name, played % 2 == 0, {{1, &listener}, {-1, &listener}});
        for (int frame = 0; frame < 3; ++frame) engine::Director::getInstance()->step(1.0f / 24);
        // Message box state is global: without this, a box raised while playing would stay up into
        // the next animation.
        engine::MessageBox::reset();
    }
    // The listener is a local whose address went to playAnimation(), so playing stops before it
    // goes out of scope.
    skeleton.stopAnimation();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Stage& stage = Stage::instance();
    stage.write(data, size);
    for (const char* rootKey : {"", "guy1_"}) {
        engine::RefPtr<AnimatableSkeleton> skeleton =
            AnimatableSkeleton::create("fuzz.skel", rootKey,
                                       {{"head", {kColliderCircle, {1, 2}, 20, 0, 0, 0}},
                                        {"torso", {kColliderBox, {0, 0}, 5, 6, 7, 8}}});
        stage.scene()->addChild(skeleton);
        playEverything(*skeleton, rootKey);
        // The stage's scene outlives this input, so the skeleton must not stay in it.
        skeleton->removeFromParent();
    }
    return 0;
}
