/*
 * Checks who is called when a notification is posted, in which order, and what happens when
 * observers change the list during the post. Callbacks append short tags to m_calls, so comparing
 * that list checks the receivers and their order at once. The center is shared by the whole
 * process, which is why the fixture empties it on both sides of each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/platform/NotificationCenter.h"

using namespace engine;

namespace {

class NotificationCenterTest : public ::testing::Test {
protected:
    void SetUp() override { center()->removeAllObservers(); }
    void TearDown() override { center()->removeAllObservers(); }
    static NotificationCenter* center() { return NotificationCenter::getInstance(); }

    // Observer `owner` on `name` that writes "<tag>" into the calls list.
    void listen(const void* owner, const std::string& name, std::string tag) {
        // The tag is captured by value, since the callback is kept after listen has returned.
        center()->addObserver(owner, name, [this, tag](Ref*) { m_calls.push_back(tag); });
    }

    std::vector<std::string> m_calls;
    // Only their addresses matter, as distinct owner keys; the values are not used.
    int a = 0, b = 0, c = 0;  // owners
};

TEST_F(NotificationCenterTest, PostReachesObserversOfThatNameInOrderWithTheObject) {
    Ref object;
    Ref* seen = nullptr;
    listen(&a, "foreground", "a");
    center()->addObserver(&b, "foreground", [&](Ref* o) {
        seen = o;
        m_calls.push_back("b");
    });
    listen(&c, "other", "c");

    center()->postNotification("foreground", &object);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(seen, &object);

    center()->postNotification("foreground");
    EXPECT_EQ(seen, nullptr) << "no object is passed as null";
    center()->postNotification("nobody listens");
    // Two calls from each of the two "foreground" posts and none from the name without observers.
    EXPECT_EQ(m_calls.size(), 4u);
}

TEST_F(NotificationCenterTest, AddingAgainReplacesAndRemovalIsByOwnerAndName) {
    listen(&a, "n", "old");
    listen(&a, "n", "new");
    listen(&a, "m", "a-m");
    listen(&b, "n", "b");
    // Four calls to listen but three observers: "new" replaced "old", which had the same owner and
    // name.
    EXPECT_EQ(center()->observerCount(), 3u);

    center()->postNotification("n");
    EXPECT_EQ(m_calls, (std::vector<std::string>{"new", "b"}));

    center()->removeObserver(&a, "n");
    EXPECT_FALSE(center()->hasObserver(&a, "n"));
    EXPECT_TRUE(center()->hasObserver(&a, "m"));
    EXPECT_TRUE(center()->hasObserver(&b, "n"));

    // Of a's two entries only the one on "m" is left, so one is removed now and none the next
    // time.
    EXPECT_EQ(center()->removeAllObservers(&a), 1u);
    EXPECT_EQ(center()->removeAllObservers(&a), 0u);
    EXPECT_TRUE(center()->hasObserver(&b, "n"));
}

TEST_F(NotificationCenterTest, ObserversRemovedDuringAPostAreNotCalledAndAddedOnesWait) {
    // a removes itself (its own function must survive the removal) and b, and adds c.
    int selfCalls = 0;
    // The first post must give just "a1": b was removed before its turn, and c joined too late for
    // it. The second post finds c alone, so "c" follows and selfCalls stays at 1.
    center()->addObserver(&a, "n", [&](Ref*) {
        ++selfCalls;
        std::string keptAlive = "a" + std::to_string(selfCalls);  // uses the captures after
        center()->removeObserver(&a, "n");
        center()->removeAllObservers(&b);
        listen(&c, "n", "c");
        m_calls.push_back(keptAlive);
    });
    listen(&b, "n", "b");

    center()->postNotification("n");
    EXPECT_EQ(m_calls, (std::vector<std::string>{"a1"}));

    center()->postNotification("n");
    EXPECT_EQ(m_calls, (std::vector<std::string>{"a1", "c"}));
    EXPECT_EQ(selfCalls, 1);
}

TEST_F(NotificationCenterTest, ClearingEverythingDuringAPostStopsTheRest) {
    center()->addObserver(&a, "n", [&](Ref*) {
        m_calls.push_back("a");
        // Empties the list while the post is still going through it; b was next in line and must
        // not be called.
        center()->removeAllObservers();
    });
    listen(&b, "n", "b");
    center()->postNotification("n");
    EXPECT_EQ(m_calls, (std::vector<std::string>{"a"}));
    EXPECT_EQ(center()->observerCount(), 0u);
}

TEST_F(NotificationCenterTest, EmptyCallbackOnlyRemoves) {
    listen(&a, "n", "a");
    // The old callback goes as in any replacement, but no new entry takes its place.
    center()->addObserver(&a, "n", nullptr);
    EXPECT_FALSE(center()->hasObserver(&a, "n"));
}

}  // namespace
