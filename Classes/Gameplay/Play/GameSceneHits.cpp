// What a throw was worth: scoring a hit, the ex's reaction, reviving or running farther, the
// body part asked for at the far distance, and the miss.
#include <array>

#include "App/AudioManager.h"
#include "App/Constants.h"
#include "App/ObserverManager.h"
#include "App/Utilities.h"
#include "Data/AchievementManager.h"
#include "Data/GameData.h"
#include "Data/LocalizationManager.h"
#include "Data/ScriptManager.h"
#include "Gameplay/Ex/Ex.h"
#include "Gameplay/Ex/ExStates.h"
#include "Gameplay/Faces/PlayBubble.h"
#include "Gameplay/Faces/PlayLayout.h"
#include "Gameplay/Faces/PlayMissAnimation.h"
#include "Gameplay/Faces/PlayOverlay.h"
#include "Gameplay/Play/AimInput.h"
#include "Gameplay/Play/GameScene.h"
#include "Gameplay/QvLabelTTF.h"
#include "Gameplay/Sprites/QvSprite.h"
#include "Gameplay/Thrower/Player.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/platform/Random.h"

namespace {

// Pause between the end of the death animation and onHitTextDone, which decides whether the ex
// revives or runs.
constexpr float kHitTextSeconds = 3;
// Compared with == in onHitTextDone, which works because the streak rises by one per hit and goes
// back to 0 on every run.
constexpr int kRunAfterHits = 3;
// Every hit counts towards these.
constexpr int kEveryHitAchievements[] = {0, 1, 2};

// The achievements a hit with the weapon counts towards besides those of every hit; -1 none.
std::array<int, 3> weaponAchievements(int weapon) {
    switch (weapon) {
        case kWeaponBomb:
            return {10, 11, 12};
        case kWeaponFireArrow:
            return {13, 14, 15};
        case kWeaponLightningBolt:
            return {16, 17, 18};
        case kWeaponRottenEgg:
            return {19, 20, 21};
        case kWeaponMudPie:
            return {22, 23, 24};
        case kWeaponTearGas:
            return {25, 26, 27};
        case kWeaponChangeOfHeart:
            return {28, 29, 30};
        case kWeaponCrossbow:
            return {31, 32, 33};
        case kWeaponCoffeeCup:
            return {34, 35, 36};
        case kWeaponFlamethrower:
            return {37, 38, 39};
        // This triple runs downwards, which changes nothing in the count: advanceHitAchievements
        // adds 1 to each entry whatever its place.
        case kWeaponMaceBalloon:
            return {42, 41, 40};
        case kWeaponUglyPotion:
            return {43, 44, 45};
        case kWeaponItchyPowderBomb:
            return {46, 47, 48};
        case kWeaponPiranha:
            return {49, 50, 51};
        case kWeaponShark:
            return {52, 53, 54};
        // kWeaponArrow lands here as well. Its own achievements advance in releaseThrow, when the
        // arrow leaves, whether or not it hits.
        default:
            return {-1, -1, -1};
    }
}

struct HintCard {
    const char* picture;
    const char* description;
};
// Indexed directly by the target part number 0, 1 or 2 that showTargetBodyPart draws, so the order
// must follow those numbers. A fourth card would also need the random range there widened.
constexpr std::array<HintCard, 3> kHintCards = {{
    {"target_heart.png", "target_heart_desc"},
    {"target_head.png", "target_head_desc"},
    {"target_leg.png", "target_leg_desc"},
}};

// A boxWidth above 0 gives centred text in a box of that width; 0 gives a plain label with no box.
// Returns null when the label can't be created, and the caller then leaves that text off the card.
engine::RefPtr<QvLabelTTF> cardText(const std::string& key, float size, engine::Color3B colour,
                                    engine::Vec2 at, float boxWidth = 0) {
    const std::string text = LocalizationManager::getStringForKey(key);
    auto label = boxWidth > 0 ? QvLabelTTF::create(text, "fonth.ttf", size, {boxWidth, 0},
                                                   QvLabelTTF::HAlign::Center)
                              : QvLabelTTF::create(text, "fonth.ttf", size);
    if (!label) return nullptr;
    label->setColor(colour);
    label->setPosition(at);
    return label;
}

}  // namespace

// Folds the finer leg parts into kHitLeg, so a thigh or shoe hit satisfies a request for the leg.
// Compare a hit with the target part only through this function.
int GameScene::countedBodyPart(int hitBodyPart) {
    if (hitBodyPart == kHitThigh || hitBodyPart == kHitShoe) return kHitLeg;
    return hitBodyPart;
}

// Books the whole hit at once, while the ex is still at the distance it was hit at: the run
// farther comes later, in onHitTextDone, so the score is worked out from the old position. The
// bubble and the revival follow from the death animation's event.
void GameScene::onExHit(EventArgument*) {
    PlayOverlay* overlay = getOverlay();
    if (overlay) {
        overlay->enableDropDown(false);
        overlay->enablePause(false);
    }
    advanceHitAchievements();
    // Registered before the state change below, so an event sent as early as the change itself
    // still finds its listener.
    ObserverManager::addListener(this, &GameScene::onExDeathAnimDone, kEventExDeathAnimDone);
    AudioManager::playWeaponSoundEffect(GameData::weapon(), GameData::gender());
    GameData::hitStreak() += 1;
    ex->getStateMachine()->changeState(ExDeath::instance());

    unsigned score = 0;
    unsigned coins = 0;
    GameData::generateScoreCoins(GameData::exPosition(), &score, &coins);
    GameData::addScore(score);
    GameData::creditCoins(coins);
    dispatch(kEventCoinsChanged, nullptr);
    dispatch(kEventPointsChanged, nullptr);
    for (int achievement : kEveryHitAchievements)
        AchievementManager::UpdateAchievements(achievement, 1);
    // Saved after the streak, score, coins and achievements have all been updated, so that the
    // stored data includes this hit.
    GameData::saveData();

    showHitMessage();
}

void GameScene::advanceHitAchievements() {
    for (int achievement : weaponAchievements(GameData::weapon()))
        if (achievement >= 0) AchievementManager::UpdateAchievements(achievement, 1);
}

// Shows at most one popup. A wrong part at the far distance goes before a pending popup, and a
// popped balloon excuses the wrong part. With neither case, popupActive keeps its value and the
// bubble isn't held back.
void GameScene::showHitMessage() {
    PlayOverlay* overlay = getOverlay();
    const int target = GameData::targetPart();
    if (GameData::exPosition() == kExPositionFar && countedBodyPart(ex->hitBodyPart()) != target &&
        !balloon) {
        // The wrong part: the message ends the run when it closes.
        if (overlay) overlay->showPopUp(target + PlayOverlay::kPopUpMissTorso, this);
    } else if (pendingPopup >= 0) {
        if (overlay) overlay->showPopUp(pendingPopup, this);
    } else {
        return;
    }
    popupActive = true;
}

// Tells whether the ex may show its hit bubble. Short of the far distance an open popup holds it
// back; at the far distance the right part is enough, even under a popup. A balloon hit counts in
// every case.
bool GameScene::hitCounts() const {
    const int position = GameData::exPosition();
    if (position != kExPositionFar && !popupActive) return true;
    if (position == kExPositionFar && countedBodyPart(ex->hitBodyPart()) == GameData::targetPart())
        return true;
    return GameData::isBalloonHit();
}

void GameScene::onExDeathAnimDone(EventArgument*) {
    if (hitCounts()) showHitThoughtBubble();
    // Runs even when hitCounts is false, so an open popup delays the bubble but not this timer.
    runAction(engine::Sequence::create(engine::DelayTime::create(kHitTextSeconds),
                                       engine::CallFunc::create([this] { onHitTextDone(); })));
    // onExHit adds the listener again for every hit, so it has to go once it has served.
    ObserverManager::removeListener(this, kEventExDeathAnimDone);
    if (GameData::weapon() == kWeaponLightningBolt)
        AudioManager::playSoundEffect("lightning_after.mp3");
}

void GameScene::popupInactive() {
    // Cleared before hitCounts is asked, since that reads the flag. After a hit at the near
    // distance with a popup open, the bubble skipped in onExDeathAnimDone appears now.
    popupActive = false;
    if (hitCounts()) showHitThoughtBubble();
}

// Either sends the ex one distance farther or revives it on the spot. Starting from a streak of 0
// at the near distance, hits one and two revive it; the third makes the streak 3, so the position
// rises by one and the streak returns to 0. At the far distance it revives whatever the streak.
void GameScene::onHitTextDone() {
    if (GameData::hitStreak() == kRunAfterHits && GameData::exPosition() != kExPositionFar) {
        GameData::exPosition() += 1;
        updateThoughtBubblePos(dynamic_cast<PlayBubble*>(exBubble.get()));
        // releaseThrow copies this into followedLastThrow, which makes playerView scroll back
        // rather than resume at once.
        followCamera = true;
        GameData::hitStreak() = 0;
        player->enableTrail(false);
        removeTrail();
        ObserverManager::addListener(this, &GameScene::onExTeleportDone, kEventExTeleportDone);
        ex->getStateMachine()->changeState(ExTeleport::instance());
        AudioManager::playSoundEffect("footstep.mp3");
        return;
    }
    ObserverManager::addListener(this, &GameScene::onExBlinkReviveDone, kEventExBlinkReviveDone);
    if (exBubble) exBubble->setVisible(false);
    ex->getStateMachine()->changeState(ExRevive::instance());
}

// Asks for a new part when there is none yet or the last request was met, by the part itself or by
// a balloon. After a wrong part the old target stays.
void GameScene::checkHitBodyPart() {
    const int target = GameData::targetPart();
    if (target == kHitNone || countedBodyPart(ex->hitBodyPart()) == target ||
        GameData::isBalloonHit())
        showTargetBodyPart();
}

void GameScene::showTargetBodyPart() {
    // Must be set before resetView is called below: resetView leads here through checkHitBodyPart,
    // and this flag keeps the inner call from drawing another target.
    targetHintShowing = true;
    int r = GameData::targetPart();
    while (r == GameData::targetPart()) r = static_cast<int>(engine::random32() % 3);
    GameData::targetPart() = r;

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const HintCard& hint = kHintCards[static_cast<size_t>(r)];
    // The shade layer is reused for each hint, so it is detached and emptied before it gets a new
    // parent and a new card.
    shadeLayer->removeFromParent(true);
    shadeLayer->removeAllChildren();
    // The overlay's slot holds the shade whether an overlay is installed there or not.
    if (engine::Node* screen = getParent())
        if (engine::Node* slot = screen->getChildByTag(PlayOverlay::kTag))
            slot->addChild(shadeLayer.get(), PlayOverlay::kHintCardZOrder);
    if (auto card = QvSprite::create(hint.picture)) {
        card->setScale(g_contentScaleFactor);
        card->setPosition({win.width / 2, win.height / 2});
        shadeLayer->addChild(card.get());
        constexpr engine::Color3B kDarkRed{111, 0, 0};
        // The labels are children of the card, so their positions are in the card's own points and
        // grow with its scale.
        for (auto label : {cardText("target", 44, kDarkRed, {253, 411}),
                           cardText(hint.description, 20, {0, 0, 0}, {248, 72}, 370),
                           cardText("tapclose", 16, kDarkRed, {257, 23})})
            if (label) card->addChild(label.get());
    }
    PlayOverlay* overlay = getOverlay();
    if (overlay) {
        overlay->enableDropDown(false);
        overlay->enablePause(false);
        overlay->showPan(false);
    }
    instantPlayerView = false;
    resetView();
}

void GameScene::playMissAnimation(EventArgument* argument) {
    const int weapon = GameData::weapon();
    // The argument carries where the throw landed, and the factory may be unset; without either
    // there is nothing to show.
    if (weapon == kWeaponFlamethrower || !argument || !PlayMissAnimation::factory()) return;
    engine::RefPtr<engine::Node> miss = PlayMissAnimation::factory()(weapon);
    if (!miss) return;
    const float c = g_contentScaleFactor;
    const engine::Vec2 pivot = PlayLayout::aimingPivot(c);
    // positionX is unscaled and counted from the aiming pivot. With a scale of 2, a pivot x of 100
    // and a positionX of 300, the animation stands at 700.
    miss->setPosition({argument->positionX * c + pivot.x, pivot.y});
    miss->setScale(c);
    addChild(miss.get());
}

void GameScene::onOutOfBounds(EventArgument*) {
    // Entering this state turns the pause button off and prepares the retry overlay.
    stateMachine->changeState(GamePostRound::instance());
    const int exAssetGender = GameData::gender() == kGenderMale ? 2 : 1;
    std::string playerLine;
    std::string exLine;
    ScriptManager::getMissScript(GameData::weapon(), exAssetGender, playerLine, exLine);
    if (auto* thrower = dynamic_cast<PlayBubble*>(playerBubble.get()))
        thrower->setText(playerLine, false, nullptr, "");
    static constexpr const char* kTaunts[] = {"miss_haha", "miss_missed", "miss_suck"};
    playExVoice(kTaunts[engine::random32() % 3]);
}
