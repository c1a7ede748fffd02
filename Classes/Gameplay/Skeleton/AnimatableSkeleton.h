#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Gameplay/Skeleton/AnimSkelCallback.h"
#include "Gameplay/Skeleton/SkelAction.h"
#include "Gameplay/Skeleton/SkelFrame.h"
#include "Gameplay/Skeleton/SkelReader.h"
#include "Gameplay/Sprites/ColliderData.h"
#include "Gameplay/Sprites/QvCollidableSprite.h"
#include "Gameplay/Sprites/QvNodeRGBA.h"
#include "engine/data/Value.h"

namespace engine {
class FiniteTimeAction;
class Texture2D;
}  // namespace engine

// A collider for the sprite part of this name, handed to a skeleton when it is built.
struct SkelColliderPair {
    std::string partName;
    ColliderData collider;
};

// A character drawn as a tree of image parts, built from one root of a ".skel" file, whose
// named animations move, turn, scale, fade, tint and swap the pictures of its parts key frame by
// key frame. The root key names the root to build and prefixes every image key, so characters
// sharing a body layout share a file and fill the parts with their own pictures.
//
// Everything is read and built by the constructor and setImages, before play; nothing is read
// or allocated from files while an animation runs.
class AnimatableSkeleton : public QvNodeRGBA {
public:
    // Part name to track.
    using Animation = std::map<std::string, std::unique_ptr<SkelAction>, std::less<>>;

    // Files that give no frames per second before their first animation play at this rate.
    static constexpr float kDefaultFps = 24;
    // Real skeletons are tens of kilobytes; anything this big is not one, and reading it would
    // only build a huge tree.
    static constexpr size_t kMaxFileBytes = 4u << 20;
    // Body trees are a few groups deep; deeper groups are skipped so a broken file cannot build
    // a tree too deep to walk.
    static constexpr int kMaxGroupDepth = 32;
    // Key frames last at most this long, so a wild length cannot make a never-ending step.
    static constexpr float kMaxKeyFrameSeconds = 86400;

    // `file` is relative to the resource root. Each collider goes to the sprite part of its
    // name when the parts occur in the order of the list (see the file format).
    [[nodiscard]] static engine::RefPtr<AnimatableSkeleton> create(
        const std::string& file, const std::string& rootKey = "",
        std::vector<SkelColliderPair> colliders = {});
    AnimatableSkeleton(const std::string& file, const std::string& rootKey,
                       std::vector<SkelColliderPair> colliders);
    ~AnimatableSkeleton() override;

    // --- pictures ---
    // With a texture, the plist's frames are cut from it; without, the plist names its texture.
    void setImages(const std::string& plist, engine::Texture2D* texture = nullptr);
    void loadImages(const std::string& plist);
    void addSpriteFrames(const engine::ValueMap& dictionary, engine::Texture2D* texture);

    // --- playback ---
    // Starts every track of the animation on its part and hides the sprite parts it has no
    // track for. With callbacks, each listener hears its frame (-1: the last one) once that
    // many frame times have passed. An unknown name plays nothing.
    void playAnimation(const std::string& name, bool loop,
                       const std::vector<AnimSkelCallbackPair>& callbacks = {});
    // Stops the parts; pending callbacks stay and still fire.
    void stopAnimation();
    void clearCallbackHandlers();
    // The parts pause and resume with the skeleton.
    void pauseSchedulerAndActions() override;
    void resumeSchedulerAndActions() override;

    // --- what was built ---
    engine::Node* getNodeWithKey(const std::string& partName) const;
    const std::map<std::string, engine::RefPtr<engine::Node>>& getPartNodes() const {
        return m_partNodes;
    }
    // The sprite parts that took a collider, in file order.
    const std::vector<engine::RefPtr<QvCollidableSprite>>& getColliders() const {
        return m_colliders;
    }
    size_t pendingColliderCount() const { return m_pendingColliders.size(); }
    // Key: root key followed by the image name.
    SkelFrame* getImagePart(const std::string& key) const;
    const std::map<std::string, Animation, std::less<>>& getAnimations() const {
        return m_animations;
    }
    const std::string& getRootKey() const { return m_rootKey; }
    float getSecondsPerFrame() const { return m_secondsPerFrame; }
    uint16_t getMaxFrames() const { return m_maxFrames; }
    bool hasPendingCallbacks() const { return !m_callbackTable.empty(); }
    // Whether the per-frame callback update is scheduled.
    bool isWatchingFrames() const { return isScheduled(&AnimatableSkeleton::updateCallbacks); }

private:
    using KeyFrames = std::vector<engine::RefPtr<engine::FiniteTimeAction>>;

    void loadSkeleton(const std::string& file);
    void buildParts(const SkelFile& read);
    void addSpritePart(std::string_view name, engine::Node* parent);
    void buildAnimations(const SkelFile& read,
                         const std::vector<engine::RefPtr<SkelFrame>>& images);
    engine::Texture2D* placeholderTexture();

    void startPart(const std::string& name, engine::Node* part, SkelAction* track, bool loop);
    void registerCallbacks(const std::vector<AnimSkelCallbackPair>& callbacks);
    void updateCallbacks(float dt);

    std::map<int32_t, std::vector<AnimSkelCallback*>> m_callbackTable;
    std::map<std::string, Animation, std::less<>> m_animations;
    std::map<std::string, engine::RefPtr<engine::Node>> m_partNodes;
    std::map<std::string, engine::RefPtr<SkelFrame>, std::less<>> m_imageParts;
    std::string m_rootKey;
    std::vector<engine::RefPtr<QvCollidableSprite>> m_colliders;
    std::deque<SkelColliderPair> m_pendingColliders;
    float m_secondsPerFrame = 1 / kDefaultFps;

    const Animation* m_currentAnimation = nullptr;
    // Summed in double: frame times added up in single precision fall short of whole frames
    // (seven exact frames at 24 fps come to less than seven), which would make callbacks late.
    double m_elapsedTime = 0;
    uint16_t m_maxFrames = 0;
    // Changes whenever a new callback table is set, so a walk of the old one can tell.
    uint32_t m_callbackRun = 0;

    engine::RefPtr<engine::Texture2D> m_placeholder;
    bool m_placeholderLooked = false;
};
