#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Ref;

// Named notifications with an optional object. Observers are known by an owner pointer and the
// name they listen to. Observers may add or remove observers (themselves included) while a post
// is under way: a removed observer is not called again, one added during the post waits for the
// next.
class NotificationCenter {
public:
    using Callback = std::function<void(Ref* object)>;

    static NotificationCenter* getInstance();

    // A second add for the same owner and name replaces the first; an empty callback only
    // removes.
    void addObserver(const void* owner, const std::string& name, Callback callback);
    void removeObserver(const void* owner, const std::string& name);
    // Removes every observer the owner added; returns how many there were.
    size_t removeAllObservers(const void* owner);
    void removeAllObservers();

    // Calls every observer of the name, in the order they were added.
    void postNotification(const std::string& name, Ref* object = nullptr);

    bool hasObserver(const void* owner, const std::string& name) const;
    size_t observerCount() const { return m_observers.size(); }

private:
    struct Observer {
        const void* owner;
        std::string name;
        Callback callback;
        bool active = true;
    };
    std::vector<std::shared_ptr<Observer>> m_observers;
};

}  // namespace engine
