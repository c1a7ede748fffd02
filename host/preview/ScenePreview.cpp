#include "host/preview/ScenePreview.h"

#include <algorithm>
#include <vector>

#include "App/Constants.h"
#include "App/GameTypes.h"
#include "App/Utilities.h"
#include "Gameplay/Faces/PlayLayout.h"
#include "Gameplay/Play/AimInput.h"
#include "Gameplay/Sprites/QvSprite.h"
#include "engine/base/Log.h"
#include "host/preview/PreviewRequest.h"

namespace host {

namespace {

// The thrower and the ex stand in front of the background.
constexpr int kCharacterZ = 2;
constexpr int kFarSlots = 3;
// The far slot is drawn at random and never twice running, so every slot comes up within a few
// draws; this many without all three would mean the rule changed.
constexpr int kFarDraws = 200;

const char* const kCellLabels[ScenePreview::kStandingPoints] = {"near", "middle", "far 0", "far 1",
                                                                "far 2"};

// The far slots from the game's own rule, slot 0 first: it stands farthest to the right.
std::vector<engine::Vec2> farSlots() {
    std::vector<engine::Vec2> slots;
    for (int i = 0; i < kFarDraws && int(slots.size()) < kFarSlots; ++i) {
        const engine::Vec2 p = Utilities::generateExPosition(kExPositionFar);
        if (std::find(slots.begin(), slots.end(), p) == slots.end()) slots.push_back(p);
    }
    std::sort(slots.begin(), slots.end(),
              [](const engine::Vec2& a, const engine::Vec2& b) { return a.x > b.x; });
    if (int(slots.size()) < kFarSlots)
        ENGINE_LOG_WARN("preview: only %d far slots came up in %d draws", int(slots.size()),
                        kFarDraws);
    return slots;
}

}  // namespace

std::unique_ptr<ScenePreview> ScenePreview::create(int scene, int gender, int look, int weapon,
                                                   bool colliders, std::string& error) {
    const std::string picture = "bg_" + sceneWord(scene) + ".png";
    engine::RefPtr<engine::Sprite> background = QvSprite::create(picture);
    if (!background) {
        error = "no background picture '" + picture + "'";
        return nullptr;
    }
    // The ex is always of the other gender than the thrower, with the thrower's look number.
    const int exGender = gender == kGenderMale ? kGenderFemale : kGenderMale;
    std::string plist;
    std::string root;
    Utilities::generateSkelFilePlistName(exGender, look, plist, root);
    const std::string file = exGender == kGenderFemale ? "girl_idle.skel" : "guy_idle.skel";
    std::unique_ptr<SkeletonPreview> ex =
        SkeletonPreview::create(file, root, "idle", colliders, error);
    if (!ex) return nullptr;
    return std::unique_ptr<ScenePreview>(
        new ScenePreview(std::move(background),
                         std::make_unique<ThrowerPreview>(gender, look, weapon), std::move(ex)));
}

ScenePreview::ScenePreview(engine::RefPtr<engine::Sprite> background,
                           std::unique_ptr<ThrowerPreview> thrower,
                           std::unique_ptr<SkeletonPreview> ex)
    : m_background(std::move(background)), m_thrower(std::move(thrower)), m_ex(std::move(ex)) {
    const float scale = g_contentScaleFactor;
    m_background->setAnchorPoint({0, 0});
    m_background->setScale(scale);
    stage().addChild(m_background.get());
    // The ex first, as the play screen adds them: the thrower draws over it where they meet.
    m_ex->stage().setScale(scale);
    stage().addChild(&m_ex->stage(), kCharacterZ);
    m_thrower->stage().setPosition(PlayLayout::aimingPivot(scale));
    m_thrower->stage().setScale(scale);
    stage().addChild(&m_thrower->stage(), kCharacterZ);

    m_standingPoints[0] = Utilities::generateExPosition(kExPositionNear);
    m_standingPoints[1] = Utilities::generateExPosition(kExPositionMiddle);
    const std::vector<engine::Vec2> far = farSlots();
    // The first draw always gives a slot; a missing one (logged) repeats the last found.
    for (size_t slot = 0; slot < kFarSlots; ++slot)
        m_standingPoints[2 + slot] = far[std::min(slot, far.size() - 1)];
}

void ScenePreview::restart() {
    m_thrower->restart();
    m_ex->restart();
}

void ScenePreview::showFrame(int index) {
    // The thrower at rest with the weapon in hand; the ex at the start of its breathing.
    m_thrower->showFrame(0);
    m_ex->restart();
    m_ex->showFrame(0);
    m_ex->stage().setPosition(m_standingPoints[size_t(std::clamp(index, 0, kStandingPoints - 1))]);
}

std::string ScenePreview::cellLabel(int index) const {
    if (index < 0 || index >= kStandingPoints) return PreviewSubject::cellLabel(index);
    return kCellLabels[index];
}

std::vector<std::vector<engine::Vec2>> ScenePreview::colliderOutlines() const {
    const engine::AffineTransform toStage = m_ex->stage().nodeToParentTransform();
    std::vector<std::vector<engine::Vec2>> outlines = m_ex->colliderOutlines();
    for (auto& outline : outlines)
        for (engine::Vec2& p : outline) p = toStage.apply(p);
    return outlines;
}

}  // namespace host
