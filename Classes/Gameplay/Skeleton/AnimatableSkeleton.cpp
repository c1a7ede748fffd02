/*
 * Builds a tree of sprites and groups from a skeleton file, fills its images from a plist, and
 * plays named animations on the parts. The constructor reads the file, then creates one frame per
 * declared image, the part nodes, and one track per animated part. Tracks and setImages share the
 * same frame objects, so pictures can be filled in after the animations are built. Playing matches
 * tracks to parts by name, takes the longest track as the animation's length, and only then sets
 * up frame callbacks, which run on a timer of their own beside the parts' actions.
 */
#include "Gameplay/Skeleton/AnimatableSkeleton.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

#include "Gameplay/Skeleton/AnimationAssert.h"
#include "Gameplay/Skeleton/SkelReader.h"
#include "Gameplay/Skeleton/SkelStep.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/data/BraceForms.h"
#include "engine/data/QuotedText.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

using engine::Node;
using engine::RefPtr;

namespace {

constexpr const char* kPlaceholderPicture = "transparent.png";
// Handed to the assert box as they stand, so moving code in here does not change what it is given.
constexpr const char* kSource = "Classes/Gameplay/AnimatableSkeleton";
constexpr int kPartNotASpriteLine = 697;
// Parts are drawn in the order they are declared: the first child of a group in front.
constexpr int kFirstChildZOrder = 50;

// The header repeats these two limits of the reader; changing one side alone stops the build.
static_assert(AnimatableSkeleton::kDefaultFps == SkelFile::kDefaultFps);
static_assert(AnimatableSkeleton::kMaxGroupDepth == SkelReader::kMaxGroupDepth);

// Counts the children already there, so it must be asked before the new child is added: the first
// child gets 50, the second 49, the third 48.
int nextZOrder(const Node* parent) {
    return kFirstChildZOrder - static_cast<int>(parent->getChildrenCount());
}

// A missing key gives one shared empty value rather than an error, so lookups in nested maps can
// be chained. The reference points into the map passed in, which must outlive its use.
const engine::Value& entry(const engine::ValueMap& map, const char* key) {
    static const engine::Value kNone;
    const auto it = map.find(key);
    return it == map.end() ? kNone : it->second;
}

// The texture file an images plist names, as a PNG; "" when it names none.
std::string textureFileOf(const engine::ValueMap& dictionary) {
    const engine::ValueMap& target = entry(entry(dictionary, "metadata").asMap(), "target").asMap();
    std::string name = entry(target, "textureFileName").asString();
    if (name.empty()) return name;
    // Only the last extension is exchanged: "hero.pvr" gives "hero.png", "hero.pvr.ccz" gives
    // "hero.pvr.png". A name that merely starts with a dot keeps it, so ".hero" gives ".hero.png".
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot != 0) name.erase(dot);
    return name + ".png";
}

}  // namespace

RefPtr<AnimatableSkeleton> AnimatableSkeleton::create(const std::string& file,
                                                      const std::string& rootKey,
                                                      std::vector<SkelColliderPair> colliders) {
    return engine::makeRef<AnimatableSkeleton>(file, rootKey, std::move(colliders));
}

// The collider queue is filled in the initialiser list because loadSkeleton, run from the body,
// already takes colliders from it while it makes the parts.
AnimatableSkeleton::AnimatableSkeleton(const std::string& file, const std::string& rootKey,
                                       std::vector<SkelColliderPair> colliders)
    : m_rootKey(rootKey),
      m_pendingColliders(std::make_move_iterator(colliders.begin()),
                         std::make_move_iterator(colliders.end())) {
    loadSkeleton(file);
}

AnimatableSkeleton::~AnimatableSkeleton() {
    // The tracks' sequences call back into the tracks, which go with this skeleton.
    stopAnimation();
    m_callbackTable.clear();
}

// --- building from the file --------------------------------------------------------------------

void AnimatableSkeleton::loadSkeleton(const std::string& file) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::error_code error;
    const std::string path = files->fullPath(file);
    // The size is asked before reading so that a huge file is never loaded. An unresolved path
    // counts as 0 bytes and goes on to readFile, which reports it. The error must be tested first,
    // because a failed file_size returns the largest possible number and would pass for a file
    // that is too big.
    const auto bytes = path.empty() ? 0 : std::filesystem::file_size(path, error);
    if (!error && bytes > kMaxFileBytes) {
        ENGINE_LOG_WARN("Skeleton %s: %zu bytes is too big for a skeleton file; nothing built",
                        file.c_str(), static_cast<size_t>(bytes));
        return;
    }
    const std::optional<std::string> text = files->readFile(file);
    if (!text) return;  // FileUtils has said why
    const SkelFile read = SkelReader::read(*text, m_rootKey, file);
    // This rate drives the callback timer and its frame count; the lengths of key frames use the
    // rate stored with each animation instead.
    m_secondsPerFrame = read.secondsPerFrame;

    // Each declaration is its own frame; the key keeps the latest, as the reader's indices do.
    // Held here too: a frame replaced under its key lives on only where a track refers to it.
    std::vector<RefPtr<SkelFrame>> images;
    images.reserve(read.images.size());
    std::string key = m_rootKey;
    for (std::string_view name : read.images) {
        // Until a plist fills it, an image is a 1 by 1 piece of the placeholder.
        RefPtr<SkelFrame> frame = SkelFrame::create(placeholderTexture(), {0, 0, 1, 1});
        images.push_back(frame);
        // One string serves for all keys: cut back to the root key, then extended. Root "hero_"
        // with image "arm" gives "hero_arm".
        key.resize(m_rootKey.size());
        key += name;
        m_imageParts[key] = std::move(frame);
    }
    buildParts(read);
    buildAnimations(read, images);
}

// Keeps a stack of open groups with the skeleton at the bottom; each line acts on the top one. For
// begin, sprite "hand", end "arm", the group is pushed, the hand goes into it, and the end files
// the group as "arm" and pops it. Begins and ends must balance, since one end too many would pop
// the skeleton itself. If a name occurs twice, the later part takes the entry in m_partNodes.
void AnimatableSkeleton::buildParts(const SkelFile& read) {
    std::vector<Node*> parents{this};
    for (const SkelFile::PartLine& part : read.parts) {
        Node* parent = parents.back();
        switch (part.kind) {
            case SkelFile::PartLine::Kind::Sprite:
                addSpritePart(part.name, parent);
                break;
            case SkelFile::PartLine::Kind::GroupBegin: {
                RefPtr<QvNodeRGBA> group = QvNodeRGBA::create();
                parent->addChild(group, nextZOrder(parent));
                parents.push_back(group.get());
                break;
            }
            case SkelFile::PartLine::Kind::GroupEnd:
                // A group is listed after its own children.
                m_partNodes[std::string(part.name)] = parent;
                parents.pop_back();
                break;
        }
    }
}

// With colliders listed as head, arm and parts declared as arm, head, the arm is compared with
// "head" and becomes a plain sprite, the head takes its collider, and the arm's collider stays
// pending.
void AnimatableSkeleton::addSpritePart(std::string_view name, Node* parent) {
    RefPtr<QvSprite> sprite;
    // Only the first waiting collider is ever compared: colliders come in file order.
    if (!m_pendingColliders.empty() && m_pendingColliders.front().partName == name) {
        RefPtr<QvCollidableSprite> collidable =
            QvCollidableSprite::create(m_pendingColliders.front().collider);
        m_pendingColliders.pop_front();
        m_colliders.push_back(collidable);
        sprite = collidable.get();
    } else {
        sprite = QvSprite::create();
    }
    // The placeholder is shown whole. Without it the sprite stays as create made it, but still
    // joins the tree and can be animated.
    if (engine::Texture2D* texture = placeholderTexture())
        sprite->initWithTexture(texture, {{}, texture->getContentSize()}, false);
    parent->addChild(sprite, nextZOrder(parent));
    m_partNodes[std::string(name)] = sprite.get();
}

// The reader's result is flat: an animation names a range of tracks, a track a range of key
// frames, a key frame a range of steps. This walks the ranges and turns steps into actions, key
// frames into one action each, and tracks into sequences.
void AnimatableSkeleton::buildAnimations(const SkelFile& read,
                                         const std::vector<RefPtr<SkelFrame>>& images) {
    // A negative index means no image. Others index the list built in loadSkeleton, which has one
    // frame per declaration in file order, so duplicates must not be dropped from it.
    auto image = [&images](int32_t index) -> SkelFrame* {
        return index < 0 ? nullptr : images[static_cast<size_t>(index)].get();
    };
    // Reused for every key frame and track, so building allocates the actions and little else.
    KeyFrames keyFrames, steps;
    for (const SkelFile::Animation& declared : read.animations) {
        Animation& animation = m_animations[std::string(declared.name)];
        // An animation declared again replaces the earlier one entirely; their tracks are not
        // merged.
        animation.clear();
        for (uint32_t t = 0; t < declared.trackCount; ++t) {
            const SkelFile::Track& line = read.tracks[declared.firstTrack + t];
            auto track = std::make_unique<SkelAction>(std::string(line.partName));
            track->setStartValues(line.start);
            track->setStartImage(image(line.startImage));
            keyFrames.clear();
            for (uint32_t k = 0; k < line.keyFrameCount; ++k) {
                const SkelFile::KeyFrame& frame = read.keyFrames[line.firstKeyFrame + k];
                track->addKeyFrameLength(frame.length);
                // At 24 frames per second a length of 12 lasts 0.5 seconds. Negative lengths
                // become 0. Only the duration is limited: the track is given the frame length as
                // read.
                const float duration =
                    std::clamp(declared.secondsPerFrame * frame.length, 0.0f, kMaxKeyFrameSeconds);
                steps.clear();
                for (uint32_t i = 0; i < frame.stepCount; ++i) {
                    const SkelFile::Step& step = read.steps[frame.firstStep + i];
                    // A step that yields no action is left out, and the others of its key frame
                    // still run together.
                    if (RefPtr<engine::FiniteTimeAction> made =
                            makeSkelStep(step, duration, image(step.image)))
                        steps.push_back(std::move(made));
                }
                // A key frame without a step still takes its time, so the frames after it
                // keep theirs.
                if (steps.empty())
                    keyFrames.push_back(engine::DelayTime::create(duration));
                else if (steps.size() == 1)
                    keyFrames.push_back(steps.front());
                else
                    keyFrames.push_back(engine::Spawn::create(steps));
            }
            track->buildSequence(keyFrames);
            // A later track for the same part replaces the earlier one.
            animation[track->getPartName()] = std::move(track);
        }
    }
}

// Remembers that it has looked, not just what it found, so a missing picture is asked for once and
// not again for every image and part. The result may be null.
engine::Texture2D* AnimatableSkeleton::placeholderTexture() {
    if (!m_placeholderLooked) {
        m_placeholderLooked = true;
        m_placeholder = engine::TextureCache::getInstance()->addImage(kPlaceholderPicture);
    }
    return m_placeholder.get();
}

// --- pictures ------------------------------------------------------------------------------------

void AnimatableSkeleton::setImages(const std::string& plist, engine::Texture2D* texture) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(plist)) {
        ENGINE_LOG_WARN("Skeleton: no images plist %s; the parts keep their pictures",
                        engine::quotedForLog(plist, '\'').c_str());
        return;
    }
    if (texture)
        addSpriteFrames(files->getValueMapFromFile(plist), texture);
    else
        loadImages(plist);
}

void AnimatableSkeleton::loadImages(const std::string& plist) {
    const engine::ValueMap dictionary =
        engine::FileUtils::getInstance()->getValueMapFromFile(plist);
    const std::string textureFile = textureFileOf(dictionary);
    // Unlike setImages, this does not check that the plist exists; whatever gives no texture name
    // ends here, before any image is touched.
    if (textureFile.empty()) {
        ENGINE_LOG_WARN("Skeleton: images plist %s names no texture; no image filled",
                        engine::quotedForLog(plist, '\'').c_str());
        return;
    }
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(textureFile))
        addSpriteFrames(dictionary, texture);
}

// Changes the existing frames in place, so the tracks that hold them show the new pictures without
// being rebuilt. Plist entries that match no image are skipped, and images without an entry keep
// what they had.
void AnimatableSkeleton::addSpriteFrames(const engine::ValueMap& dictionary,
                                         engine::Texture2D* texture) {
    if (!texture) return;
    // Frames are stored in points; the plist gives pixels.
    const float f = engine::Director::getInstance()->getContentScaleFactor();
    for (const auto& [name, value] : entry(dictionary, "frames").asMap()) {
        // Image keys carry no extension, so "hero_arm.png" is looked up as "hero_arm".
        const size_t dot = name.rfind('.');
        const auto it = m_imageParts.find(dot == std::string::npos ? name : name.substr(0, dot));
        if (it == m_imageParts.end()) continue;
        const engine::ValueMap& frame = value.asMap();
        const engine::Size size = engine::sizeFromString(entry(frame, "spriteSize").asString());
        const engine::Vec2 offset =
            engine::pointFromString(entry(frame, "spriteOffset").asString());
        const engine::Size source =
            engine::sizeFromString(entry(frame, "spriteSourceSize").asString());
        const engine::Rect rect = engine::rectFromString(entry(frame, "textureRect").asString());

        SkelFrame& image = *it->second;
        // With a scale factor of 2, a spriteSize of 100 by 60 pixels is stored as 50 by 30 points.
        // The anchor point is taken over undivided.
        image.setTexture(texture);
        // The packed rectangle's own size is not used: the picture's size is spriteSize.
        image.setRect({rect.origin / f, size / f});
        image.setRotated(entry(frame, "textureRotated").asBool());
        image.setOffset(offset / f);
        image.setOriginalSize(source / f);
        image.anchorPoint = engine::pointFromString(entry(frame, "anchorPoint").asString());
    }
    texture->setAntiAliasTexParameters();
}

SkelFrame* AnimatableSkeleton::getImagePart(const std::string& key) const {
    const auto it = m_imageParts.find(key);
    return it == m_imageParts.end() ? nullptr : it->second.get();
}

// The pointer is borrowed from the skeleton's own table. Groups are found as well as sprites.
Node* AnimatableSkeleton::getNodeWithKey(const std::string& partName) const {
    const auto it = m_partNodes.find(partName);
    return it == m_partNodes.end() ? nullptr : it->second.get();
}

// --- playback ------------------------------------------------------------------------------------

void AnimatableSkeleton::playAnimation(const std::string& name, bool loop,
                                       const std::vector<AnimSkelCallbackPair>& callbacks) {
    // Starting the parts raises this from 0 to the length of the new animation, so callbacks must
    // be registered after the loop or -1 would resolve to the wrong frame.
    m_maxFrames = 0;
    const auto found = m_animations.find(name);
    m_currentAnimation = found == m_animations.end() ? nullptr : &found->second;
    // Leaves before any part is touched, so with an unknown or empty animation the parts carry on
    // with what they were doing.
    if (!m_currentAnimation || m_currentAnimation->empty()) return;

    for (const auto& [partName, part] : m_partNodes) {
        const auto track = m_currentAnimation->find(partName);
        startPart(partName, part,
                  track == m_currentAnimation->end() ? nullptr : track->second.get(), loop);
    }
    // An empty list does not reach registerCallbacks, so callbacks still pending from an earlier
    // call remain.
    if (!callbacks.empty()) registerCallbacks(callbacks);
}

void AnimatableSkeleton::startPart(const std::string& name, Node* part, SkelAction* track,
                                   bool loop) {
    // Actions of the previous animation must go first, or they would keep changing the part
    // alongside the new track.
    part->stopAllActions();
    auto* sprite = dynamic_cast<QvSprite*>(part);
    if (!track) {
        // Groups hold parts this animation may drive, so only untracked pictures go.
        if (sprite) part->setVisible(false);
        return;
    }
    part->setVisible(true);
    if (!sprite) {
        ENGINE_LOG_WARN("Skeleton: part %s has a track but is a group",
                        engine::quotedForLog(name, '\'').c_str());
        showAnimationAssert(kSource, "playAnimation", kPartNotASpriteLine);
        return;
    }
    // Clears what the previous animation left on the sprite. This comes before the track starts,
    // so it cannot overwrite what the track sets then.
    sprite->setColor(engine::Color3B::white());
    sprite->setSkewX(1);
    sprite->setSkewY(1);
    sprite->setScaleX(1);
    sprite->setScaleY(1);
    sprite->setRotationX(1);
    sprite->setRotationY(1);
    track->startActionInNode(sprite, loop);
    sprite->setPosition(0, 0);
    // The longest track sets the length: tracks of 10, 24 and 8 frames give 24. Totals beyond
    // 65535 are held at that value, the most the field can take.
    const int32_t total = track->getTotalFrames();
    if (total > m_maxFrames)
        m_maxFrames =
            static_cast<uint16_t>(std::min<int32_t>(total, std::numeric_limits<uint16_t>::max()));
}

// Replaces all earlier callbacks and restarts the clock. Raising m_callbackRun tells an
// updateCallbacks that is still on the stack that its table is gone.
void AnimatableSkeleton::registerCallbacks(const std::vector<AnimSkelCallbackPair>& callbacks) {
    m_callbackTable.clear();
    m_elapsedTime = 0;
    ++m_callbackRun;
    for (const AnimSkelCallbackPair& pair : callbacks) {
        if (!pair.listener) {
            ENGINE_LOG_WARN("Skeleton: a callback for frame %d has no listener; left out",
                            pair.frame);
            continue;
        }
        // With a longest track of 24 frames, -1 becomes 24. If no track has frames it becomes 0
        // and is moved to frame 1 below.
        int32_t frame = pair.frame == -1 ? m_maxFrames : pair.frame;
        if (frame < 1) {
            // Frames count from 1; an earlier one would never come round and keep the update
            // running for ever, so it is heard at the first frame instead.
            ENGINE_LOG_WARN("Skeleton: callback frame %d is before frame 1; heard at frame 1",
                            pair.frame);
            frame = 1;
        }
        // Listeners of the same frame are heard in the order they were given.
        m_callbackTable[frame].push_back(pair.listener);
    }
    // A fresh timer, so the time before this call does not count toward the new frames.
    unschedule(&AnimatableSkeleton::updateCallbacks);
    if (!m_callbackTable.empty()) schedule(&AnimatableSkeleton::updateCallbacks, m_secondsPerFrame);
}

void AnimatableSkeleton::updateCallbacks(float dt) {
    // A listener may let go of the last reference to this skeleton.
    const RefPtr<AnimatableSkeleton> keepAlive(this);
    m_elapsedTime += dt;
    // At 24 frames per second, 0.13 seconds is 3.12 frames, so frames 1 to 3 are due. The loop
    // works through the table in ascending order, so a long tick delivers every frame it passed
    // over instead of losing some.
    const double current = std::floor(m_elapsedTime / m_secondsPerFrame);
    const uint32_t run = m_callbackRun;
    while (!m_callbackTable.empty() && m_callbackTable.begin()->first <= current) {
        const int32_t frame = m_callbackTable.begin()->first;
        // The entry is moved out and erased before anyone is called, because a listener may clear
        // or replace the table. The loop also fetches begin() afresh each time for that reason.
        // The remaining listeners of this frame are still called.
        const std::vector<AnimSkelCallback*> listeners = std::move(m_callbackTable.begin()->second);
        m_callbackTable.erase(m_callbackTable.begin());
        for (AnimSkelCallback* listener : listeners) listener->callback(frame);
        // A listener started another animation with callbacks: that one has its own timer.
        if (m_callbackRun != run) return;
    }
    if (m_callbackTable.empty()) unschedule(&AnimatableSkeleton::updateCallbacks);
}

// Only actions are stopped; the parts keep the pose, picture and visibility they have at that
// moment.
void AnimatableSkeleton::stopAnimation() {
    for (const auto& [name, part] : m_partNodes) part->stopAllActions();
}

// The timer is left scheduled; the next updateCallbacks finds the table empty and unschedules
// itself. Called from a listener, this ends the walk after the current frame's listeners.
void AnimatableSkeleton::clearCallbackHandlers() {
    m_callbackTable.clear();
}

// The base call holds the skeleton's own timer and with it the frame callbacks; the parts run
// their actions as separate nodes and must be paused one by one. Resuming has to mirror both
// halves, or callbacks and movement would drift apart.
void AnimatableSkeleton::pauseSchedulerAndActions() {
    QvNodeRGBA::pauseSchedulerAndActions();
    for (const auto& [name, part] : m_partNodes) part->pauseSchedulerAndActions();
}

void AnimatableSkeleton::resumeSchedulerAndActions() {
    QvNodeRGBA::resumeSchedulerAndActions();
    for (const auto& [name, part] : m_partNodes) part->resumeSchedulerAndActions();
}
