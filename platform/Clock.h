#pragma once
// The current date and time of day as the printed page shows them. The program reads the
// system's clock (SystemClock); tests give a fixed one (FakeClock in FakePlatform.h).

#include <string>

namespace varnok {

class Clock {
public:
    virtual ~Clock() = default;
    // Today's date in the system's short date format.
    virtual std::string ShortDate() const = 0;
    // The time of day, hours on the 24-hour clock, minutes and seconds, two digits each, joined
    // by the system's time separator ("14:05:09").
    virtual std::string TimeOfDay() const = 0;
};

class SystemClock : public Clock {
public:
    std::string ShortDate() const override;
    std::string TimeOfDay() const override;
};

} // namespace varnok
