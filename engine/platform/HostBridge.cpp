/*
 * Keeps host callables of different types in one map, keyed by class, method and signature, and
 * runs them by exact match. Each public call function fixes the argument types; the call template
 * derives the signature from them, looks it up with find and casts the entry back to that function
 * type. The cast fits because store accepts an entry only under the signature derived from its
 * callable.
 */
#include "engine/platform/HostBridge.h"

#include "engine/base/Log.h"

namespace engine {

HostBridge* HostBridge::getInstance() {
    static HostBridge bridge;
    return &bridge;
}

bool HostBridge::store(const std::string& className, const std::string& methodName,
                       const std::string& signature, const std::string& actual, std::any method) {
    // A callable taking a bool gives "(Z)V", so registering it as "(I)V" is refused and any
    // earlier entry under that key stays.
    if (signature != actual) {
        ENGINE_LOG_ERROR("host method %s.%s: signature %s does not match its callable (%s)",
                         className.c_str(), methodName.c_str(), signature.c_str(), actual.c_str());
        return false;
    }
    if (!method.has_value()) {
        ENGINE_LOG_ERROR("host method %s.%s: no callable given", className.c_str(),
                         methodName.c_str());
        return false;
    }
    m_methods[{className, methodName, signature}] = std::move(method);
    return true;
}

bool HostBridge::unregisterStaticMethod(const std::string& className, const std::string& methodName,
                                        const std::string& signature) {
    return m_methods.erase({className, methodName, signature}) > 0;
}

bool HostBridge::hasStaticMethod(const std::string& className, const std::string& methodName,
                                 const std::string& signature) const {
    return m_methods.contains({className, methodName, signature});
}

int32_t HostBridge::callStaticIntMethod(const std::string& className,
                                        const std::string& methodName) {
    // A missing method and one that answers 0 look the same here; hasStaticMethod tells them
    // apart.
    return call<int32_t>(className, methodName).value_or(0);
}

bool HostBridge::callStaticVoidMethod(const std::string& className, const std::string& methodName) {
    return call<void>(className, methodName);
}

bool HostBridge::callStaticVoidMethod(const std::string& className, const std::string& methodName,
                                      int32_t value) {
    return call<void>(className, methodName, value);
}

bool HostBridge::callStaticVoidMethod(const std::string& className, const std::string& methodName,
                                      int32_t value, bool flag) {
    return call<void>(className, methodName, value, flag);
}

const std::any* HostBridge::find(const std::string& className, const std::string& methodName,
                                 const std::string& signature) const {
    auto it = m_methods.find({className, methodName, signature});
    // The pointer leads into the map and is good only until this entry is erased or replaced,
    // which is why the caller copies the function before running it.
    if (it != m_methods.end()) return &it->second;
    ENGINE_LOG_DEBUG("host method %s.%s %s not found", className.c_str(), methodName.c_str(),
                     signature.c_str());
    return nullptr;
}

}  // namespace engine
