/*
 * Maps the progress of the whole repeat onto runs of one shared inner action. Each update first
 * finishes the runs that the elapsed time has covered, then places the current run part way. The
 * inner action is started and stopped once per run, and m_innerRunning keeps those calls paired.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

RefPtr<Repeat> Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        ENGINE_LOG_WARN("Repeat: no action to repeat; nothing to run");
        return nullptr;
    }
    return makeRef<Repeat>(action, times);
}

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action->getDuration() * static_cast<float>(times)),
      m_inner(action),
      m_times(times) {}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_completed = 0;
    m_innerRunning = m_times > 0;
    if (m_innerRunning) m_inner->startWithTarget(target);
}

void Repeat::stop() {
    if (m_innerRunning) {
        m_innerRunning = false;
        m_inner->stop();
    }
    ActionInterval::stop();
}

// Lands the current run on its end and starts the next one; false when the repeat was stopped
// from inside the run's last step.
bool Repeat::finishRun() {
    Node* target = m_target;
    m_inner->update(1);
    if (m_target != target) return false;
    // Cleared before the inner stop, so a stop of the repeat made from inside that call does not
    // stop the inner action twice.
    m_innerRunning = false;
    m_inner->stop();
    if (++m_completed < m_times) {
        m_innerRunning = true;
        m_inner->startWithTarget(target);
    }
    return true;
}

void Repeat::update(float progress) {
    if (!m_innerRunning) return;
    const float runLength = m_inner->getDuration();
    const float time = std::max(0.0f, progress) * m_duration;
    unsigned finished = m_times;
    // Three runs of 0.5 at progress 0.8 give a time of 1.2, so two runs are finished and the third
    // stands at 0.4. At progress 1, or with runs of no length, all runs finish here without
    // dividing.
    if (progress < 1 && runLength > 0)
        finished = std::min(m_times, static_cast<unsigned>(std::floor(time / runLength)));
    while (m_completed < finished)
        if (!finishRun()) return;
    if (m_completed < m_times)
        m_inner->update(
            std::clamp((time - runLength * float(m_completed)) / runLength, 0.0f, 1.0f));
}

RefPtr<Action> Repeat::clone() const {
    // The inner action holds running state, so the copy needs its own.
    return create(cloneOf(*m_inner).get(), m_times);
}

RefPtr<FiniteTimeAction> Repeat::reverse() const {
    RefPtr<FiniteTimeAction> inner = m_inner->reverse();
    if (!inner) return nullptr;
    return create(inner, m_times);
}

}  // namespace engine
