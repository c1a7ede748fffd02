#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/ActionList.h"

namespace engine {

// Runs the actions of every node. Safe against actions that add, stop or remove actions (even
// their own target's) while being stepped: removals during an update leave holes that are
// swept afterwards, and actions added during an update get their first step in the next one.
class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts the action on the target. An action that is already running (on this node or any
    // other, or inside another action) is refused with a log line: run a clone instead.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();
    // Drops everything known about a node that is going away.
    void forgetTarget(const Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t numberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct Entry {
        Node* target = nullptr;
        ActionList actions;
        bool paused = false;
        bool dead = false;
    };
    // Valid until the next entry is added or the next sweep: do not hold it across user code.
    Entry* find(const Node* target);
    const Entry* find(const Node* target) const;
    void stopSlot(Entry& entry, size_t index);
    void removeEntry(Entry& entry);
    void stepEntry(size_t index, float dt);
    void sweep();

    // Index into m_entries.
    std::unordered_map<const Node*, size_t> m_byTarget;
    // The entries in the order their targets first got an action, side by side so that a
    // frame walks them in order; dead ones are swept. An action may add a node's first action
    // while the frame walks them, which can move them all: the walk holds indices, not
    // references.
    std::vector<Entry> m_entries;
    // Pause outlives a target's entry: a paused node that gets a new action keeps it paused.
    std::unordered_set<const Node*> m_pausedTargets;
    // Actions stopped during an update, kept alive until it ends: one may be stopped from
    // inside its own step.
    std::vector<RefPtr<Action>> m_retired;
    bool m_updating = false;
    bool m_needsSweep = false;
};

}  // namespace engine
