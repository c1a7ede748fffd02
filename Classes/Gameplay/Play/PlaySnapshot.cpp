/*
 * Gathers the current game data into one value of words and counters, copied at the moment of the
 * call, so later play doesn't change a snapshot already taken.
 */
#include "Gameplay/Play/PlaySnapshot.h"

#include "App/GameTypeNames.h"
#include "App/GameTypes.h"
#include "App/Utilities.h"
#include "Data/GameData.h"
#include "Gameplay/Ex/Ex.h"
#include "Gameplay/Play/GameScene.h"

PlaySnapshot PlaySnapshot::take() {
    PlaySnapshot s;
    s.weapon = Utilities::convertWeaponTypeToString(GameData::weapon());
    // A type without a word is given as its number, so the field is never blank.
    if (s.weapon.empty()) s.weapon = std::to_string(GameData::weapon());
    s.scene = Utilities::convertSceneTypeToString(GameData::scene());
    if (s.scene.empty()) s.scene = std::to_string(GameData::scene());
    s.gender = GameTypeNames::gender(GameData::gender());
    s.look = GameTypeNames::character(GameData::player());
    s.distance = GameTypeNames::exPosition(GameData::exPosition());
    // Null is allowed for: without a running scene or an ex, the part reads as kHitNone.
    GameScene* play = GameScene::running();
    s.part = GameTypeNames::hitBodyPart(play && play->getEx() ? play->getEx()->hitBodyPart()
                                                              : int(kHitNone));
    s.target = GameTypeNames::hitBodyPart(GameData::targetPart());
    s.score = GameData::getScore();
    s.coins = GameData::coin();
    s.streak = GameData::hitStreak();
    return s;
}
