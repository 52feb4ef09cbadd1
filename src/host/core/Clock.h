#pragma once

#include <cstdint>

namespace Host {

/// The run's time, in seconds. It only moves when the application advances it, once a frame.
class Clock {
public:
    /// A longer frame counts as this long in game time, so a stall never turns into a burst of steps.
    static constexpr float MaxDelta = 0.1f;

    /// Game time: capped, and still while it is held.
    float Delta() const { return _delta; }
    double Time() const { return _time; }

    float RealDelta() const { return _realDelta; }
    double RealTime() const { return _realTime; }

    /// The calendar, in seconds since 1970 (UTC).
    std::int64_t UnixTime() const { return static_cast<std::int64_t>(_unixTime); }
    void SetUnixTime(std::int64_t seconds) { _unixTime = static_cast<double>(seconds); }

    /// Stops game time until the matching `Release`, as behind a full-screen ad.
    void Hold() { ++_holds; }
    void Release() { --_holds; }

    void Advance(float realSeconds) {
        _realDelta = realSeconds;
        _delta = _holds > 0 ? 0 : (realSeconds < MaxDelta ? realSeconds : MaxDelta);
        _time += _delta;
        _realTime += realSeconds;
        _unixTime += realSeconds;
    }

private:
    double _time = 0;
    double _realTime = 0;
    double _unixTime = 0;
    float _delta = 0;
    float _realDelta = 0;
    int _holds = 0;
};

} // namespace Host
