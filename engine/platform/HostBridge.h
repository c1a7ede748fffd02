#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>

namespace engine {

// The table of host methods the game may call, each known by class name, method name and
// signature in the host's notation: "(" argument letters ")" result letter, with I for a 32-bit
// integer, Z for a boolean and V for no result ("()I", "()V", "(I)V", "(IZ)V"). A call that
// finds nothing does nothing: queries give 0, commands report that nothing ran.
class HostBridge {
public:
    static HostBridge* getInstance();

    // Registers a callable (replacing one already there). The signature must describe the
    // callable's own type; a mismatch or an empty callable is logged and nothing is registered.
    template <typename F>
    bool registerStaticMethod(const std::string& className, const std::string& methodName,
                              const std::string& signature, F&& fn) {
        std::function method{std::forward<F>(fn)};
        return store(className, methodName, signature, signatureOf(method),
                     method ? std::any(method) : std::any());
    }
    bool unregisterStaticMethod(const std::string& className, const std::string& methodName,
                                const std::string& signature);
    bool hasStaticMethod(const std::string& className, const std::string& methodName,
                         const std::string& signature) const;
    size_t methodCount() const { return m_methods.size(); }
    void clear() { m_methods.clear(); }

    // "()I": the host's answer, 0 when the method is not there.
    int32_t callStaticIntMethod(const std::string& className, const std::string& methodName);
    // "()V", "(I)V", "(IZ)V": true when the method was there and ran.
    bool callStaticVoidMethod(const std::string& className, const std::string& methodName);
    bool callStaticVoidMethod(const std::string& className, const std::string& methodName,
                              int32_t value);
    bool callStaticVoidMethod(const std::string& className, const std::string& methodName,
                              int32_t value, bool flag);

    // The signature text of a callable type, e.g. "(IZ)V" for void(int32_t, bool).
    template <typename R, typename... A>
    static std::string signatureOf(const std::function<R(A...)>&) {
        return std::string("(") + std::string{typeLetter<A>()...} + ")" + typeLetter<R>();
    }

private:
    using Key = std::tuple<std::string, std::string, std::string>;

    template <typename T>
    static constexpr char typeLetter() {
        if constexpr (std::is_same_v<T, void>) {
            return 'V';
        } else if constexpr (std::is_same_v<T, bool>) {
            return 'Z';
        } else {
            static_assert(std::is_same_v<T, int32_t>, "host methods take and give int32_t or bool");
            return 'I';
        }
    }

    bool store(const std::string& className, const std::string& methodName,
               const std::string& signature, const std::string& actual, std::any method);
    const std::any* find(const std::string& className, const std::string& methodName,
                         const std::string& signature) const;

    // Void methods report whether they ran; the others give their result, or nothing when the
    // method is missing.
    template <typename R, typename... A>
    auto call(const std::string& className, const std::string& methodName, A... args) {
        using Method = std::function<R(A...)>;
        const std::any* entry = find(className, methodName, signatureOf(Method{}));
        const Method* found = entry ? std::any_cast<Method>(entry) : nullptr;
        // A copy, so a method that re-registers itself does not pull its own body away.
        Method method = found ? *found : Method{};
        if constexpr (std::is_same_v<R, void>) {
            if (method) method(args...);
            return static_cast<bool>(method);
        } else {
            return method ? std::optional<R>(method(args...)) : std::optional<R>();
        }
    }

    std::map<Key, std::any> m_methods;
};

}  // namespace engine
