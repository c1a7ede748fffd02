#include "engine/actions/ActionGroup.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

void ActionGroup::MemberList::push_back(Member member) {
    if (m_size < kInline) {
        m_inline[m_size++] = std::move(member);
        return;
    }
    if (m_size == kInline) {
        m_spill.reserve(kInline * 2);
        for (Member& m : m_inline) m_spill.push_back(std::move(m));
    }
    m_spill.push_back(std::move(member));
    ++m_size;
}

void ActionGroup::addMember(FiniteTimeAction* action, float start, const char* caller) {
    if (!action) {
        ENGINE_LOG_WARN("%s: null action left out", caller);
        return;
    }
    const float length = action->getDuration();
    m_members.push_back(
        {RefPtr<FiniteTimeAction>(action), start, start + length, length > 0 ? 1 / length : 0});
}

std::vector<RefPtr<FiniteTimeAction>> ActionGroup::clonedMembers() const {
    std::vector<RefPtr<FiniteTimeAction>> copies;
    copies.reserve(m_members.size());
    for (const Member& m : m_members) copies.push_back(cloneOf(*m.action));
    return copies;
}

std::vector<RefPtr<FiniteTimeAction>> ActionGroup::reversedMembers() const {
    std::vector<RefPtr<FiniteTimeAction>> reversed;
    reversed.reserve(m_members.size());
    for (const Member& m : m_members) {
        RefPtr<FiniteTimeAction> r = m.action->reverse();
        if (!r) return {};
        reversed.push_back(std::move(r));
    }
    return reversed;
}

void ActionGroup::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    ++m_run;
    m_firstLive = 0;
    for (Member& m : m_members) m.state = State::Waiting;
}

void ActionGroup::stop() {
    for (Member& m : m_members)
        if (m.state == State::Running) {
            m.state = State::Done;
            m.action->stop();
        }
    ActionInterval::stop();
}

// Inline in update(): as a call it kept update() from being a bare jump.
[[gnu::always_inline]] inline ActionGroup::Member* ActionGroup::runningAlone(float time) {
    const size_t count = m_members.size();
    if (m_firstLive >= count) return nullptr;
    Member* const m = &m_members[m_firstLive];
    if (m->state != State::Running || time < m->start || !insideSpan(*m, time)) return nullptr;
    if (m_firstLive + 1 == count) return m;
    const Member& next = m[1];
    return next.state == State::Waiting && time < next.start ? m : nullptr;
}

void ActionGroup::update(float progress) {
    const float time = progress >= 1 ? m_duration : std::max(0.0f, progress) * m_duration;
    // The common frame: the first live member runs inside its span and the next one is not yet
    // reached. Its step is then the last thing done here, a jump rather than a call, so this
    // frame saves no registers and checks nothing afterwards.
    if (Member* m = runningAlone(time)) {
        m->action->update(std::min(1.0f, (time - m->start) * m->perSecond));
        return;
    }
    walkMembers(time);
}

void ActionGroup::walkMembers(float time) {
    const uint32_t run = m_run;
    // Members never change once the group is built, so where they lie is read once.
    Member* const members = m_members.begin();
    const size_t count = m_members.size();
    // Members are in order of their start, so the walk goes from the first one not yet done
    // to the first one not yet reached: a long sequence costs what its current member costs.
    for (size_t i = m_firstLive; i < count; ++i) {
        Member& m = members[i];
        if (m.state == State::Waiting && time < m.start) return;
        if (m.state == State::Running && time >= m.start && insideSpan(m, time))
            m.action->update(std::min(1.0f, (time - m.start) * m.perSecond));
        else if (m.state != State::Done)
            advance(m, time);
        // A member's call-back may have stopped this whole group (stopAllActions, removal
        // with clean-up), or even started it again: then this pass is over.
        if (!m_target || m_run != run) return;
        if (m.state == State::Done && i == m_firstLive) ++m_firstLive;
    }
}

void ActionGroup::advance(Member& m, float time) {
    if (time < m.start) {
        // An ease swung the timeline back before a running member: hold it at its start.
        m.action->update(0);
        return;
    }
    if (m.state == State::Waiting) {
        m.state = State::Running;
        m.action->startWithTarget(m_target);
    }
    if (!insideSpan(m, time)) {
        m.state = State::Done;
        m.action->update(1);
        m.action->stop();
        return;
    }
    m.action->update(std::min(1.0f, (time - m.start) * m.perSecond));
}

}  // namespace engine
