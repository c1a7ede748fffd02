/*
 * Handlers of a small receiver append their own names to one shared list, and the tests compare
 * that list after a dispatch, so both the order and the number of calls are checked. Records live
 * in the static ObserverManager, while the sender only triggers them by event. The fixture
 * therefore empties the list and the registry before a test body runs. Two handlers change the
 * registry while a dispatch is still under way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/Observable.h"
#include "App/ObserverManager.h"

namespace {

std::vector<std::string> calls;

struct Receiver : Observer {
    std::string name;
    explicit Receiver(std::string n) : name(std::move(n)) {}
    void onA(EventArgument*) { calls.push_back(name + ".a"); }
    void onB(EventArgument*) { calls.push_back(name + ".b"); }
    // Removes its own record while the dispatch that called it is still running, so the walk over
    // the list has to survive losing the current record.
    void once(EventArgument*) {
        calls.push_back(name + ".once");
        ObserverManager::removeListener(this, kEventExDeathAnimDone);
    }
    // Leaves one more onB record per call. Since duplicates are kept, a third dispatch would run
    // onB twice.
    void addsAnother(EventArgument*) {
        calls.push_back(name + ".adds");
        ObserverManager::addListener(this, &Receiver::onB, kEventExHit);
    }
    // Reads through the pointer, so this handler needs a real argument. The other handlers ignore
    // theirs and can be dispatched with nullptr.
    void readsPosition(EventArgument* arg) { calls.push_back(std::to_string(int(arg->positionX))); }
};

struct Sender : Observable {};

class ObserverManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        ObserverManager::clearListeners();
    }
    // Records still registered here point at receivers that were locals of the finished test body,
    // so they must be gone before the next dispatch.
    void TearDown() override { ObserverManager::clearListeners(); }
    Sender sender;
};

TEST_F(ObserverManagerTest, DeliversInRegistrationOrderAndRunsDuplicatesTwice) {
    Receiver thrower("thrower"), scene("scene");
    ObserverManager::addListener(&thrower, &Receiver::onA, kEventExHit);
    ObserverManager::addListener(&scene, &Receiver::onA, kEventExHit);
    ObserverManager::addListener(&scene, &Receiver::onA, kEventExHit);
    sender.dispatch(kEventExHit, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"thrower.a", "scene.a", "scene.a"}));
}

// With a single record, the removal leaves the list empty in the middle of the dispatch. hasEvent
// tells whether a list exists, not whether anyone listens; listenerCount tells the latter.
TEST_F(ObserverManagerTest, OneShotHandlerRemovingItselfRunsOnceEvenWhenAlone) {
    Receiver scene("scene");
    ObserverManager::addListener(&scene, &Receiver::once, kEventExDeathAnimDone);
    sender.dispatch(kEventExDeathAnimDone, nullptr);
    sender.dispatch(kEventExDeathAnimDone, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"scene.once"}));
    EXPECT_TRUE(ObserverManager::hasEvent(kEventExDeathAnimDone));  // the empty list stays
    EXPECT_EQ(ObserverManager::listenerCount(kEventExDeathAnimDone), 0u);
}

// Removal matches receiver and event but not the handler. With onA and then onB registered, one
// call takes onA and leaves onB.
TEST_F(ObserverManagerTest, RemoveTakesOnlyTheEarliestRecordOfTheReceiver) {
    Receiver r("r");
    ObserverManager::addListener(&r, &Receiver::onA, kEventPauseGame);
    ObserverManager::addListener(&r, &Receiver::onB, kEventPauseGame);
    ObserverManager::removeListener(&r, kEventPauseGame);
    sender.dispatch(kEventPauseGame, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.b"}));
    Receiver stranger("s");
    ObserverManager::removeListener(&stranger, kEventPauseGame);  // nothing to remove
    ObserverManager::removeListener(&stranger, kEventAdStarted);  // no list at all
    EXPECT_FALSE(ObserverManager::hasEvent(kEventAdStarted));
}

TEST_F(ObserverManagerTest, RegistrationsDuringDispatchApplyFromTheNextOne) {
    Receiver r("r");
    ObserverManager::addListener(&r, &Receiver::addsAnother, kEventExHit);
    sender.dispatch(kEventExHit, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.adds"}));
    calls.clear();
    sender.dispatch(kEventExHit, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.adds", "r.b"}));
}

// clearListeners drops the lists themselves, unlike removeListener, so hasEvent turns false
// afterwards.
TEST_F(ObserverManagerTest, ArgumentReachesReceiversAndClearEmptiesEverything) {
    Receiver r("r");
    ObserverManager::addListener(&r, &Receiver::readsPosition, kEventWeaponMiss);
    ObserverManager::addListener(&r, &Receiver::onA, kEventLocalizationChanged);
    EventArgument arg{1234.0f};
    sender.dispatch(kEventWeaponMiss, &arg);
    EXPECT_EQ(calls, (std::vector<std::string>{"1234"}));
    sender.dispatch(kEventAdFinished, nullptr);  // nobody listens: nothing happens
    ObserverManager::clearListeners();
    EXPECT_FALSE(ObserverManager::hasEvent(kEventWeaponMiss));
    EXPECT_FALSE(ObserverManager::hasEvent(kEventLocalizationChanged));
}

}  // namespace
