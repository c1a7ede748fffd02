#pragma once

#include <cstdint>
#include <utility>

namespace engine {

// Intrusive reference count. Objects start with a count of zero; the first RefPtr that takes
// them owns them. Parents hold their children through RefPtr, so a detached node dies with its
// last holder.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) : m_refCount(0) {}
    Ref& operator=(const Ref&) { return *this; }
    virtual ~Ref() = default;

    void retain() { ++m_refCount; }
    void release() {
        if (--m_refCount == 0) delete this;
    }
    uint32_t referenceCount() const { return m_refCount; }

private:
    uint32_t m_refCount = 0;
};

template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* p) : m_ptr(p) { acquire(); }
    RefPtr(const RefPtr& o) : m_ptr(o.m_ptr) { acquire(); }
    RefPtr(RefPtr&& o) noexcept : m_ptr(std::exchange(o.m_ptr, nullptr)) {}
    template <typename U>
    RefPtr(const RefPtr<U>& o) : m_ptr(o.get()) {
        acquire();
    }
    ~RefPtr() { drop(); }

    RefPtr& operator=(const RefPtr& o) {
        RefPtr(o).swap(*this);
        return *this;
    }
    RefPtr& operator=(RefPtr&& o) noexcept {
        RefPtr(std::move(o)).swap(*this);
        return *this;
    }
    RefPtr& operator=(T* p) {
        RefPtr(p).swap(*this);
        return *this;
    }

    void swap(RefPtr& o) noexcept { std::swap(m_ptr, o.m_ptr); }
    void reset() { RefPtr().swap(*this); }

    T* get() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    T& operator*() const { return *m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }
    operator T*() const& { return m_ptr; }
    // A temporary RefPtr may be the only owner of what create() just built: letting it decay to
    // a raw pointer would hand out an object that dies at the end of the statement. Pass the
    // RefPtr itself, or say .get() where the callee takes its own hold.
    operator T*() const&& = delete;

private:
    void acquire() {
        if (m_ptr) m_ptr->retain();
    }
    void drop() {
        if (m_ptr) m_ptr->release();
        m_ptr = nullptr;
    }
    T* m_ptr = nullptr;
};

// Builds a T and hands it to its first owner.
template <typename T, typename... Args>
RefPtr<T> makeRef(Args&&... args) {
    return RefPtr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace engine
