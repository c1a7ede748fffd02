/*
 * Plays short effects and one music track through SDL_mixer, and keeps answering the same calls
 * when there is no sound device. Play and preload requests go through resolve for a path, then
 * ensureDevice, which opens the device on first use; without one, only the file's presence is
 * checked. Loaded effects are cached by path, music has a single slot, and names that failed are
 * remembered in m_reportedMissing. m_musicState follows the requests with or without a device.
 * shutdown closes the device and restores the default volumes, after which the next request opens
 * it again.
 */
#include "engine/platform/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/CapturedStderr.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferSamples = 1024;

// NaN is caught first because std::clamp would hand it through and mixerVolume cannot round it to
// a meaningful integer. Other values are limited: 1.5 becomes 1 and -0.2 becomes 0.
float clampVolume(float volume, const char* which) {
    if (std::isnan(volume)) {
        ENGINE_LOG_WARN("%s volume is not a number; using 0", which);
        return 0;
    }
    return std::clamp(volume, 0.0f, 1.0f);
}

// The mixer's own message for a file that is not there says nothing useful.
const char* whyNotLoaded(const std::string& path) {
    std::error_code error;
    // The error_code overload does not throw for a file system error; a check that fails counts as
    // an absent file.
    return std::filesystem::exists(path, error) ? Mix_GetError() : "no such file";
}

// Scales 0..1 to the mixer's 0..MIX_MAX_VOLUME (128): 0.5 gives 64, and 0.3 gives 38.4, rounded to
// 38. Expects a value already limited by clampVolume.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

AudioEngine* AudioEngine::getInstance() {
    static AudioEngine* engine = new AudioEngine();  // lives as long as the process
    return engine;
}

// --- effects -----------------------------------------------------------------------------------

void AudioEngine::preloadEffect(const std::string& file) {
    std::string path = resolve(file);
    if (path.empty()) return;
    // Loading now lets the first playEffect find its chunk in m_effects; without a device a
    // missing file is still reported.
    if (ensureDevice())
        loadEffect(file, path);
    else
        existsSilently(file, path);
}

unsigned AudioEngine::playEffect(const std::string& file) {
    // Noted before anything can fail, so the record holds what was asked for, not what was heard.
    note(AudioRequestKind::Effect, file);
    std::string path = resolve(file);
    if (path.empty()) return 0;
    if (!ensureDevice()) {
        existsSilently(file, path);
        return 0;
    }
    Mix_Chunk* chunk = loadEffect(file, path);
    if (!chunk) return 0;
    // The first -1 asks for any free channel. When all are busy the result is negative and the new
    // effect is dropped rather than cutting off another.
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0 || channel >= kEffectChannels) {
        ENGINE_LOG_DEBUG("no free channel for %s: %s", file.c_str(), Mix_GetError());
        return 0;
    }
    unsigned id = m_nextEffectId++;
    if (m_nextEffectId == 0) m_nextEffectId = 1;  // 0 means "nothing started"
    // Replaces the id of whatever played here before, so an old id cannot stop the new sound.
    m_channelEffect[channel] = id;
    return id;
}

void AudioEngine::stopEffect(unsigned id) {
    note(AudioRequestKind::StopEffect, {});
    // Id 0 must be turned away because unused channels also hold 0 and would match.
    if (id == 0 || !hasDevice()) return;
    for (int channel = 0; channel < kEffectChannels; ++channel) {
        if (m_channelEffect[channel] != id) continue;
        // An effect that ended by itself leaves its id on the channel, which may therefore be
        // silent already.
        if (Mix_Playing(channel)) Mix_HaltChannel(channel);
        m_channelEffect[channel] = 0;
    }
}

void AudioEngine::stopAllEffects() {
    note(AudioRequestKind::StopEffects, {});
    if (hasDevice()) Mix_HaltChannel(-1);
}

// Keyed by path, so two names that resolve to one file share a chunk. The map owns the chunks
// until closeDevice frees them; callers only borrow the pointer.
Mix_Chunk* AudioEngine::loadEffect(const std::string& file, const std::string& path) {
    auto it = m_effects.find(path);
    if (it != m_effects.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        // Remembered as missing, so later plays neither search the disk nor log again.
        reportMissing(file, whyNotLoaded(path));
        return nullptr;
    }
    m_effects.emplace(path, chunk);
    return chunk;
}

// --- music -------------------------------------------------------------------------------------

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    note(AudioRequestKind::Music, file, loop);
    // The old track stops before the new name is checked, so a missing file leaves silence rather
    // than the previous music.
    if (hasDevice()) Mix_HaltMusic();
    m_musicState = MusicState::Stopped;
    m_musicLoops = loop;
    std::string path = resolve(file);
    if (path.empty()) return;
    // Without a device a file that exists counts as started, so pause, resume and
    // isBackgroundMusicPlaying still work in a silent run.
    bool started = ensureDevice() ? startMusic(file, path, loop) : existsSilently(file, path);
    if (started) m_musicState = MusicState::Playing;
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    std::string path = resolve(file);
    if (path.empty()) return;
    if (ensureDevice())
        loadMusic(file, path);
    else
        existsSilently(file, path);
}

// Holds one track at a time. Asking for the loaded path changes nothing; any other path halts and
// frees the current track, so preloading a different one ends music that is playing. After a
// failed load both m_music and m_musicPath are empty.
bool AudioEngine::loadMusic(const std::string& file, const std::string& path) {
    if (m_music && m_musicPath == path) return true;
    if (m_music) {
        Mix_HaltMusic();
        Mix_FreeMusic(m_music);
        m_musicState = MusicState::Stopped;
    }
    m_music = Mix_LoadMUS(path.c_str());
    m_musicPath = m_music ? path : std::string();
    if (!m_music) reportMissing(file, whyNotLoaded(path));
    return m_music != nullptr;
}

bool AudioEngine::startMusic(const std::string& file, const std::string& path, bool loop) {
    if (!loadMusic(file, path)) return false;
    if (Mix_PlayMusic(m_music, loop ? -1 : 0) != 0) {
        ENGINE_LOG_WARN("could not play %s: %s", file.c_str(), Mix_GetError());
        return false;
    }
    return true;
}

void AudioEngine::stopBackgroundMusic() {
    note(AudioRequestKind::StopMusic, {});
    if (hasDevice()) Mix_HaltMusic();
    m_musicState = MusicState::Stopped;
}

void AudioEngine::pauseBackgroundMusic() {
    note(AudioRequestKind::PauseMusic, {});
    // Only playing music can become Paused, so a later resume cannot mark stopped music as
    // playing.
    if (m_musicState != MusicState::Playing) return;
    if (hasDevice()) Mix_PauseMusic();
    m_musicState = MusicState::Paused;
}

void AudioEngine::resumeBackgroundMusic() {
    note(AudioRequestKind::ResumeMusic, {});
    if (m_musicState != MusicState::Paused) return;
    if (hasDevice()) Mix_ResumeMusic();
    m_musicState = MusicState::Playing;
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    if (m_musicState != MusicState::Playing) return false;
    // Only a one-shot track that is really being mixed can come to its end by itself.
    if (m_musicLoops || !hasDevice()) return true;
    return Mix_PlayingMusic() != 0;
}

// --- volumes -----------------------------------------------------------------------------------

void AudioEngine::setBackgroundMusicVolume(float volume) {
    m_musicVolume = clampVolume(volume, "music");
    applyVolumes();
}

void AudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = clampVolume(volume, "effects");
    applyVolumes();
}

void AudioEngine::applyVolumes() {
    // Volumes set before the device opens are only stored; ensureDevice calls this again once it
    // is open.
    if (!hasDevice()) return;
    Mix_VolumeMusic(mixerVolume(m_musicVolume));
    Mix_Volume(-1, mixerVolume(m_effectsVolume));
}

// --- device ------------------------------------------------------------------------------------

namespace {

// Runs a call of the sound library with its own complaints held back, adding them to `said`.
template <typename Call>
auto withLibraryLinesHeld(std::vector<std::string>& said, Call call) {
    CapturedStderr held;
    auto result = call();
    // Appended rather than replaced, so lines from starting the subsystem are still there if
    // opening the device then fails.
    for (std::string& line : held.finish()) said.push_back(std::move(line));
    return result;
}

void logLibraryLines(const std::vector<std::string>& said) {
    for (const std::string& line : said)
        ENGINE_LOG_INFO("audio: the sound library said: %s", line.c_str());
}

}  // namespace

bool AudioEngine::openSubsystem(std::vector<std::string>& said) {
    // A subsystem that was already running is used but not claimed, so m_ownsAudioSubsystem stays
    // false and closeDevice leaves it running.
    if (SDL_WasInit(SDL_INIT_AUDIO)) return true;
    // Over SDL_AUDIODRIVER too: a headless run never sounds on the speakers unless asked.
    if (m_headless) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const int started =
        withLibraryLinesHeld(said, [] { return SDL_InitSubSystem(SDL_INIT_AUDIO); });
    // The override matters only while SDL picks its driver, so it is withdrawn whether or not the
    // start succeeded.
    if (m_headless) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (started != 0) {
        reportNoAudio("no audio", SDL_GetError(), said);
        return false;
    }
    m_ownsAudioSubsystem = true;
    return true;
}

// The sound library probes every card it knows and prints about each one missing: its lines go
// to the info level, and the player gets one line saying the game plays silently.
void AudioEngine::reportNoAudio(const char* what, const char* why,
                                const std::vector<std::string>& said) {
    logLibraryLines(said);
    if (said.empty())
        ENGINE_LOG_WARN("%s (%s); carrying on silently", what, why);
    else
        ENGINE_LOG_WARN(
            "%s (%s); carrying on silently (%zu messages of the sound library held back)", what,
            why, said.size());
}

bool AudioEngine::ensureDevice() {
    if (m_device != Device::NotTried) return m_device == Device::Open;
    // Set before trying, so every early return below leaves the failure remembered and later calls
    // do not probe the hardware again.
    m_device = Device::Unavailable;
    std::vector<std::string> said;
    if (!openSubsystem(said)) return false;
    // Mix_Init returns a mask of the decoders available, hence the test of the MP3 bit alone. A
    // missing decoder does not stop the device from opening.
    if ((Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG) & MIX_INIT_MP3) == 0)
        ENGINE_LOG_WARN("no MP3 decoder (%s); MP3 sounds will not load", Mix_GetError());
    if (withLibraryLinesHeld(said, [] {
            return Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferSamples);
        }) != 0) {
        reportNoAudio("no audio device", Mix_GetError(), said);
        Mix_Quit();
        if (m_ownsAudioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_ownsAudioSubsystem = false;
        return false;
    }
    logLibraryLines(said);
    // Gives the mixer the same channel range that playEffect and stopEffect use as indexes.
    Mix_AllocateChannels(kEffectChannels);
    m_device = Device::Open;
    applyVolumes();
    return true;
}

void AudioEngine::closeDevice() {
    if (m_device == Device::Open) {
        // Playback is halted before the chunks and music are freed, and those are freed before the
        // mixer closes.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [path, chunk] : m_effects)
            if (chunk) Mix_FreeChunk(chunk);
        if (m_music) Mix_FreeMusic(m_music);
        Mix_CloseAudio();
        Mix_Quit();
        if (m_ownsAudioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    m_effects.clear();
    std::fill(std::begin(m_channelEffect), std::end(m_channelEffect), 0u);
    m_music = nullptr;
    m_musicPath.clear();
    m_ownsAudioSubsystem = false;
    // Back to NotTried even after a failed opening, so the next ensureDevice makes a new attempt.
    m_device = Device::NotTried;
}

void AudioEngine::shutdown() {
    closeDevice();
    // Names reported earlier are looked up, and if need be logged, afresh after a shutdown.
    m_reportedMissing.clear();
    m_musicState = MusicState::Stopped;
    m_musicLoops = false;
    m_musicVolume = 1;
    m_effectsVolume = 1;
    m_record.clear();
}

// --- files and the record ----------------------------------------------------------------------

std::string AudioEngine::resolve(const std::string& file) {
    if (isKnownMissing(file)) return {};
    std::string path = FileUtils::getInstance()->fullPath(file);
    if (path.empty()) reportMissing(file, "not an acceptable resource name");
    return path;
}

bool AudioEngine::existsSilently(const std::string& file, const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) return true;
    reportMissing(file, "no such file");
    return false;
}

// The insert succeeds only the first time a name is seen, so a sound requested repeatedly logs one
// line, with the first reason found.
void AudioEngine::reportMissing(const std::string& file, const char* why) {
    if (m_reportedMissing.insert(file).second)
        ENGINE_LOG_WARN("sound %s cannot be played: %s", file.c_str(), why);
}

void AudioEngine::note(AudioRequestKind kind, const std::string& file, bool loop) {
    // Each entry carries the Director's frame count at the time of the request; past
    // kRecordCapacity the oldest entries go first.
    m_record.push_back({kind, file, Director::getInstance()->getTotalFrames(), loop});
    while (m_record.size() > kRecordCapacity) m_record.pop_front();
}

}  // namespace engine
