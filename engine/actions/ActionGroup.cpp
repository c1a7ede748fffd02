#include "engine/actions/ActionGroup.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

void ActionGroup::addMember(FiniteTimeAction* action, float start, const char* caller) {
    if (!action) {
        ENGINE_LOG_WARN("%s: null action left out", caller);
        return;
    }
    m_members.push_back({RefPtr<FiniteTimeAction>(action), start, start + action->getDuration()});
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

void ActionGroup::update(float progress) {
    const float time = progress >= 1 ? m_duration : std::max(0.0f, progress) * m_duration;
    const uint32_t run = m_run;
    for (Member& m : m_members) {
        advance(m, time);
        // A member's call-back may have stopped this whole group (stopAllActions, removal
        // with clean-up), or even started it again: then this pass is over.
        if (!m_target || m_run != run) return;
    }
}

void ActionGroup::advance(Member& m, float time) {
    if (m.state == State::Done) return;
    if (time < m.start) {
        // Not reached yet, or an ease swung the timeline back before a running member.
        if (m.state == State::Running) m.action->update(0);
        return;
    }
    if (m.state == State::Waiting) {
        m.state = State::Running;
        m.action->startWithTarget(m_target);
    }
    const float length = m.end - m.start;
    if (length <= 0 || (time >= m.end && m.end < m_duration)) {
        m.state = State::Done;
        m.action->update(1);
        m.action->stop();
        return;
    }
    m.action->update(std::min(1.0f, (time - m.start) / length));
}

}  // namespace engine
