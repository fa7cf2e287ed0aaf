// The test clock: timers run on test time, which passes only when a test moves it on.
#include "platform/forms/TestClock.h"
#include "platform/forms/Impl.h"
#include "platform/forms/TimerClock.h"

#include <algorithm>

namespace qby {

void TestClock::Install()
{
    auto& c = detail::TheTimerClock();
    if (c.testClock)
        return;
    c.testClock = true;
    c.now = 0;
    for (detail::TimerImpl* timer : c.all)
        timer->restart();
}

void TestClock::Uninstall()
{
    auto& c = detail::TheTimerClock();
    if (!c.testClock)
        return;
    c.testClock = false;
    c.scheduled.clear();
    for (detail::TimerImpl* timer : c.all) {
        timer->onTestClock = false;
        timer->restart();
    }
}

bool TestClock::Installed()
{
    return detail::TheTimerClock().testClock;
}

void TestClock::Advance(std::int64_t ms)
{
    auto& c = detail::TheTimerClock();
    if (!c.testClock || ms < 0)
        return;
    const std::int64_t target = c.now + ms;
    for (;;) {
        detail::TimerImpl* next = nullptr;
        for (detail::TimerImpl* timer : c.scheduled) {
            if (timer->due > target)
                continue;
            if (next == nullptr || timer->due < next->due || (timer->due == next->due && timer->order < next->order))
                next = timer;
        }
        if (next == nullptr)
            break;
        c.now = std::max(c.now, next->due);
        // The next interval counts from this due time; the handler may stop or restart it.
        next->due += next->interval;
        next->order = c.nextOrder++;
        detail::DispatchScope scope;
        next->fire();
    }
    c.now = std::max(c.now, target);
}

std::int64_t TestClock::Now()
{
    return detail::TheTimerClock().now;
}

}  // namespace qby
