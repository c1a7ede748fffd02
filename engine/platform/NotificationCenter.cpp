/*
 * Keeps observers in one list in the order they were added and calls those whose name matches a
 * posted notification. The list shares each observer with the snapshot a post runs from, so
 * removal both drops the entry and clears its active flag, which the post checks before each call.
 */
#include "engine/platform/NotificationCenter.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

NotificationCenter* NotificationCenter::getInstance() {
    static NotificationCenter center;
    return &center;
}

void NotificationCenter::addObserver(const void* owner, const std::string& name,
                                     Callback callback) {
    // Removing first keeps at most one entry per owner and name; a replacement goes to the end of
    // the calling order.
    removeObserver(owner, name);
    if (!callback) {
        ENGINE_LOG_WARN("notification observer for '%s' has no callback; ignored", name.c_str());
        return;
    }
    m_observers.push_back(std::make_shared<Observer>(Observer{owner, name, std::move(callback)}));
}

void NotificationCenter::removeObserver(const void* owner, const std::string& name) {
    std::erase_if(m_observers, [&](const std::shared_ptr<Observer>& o) {
        if (o->owner != owner || o->name != name) return false;
        o->active = false;
        return true;
    });
}

size_t NotificationCenter::removeAllObservers(const void* owner) {
    return std::erase_if(m_observers, [owner](const std::shared_ptr<Observer>& o) {
        if (o->owner != owner) return false;
        o->active = false;
        return true;
    });
}

void NotificationCenter::removeAllObservers() {
    for (auto& o : m_observers) o->active = false;
    m_observers.clear();
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    // Observers run from a snapshot that keeps each one alive, so a callback may remove any
    // observer (itself too) without pulling the list or its own function from under the loop.
    std::vector<std::shared_ptr<Observer>> listening;
    for (const auto& o : m_observers)
        if (o->name == name) listening.push_back(o);
    // The object is passed on without being retained here, so it must stay valid until the last
    // callback returns.
    for (const auto& o : listening)
        if (o->active) o->callback(object);
}

bool NotificationCenter::hasObserver(const void* owner, const std::string& name) const {
    return std::any_of(m_observers.begin(), m_observers.end(),
                       [&](const auto& o) { return o->owner == owner && o->name == name; });
}

}  // namespace engine
