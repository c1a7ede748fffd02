#include "host/preview/SkeletonPreview.h"

#include <cmath>
#include <optional>

#include "App/GameTypes.h"
#include "Gameplay/Ex/ExColliderTable.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace host {

namespace {

constexpr int kCircleSides = 32;

// The ex's asset gender and look for a root such as "girl2_"; none for any other root.
std::optional<std::pair<int, int>> exOfRoot(const std::string& root) {
    for (int look = 1; look <= 3; ++look) {
        if (root == "girl" + std::to_string(look) + "_") return std::pair{kGenderFemale, look};
        if (root == "guy" + std::to_string(look) + "_") return std::pair{kGenderMale, look};
    }
    return std::nullopt;
}

void advance(float dt) {
    engine::Director* director = engine::Director::getInstance();
    director->getScheduler()->update(dt);
    director->getActionManager()->update(dt);
}

std::vector<engine::Vec2> circle(engine::Vec2 centre, float radius) {
    std::vector<engine::Vec2> points;
    for (int i = 0; i < kCircleSides; ++i) {
        const float t = 2 * float(M_PI) * float(i) / kCircleSides;
        points.push_back(centre + engine::Vec2{std::cos(t), std::sin(t)} * radius);
    }
    return points;
}

// The box the collision test uses: extents a (-x), b (+x), c (+y), d (-y) along axes turned
// with the part.
std::vector<engine::Vec2> box(engine::Vec2 centre, float rotation, const ColliderData& c) {
    const float theta = -engine::degreesToRadians(rotation);
    const engine::Vec2 axis1{std::cos(theta), std::sin(theta)};
    const engine::Vec2 axis2{-axis1.y, axis1.x};
    auto corner = [&](float u, float v) { return centre + axis1 * u + axis2 * v; };
    return {corner(-c.a, -c.d), corner(c.b, -c.d), corner(c.b, c.c), corner(-c.a, c.c)};
}

}  // namespace

std::unique_ptr<SkeletonPreview> SkeletonPreview::create(const std::string& file,
                                                         const std::string& root,
                                                         const std::string& animation,
                                                         bool colliders, std::string& error) {
    std::vector<SkelColliderPair> pairs;
    if (colliders) {
        if (auto ex = exOfRoot(root))
            pairs = ExColliderTable::colliderPairs(ex->first, ex->second);
        else
            ENGINE_LOG_WARN("preview: root '%s' is not an ex, so it has no colliders",
                            root.c_str());
    }
    engine::RefPtr<AnimatableSkeleton> skeleton =
        AnimatableSkeleton::create(file, root, std::move(pairs));
    if (skeleton->getPartNodes().empty()) {
        error = "'" + file + "' builds no parts for the root '" + root + "'";
        return nullptr;
    }
    if (!skeleton->getAnimations().contains(animation)) {
        error = "'" + file + "' has no animation '" + animation + "'";
        return nullptr;
    }
    // The game's naming: the root guy2_ takes its pictures from guy2_skel.plist.
    skeleton->setImages(root + "skel.plist");
    return std::unique_ptr<SkeletonPreview>(new SkeletonPreview(skeleton, animation));
}

SkeletonPreview::SkeletonPreview(engine::RefPtr<AnimatableSkeleton> skeleton, std::string animation)
    : m_skeleton(std::move(skeleton)), m_animation(std::move(animation)) {
    stage().addChild(m_skeleton.get());
    m_skeleton->playAnimation(m_animation, false);
    m_frames = std::max<int>(1, m_skeleton->getMaxFrames());
}

int SkeletonPreview::frameCount() const {
    return m_frames;
}

void SkeletonPreview::restart() {
    m_skeleton->playAnimation(m_animation, false);
}

void SkeletonPreview::showFrame(int index) {
    // Frame 0 is the start pose: the tracks' first step sets it up without time passing.
    advance(index == 0 ? 0 : m_skeleton->getSecondsPerFrame());
}

std::vector<std::vector<engine::Vec2>> SkeletonPreview::colliderOutlines() const {
    std::vector<std::vector<engine::Vec2>> outlines;
    for (const auto& part : m_skeleton->getColliders()) {
        if (!part->isVisible()) continue;
        // As the collision test sees it: the part's position taken in the skeleton's space.
        const engine::Vec2 centre = part->getPosition() + part->colliderOffset;
        if (part->data.kind == kColliderCircle)
            outlines.push_back(circle(centre, part->data.a));
        else if (part->data.kind == kColliderBox)
            outlines.push_back(box(centre, part->getRotation(), part->data));
    }
    return outlines;
}

}  // namespace host
