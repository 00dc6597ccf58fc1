#pragma once

#include <chrono>

namespace engine {

// The source of real time. The frame loop reads it once per frame; a test injects a
// ManualClock and advances it by exact amounts.
class IClock {
public:
    virtual ~IClock() = default;
    // Seconds since an arbitrary fixed point.
    virtual double NowSeconds() const = 0;
};

class SystemClock final : public IClock {
public:
    double NowSeconds() const override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

class ManualClock final : public IClock {
public:
    double NowSeconds() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }
    void Set(double seconds) { now_ = seconds; }

private:
    double now_ = 0.0;
};

} // namespace engine
