#pragma once

#include <memory>

namespace engine {

// Processor time in seconds, for timing touches. Only differences between readings mean
// anything. The process-wide current clock can be swapped for a manual one in tests.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double seconds() const = 0;

    // The clock in use; processor time until something else is installed.
    static Clock& current();
    // Installs a clock (null restores processor time) and returns the previous one.
    static std::unique_ptr<Clock> setCurrent(std::unique_ptr<Clock> clock);
};

// Processor time used by this process, as clock() reports it.
class ProcessorClock : public Clock {
public:
    double seconds() const override;
};

// Time that moves only when told to.
class ManualClock : public Clock {
public:
    explicit ManualClock(double start = 0) : m_seconds(start) {}
    double seconds() const override { return m_seconds; }
    void set(double seconds) { m_seconds = seconds; }
    void advance(double seconds) { m_seconds += seconds; }

private:
    double m_seconds;
};

}  // namespace engine
