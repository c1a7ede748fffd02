#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <string>

#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "support/LogCapture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

void put16(std::ofstream& out, uint16_t v) {
    // WAV numbers are little-endian, so the low byte goes first whatever the host's byte order;
    // put32 builds on this, writing 0x12345678 as 78 56 34 12.
    out.put(char(v & 0xff)).put(char(v >> 8));
}
void put32(std::ofstream& out, uint32_t v) {
    put16(out, uint16_t(v & 0xffff));
    put16(out, uint16_t(v >> 16));
}

// A silent 16-bit mono WAV, long enough to still be sounding while a test looks at it.
void writeSilentWav(const fs::path& path, double seconds) {
    constexpr uint32_t kRate = 22050;
    // The cast comes before the doubling, so the data is a whole number of 2-byte samples: 5 s
    // give 110250 samples, or 220500 bytes.
    uint32_t dataBytes = static_cast<uint32_t>(seconds * kRate) * 2;
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: the 44 header bytes less 8 are 36, plus the
    // samples.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kRate);
    // Bytes per second; this and the next two fields, bytes per sample frame and bits per sample,
    // must agree with 16-bit mono.
    put32(out, kRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (uint32_t i = 0; i < dataBytes; ++i) out.put(0);
}

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a string literal.
        char pattern[] = "/tmp/pelorin-audio-XXXXXX";
        m_dir = ::mkdtemp(pattern);
        writeSilentWav(m_dir / "hit.wav", 5);
        writeSilentWav(m_dir / "theme.wav", 5);
        m_savedRoot = FileUtils::getInstance()->getResourceRoot();
        FileUtils::getInstance()->setResourceRoot(m_dir.string());
        // The engine is one shared instance, and the tests count on starting with an empty record
        // and no open device.
        audio()->shutdown();
        audio()->setHeadless(true);
    }
    void TearDown() override {
        // The engine stops before its files are deleted, since music may still be reading from
        // one.
        audio()->shutdown();
        FileUtils::getInstance()->setResourceRoot(m_savedRoot);
        fs::remove_all(m_dir);
    }
    static AudioEngine* audio() { return AudioEngine::getInstance(); }

    fs::path m_dir;
    std::string m_savedRoot;
};

TEST_F(AudioEngineTest, RecordsEveryRequestWithItsFrameInOrder) {
    uint64_t frame = Director::getInstance()->getTotalFrames();
    audio()->playBackgroundMusic("theme.wav", true);
    audio()->playEffect("hit.wav");
    // One director step raises the frame count by one, which is why the four requests after it
    // expect frame + 1.
    Director::getInstance()->step(1.0f / 60);
    audio()->pauseBackgroundMusic();
    audio()->resumeBackgroundMusic();
    audio()->stopBackgroundMusic();
    audio()->stopAllEffects();

    struct Expected {
        AudioRequestKind kind;
        const char* file;
        uint64_t frame;
        bool loop;
    };
    const Expected expected[] = {
        {AudioRequestKind::Music, "theme.wav", frame, true},
        {AudioRequestKind::Effect, "hit.wav", frame, false},
        {AudioRequestKind::PauseMusic, "", frame + 1, false},
        {AudioRequestKind::ResumeMusic, "", frame + 1, false},
        {AudioRequestKind::StopMusic, "", frame + 1, false},
        {AudioRequestKind::StopEffects, "", frame + 1, false},
    };
    const auto& record = audio()->record();
    // An ASSERT, because the loop below indexes both lists with the record's length.
    ASSERT_EQ(record.size(), std::size(expected));
    for (size_t i = 0; i < record.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(record[i].kind, expected[i].kind);
        EXPECT_EQ(record[i].file, expected[i].file);
        EXPECT_EQ(record[i].frame, expected[i].frame);
        EXPECT_EQ(record[i].loop, expected[i].loop);
    }
}

TEST_F(AudioEngineTest, RecordKeepsOnlyTheLatestRequests) {
    LogCapture log;  // every one of these names is missing
    size_t extra = 10;
    for (size_t i = 0; i < AudioEngine::kRecordCapacity + extra; ++i)
        audio()->playEffect("fx" + std::to_string(i) + ".wav");
    const auto& record = audio()->record();
    ASSERT_EQ(record.size(), AudioEngine::kRecordCapacity);
    // Ten requests too many push out fx0 to fx9, so the oldest one kept is fx10.
    EXPECT_EQ(record.front().file, "fx" + std::to_string(extra) + ".wav");
    EXPECT_EQ(record.back().file,
              "fx" + std::to_string(AudioEngine::kRecordCapacity + extra - 1) + ".wav");
}

TEST_F(AudioEngineTest, EffectsPlayTogetherFromOneCachedChunkAndStopByID) {
    unsigned a = audio()->playEffect("hit.wav");
    ASSERT_TRUE(audio()->hasDevice()) << "the dummy driver should always open";
    // Once loaded, the file is no longer needed: later plays come from the cache.
    fs::remove(m_dir / "hit.wav");
    unsigned b = audio()->playEffect("hit.wav");
    unsigned c = audio()->playEffect("hit.wav");

    EXPECT_NE(a, 0u);
    EXPECT_EQ((std::set<unsigned>{a, b, c}.size()), 3u) << "every playing has its own id";
    // With -1 the mixer counts the sounding channels. The file lasts 5 s, so none of the three
    // drops out by itself during the test.
    EXPECT_EQ(Mix_Playing(-1), 3);

    audio()->stopEffect(b);
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio()->stopEffect(b);  // already stopped: the others play on
    // 0 is what playEffect returns when nothing plays, so a caller may pass it back and it must
    // stop nothing.
    audio()->stopEffect(0);
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio()->stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioEngineTest, StaleEffectIDDoesNotStopTheNextEffectOnItsChannel) {
    unsigned first = audio()->playEffect("hit.wav");
    audio()->stopAllEffects();
    unsigned second = audio()->playEffect("hit.wav");  // likely reuses the freed channel
    ASSERT_NE(second, 0u);
    // Ids belong to one playing and not to a channel, so the old id must miss even if the second
    // effect landed on the same channel.
    audio()->stopEffect(first);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(AudioEngineTest, MusicPlaysPausesResumesAndStops) {
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    audio()->playBackgroundMusic("theme.wav", true);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(Mix_PlayingMusic(), 1);

    audio()->pauseBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    // For the mixer, paused music still counts as playing, so the pause is checked separately; the
    // engine's own answer is false while paused.
    EXPECT_EQ(Mix_PausedMusic(), 1);
    audio()->resumeBackgroundMusic();
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());

    audio()->stopBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    audio()->resumeBackgroundMusic();  // nothing paused: stays stopped
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, MissingMusicReplacesTheTrackWithSilence) {
    audio()->playBackgroundMusic("theme.wav", true);
    // The old track has to stop even though the new one cannot be loaded, otherwise the wrong
    // music would go on.
    audio()->playBackgroundMusic("gone.wav", true);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(AudioEngineTest, VolumesAreClampedAndReachTheMixer) {
    audio()->playEffect("hit.wav");  // opens the device, so the mixer sees the volumes
    struct Case {
        float asked, kept;
        int mixer;
    };
    // The mixer's scale ends at 128, so 0.5 becomes 64 and 0.25 becomes 32. NaN compares false
    // with everything and can slip through a plain range check, so it has its own case and must
    // become 0.
    const Case cases[] = {{0.5f, 0.5f, 64},
                          {-1, 0, 0},
                          {2, 1, MIX_MAX_VOLUME},
                          {std::numeric_limits<float>::quiet_NaN(), 0, 0},
                          {std::numeric_limits<float>::infinity(), 1, MIX_MAX_VOLUME},
                          {0.25f, 0.25f, 32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        audio()->setBackgroundMusicVolume(c.asked);
        audio()->setEffectsVolume(c.asked);
        EXPECT_EQ(audio()->getBackgroundMusicVolume(), c.kept);
        EXPECT_EQ(audio()->getEffectsVolume(), c.kept);
        // Passing -1 as the volume only asks for the current value, so these checks change
        // nothing.
        EXPECT_EQ(Mix_VolumeMusic(-1), c.mixer);
        EXPECT_EQ(Mix_Volume(-1, -1), c.mixer);
    }
}

TEST_F(AudioEngineTest, VolumesSetBeforeTheDeviceOpensApplyWhenItDoes) {
    audio()->setBackgroundMusicVolume(0.25f);
    audio()->setEffectsVolume(0);
    // This request opens the device, and the volumes stored before it must be applied then: 0.25
    // of 128 is 32.
    audio()->playBackgroundMusic("theme.wav", true);
    EXPECT_EQ(Mix_VolumeMusic(-1), 32);
    EXPECT_EQ(Mix_Volume(-1, -1), 0);
}

TEST_F(AudioEngineTest, MissingOrRefusedSoundLogsOncePerNameAndPlaysNothing) {
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(audio()->playEffect("nope.wav"), 0u);
        audio()->preloadEffect("nope.wav");
        audio()->playBackgroundMusic("nope_music.wav", true);
        audio()->playEffect("../escape.wav");
    }
    // Three rounds of both playing and preloading the same name still give a single log line.
    EXPECT_EQ(log.countContaining("nope.wav"), 1u);
    EXPECT_EQ(log.countContaining("nope_music.wav"), 1u);
    EXPECT_EQ(log.countContaining("sound ../escape.wav"), 1u);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(Mix_Playing(-1), 0);
    // Each round records two effects and one music request, 3 x 3 = 9; preloading is not recorded.
    EXPECT_EQ(audio()->record().size(), 9u) << "what was asked is recorded all the same";
}

TEST_F(AudioEngineTest, WithoutAnyDeviceEverythingCarriesOnSilently) {
    // SDL reads the driver hint when audio starts, so the hint below would have no effect on a
    // subsystem that is already running.
    if (SDL_WasInit(SDL_INIT_AUDIO)) GTEST_SKIP() << "SDL audio was started elsewhere";
    audio()->setHeadless(false);
    // The override priority makes the hint win over a driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    LogCapture log;

    EXPECT_EQ(audio()->playEffect("hit.wav"), 0u);
    audio()->playEffect("missing.wav");
    audio()->playBackgroundMusic("theme.wav", true);
    audio()->setEffectsVolume(0.5f);
    // The failed open has already happened by now, so the hint is reset to keep it from reaching
    // later tests.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);

    EXPECT_FALSE(audio()->hasDevice());
    EXPECT_EQ(audio()->getEffectsVolume(), 0.5f);
    // The two effects and the music are recorded; the volume change is not a request.
    EXPECT_EQ(audio()->record().size(), 3u);
    // The game still sees its track as playing, so it does not keep restarting it.
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    // Several requests met the missing device, but it is reported once; a missing file still gets
    // its own line.
    EXPECT_EQ(log.countContaining("carrying on silently"), 1u);
    EXPECT_EQ(log.countContaining("missing.wav"), 1u);
}

}  // namespace
