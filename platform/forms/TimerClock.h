// The clock the runtime's timers run on (internal): the real clock, or test time, which passes
// only when the test harness moves it on (TestClock.h, built into the test library).
#pragma once

#include <cstdint>
#include <set>
#include <vector>

namespace qby::detail {

class TimerImpl;

struct TimerClock {
    bool testClock = false;
    std::int64_t now = 0;  // test time, in ms
    std::uint64_t nextOrder = 0;
    std::vector<TimerImpl*> scheduled;  // timers waiting on test time
    std::set<TimerImpl*> all;           // the loaded part of every timer
};
TimerClock& TheTimerClock();

}  // namespace qby::detail
