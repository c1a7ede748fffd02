#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

enum class AudioRequestKind {
    Effect,
    StopEffect,
    StopEffects,
    Music,
    StopMusic,
    PauseMusic,
    ResumeMusic,
};

// One thing the game asked the audio engine to do, with the time it was asked: the director's
// frame count, which is exact and repeatable in headless runs (a fixed step per frame).
struct AudioRequest {
    AudioRequestKind kind;
    std::string file;  // as the game named it; empty for requests without a file
    uint64_t frame;
    bool loop = false;  // music only
};

// Short effects mixed on free channels over one background track. Sound names are resource
// names (see FileUtils). The device opens on the first request; when none can be opened
// everything carries on silently, and the record of requests is kept either way, so headless
// runs and tests can see what would have sounded. A sound that cannot be found or loaded is
// logged once per name and plays nothing.
class AudioEngine {
public:
    static constexpr size_t kRecordCapacity = 256;
    static constexpr int kEffectChannels = 16;

    static AudioEngine* getInstance();

    // Headless runs mix into SDL's dummy driver whatever SDL_AUDIODRIVER says, so the same code
    // runs without a sound card and a test or demo never sounds on the speakers.
    // Takes effect when the device next opens, and only when this engine starts SDL's audio.
    void setHeadless(bool headless) { m_headless = headless; }

    void preloadEffect(const std::string& file);
    // Starts the effect on a free channel; the id names this playing for stopEffect. 0 when
    // nothing started (missing file, no device, every channel busy).
    unsigned playEffect(const std::string& file);
    // Stops that playing if it is still sounding; an id that has finished touches nothing.
    void stopEffect(unsigned id);
    void stopAllEffects();

    // Loads the track so the first play starts at once; a playing track is stopped when this
    // names another one (there is room for one track only).
    void preloadBackgroundMusic(const std::string& file);
    // Replaces the current track (restarting it when it is the same file).
    void playBackgroundMusic(const std::string& file, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // True from a successful play until a stop or pause (a one-shot track also stops at its
    // end). A track whose file is missing never plays.
    bool isBackgroundMusicPlaying() const;

    // Volumes from 0 (silent) to 1 (full); values outside are clamped.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return m_musicVolume; }
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return m_effectsVolume; }

    // Whether an audio device is open (false before the first request and when none opens).
    bool hasDevice() const { return m_device == Device::Open; }

    // The latest requests, oldest first.
    const std::deque<AudioRequest>& record() const { return m_record; }
    void clearRecord() { m_record.clear(); }

    // Frees every sound and closes the device; volumes return to full and the record empties.
    // The next request opens the device again.
    void shutdown();

private:
    enum class Device { NotTried, Open, Unavailable };
    enum class MusicState { Stopped, Playing, Paused };

    AudioEngine() = default;
    bool ensureDevice();
    // What the sound library prints while it starts goes into `said`.
    bool openSubsystem(std::vector<std::string>& said);
    void reportNoAudio(const char* what, const char* why, const std::vector<std::string>& said);
    void closeDevice();
    void note(AudioRequestKind kind, const std::string& file, bool loop = false);
    // The path a sound name stands for; empty (logged once) when the name is not acceptable.
    std::string resolve(const std::string& file);
    // The cached or freshly loaded effect; null (logged, and remembered as missing) when it
    // cannot be loaded.
    Mix_Chunk* loadEffect(const std::string& file, const std::string& path);
    bool loadMusic(const std::string& file, const std::string& path);
    bool startMusic(const std::string& file, const std::string& path, bool loop);
    // Without a device nothing is loaded, but a missing file is still worth a log line.
    bool existsSilently(const std::string& file, const std::string& path);
    void reportMissing(const std::string& file, const char* why);
    bool isKnownMissing(const std::string& file) const { return m_reportedMissing.contains(file); }
    void applyVolumes();

    Device m_device = Device::NotTried;
    bool m_headless = false;
    bool m_ownsAudioSubsystem = false;
    // The id of the effect last started on each channel, so a stale id stops nothing.
    unsigned m_channelEffect[kEffectChannels] = {};
    unsigned m_nextEffectId = 1;
    std::unordered_map<std::string, Mix_Chunk*> m_effects;  // by resolved path
    std::unordered_set<std::string> m_reportedMissing;      // names already logged

    _Mix_Music* m_music = nullptr;
    std::string m_musicPath;
    MusicState m_musicState = MusicState::Stopped;
    bool m_musicLoops = false;

    float m_musicVolume = 1;
    float m_effectsVolume = 1;
    std::deque<AudioRequest> m_record;
};

}  // namespace engine
