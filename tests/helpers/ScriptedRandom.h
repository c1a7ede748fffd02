#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/platform/Random.h"

// Hands out the given values in turn (cycling), installed for as long as the object lives, so
// a test knows exactly which choice every random draw makes.
class ScriptedRandom {
public:
    explicit ScriptedRandom(std::vector<uint32_t> values) {
        m_previous = engine::RandomSource::setCurrent(std::make_unique<Source>(std::move(values)));
    }
    ~ScriptedRandom() { engine::RandomSource::setCurrent(std::move(m_previous)); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

private:
    class Source : public engine::RandomSource {
    public:
        explicit Source(std::vector<uint32_t> values) : m_values(std::move(values)) {}
        uint32_t next() override {
            if (m_values.empty()) return 0;
            uint32_t value = m_values[m_next % m_values.size()];
            ++m_next;
            return value;
        }

    private:
        std::vector<uint32_t> m_values;
        size_t m_next = 0;
    };
    std::unique_ptr<engine::RandomSource> m_previous;
};
