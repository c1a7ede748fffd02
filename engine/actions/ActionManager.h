#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

// Runs the actions of every node. Safe against actions that add, stop or remove actions (even
// their own target's) while being stepped: removals during an update leave holes that are
// swept afterwards.
class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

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
        std::vector<RefPtr<Action>> actions;  // null slots are stopped actions awaiting sweep
        bool paused = false;
        bool dead = false;
    };
    Entry* find(const Node* target) const;
    void stopSlot(Entry& entry, size_t index);
    void removeEntry(Entry& entry);
    void sweep();

    std::unordered_map<const Node*, std::unique_ptr<Entry>> m_byTarget;
    std::vector<Entry*> m_order;
    std::vector<std::unique_ptr<Entry>> m_graveyard;
    // Pause outlives a target's entry: a paused node that gets a new action keeps it paused.
    std::unordered_set<const Node*> m_pausedTargets;
    bool m_updating = false;
};

}  // namespace engine
