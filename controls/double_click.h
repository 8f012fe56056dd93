#pragma once
// Telling a double click from two presses by their times. A press carries the time the user made
// it, as the X server stamped it (milliseconds that wrap around), where the toolkit tells it, and
// always the time the program got to it on its own clock. Two presses are compared by the user's
// times when both have one, so that a program busy in between does not make two slow presses a
// double click; otherwise by the program's clock, so that a press without its time still counts.

#include <cstdint>
#include <optional>

namespace tessra {

struct PressTime {
    std::optional<std::uint32_t> event;  // when the user pressed (the X server's milliseconds)
    std::uint64_t clock = 0;             // when the program got to it (milliseconds of a steady clock)
};

class DoubleClickDetector {
public:
    // Whether the press makes a double click with the press before: it came less than
    // `intervalMs` after it. The second press of a double click begins no new pair.
    bool Press(const PressTime& press, int intervalMs);

private:
    std::optional<PressTime> m_last;
};

}  // namespace tessra
