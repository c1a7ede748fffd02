#pragma once

#include <string>

// The game's sound front: effects, the ex's voice and the one looping background track, all
// through the engine's audio engine. Each sound started is told to the trace with its volume.
class AudioManager {
public:
    // The title's music, which every way back to the title starts.
    static constexpr const char* kTitleMusic = "Main_Menu_bgm.mp3";

    static void playSoundEffect(const std::string& name);
    // A line of the ex's voice, by its file.
    static void playVoice(const std::string& name);
    static void playBackgroundMusic(const std::string& name, bool loop);
    // "you_bleep.mp3" for a male thrower, "i_hate_you.mp3" for a female one, else nothing.
    static void playHateSoundEffect(int gender);
    // The weapon's hit effect and, at the same moment, the ex's voice line for it.
    static void playWeaponSoundEffect(int weapon, int throwerGender);
    // One phrase of the ex voice table in the chosen ex's voice.
    static void playExVoice(int throwerGender, const std::string& phrase);

    // The effect file and voice phrase a hit with this weapon plays.
    static const char* weaponHitEffect(int weapon);
    static const char* weaponVoicePhrase(int weapon);
};
