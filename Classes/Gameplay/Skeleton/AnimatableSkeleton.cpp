#include "Gameplay/Skeleton/AnimatableSkeleton.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

#include "Gameplay/Skeleton/AnimationAssert.h"
#include "Gameplay/Skeleton/SkelStep.h"
#include "Gameplay/Skeleton/SkelText.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/data/BraceForms.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

using engine::Node;
using engine::RefPtr;

namespace {

constexpr const char* kPlaceholderPicture = "transparent.png";
constexpr const char* kSource = "Classes/Gameplay/AnimatableSkeleton";
constexpr int kPartNotASpriteLine = 697;
// Parts are drawn in the order they are declared: the first child of a group in front.
constexpr int kFirstChildZOrder = 50;
constexpr size_t kNodeFieldCount = 9;

bool startsWith(std::string_view line, std::string_view tag) {
    return line.substr(0, tag.size()) == tag;
}
bool contains(std::string_view line, std::string_view tag) {
    return line.find(tag) != std::string_view::npos;
}
// The text after the first `count` characters, as the tags are cut off wherever they stand.
std::string_view after(std::string_view line, size_t count) {
    return line.size() > count ? line.substr(count) : std::string_view();
}
// Past the closing line of a block, or the end when the block never closes.
size_t pastClosing(const std::vector<std::string_view>& lines, size_t i) {
    return i < lines.size() ? i + 1 : lines.size();
}

int nextZOrder(const Node* parent) {
    return kFirstChildZOrder - static_cast<int>(parent->getChildrenCount());
}

// Skips a group's block, nested groups and all; gives the line after its "</snode>".
size_t skipGroup(const std::vector<std::string_view>& lines, size_t i) {
    for (int depth = 1; i < lines.size(); ++i) {
        if (startsWith(lines[i], "<snode>")) ++depth;
        if (startsWith(lines[i], "</snode>") && --depth == 0) return i + 1;
    }
    return lines.size();
}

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

// --- reading the file --------------------------------------------------------------------------

void AnimatableSkeleton::loadSkeleton(const std::string& file) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::error_code error;
    const std::string path = files->fullPath(file);
    const auto bytes = path.empty() ? 0 : std::filesystem::file_size(path, error);
    if (!error && bytes > kMaxFileBytes) {
        ENGINE_LOG_WARN("Skeleton %s: %zu bytes is too big for a skeleton file; nothing built",
                        file.c_str(), static_cast<size_t>(bytes));
        return;
    }
    const std::optional<std::string> text = files->readFile(file);
    if (!text) return;  // FileUtils has said why
    const Lines lines = cutSkelLines(*text);

    for (size_t i = 0; i < lines.size();) {
        const std::string_view line = lines[i];
        if (line == "<Name>") {
            i += 2;
        } else if (line == "<fps>") {
            if (i + 1 < lines.size()) readFps(lines[i + 1]);
            i += 2;
        } else if (line == "<images>") {
            i = parseImageParts(lines, i + 1);
        } else if (contains(line, "<snode>")) {
            // Other roots are not skipped as blocks: their lines simply match nothing here.
            ++i;
            if (after(line, 7) == m_rootKey) i = parseSkelNodes(lines, i, this, 0);
        } else if (contains(line, "<Action>")) {
            if (!m_fpsGiven) {
                ENGINE_LOG_WARN("Skeleton %s: no <fps> before the first <Action>; playing at %g",
                                file.c_str(), kDefaultFps);
                m_fpsGiven = true;
            }
            Animation& animation = m_animations[std::string(after(line, 8))];
            animation.clear();
            i = parseAction(lines, i + 1, animation);
        } else {
            ++i;
        }
    }
}

void AnimatableSkeleton::readFps(std::string_view text) {
    const float fps = readSkelNumber(text);
    const float seconds = 1 / fps;
    if (!(fps > 0) || !std::isfinite(seconds)) {
        ENGINE_LOG_WARN("Skeleton: fps '%.*s' is not a usable rate; keeping %g frames a second",
                        static_cast<int>(text.size()), text.data(), 1 / m_secondsPerFrame);
        return;
    }
    m_secondsPerFrame = seconds;
    m_fpsGiven = true;
}

size_t AnimatableSkeleton::parseImageParts(const Lines& lines, size_t i) {
    for (; i < lines.size() && !startsWith(lines[i], "</images>"); ++i) {
        std::string key = m_rootKey + std::string(lines[i]);
        m_imageParts[std::move(key)] = SkelFrame::create(placeholderTexture(), {0, 0, 1, 1});
    }
    return pastClosing(lines, i);
}

size_t AnimatableSkeleton::parseSkelNodes(const Lines& lines, size_t i, Node* parent, int depth) {
    while (i < lines.size() && !startsWith(lines[i], "</snode>")) {
        const std::string_view line = lines[i];
        if (startsWith(line, "<sprite>")) {
            addSpritePart(after(line, 8), parent);
            ++i;
        } else if (startsWith(line, "<snode>")) {
            if (depth + 1 > kMaxGroupDepth) {
                ENGINE_LOG_WARN("Skeleton: group '%.*s' is nested deeper than %d; left out",
                                static_cast<int>(line.size() - 7), line.data() + 7, kMaxGroupDepth);
                i = skipGroup(lines, i + 1);
                continue;
            }
            RefPtr<QvNodeRGBA> group = QvNodeRGBA::create();
            parent->addChild(group, nextZOrder(parent));
            i = parseSkelNodes(lines, i + 1, group, depth + 1);
            m_partNodes[std::string(after(line, 7))] = group.get();
        } else {
            ++i;
        }
    }
    return pastClosing(lines, i);
}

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
    if (engine::Texture2D* texture = placeholderTexture())
        sprite->initWithTexture(texture, {{}, texture->getContentSize()}, false);
    parent->addChild(sprite, nextZOrder(parent));
    m_partNodes[std::string(name)] = sprite.get();
}

size_t AnimatableSkeleton::parseAction(const Lines& lines, size_t i, Animation& animation) {
    while (i < lines.size() && lines[i] != "</Action>") {
        if (contains(lines[i], "<node>"))
            i = parseTrack(lines, i, animation);
        else
            ++i;
    }
    return pastClosing(lines, i);
}

size_t AnimatableSkeleton::parseTrack(const Lines& lines, size_t i, Animation& animation) {
    const std::vector<std::string_view> fields = commaSeparatedString(after(lines[i], 6));
    if (fields.size() < kNodeFieldCount)
        ENGINE_LOG_WARN("Skeleton: track line '%.*s' has %zu of %zu fields; the rest read as 0",
                        static_cast<int>(lines[i].size()), lines[i].data(), fields.size(),
                        kNodeFieldCount);
    auto field = [&fields](size_t n) { return n < fields.size() ? fields[n] : ""; };
    auto number = [&field](size_t n) { return readSkelNumber(field(n)); };

    auto track = std::make_unique<SkelAction>(std::string(field(0)));
    SpriteTransformValues start;
    start.position = {number(2), number(3)};
    start.rotation = number(4);
    start.scale = {number(5), number(6)};
    start.skew = {number(7), number(8)};
    track->setStartValues(start);
    track->setStartImage(findImage(field(1)));

    KeyFrames keyFrames;
    i = parseNode(lines, i + 1, *track, keyFrames);
    track->buildSequence(keyFrames);
    // A later track for the same part replaces the earlier one.
    animation[track->getPartName()] = std::move(track);
    return i;
}

size_t AnimatableSkeleton::parseNode(const Lines& lines, size_t i, SkelAction& track,
                                     KeyFrames& keyFrames) {
    while (i < lines.size() && lines[i] != "</node>") {
        if (contains(lines[i], "<frame>:")) {
            const float length = readSkelNumber(after(lines[i], 8));
            track.addKeyFrameLength(length);
            i = parseFrameWithNum(lines, i + 1, length, keyFrames);
        } else {
            ++i;
        }
    }
    return pastClosing(lines, i);
}

size_t AnimatableSkeleton::parseFrameWithNum(const Lines& lines, size_t i, float length,
                                             KeyFrames& keyFrames) {
    const float duration = std::clamp(m_secondsPerFrame * length, 0.0f, kMaxKeyFrameSeconds);
    const SkelImageLookup image = [this](std::string_view name) { return findImage(name); };
    KeyFrames steps;
    for (; i < lines.size() && lines[i] != "</frame>"; ++i)
        if (RefPtr<engine::FiniteTimeAction> step = makeSkelStep(lines[i], duration, image))
            steps.push_back(std::move(step));
    // A key frame without a step still takes its time, so the frames after it keep theirs.
    if (steps.empty())
        keyFrames.push_back(engine::DelayTime::create(duration));
    else if (steps.size() == 1)
        keyFrames.push_back(steps.front());
    else
        keyFrames.push_back(engine::Spawn::create(steps));
    return pastClosing(lines, i);
}

SkelFrame* AnimatableSkeleton::findImage(std::string_view name) const {
    const auto it = m_imageParts.find(m_rootKey + std::string(name));
    return it == m_imageParts.end() ? nullptr : it->second.get();
}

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
        ENGINE_LOG_WARN("Skeleton: no images plist '%s'; the parts keep their pictures",
                        plist.c_str());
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
    if (textureFile.empty()) {
        ENGINE_LOG_WARN("Skeleton: images plist '%s' names no texture; no image filled",
                        plist.c_str());
        return;
    }
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(textureFile))
        addSpriteFrames(dictionary, texture);
}

void AnimatableSkeleton::addSpriteFrames(const engine::ValueMap& dictionary,
                                         engine::Texture2D* texture) {
    if (!texture) return;
    // Frames are stored in points; the plist gives pixels.
    const float f = engine::Director::getInstance()->getContentScaleFactor();
    for (const auto& [name, value] : entry(dictionary, "frames").asMap()) {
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

Node* AnimatableSkeleton::getNodeWithKey(const std::string& partName) const {
    const auto it = m_partNodes.find(partName);
    return it == m_partNodes.end() ? nullptr : it->second.get();
}

// --- playback ------------------------------------------------------------------------------------

void AnimatableSkeleton::playAnimation(const std::string& name, bool loop,
                                       const std::vector<AnimSkelCallbackPair>& callbacks) {
    m_maxFrames = 0;
    const auto found = m_animations.find(name);
    m_currentAnimation = found == m_animations.end() ? nullptr : &found->second;
    if (!m_currentAnimation || m_currentAnimation->empty()) return;

    for (const auto& [partName, part] : m_partNodes) {
        const auto track = m_currentAnimation->find(partName);
        startPart(partName, part,
                  track == m_currentAnimation->end() ? nullptr : track->second.get(), loop);
    }
    if (!callbacks.empty()) registerCallbacks(callbacks);
}

void AnimatableSkeleton::startPart(const std::string& name, Node* part, SkelAction* track,
                                   bool loop) {
    part->stopAllActions();
    auto* sprite = dynamic_cast<QvSprite*>(part);
    if (!track) {
        // Groups hold parts this animation may drive, so only untracked pictures go.
        if (sprite) part->setVisible(false);
        return;
    }
    part->setVisible(true);
    if (!sprite) {
        ENGINE_LOG_WARN("Skeleton: part '%s' has a track but is a group", name.c_str());
        showAnimationAssert(kSource, "playAnimation", kPartNotASpriteLine);
        return;
    }
    sprite->setColor(engine::Color3B::white());
    sprite->setSkewX(1);
    sprite->setSkewY(1);
    sprite->setScaleX(1);
    sprite->setScaleY(1);
    sprite->setRotationX(1);
    sprite->setRotationY(1);
    track->startActionInNode(sprite, loop);
    sprite->setPosition(0, 0);
    const int32_t total = track->getTotalFrames();
    if (total > m_maxFrames)
        m_maxFrames =
            static_cast<uint16_t>(std::min<int32_t>(total, std::numeric_limits<uint16_t>::max()));
}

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
        int32_t frame = pair.frame == -1 ? m_maxFrames : pair.frame;
        if (frame < 1) {
            // Frames count from 1; an earlier one would never come round and keep the update
            // running for ever, so it is heard at the first frame instead.
            ENGINE_LOG_WARN("Skeleton: callback frame %d is before frame 1; heard at frame 1",
                            pair.frame);
            frame = 1;
        }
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
    const double current = std::floor(m_elapsedTime / m_secondsPerFrame);
    const uint32_t run = m_callbackRun;
    while (!m_callbackTable.empty() && m_callbackTable.begin()->first <= current) {
        const int32_t frame = m_callbackTable.begin()->first;
        const std::vector<AnimSkelCallback*> listeners = std::move(m_callbackTable.begin()->second);
        m_callbackTable.erase(m_callbackTable.begin());
        for (AnimSkelCallback* listener : listeners) listener->callback(frame);
        // A listener started another animation with callbacks: that one has its own timer.
        if (m_callbackRun != run) return;
    }
    if (m_callbackTable.empty()) unschedule(&AnimatableSkeleton::updateCallbacks);
}

void AnimatableSkeleton::stopAnimation() {
    for (const auto& [name, part] : m_partNodes) part->stopAllActions();
}

void AnimatableSkeleton::clearCallbackHandlers() {
    m_callbackTable.clear();
}

void AnimatableSkeleton::pauseSchedulerAndActions() {
    QvNodeRGBA::pauseSchedulerAndActions();
    for (const auto& [name, part] : m_partNodes) part->pauseSchedulerAndActions();
}

void AnimatableSkeleton::resumeSchedulerAndActions() {
    QvNodeRGBA::resumeSchedulerAndActions();
    for (const auto& [name, part] : m_partNodes) part->resumeSchedulerAndActions();
}
