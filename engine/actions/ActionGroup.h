#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

// Members laid out on one timeline, each over its own span [start, end]. Sequence and Spawn
// differ only in where the spans lie. A member starts when the timeline reaches its span (so a
// later member of a sequence sees what the earlier ones left), gets exactly 1 when the timeline
// passes its end and is stopped there; members ending with the whole group stop with it, so an
// ease that overshoots and comes back still moves them. A member of no length (an instant, or
// an interval of zero duration) happens once, at its moment.
class ActionGroup : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

    size_t memberCount() const { return m_members.size(); }
    FiniteTimeAction* memberAt(size_t i) const { return m_members[i].action.get(); }

protected:
    enum class State : uint8_t { Waiting, Running, Done };
    struct Member {
        RefPtr<FiniteTimeAction> action;
        float start = 0;
        float end = 0;
        float perSecond = 0;  // progress per second of the member's span; 0 for no length
        State state = State::Waiting;
    };
    // A few members live inside the group itself (the usual case), so stepping a group does not
    // chase one more allocation every frame; more spill over onto the heap.
    class MemberList {
    public:
        void push_back(Member member);
        size_t size() const { return m_size; }
        bool empty() const { return m_size == 0; }
        Member* begin() { return m_size <= kInline ? m_inline.data() : m_spill.data(); }
        Member* end() { return begin() + m_size; }
        const Member* begin() const { return m_size <= kInline ? m_inline.data() : m_spill.data(); }
        const Member* end() const { return begin() + m_size; }
        Member& operator[](size_t i) { return begin()[i]; }
        const Member& operator[](size_t i) const { return begin()[i]; }

    private:
        static constexpr size_t kInline = 3;
        std::array<Member, kInline> m_inline{};
        std::vector<Member> m_spill;
        size_t m_size = 0;
    };

    ActionGroup() = default;
    // Null members are dropped with a log line naming the caller.
    void addMember(FiniteTimeAction* action, float start, const char* caller);
    std::vector<RefPtr<FiniteTimeAction>> clonedMembers() const;
    // The reversed members in order, or empty when one of them has no reverse.
    std::vector<RefPtr<FiniteTimeAction>> reversedMembers() const;

    MemberList m_members;

private:
    // Counts runs, so an update can tell that a member's call-back stopped and restarted it.
    uint32_t m_run = 0;
    // Members before this one are done for this run.
    size_t m_firstLive = 0;

    // Whether the member still runs at this time once it is past its start: a member of no
    // length, or one whose span ended before the group's end, finishes instead.
    bool insideSpan(const Member& m, float time) const {
        return m.perSecond != 0 && (time < m.end || m.end >= m_duration);
    }
    // The member to step alone this frame, or null when the frame needs the whole walk.
    Member* runningAlone(float time);
    // Out of line: inside update() its saved registers would cost the common frame too.
    [[gnu::noinline]] void walkMembers(float time);
    // Starts, ends or holds a member that is not simply inside its span.
    void advance(Member& member, float time);
};

}  // namespace engine
