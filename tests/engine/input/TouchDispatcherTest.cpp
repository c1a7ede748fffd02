/*
 * Sends hand-made touch lists to a TouchDispatcher and checks who hears them and in what order.
 * The recorders turn every callback into a line of text in a shared list, so one comparison covers
 * the order of calls, the touch ids and the calls that must not happen. A targeted delegate hears
 * touches one by one and claims a touch by returning true from touchBegan; a standard delegate
 * gets a list of the touches that were not swallowed before it. Later tests change the delegates
 * or cancel touches in the middle of a dispatch.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;

// Ids 3 and 7 give "[3,7]". The brackets tell a standard call from a targeted one when both kinds
// write to the same list.
std::string idsOf(const std::vector<Touch*>& touches) {
    std::string s;
    for (Touch* t : touches) s += (s.empty() ? "" : ",") + std::to_string(t->id);
    return "[" + s + "]";
}

// Writes "name phase id" for every call; claims touches the predicate accepts.
class TargetedRecorder : public TargetedTouchDelegate {
public:
    // Without a predicate the recorder claims nothing, so it hears began and no later phase. The
    // list is held by reference and has to outlive the recorder.
    TargetedRecorder(std::string name, Lines& lines, std::function<bool(Touch*)> claims = {})
        : m_name(std::move(name)), m_lines(lines), m_claims(std::move(claims)) {}

    std::function<void()> onBegan;  // runs inside touchBegan, to change delegates mid-dispatch

    bool touchBegan(Touch* t) override {
        // Written before the hook runs, so the line stands ahead of whatever the hook sets off.
        note("began", t);
        if (onBegan) onBegan();
        // Calling an empty std::function throws, so it is tested first; empty counts as not
        // claimed.
        return m_claims && m_claims(t);
    }
    void touchMoved(Touch* t) override { note("moved", t); }
    void touchEnded(Touch* t) override { note("ended", t); }
    void touchCancelled(Touch* t) override { note("cancelled", t); }

private:
    void note(const char* phase, Touch* t) {
        m_lines.push_back(m_name + " " + phase + " " + std::to_string(t->id));
    }
    std::string m_name;
    Lines& m_lines;
    std::function<bool(Touch*)> m_claims;
};

// Writes one line per call and not per touch, so the result also shows which touches were handed
// over together.
class StandardRecorder : public StandardTouchDelegate {
public:
    StandardRecorder(std::string name, Lines& lines) : m_name(std::move(name)), m_lines(lines) {}
    void touchesBegan(const std::vector<Touch*>& t) override { note("began", t); }
    void touchesMoved(const std::vector<Touch*>& t) override { note("moved", t); }
    void touchesEnded(const std::vector<Touch*>& t) override { note("ended", t); }
    void touchesCancelled(const std::vector<Touch*>& t) override { note("cancelled", t); }

private:
    void note(const char* phase, const std::vector<Touch*>& t) {
        m_lines.push_back(m_name + " " + phase + " " + idsOf(t));
    }
    std::string m_name;
    Lines& m_lines;
};

const auto claimAll = [](Touch*) { return true; };

class TouchDispatcherTest : public ::testing::Test {
protected:
    // One finger down, along and up again.
    void tap(int id = 1) {
        dispatcher.touchesBegan({{id, {10, 10}}});
        dispatcher.touchesMoved({{id, {20, 10}}});
        dispatcher.touchesEnded({{id, {30, 10}}});
    }
    TouchDispatcher dispatcher;
    Lines lines;
};

TEST_F(TouchDispatcherTest, TargetedDelegatesAreAskedByPriorityThenOrderAdded) {
    TargetedRecorder a("a", lines), b("b", lines), c("c", lines), d("d", lines);
    // Lower numbers are asked first and equal ones keep the order they were added in: b at -1, d
    // at 0, then a and c, both at 5. Nobody claims the touch, so it reaches all four.
    dispatcher.addTargetedDelegate(&a, 5, true);
    dispatcher.addTargetedDelegate(&b, -1, true);
    dispatcher.addTargetedDelegate(&c, 5, true);
    dispatcher.addTargetedDelegate(&d, 0, true);
    dispatcher.touchesBegan({{1, {}}});
    EXPECT_EQ(lines, (Lines{"b began 1", "d began 1", "a began 1", "c began 1"}));

    lines.clear();
    // Going from 5 to -5 takes c from last place to first, ahead of b at -1. The next touch needs
    // a new id because touch 1 is still down.
    dispatcher.setPriority(-5, &c);
    dispatcher.touchesBegan({{2, {}}});
    EXPECT_EQ(lines, (Lines{"c began 2", "b began 2", "d began 2", "a began 2"}));
}

TEST_F(TouchDispatcherTest, ClaimingAndSwallowingDecideWhoHearsTheTouch) {
    struct Case {
        bool claims, swallows;
        Lines expected;
    };
    // Claiming decides whether "first" hears the later phases. Swallowing has an effect only
    // together with a claim, and then keeps the touch from everyone after it. In the middle case
    // "second" hears the began too, but gets no more because it did not claim.
    const Case cases[] = {
        {true, true, {"first began 1", "first moved 1", "first ended 1"}},
        {true,
         false,
         {"first began 1", "second began 1", "std began [1]", "first moved 1", "std moved [1]",
          "first ended 1", "std ended [1]"}},
        {false,
         true,
         {"first began 1", "second began 1", "std began [1]", "std moved [1]", "std ended [1]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "claims " << c.claims << " swallows " << c.swallows);
        // A dispatcher and a list for each case, so that no registration or open touch carries
        // over to the next one.
        TouchDispatcher d;
        Lines log;
        TargetedRecorder first("first", log, [&](Touch*) { return c.claims; });
        TargetedRecorder second("second", log);
        StandardRecorder standard("std", log);
        d.addStandardDelegate(&standard, -10);  // standard ones come after targeted regardless
        d.addTargetedDelegate(&first, 0, c.swallows);
        d.addTargetedDelegate(&second, 1, true);
        d.touchesBegan({{1, {}}});
        d.touchesMoved({{1, {}}});
        d.touchesEnded({{1, {}}});
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(TouchDispatcherTest, EachTouchIdIsRoutedOnItsOwn) {
    // The claim is decided by where the finger comes down: touch 3 at x 10 is taken, touch 7 at x
    // 200 is not. The moves then swap sides, to 300 and 20, which must change nothing.
    TargetedRecorder left("left", lines, [](Touch* t) { return t->location.x < 100; });
    StandardRecorder standard("std", lines);
    dispatcher.addTargetedDelegate(&left, 0, true);
    dispatcher.addStandardDelegate(&standard, 0);

    // The targeted delegate is asked about both touches before the standard one gets its single
    // call, and the swallowed touch 3 is left out of that call's list.
    dispatcher.touchesBegan({{3, {10, 0}}, {7, {200, 0}}});
    dispatcher.touchesMoved({{3, {300, 0}}, {7, {20, 0}}});  // claims stay with the id
    dispatcher.touchesEnded({{3, {0, 0}}});
    dispatcher.touchesMoved({{7, {30, 0}}});
    dispatcher.touchesEnded({{7, {0, 0}}});
    EXPECT_EQ(lines, (Lines{"left began 3", "left began 7", "std began [7]", "left moved 3",
                            "std moved [7]", "left ended 3", "std moved [7]", "std ended [7]"}));
}

TEST_F(TouchDispatcherTest, TouchesKnowWhereTheyStartedAndWereLastTime) {
    struct Seen {
        Vec2 location, previous, start;
    };
    std::vector<Seen> seen;
    struct Watcher : StandardTouchDelegate {
        std::vector<Seen>* out;
        // Copies the positions out as values during the call, so the comparison at the end does
        // not depend on the Touch pointers. Taking the first element is enough because each event
        // below carries one touch.
        void record(const std::vector<Touch*>& t) {
            out->push_back(
                {t[0]->getLocation(), t[0]->getPreviousLocation(), t[0]->getStartLocation()});
        }
        void touchesBegan(const std::vector<Touch*>& t) override { record(t); }
        void touchesMoved(const std::vector<Touch*>& t) override { record(t); }
        void touchesEnded(const std::vector<Touch*>& t) override { record(t); }
    } watcher;
    watcher.out = &seen;
    dispatcher.addStandardDelegate(&watcher, 0);

    dispatcher.touchesBegan({{4, {1, 2}}});
    dispatcher.touchesMoved({{4, {3, 4}}});
    dispatcher.touchesMoved({{4, {6, 8}}});
    dispatcher.touchesEnded({{4, {10, 10}}});
    // Each row is location, previous, start. All three agree when the touch begins; after that,
    // previous is the location of the row above, and start stays at 1, 2.
    const Seen expected[] = {{{1, 2}, {1, 2}, {1, 2}},
                             {{3, 4}, {1, 2}, {1, 2}},
                             {{6, 8}, {3, 4}, {1, 2}},
                             {{10, 10}, {6, 8}, {1, 2}}};
    // Fatal, because the loop uses the size of one list to index the other.
    ASSERT_EQ(seen.size(), std::size(expected));
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].location, expected[i].location);
        EXPECT_EQ(seen[i].previous, expected[i].previous);
        EXPECT_EQ(seen[i].start, expected[i].start);
    }
}

TEST_F(TouchDispatcherTest, DelegatesRemovedDuringDispatchHearNothingMore) {
    TargetedRecorder first("first", lines), later("later", lines);
    StandardRecorder standard("std", lines);
    // Runs while the began is still being handed out, with "later" and "std" yet to be called, so
    // neither may hear even this began. "first" does not claim, so the move and the end add no
    // line.
    first.onBegan = [&] {
        dispatcher.removeDelegate(&later);
        dispatcher.removeDelegate(&standard);
    };
    dispatcher.addTargetedDelegate(&first, 0, false);
    dispatcher.addTargetedDelegate(&later, 1, false);
    dispatcher.addStandardDelegate(&standard, 0);
    tap();
    EXPECT_EQ(lines, (Lines{"first began 1"}));
}

TEST_F(TouchDispatcherTest, ClaimerRemovingItselfStopsGettingItsTouch) {
    TargetedRecorder self("self", lines, claimAll);
    StandardRecorder standard("std", lines);
    // The hook runs before touchBegan returns, so the claim comes from a delegate that is already
    // removed.
    self.onBegan = [&] { dispatcher.removeDelegate(&self); };
    dispatcher.addTargetedDelegate(&self, 0, true);
    dispatcher.addStandardDelegate(&standard, 0);
    tap();
    // It swallowed the began it answered; what follows has no claimer left.
    EXPECT_EQ(lines, (Lines{"self began 1", "std moved [1]", "std ended [1]"}));
}

TEST_F(TouchDispatcherTest, DelegatesAddedDuringDispatchStartWithTheNextEvent) {
    TargetedRecorder adder("adder", lines), added("added", lines, claimAll);
    adder.onBegan = [&] {
        dispatcher.addTargetedDelegate(&added, -1, true);  // would come first if taken at once
        // Cleared so that the began of touch 2 does not add the delegate again.
        adder.onBegan = nullptr;
    };
    dispatcher.addTargetedDelegate(&adder, 0, true);
    dispatcher.touchesBegan({{1, {}}});
    dispatcher.touchesBegan({{2, {}}});
    dispatcher.touchesEnded({{1, {}}, {2, {}}});
    // From touch 2 on, "added" comes first at priority -1, and by claiming and swallowing it keeps
    // "adder" from hearing that touch. Touch 1 has no claimer, so its end writes nothing.
    EXPECT_EQ(lines, (Lines{"adder began 1", "added began 2", "added ended 2"}));
}

TEST_F(TouchDispatcherTest, AnObjectIsOneDelegateWhicheverPointerNamesIt) {
    struct Both : TargetedRecorder, StandardRecorder {
        explicit Both(Lines& l) : TargetedRecorder("both", l), StandardRecorder("both", l) {}
    } both(lines);
    auto* asStandard = static_cast<StandardTouchDelegate*>(&both);
    auto* asTargeted = static_cast<TargetedTouchDelegate*>(&both);
    // The two bases sit at different places inside the object, so the casts give different
    // addresses. If they were equal, the rest would not test that the dispatcher recognises one
    // object behind both.
    ASSERT_NE(static_cast<const void*>(asStandard), static_cast<const void*>(asTargeted));

    dispatcher.addTargetedDelegate(asTargeted, 0, true);
    dispatcher.addStandardDelegate(asStandard, 0);  // replaces the targeted registration
    dispatcher.touchesBegan({{1, {}}});
    EXPECT_EQ(lines, (Lines{"both began [1]"}));

    lines.clear();
    // Removes by the other pointer than the one last registered. Touch 1 is still down, so a
    // registration left behind would write a moved line.
    dispatcher.removeDelegate(asTargeted);
    dispatcher.touchesMoved({{1, {}}});
    EXPECT_TRUE(lines.empty());
}

TEST_F(TouchDispatcherTest, BadOrSwitchedOffInputReachesNoOne) {
    LogCapture log;
    TargetedRecorder claimer("claimer", lines, claimAll);
    dispatcher.addTargetedDelegate(&claimer, 0, true);

    // The began sent while dispatch is off vanishes without a log line. The move that follows then
    // belongs to an id the dispatcher does not know, and that gives the one line counted below.
    dispatcher.setDispatchEvents(false);
    dispatcher.touchesBegan({{1, {}}});
    dispatcher.setDispatchEvents(true);
    dispatcher.touchesMoved({{1, {}}});  // its began was dropped
    EXPECT_TRUE(lines.empty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.countContaining("touch 1 moved without having begun"), 1u);

    // A finger reported down twice: the first one is cancelled before the second begins.
    dispatcher.touchesBegan({{2, {}}});
    dispatcher.touchesBegan({{2, {}}});
    EXPECT_EQ(lines, (Lines{"claimer began 2", "claimer cancelled 2", "claimer began 2"}));
    EXPECT_EQ(log.countContaining("touch 2 began while already down"), 1u);
}

TEST_F(TouchDispatcherTest, CancellingAllTouchesEndsThemAndQuietsTheirFingers) {
    LogCapture log;
    TargetedRecorder claimer("claimer", lines, [](Touch* t) { return t->id == 1; });
    StandardRecorder standard("std", lines);
    dispatcher.addTargetedDelegate(&claimer, 0, true);
    dispatcher.addStandardDelegate(&standard, 0);
    dispatcher.touchesBegan({{1, {}}, {2, {}}});
    lines.clear();

    // Each touch is cancelled with whoever was following it: 1 with its claimer, 2 with the
    // standard delegate.
    dispatcher.cancelAllTouches();
    EXPECT_EQ(lines, (Lines{"claimer cancelled 1", "std cancelled [2]"}));
    lines.clear();
    // The fingers are still on the glass and go on reporting. These events are dropped in silence,
    // unlike the move of a touch that never began, which is logged.
    dispatcher.touchesMoved({{1, {}}, {2, {}}});
    dispatcher.touchesEnded({{1, {}}, {2, {}}});
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(log.lines().empty());

    // Lifted and put down again, the finger is an ordinary touch.
    tap(1);
    EXPECT_EQ(lines, (Lines{"claimer began 1", "claimer moved 1", "claimer ended 1"}));
}

TEST_F(TouchDispatcherTest, CancellingAllTouchesFromACallbackWaitsForTheDispatch) {
    TargetedRecorder claimer("claimer", lines, claimAll);
    // The request comes before the claim has been returned. The cancel still reaches the claimer,
    // so it is carried out after the claim is recorded, and the end that follows is ignored.
    claimer.onBegan = [&] { dispatcher.cancelAllTouches(); };
    dispatcher.addTargetedDelegate(&claimer, 0, true);
    dispatcher.touchesBegan({{1, {}}});
    dispatcher.touchesEnded({{1, {}}});
    EXPECT_EQ(lines, (Lines{"claimer began 1", "claimer cancelled 1"}));
}

}  // namespace
