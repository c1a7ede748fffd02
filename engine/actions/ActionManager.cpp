#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::Entry* ActionManager::find(const Node* target) {
    auto it = m_byTarget.find(target);
    return it == m_byTarget.end() ? nullptr : &m_entries[it->second];
}
const ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = m_byTarget.find(target);
    return it == m_byTarget.end() ? nullptr : &m_entries[it->second];
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        ENGINE_LOG_WARN("runAction: null action or target ignored");
        return;
    }
    // A running action has a target until it stops; starting it again would rebind it and let
    // two runners step the same object.
    if (action->getTarget()) {
        ENGINE_LOG_WARN("runAction: action is already running; run a clone of it instead");
        return;
    }
    Entry* entry = find(target);
    if (!entry) {
        m_byTarget.emplace(target, m_entries.size());
        entry = &m_entries.emplace_back();
        entry->target = target;
        entry->paused = paused || m_pausedTargets.count(target) > 0;
    }
    entry->actions.push_back(RefPtr<Action>(action));
    action->startWithTarget(target);
}

void ActionManager::stopSlot(Entry& entry, size_t index) {
    RefPtr<Action> action = std::move(entry.actions[index]);
    m_needsSweep = true;
    if (!m_updating) entry.actions.erase(index);
    if (!action) return;
    action->stop();
    if (m_updating) m_retired.push_back(std::move(action));
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Entry* entry = find(action->getOriginalTarget());
    if (!entry) return;
    for (size_t i = 0; i < entry->actions.size(); ++i)
        if (entry->actions[i].get() == action) {
            stopSlot(*entry, i);
            return;
        }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    for (size_t i = 0; i < entry->actions.size(); ++i)
        if (entry->actions[i] && entry->actions[i]->getTag() == tag) {
            stopSlot(*entry, i);
            return;
        }
}

void ActionManager::removeEntry(Entry& entry) {
    // The entry itself stays owned until the next sweep: an update may be walking it, and
    // sweeping once for many removals keeps tearing down a big scene linear.
    entry.dead = true;
    m_byTarget.erase(entry.target);
    m_needsSweep = true;
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    // Stopping may run user code that touches this entry; take the actions out first.
    std::vector<RefPtr<Action>> actions = entry->actions.takeAll();
    removeEntry(*entry);
    for (auto& a : actions)
        if (a) a->stop();
    if (m_updating)
        for (auto& a : actions)
            if (a) m_retired.push_back(std::move(a));
}

void ActionManager::removeAllActions() {
    std::vector<const Node*> targets;
    for (const Entry& e : m_entries)
        if (!e.dead) targets.push_back(e.target);
    for (const Node* t : targets) removeAllActionsFromTarget(t);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const Entry* entry = find(target))
        for (size_t i = 0; i < entry->actions.size(); ++i)
            if (const auto& a = entry->actions[i]; a && a->getTag() == tag) return a.get();
    return nullptr;
}

size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    const Entry* entry = find(target);
    if (!entry) return 0;
    size_t running = 0;
    for (size_t i = 0; i < entry->actions.size(); ++i) running += entry->actions[i] ? 1 : 0;
    return running;
}

void ActionManager::pauseTarget(const Node* target) {
    m_pausedTargets.insert(target);
    if (Entry* e = find(target)) e->paused = true;
}
void ActionManager::resumeTarget(const Node* target) {
    m_pausedTargets.erase(target);
    if (Entry* e = find(target)) e->paused = false;
}
bool ActionManager::isTargetPaused(const Node* target) const {
    return m_pausedTargets.count(target) > 0;
}

void ActionManager::forgetTarget(const Node* target) {
    removeAllActionsFromTarget(target);
    m_pausedTargets.erase(target);
}

// Inlined into update(): as a call of its own per node it cost a tenth of the whole tick, and
// the compiler does not inline it unasked.
[[gnu::always_inline]] inline void ActionManager::stepEntry(size_t index, float dt) {
    Entry* entry = &m_entries[index];
    // A finishing call-back may drop the last reference to its own node.
    RefPtr<Node> guard(entry->target->referenceCount() > 0 ? entry->target : nullptr);
    // Actions added to this node during its pass start next frame, like those of new nodes.
    const size_t count = entry->actions.size();
    for (size_t j = 0; j < count && !entry->dead; ++j) {
        // No reference is taken for the step: an action stopped meanwhile, even by itself,
        // is kept in m_retired until the pass is over.
        Action* action = entry->actions[j].get();
        if (!action) continue;
        action->step(dt);
        // A node's first action run meanwhile may have moved the entries, and the slot still
        // holds the action unless something stopped it during the step.
        entry = &m_entries[index];
        if (entry->dead || entry->actions[j].get() != action || !action->isDone()) continue;
        RefPtr<Action> finished = std::move(entry->actions[j]);
        m_needsSweep = true;
        finished->stop();
    }
}

void ActionManager::update(float dt) {
    if (m_needsSweep) sweep();
    m_updating = true;
    // Entries added during the pass are appended and get their first step next frame.
    const size_t count = m_entries.size();
    for (size_t i = 0; i < count; ++i) {
        // The entries lie in order, but each node and its actions lie elsewhere on the heap;
        // walking thousands of them one after another waits on memory more than it computes.
        // Fetching them a few entries ahead overlaps those waits. (In a helper function the
        // compiler would drop these as having no effect.)
        if (i + 4 < count) {
            const Entry& ahead = m_entries[i + 4];
            __builtin_prefetch(ahead.actions.first());
            __builtin_prefetch(ahead.target);
        }
        const Entry& entry = m_entries[i];
        if (!entry.dead && !entry.paused) stepEntry(i, dt);
    }
    m_updating = false;
    m_retired.clear();
    if (m_needsSweep) sweep();
}

void ActionManager::sweep() {
    m_needsSweep = false;
    size_t kept = 0;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        Entry& e = m_entries[i];
        if (e.dead) continue;
        e.actions.eraseNulls();
        // A node with nothing left to run costs nothing per frame; its pause state lives on
        // in m_pausedTargets.
        if (e.actions.empty()) {
            m_byTarget.erase(e.target);
            continue;
        }
        if (kept != i) {
            m_entries[kept] = std::move(e);
            m_byTarget[m_entries[kept].target] = kept;
        }
        ++kept;
    }
    m_entries.resize(kept);
}

}  // namespace engine
