/*
 * Starts the game's sounds by name and works out which ones belong to a weapon hit. The three
 * basic play methods read the engine's current volume, report to the trace, then call the engine;
 * the others pick a name and go through them. A weapon hit takes its effect file and voice phrase
 * from one table row, and the phrase becomes a file through the ex voice table.
 */
#include "AudioManager.h"

#include <array>

#include "Data/GameData.h"
#include "ExVoiceTable.h"
#include "GameTrace.h"
#include "GameTypes.h"
#include "engine/platform/AudioEngine.h"

namespace {

struct WeaponSound {
    const char* effect;
    const char* phrase;
};

// By weapon value.
constexpr std::array<WeaponSound, kWeaponCount> kWeaponSounds = {{
    {"Cat_hit.mp3", "angry_cat"},
    {"Hit_by_arrow.mp3", "arrow_hit_torso"},
    {"Bomb_hit.mp3", "bomb"},
    {"ChangeOfHeart_hit.mp3", "change_of_heart"},
    {"Coffee_hit.mp3", "coffee"},
    {"Hit_by_arrow.mp3", "arrow_hit_torso"},
    {"Fart_Bomb_hit.mp3", "fart_bomb"},
    {"Fire_Arrow_hit.mp3", "fire_arrow"},
    {"Flamethrower_hit.mp3", "fire_arrow"},
    {"Hit_by_arrow.mp3", "itchy_bomb"},
    {"lightning_hit.mp3", "lightning_bolt"},
    {"Mace_Balloon_hit.mp3", "mace_balloon"},
    {"Mud_pie_hit.mp3", "mud_pie"},
    {"Piranha_hit.mp3", "piranha"},
    {"Rotten_egg_hit.mp3", "rotten_egg"},
    {"Shark_hit.mp3", "shark"},
    {"Tear_Gas_hit.mp3", "tear_gas"},
    {"Hit_by_arrow.mp3", "ugly_bomb"},
}};

constexpr WeaponSound kUnknownWeaponSound = {"Hit_by_arrow.mp3", "arrow_hit_torso"};

// The range test has to come before the cast, as a negative weapon would turn into a huge index.
// Weapon 17 reads the last row, while -1 and 18 both get the arrow fallback.
const WeaponSound& soundOf(int weapon) {
    if (weapon < 0 || weapon >= kWeaponCount) return kUnknownWeaponSound;
    return kWeaponSounds[static_cast<size_t>(weapon)];
}

engine::AudioEngine& audio() {
    return *engine::AudioEngine::getInstance();
}

}  // namespace

void AudioManager::playSoundEffect(const std::string& name) {
    GameTrace::soundStarted(name, GameTrace::Sound::Effect, audio().getEffectsVolume());
    audio().playEffect(name);
}

void AudioManager::playVoice(const std::string& name) {
    // Voices leave through the same engine call as effects, so the effects volume is the right one
    // to trace.
    GameTrace::soundStarted(name, GameTrace::Sound::Voice, audio().getEffectsVolume());
    audio().playEffect(name);
}

void AudioManager::playBackgroundMusic(const std::string& name, bool loop) {
    GameTrace::soundStarted(name, GameTrace::Sound::Music, audio().getBackgroundMusicVolume());
    audio().playBackgroundMusic(name, loop);
}

void AudioManager::playHateSoundEffect(int gender) {
    if (gender == kGenderMale)
        playSoundEffect("you_bleep.mp3");
    else if (gender == kGenderFemale)
        playSoundEffect("i_hate_you.mp3");
}

void AudioManager::playWeaponSoundEffect(int weapon, int throwerGender) {
    // Weapon 8, for instance, plays "Flamethrower_hit.mp3" but speaks the "fire_arrow" phrase it
    // shares with weapon 7.
    playSoundEffect(weaponHitEffect(weapon));
    playExVoice(throwerGender, weaponVoicePhrase(weapon));
}

void AudioManager::playExVoice(int throwerGender, const std::string& phrase) {
    // The thrower's gender goes in unswapped because the voice table itself picks the opposite
    // one.
    playVoice(ExVoiceTable::voice(throwerGender, phrase, GameData::player()));
}

const char* AudioManager::weaponHitEffect(int weapon) {
    return soundOf(weapon).effect;
}

const char* AudioManager::weaponVoicePhrase(int weapon) {
    return soundOf(weapon).phrase;
}
