#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

// One node's running actions, in the order they were run; a slot may be null (stopped, awaiting
// a sweep). Most nodes run one action at a time, so the first lives inline: the action manager
// reaches it straight from its own list of nodes, one fetch from memory fewer every frame.
class ActionList {
public:
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    RefPtr<Action>& operator[](size_t i) { return i == 0 ? m_first : m_rest[i - 1]; }
    const RefPtr<Action>& operator[](size_t i) const { return i == 0 ? m_first : m_rest[i - 1]; }
    // The first slot's action (null when there is none), for fetching ahead.
    const Action* first() const { return m_first.get(); }

    void push_back(RefPtr<Action> action) {
        if (m_size == 0)
            m_first = std::move(action);
        else
            m_rest.push_back(std::move(action));
        ++m_size;
    }
    // Closes the gap, keeping the order of the rest.
    void erase(size_t index) {
        for (size_t i = index; i + 1 < m_size; ++i) (*this)[i] = std::move((*this)[i + 1]);
        truncate(m_size - 1);
    }
    void eraseNulls() {
        size_t kept = 0;
        for (size_t i = 0; i < m_size; ++i) {
            if (!(*this)[i]) continue;
            if (kept != i) (*this)[kept] = std::move((*this)[i]);
            ++kept;
        }
        truncate(kept);
    }
    // Everything, taken out in order; the list is left empty.
    std::vector<RefPtr<Action>> takeAll() {
        std::vector<RefPtr<Action>> all;
        all.reserve(m_size);
        for (size_t i = 0; i < m_size; ++i) all.push_back(std::move((*this)[i]));
        truncate(0);
        return all;
    }

private:
    void truncate(size_t size) {
        m_rest.resize(size > 0 ? size - 1 : 0);
        if (size == 0) m_first.reset();
        m_size = static_cast<uint32_t>(size);
    }

    RefPtr<Action> m_first;
    std::vector<RefPtr<Action>> m_rest;
    uint32_t m_size = 0;
};

}  // namespace engine
