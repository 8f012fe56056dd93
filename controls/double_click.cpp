#include "controls/double_click.h"

namespace tessra {

bool DoubleClickDetector::Press(const PressTime& press, int intervalMs)
{
    const auto interval = static_cast<std::uint64_t>(intervalMs > 0 ? intervalMs : 0);
    bool pair = false;
    if (m_last) {
        // The X server's clock wraps: the unsigned difference holds across the wrap.
        const std::uint64_t apart = m_last->event && press.event ? static_cast<std::uint32_t>(*press.event - *m_last->event)
                                                                 : press.clock - m_last->clock;
        pair = apart < interval;
    }
    if (pair) m_last.reset();
    else m_last = press;
    return pair;
}

}  // namespace tessra
