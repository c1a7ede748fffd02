#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto it = m_byTarget.find(target);
    return it == m_byTarget.end() ? nullptr : it->second.get();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Entry* entry = find(target);
    if (!entry) {
        auto owned = std::make_unique<Entry>();
        owned->target = target;
        owned->paused = paused || m_pausedTargets.count(target) > 0;
        entry = owned.get();
        m_byTarget.emplace(target, std::move(owned));
        m_order.push_back(entry);
    }
    RefPtr<Action> keep(action);
    for (const auto& a : entry->actions)
        if (a.get() == action) {
            ENGINE_LOG_WARN("runAction: action is already running; ignored");
            return;
        }
    entry->actions.push_back(keep);
    action->startWithTarget(target);
}

void ActionManager::stopSlot(Entry& entry, size_t index) {
    RefPtr<Action> action = std::move(entry.actions[index]);
    if (!m_updating) entry.actions.erase(entry.actions.begin() + static_cast<long>(index));
    if (action) action->stop();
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
    entry.dead = true;
    auto it = m_byTarget.find(entry.target);
    if (m_updating) {
        m_graveyard.push_back(std::move(it->second));
        m_byTarget.erase(it);
        return;
    }
    m_order.erase(std::find(m_order.begin(), m_order.end(), &entry));
    m_byTarget.erase(it);
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    // Stopping may run user code that touches this entry; take the actions out first.
    std::vector<RefPtr<Action>> actions = std::move(entry->actions);
    entry->actions.clear();
    removeEntry(*entry);
    for (auto& a : actions)
        if (a) a->stop();
}

void ActionManager::removeAllActions() {
    std::vector<const Node*> targets;
    for (Entry* e : m_order)
        if (!e->dead) targets.push_back(e->target);
    for (const Node* t : targets) removeAllActionsFromTarget(t);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (Entry* entry = find(target))
        for (const auto& a : entry->actions)
            if (a && a->getTag() == tag) return a.get();
    return nullptr;
}

size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    Entry* entry = find(target);
    if (!entry) return 0;
    return static_cast<size_t>(std::count_if(entry->actions.begin(), entry->actions.end(),
                                             [](const RefPtr<Action>& a) { return bool(a); }));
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

void ActionManager::update(float dt) {
    m_updating = true;
    // Entries added during the pass are appended and get their first step next frame.
    const size_t count = m_order.size();
    for (size_t i = 0; i < count; ++i) {
        Entry* entry = m_order[i];
        if (entry->dead || entry->paused) continue;
        // A finishing call-back may drop the last reference to its own node.
        RefPtr<Node> guard(entry->target->referenceCount() > 0 ? entry->target : nullptr);
        for (size_t j = 0; j < entry->actions.size() && !entry->dead; ++j) {
            RefPtr<Action> action = entry->actions[j];
            if (!action) continue;
            action->step(dt);
            if (entry->dead) break;
            if (action->isDone() && j < entry->actions.size() && entry->actions[j] == action) {
                entry->actions[j].reset();
                action->stop();
            }
        }
    }
    m_updating = false;
    sweep();
}

void ActionManager::sweep() {
    std::erase_if(m_order, [](Entry* e) { return e->dead; });
    m_graveyard.clear();
    std::vector<const Node*> emptied;
    for (Entry* e : m_order) {
        std::erase_if(e->actions, [](const RefPtr<Action>& a) { return !a; });
        if (e->actions.empty()) emptied.push_back(e->target);
    }
    // Empty entries go so that finished nodes cost nothing; pause state lives in the node's
    // running flag and is passed again with its next action.
    for (const Node* t : emptied) removeEntry(*find(t));
}

}  // namespace engine
