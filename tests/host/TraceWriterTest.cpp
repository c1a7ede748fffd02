// The trace: what the game reports reaches the file as one JSON object a line.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "App/AudioManager.h"
#include "App/ObserverManager.h"
#include "App/StateMachine.h"
#include "Data/GameData.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "helpers/LogCapture.h"
#include "helpers/TempDir.h"
#include "host/TraceWriter.h"

// Named, so the trace shows them by the names the game's own classes would have.
namespace tracetest {
struct Owner {};
struct Quiet : State<Owner> {
    void enterState(Owner*) override {}
    void exitState(Owner*) override {}
    void execute(Owner*, float) override {}
};
// A second type, so that the state entered has a name of its own in the trace.
struct Loud : Quiet {};
}  // namespace tracetest

namespace {

using tracetest::Loud;
using tracetest::Owner;
using tracetest::Quiet;

std::vector<std::string> linesOf(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(TraceWriter, EventsStatesAndScreensAreWrittenWithTheSnapshot) {
    TempDir dir;
    const std::string path = dir.path() + "/trace.jsonl";
    auto* director = engine::Director::getInstance();
    // Starts the frame count and the game data afresh, or the frame numbers and the snapshot
    // expected below would depend on tests run before.
    director->reset();
    GameData::initGameData();
    {
        // The writer traces for as long as it lives; the inner scope destroys it before the second
        // event is sent and before the file is read.
        host::TraceWriter trace(path);
        ASSERT_TRUE(trace.isOpen());
        ObserverManager::processEvent(kEventResetGame, nullptr);  // heard or not, it is sent
        Owner owner;
        Quiet quiet;
        Loud loud;
        // Starting in quiet gives no line in the trace; the change to loud does.
        StateMachine<Owner> machine(&owner, &quiet);
        machine.changeState(&loud);
        // The screen is reported by the type of the layer added to the scene, not by the scene's
        // own.
        auto screen = engine::Scene::create();
        screen->addChild(engine::Layer::create().get());
        director->runWithScene(screen.get());
        director->step(0);
    }
    ObserverManager::processEvent(kEventResetGame, nullptr);  // the writer is gone: not traced
    director->reset();

    // The three lines are expected to carry the same snapshot, since nothing traced here alters
    // the game data. Its two closing braces end the snapshot and then the line's object.
    const std::string snapshot =
        ",\"snapshot\":{\"weapon\":\"arrow\",\"scene\":\"CoffeeShop\",\"gender\":\"kGenderNone\","
        "\"look\":\"kCharacterNone\",\"distance\":\"kExPositionNear\",\"part\":\"kHitNone\","
        "\"target\":\"kHitNone\",\"score\":0,\"coins\":300,\"streak\":0}}";
    const std::vector<std::string> expected = {
        "{\"frame\":0,\"kind\":\"event\",\"event\":\"kEventResetGame\"" + snapshot,
        "{\"frame\":0,\"kind\":\"state\",\"event\":\"tracetest::Loud\","
        "\"machine\":\"tracetest::Owner\"" +
            snapshot,
        "{\"frame\":0,\"kind\":\"screen\",\"event\":\"engine::Layer\"" + snapshot,
    };
    EXPECT_EQ(linesOf(path), expected);
}

// A trace that cannot be opened installs nothing; one that cannot be written says so once and
// counts as failed. Either way the log names the file and the system's reason.
TEST(TraceWriter, OpenAndWriteFailuresAreReportedWithTheReason) {
    struct Case {
        const char* path;
        bool opens;
        int error;
    };
    const Case cases[] = {{"/nonexistent-folder/trace.jsonl", false, ENOENT},
                          {"/dev/full", true, ENOSPC}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        {
            host::TraceWriter trace(c.path);
            EXPECT_EQ(trace.isOpen(), c.opens);
            EXPECT_EQ(GameTrace::isTracing(), c.opens);
            ObserverManager::processEvent(kEventResetGame, nullptr);
            ObserverManager::processEvent(kEventResetGame, nullptr);
            EXPECT_EQ(trace.failed(), c.opens);
        }
        EXPECT_EQ(log.countContaining(std::string("cannot write the trace to '") + c.path +
                                      "': " + std::strerror(c.error)),
                  1u);
    }
}

// What the player hears: every sound the game starts, with what it is and the volume it starts
// at, a silent one too.
TEST(TraceWriter, EverySoundStartedIsWrittenWithWhatItIsAndItsVolume) {
    TempDir dir;
    const std::string path = dir.path() + "/trace.jsonl";
    engine::Director::getInstance()->reset();
    GameData::initGameData();
    auto* audio = engine::AudioEngine::getInstance();
    {
        host::TraceWriter trace(path);
        audio->setEffectsVolume(0.5f);
        AudioManager::playSoundEffect("Bomb_hit.mp3");
        AudioManager::playVoice("female1_bomb.mp3");
        audio->setBackgroundMusicVolume(0);
        AudioManager::playBackgroundMusic("Office.mp3", true);
    }
    audio->shutdown();
    std::vector<std::string> heard;
    for (const std::string& line : linesOf(path))
        heard.push_back(line.substr(0, line.find(",\"snapshot\":")));
    const std::vector<std::string> expected = {
        "{\"frame\":0,\"kind\":\"sound\",\"event\":\"Bomb_hit.mp3\",\"sound\":\"effect\","
        "\"volume\":0.5",
        "{\"frame\":0,\"kind\":\"sound\",\"event\":\"female1_bomb.mp3\",\"sound\":\"voice\","
        "\"volume\":0.5",
        "{\"frame\":0,\"kind\":\"sound\",\"event\":\"Office.mp3\",\"sound\":\"music\","
        "\"volume\":0",
    };
    EXPECT_EQ(heard, expected);
}

}  // namespace
