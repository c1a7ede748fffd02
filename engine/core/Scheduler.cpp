#include "engine/core/Scheduler.h"

#include <algorithm>

namespace engine {

Scheduler::UpdateEntry* Scheduler::findUpdate(const void* target) {
    for (auto& u : m_updates)
        if (u->target == target && !u->removed) return u.get();
    return nullptr;
}

Scheduler::Timer* Scheduler::findTimer(const void* target, const ScheduleKey& key) {
    for (auto& t : m_timers)
        if (t->target == target && !t->removed && t->key == key) return t.get();
    return nullptr;
}

const Scheduler::Timer* Scheduler::findTimer(const void* target, const ScheduleKey& key) const {
    for (const auto& t : m_timers)
        if (t->target == target && !t->removed && t->key == key) return t.get();
    return nullptr;
}

void Scheduler::scheduleUpdate(const void* target, int priority, bool paused, Callback fn) {
    if (UpdateEntry* existing = findUpdate(target)) {
        existing->removed = true;  // rescheduling replaces, keeping the list ordered
        m_needsSweep = true;
    }
    auto entry =
        std::make_unique<UpdateEntry>(UpdateEntry{target, priority, m_nextOrder++, std::move(fn)});
    if (paused) m_paused.insert(target);
    auto pos =
        std::upper_bound(m_updates.begin(), m_updates.end(), entry,
                         [](const auto& a, const auto& b) { return a->priority < b->priority; });
    if (m_updating) {
        // Inserting would shift the entries being walked; new updates start next frame anyway.
        m_pendingUpdates.push_back(std::move(entry));
        return;
    }
    m_updates.insert(pos, std::move(entry));
}

void Scheduler::unscheduleUpdate(const void* target) {
    for (auto& u : m_updates)
        if (u->target == target) u->removed = true;
    for (auto& u : m_pendingUpdates)
        if (u->target == target) u->removed = true;
    m_needsSweep = true;
}

void Scheduler::schedule(const void* target, const ScheduleKey& key, Callback fn, float interval,
                         unsigned repeat, float delay, bool paused) {
    if (Timer* existing = findTimer(target, key)) {
        existing->interval = interval;
        return;
    }
    if (paused) m_paused.insert(target);
    m_timers.push_back(
        std::make_unique<Timer>(Timer{target, key, std::move(fn), interval, repeat, delay}));
}

void Scheduler::unschedule(const void* target, const ScheduleKey& key) {
    if (Timer* t = findTimer(target, key)) {
        t->removed = true;
        m_needsSweep = true;
    }
}

bool Scheduler::isScheduled(const void* target, const ScheduleKey& key) const {
    return findTimer(target, key) != nullptr;
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    unscheduleUpdate(target);
    for (auto& t : m_timers)
        if (t->target == target) t->removed = true;
    m_needsSweep = true;
}

void Scheduler::unscheduleAll() {
    for (auto& u : m_updates) u->removed = true;
    for (auto& u : m_pendingUpdates) u->removed = true;
    for (auto& t : m_timers) t->removed = true;
    m_needsSweep = true;
    if (!m_updating) sweep();
}

void Scheduler::forgetTarget(const void* target) {
    unscheduleAllForTarget(target);
    m_paused.erase(target);
}

void Scheduler::pauseTarget(const void* target) {
    m_paused.insert(target);
}
void Scheduler::resumeTarget(const void* target) {
    m_paused.erase(target);
}
bool Scheduler::isTargetPaused(const void* target) const {
    return m_paused.count(target) > 0;
}

void Scheduler::fire(Timer& timer, float dt) {
    timer.elapsed += dt;
    for (;;) {
        const float due = timer.timesFired == 0 && timer.delay > 0 ? timer.delay : timer.interval;
        if (timer.elapsed < due) return;
        // An every-frame timer gets the frame's time. An interval timer keeps what is left over
        // past its moment, so its period does not drift with the frame rate, and a frame long
        // enough to cover several intervals makes every call it covered.
        const float passed = due > 0 ? due : timer.elapsed;
        timer.elapsed = due > 0 ? timer.elapsed - due : 0;
        ++timer.timesFired;
        // Mark before calling so the callback may reschedule the same key.
        if (timer.repeat != kRepeatForever && timer.timesFired > timer.repeat) {
            timer.removed = true;
            m_needsSweep = true;
        }
        // Entries are only freed by the sweep after the pass, so the closure outlives the call
        // even if it unschedules itself.
        timer.fn(passed);
        if (timer.interval <= 0 || timer.removed || m_paused.count(timer.target)) return;
    }
}

void Scheduler::update(float dt) {
    dt *= m_timeScale;
    m_updating = true;
    // Timers added during the pass, even by an update callback, wait for the next frame.
    const size_t timerCount = m_timers.size();
    for (size_t i = 0; i < m_updates.size(); ++i) {
        UpdateEntry& u = *m_updates[i];
        if (u.removed || m_paused.count(u.target)) continue;
        u.fn(dt);
    }
    for (size_t i = 0; i < timerCount; ++i) {
        Timer& t = *m_timers[i];
        if (t.removed || m_paused.count(t.target)) continue;
        fire(t, dt);
    }
    m_updating = false;
    sweep();
}

void Scheduler::sweep() {
    for (auto& u : m_pendingUpdates) {
        if (u->removed) continue;
        auto pos = std::upper_bound(
            m_updates.begin(), m_updates.end(), u,
            [](const auto& a, const auto& b) { return a->priority < b->priority; });
        m_updates.insert(pos, std::move(u));
    }
    m_pendingUpdates.clear();
    if (!m_needsSweep) return;
    std::erase_if(m_updates, [](const auto& u) { return u->removed; });
    std::erase_if(m_timers, [](const auto& t) { return t->removed; });
    m_needsSweep = false;
}

}  // namespace engine
