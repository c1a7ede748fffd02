// The sounds the build makes: every file the game plays by name is in the resource folder,
// SDL_mixer decodes them, effects and voices are levelled alike, and the music loops cleanly.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "App/AudioManager.h"
#include "App/ExVoiceTable.h"
#include "App/GameTypes.h"

namespace fs = std::filesystem;

namespace {

// The effects the screens play by name; the weapon hit effects come from AudioManager itself.
const std::vector<std::string> kScreenEffects = {
    "Arrow_in_mid_flight_after_player_release.mp3",
    "other_weapons_in_mid flight.mp3",
    "BalloonPop.mp3",
    "footstep.mp3",
    "lightning_after.mp3",
    "Main_Menu_buttons.mp3",
    "Choose_ex.mp3",
    "red_skull_on_ex.mp3",
    "shop_inventory_button.mp3",
    "i_hate_you.mp3",
    "you_bleep.mp3",
};

const std::vector<std::string> kMusic = {
    "Main_Menu_bgm.mp3", "Choose_Your_Ex_screen.mp3", "Coffee_Shop.mp3", "Office.mp3",
    "Inferno.mp3",
};

std::vector<std::string> effectNames() {
    std::set<std::string> names(kScreenEffects.begin(), kScreenEffects.end());
    for (int weapon = 0; weapon < kWeaponCount; ++weapon)
        names.insert(AudioManager::weaponHitEffect(weapon));
    return {names.begin(), names.end()};
}

// One phrase in each of the six voices, and every phrase in one of them.
std::vector<std::string> voiceSample() {
    std::vector<std::string> names;
    for (int variant = 1; variant <= 3; ++variant) {
        names.push_back(ExVoiceTable::voice(kGenderMale, "miss_missed", variant));
        names.push_back(ExVoiceTable::voice(kGenderFemale, "bomb", variant));
    }
    for (const char* phrase : ExVoiceTable::phrases())
        names.push_back(ExVoiceTable::voice(kGenderMale, phrase, 2));
    return names;
}

std::string resource(const std::string& name) {
    return std::string(PELORIN_RESOURCES_DIR) + "/" + name;
}

double decibels(double amplitude) {
    return amplitude > 0 ? 20.0 * std::log10(amplitude) : -HUGE_VAL;
}

// A file decoded by SDL_mixer as the game would, mixed down to one channel in -1..1.
struct DecodedSound {
    int rate = 0;
    std::vector<float> samples;

    double seconds() const { return rate ? double(samples.size()) / rate : 0.0; }
    double peakDb() const {
        float peak = 0;
        for (float s : samples) peak = std::max(peak, std::fabs(s));
        return decibels(peak);
    }
    double rmsDb(size_t from, size_t count) const {
        double energy = 0;
        for (size_t i = from; i < from + count; ++i) energy += double(samples[i]) * samples[i];
        return decibels(std::sqrt(energy / double(count)));
    }
    double rmsDb() const { return rmsDb(0, samples.size()); }
    // The loudest 50 ms (in 10 ms steps): how loud a short effect sounds.
    double loudestDb() const {
        size_t window = std::min(samples.size(), size_t(rate / 20));
        double loudest = -HUGE_VAL;
        for (size_t at = 0; at + window <= samples.size(); at += size_t(rate / 100))
            loudest = std::max(loudest, rmsDb(at, window));
        return loudest;
    }
};

// Opens the mixer for the suite unless another part of the process already has it open.
class SoundFilesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        if (Mix_QuerySpec(&frequency, &format, &channels) != 0) return;
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_MP3);
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
        s_opened = true;
    }
    static void TearDownTestSuite() {
        if (!s_opened) return;
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s_opened = false;
    }

    static DecodedSound decode(const std::string& name) {
        DecodedSound sound;
        Mix_Chunk* chunk = Mix_LoadWAV(resource(name).c_str());
        EXPECT_NE(chunk, nullptr) << name << ": " << Mix_GetError();
        if (!chunk) return sound;
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        sound.rate = frequency;
        size_t frames = chunk->alen / (SDL_AUDIO_BITSIZE(format) / 8) / size_t(channels);
        for (size_t frame = 0; frame < frames; ++frame) {
            float sum = 0;
            for (int c = 0; c < channels; ++c)
                sum += sampleAt(*chunk, format, frame * channels + c);
            sound.samples.push_back(sum / float(channels));
        }
        Mix_FreeChunk(chunk);
        return sound;
    }

private:
    static float sampleAt(const Mix_Chunk& chunk, Uint16 format, size_t index) {
        if (format == AUDIO_F32SYS) {
            float value;
            std::memcpy(&value, chunk.abuf + index * sizeof value, sizeof value);
            return value;
        }
        EXPECT_EQ(format, AUDIO_S16SYS) << "the test reads 16-bit or float mixer output";
        int16_t value;
        std::memcpy(&value, chunk.abuf + index * sizeof value, sizeof value);
        return float(value) / 32768.0f;
    }

    static inline bool s_opened = false;
};

TEST_F(SoundFilesTest, EveryNameTheGamePlaysIsInTheResourceFolder) {
    std::vector<std::string> names = effectNames();
    names.insert(names.end(), kMusic.begin(), kMusic.end());
    names.insert(names.end(), ExVoiceTable::allNames().begin(), ExVoiceTable::allNames().end());
    ASSERT_EQ(ExVoiceTable::allNames().size(), 150u);
    std::vector<std::string> missing;
    for (const std::string& name : names) {
        std::error_code error;
        if (!fs::is_regular_file(resource(name)) || fs::file_size(resource(name), error) == 0)
            missing.push_back(name);
    }
    std::string listing;
    for (const std::string& name : missing) listing += "\n  " + name;
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing:" << listing;
}

TEST_F(SoundFilesTest, EffectsAndVoicesDecodeToShortSounds) {
    std::vector<std::string> names = effectNames();
    for (const std::string& voice : voiceSample()) names.push_back(voice);
    for (const std::string& name : names) {
        DecodedSound sound = decode(name);
        EXPECT_GT(sound.seconds(), 0.05) << name;
        EXPECT_LT(sound.seconds(), 3.0) << name;
    }
}

TEST_F(SoundFilesTest, MusicOpensAsLoopingTracks) {
    for (const std::string& name : kMusic) {
        Mix_Music* music = Mix_LoadMUS(resource(name).c_str());
        EXPECT_NE(music, nullptr) << name << ": " << Mix_GetError();
        if (music) Mix_FreeMusic(music);
    }
}

// Judged by the loudest 50 ms: a hit and the voice over it should sound about as loud as
// every other hit and voice, and none may clip.
TEST_F(SoundFilesTest, EffectsAndVoicesAreLevelledAlike) {
    std::vector<std::string> names = effectNames();
    for (const std::string& voice : voiceSample()) names.push_back(voice);
    std::vector<std::pair<double, std::string>> loudness;
    for (const std::string& name : names) {
        DecodedSound sound = decode(name);
        if (sound.samples.empty()) continue;
        EXPECT_LT(sound.peakDb(), -0.3) << name << " reaches full scale";
        loudness.emplace_back(sound.loudestDb(), name);
    }
    ASSERT_EQ(loudness.size(), names.size());
    std::sort(loudness.begin(), loudness.end());
    double median = loudness[loudness.size() / 2].first;
    for (const auto& [db, name] : loudness)
        EXPECT_NEAR(db, median, 3.0) << name << " against the median of " << median << " dB";
}

TEST_F(SoundFilesTest, MusicLoopsRunIntoTheirStartWithoutASeam) {
    std::vector<double> levels;
    for (const std::string& name : kMusic) {
        SCOPED_TRACE(name);
        DecodedSound sound = decode(name);
        ASSERT_GT(sound.samples.size(), 1000u);
        EXPECT_GE(sound.seconds(), 15.0);
        EXPECT_LE(sound.seconds(), 30.0);
        // A gap of silence at either end (encoder padding left in, a short last bar) would be
        // heard as a hiccup every time round.
        size_t edge = size_t(sound.rate / 200);
        EXPECT_GT(sound.rmsDb(0, edge), -60.0) << "the first 5 ms are silent";
        EXPECT_GT(sound.rmsDb(sound.samples.size() - edge, edge), -60.0)
            << "the last 5 ms are silent";
        // A click: the jump from the last sample to the first stands out from the steps
        // around it. On a seamless loop it is just one more of them.
        size_t n = sound.samples.size();
        float around = 0;
        for (size_t i = 1; i < edge; ++i) {
            around = std::max(around, std::fabs(sound.samples[i] - sound.samples[i - 1]));
            around = std::max(around, std::fabs(sound.samples[n - i] - sound.samples[n - i - 1]));
        }
        EXPECT_LE(std::fabs(sound.samples.front() - sound.samples.back()), around);
        levels.push_back(sound.rmsDb());
    }
    auto [quietest, loudest] = std::minmax_element(levels.begin(), levels.end());
    EXPECT_LT(*loudest - *quietest, 2.0) << "the background tracks differ in level";
}

}  // namespace
