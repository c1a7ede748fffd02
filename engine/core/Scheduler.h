#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// Per-frame updates (ordered by priority, then by when they were scheduled) and interval
// callbacks with repeat counts and delays. Targets are opaque pointers, paused and resumed as a
// whole. Scheduling or unscheduling from inside a callback is safe: new entries start next frame,
// removed ones are skipped at once and swept after the pass.
class Scheduler {
public:
    using Callback = std::function<void(float)>;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void scheduleUpdate(const void* target, int priority, bool paused, Callback fn);
    void unscheduleUpdate(const void* target);

    // Calls fn with the time since its previous call once `interval` has passed (every frame
    // when 0), first after `delay` when given; `repeat` further calls after the first, or
    // forever with kRepeatForever. Rescheduling the same key only updates its interval.
    void schedule(const void* target, const ScheduleKey& key, Callback fn, float interval,
                  unsigned repeat, float delay, bool paused);
    void unschedule(const void* target, const ScheduleKey& key);
    bool isScheduled(const void* target, const ScheduleKey& key) const;
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();
    // Drops everything known about a target that is going away, pause state included.
    void forgetTarget(const void* target);

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Scales the dt handed to every callback (1 = real time).
    void setTimeScale(float scale) { m_timeScale = scale; }
    float getTimeScale() const { return m_timeScale; }

    void update(float dt);

private:
    struct UpdateEntry {
        const void* target;
        int priority;
        uint64_t order;
        Callback fn;
        bool removed = false;
    };
    struct Timer {
        const void* target;
        ScheduleKey key;
        Callback fn;
        float interval;
        unsigned repeat;
        float delay;
        float elapsed = 0;
        unsigned timesFired = 0;
        bool removed = false;
    };
    UpdateEntry* findUpdate(const void* target);
    Timer* findTimer(const void* target, const ScheduleKey& key);
    const Timer* findTimer(const void* target, const ScheduleKey& key) const;
    void fire(Timer& timer, float dt);
    void sweep();

    std::vector<std::unique_ptr<UpdateEntry>> m_updates;  // sorted by (priority, order)
    std::vector<std::unique_ptr<UpdateEntry>> m_pendingUpdates;
    std::vector<std::unique_ptr<Timer>> m_timers;
    std::unordered_set<const void*> m_paused;
    uint64_t m_nextOrder = 0;
    float m_timeScale = 1;
    bool m_updating = false;
    bool m_needsSweep = false;
};

}  // namespace engine
