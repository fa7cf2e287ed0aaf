// Timer: its members, its loaded part and how a design builds it; timers run on the real clock
// or on test time (TimerClock.h).
#include "platform/forms/Timer.h"
#include "platform/forms/DesignContext.h"
#include "platform/forms/Impl.h"
#include "platform/forms/TimerClock.h"

#include <QTimer>

#include <algorithm>

namespace qby {

namespace detail {

// Allocated once and never freed. Timers belonging to forms that end at program exit still
// unregister from this clock, so it must outlive static destruction.
TimerClock& TheTimerClock()
{
    // Never destroyed: timers of forms that end at exit still leave it.
    static TimerClock& state = *new TimerClock;
    return state;
}

// Schedules the timer on test time, due one interval from the clock's current time. For example,
// now 1000 and interval 250 give a due time of 1250. Each call also takes a new, rising order
// number. The timer is added to `scheduled` only if it is not already there, so rescheduling moves
// the due time without creating a second entry.
void ClockSchedule(TimerImpl* timer)
{
    auto& c = TheTimerClock();
    timer->due = c.now + timer->interval;
    timer->order = c.nextOrder++;
    timer->onTestClock = true;
    if (std::find(c.scheduled.begin(), c.scheduled.end(), timer) == c.scheduled.end())
        c.scheduled.push_back(timer);
}

// Removes every entry for the timer from the test-time list and marks it as no longer on test
// time. It is harmless when the timer was never scheduled.
void ClockCancel(TimerImpl* timer)
{
    auto& c = TheTimerClock();
    c.scheduled.erase(std::remove(c.scheduled.begin(), c.scheduled.end(), timer), c.scheduled.end());
    timer->onTestClock = false;
}

// Every loaded timer part is listed in the clock's `all` set from construction until destruction.
TimerImpl::TimerImpl(Control* proxy, FormLive& live) : ControlImpl(proxy, live)
{
    TheTimerClock().all.insert(this);
}

TimerImpl::~TimerImpl()
{
    // Stops the timer first, so neither the test-time list nor a running real timer keeps pointing
    // at this freed object.
    stop();
    TheTimerClock().all.erase(this);
}

void TimerImpl::stop()
{
    ClockCancel(this);
    if (realTimer)
        realTimer->stop();
}

// Always stops the timer first, so every change of Enabled or Interval starts a full interval
// again. A retired or disabled timer, or one with a zero interval, is left stopped.
void TimerImpl::restart()
{
    stop();
    if (retired || !enabled || interval <= 0)
        return;
    // The clock is chosen at each restart. While test time is on, the timer waits in `scheduled`
    // and no real timer runs.
    if (TheTimerClock().testClock) {
        ClockSchedule(this);
        return;
    }
    EnsureApplication();
    // The real timer is created once, on first use, and reused by later restarts. Its connection
    // captures `this` and lives only as long as the timer that this part owns.
    if (!realTimer) {
        realTimer = std::make_unique<QTimer>();
        realTimer->setTimerType(Qt::PreciseTimer);
        QObject::connect(realTimer.get(), &QTimer::timeout, [this] {
            DispatchScope scope;
            fire();
        });
    }
    realTimer->start(interval);
}

void TimerImpl::retire()
{
    stop();
    ControlImpl::retire();
}

// Does nothing once the part is retired or has no proxy. When `onTick` is set, it runs instead of
// the Tick event.
void TimerImpl::fire()
{
    if (retired || proxy == nullptr)
        return;
    if (onTick) {
        onTick();
        return;
    }
    static_cast<Timer*>(proxy)->Tick.Raise();
}

}  // namespace detail

using detail::DispatchScope;

// Enabled and Interval read as False and 0 while there is no loaded part, and setting them then
// has no effect.
Timer::Timer(ControlHost* host, std::string name, int index) : Control(host, std::move(name), index) {}

bool Timer::Enabled()
{
    DispatchScope scope;
    auto* t = detail::KindOf<detail::TimerImpl>(impl());
    return t ? t->enabled : false;
}

void Timer::Enabled(bool value)
{
    DispatchScope scope;
    if (auto* t = detail::KindOf<detail::TimerImpl>(impl())) {
        t->enabled = value;
        t->restart();
    }
}

int Timer::Interval()
{
    DispatchScope scope;
    auto* t = detail::KindOf<detail::TimerImpl>(impl());
    return t ? t->interval : 0;
}

void Timer::Interval(int milliseconds)
{
    DispatchScope scope;
    if (auto* t = detail::KindOf<detail::TimerImpl>(impl())) {
        // A negative interval is clamped to 0, which `restart` treats as stopped.
        t->interval = std::max(0, milliseconds);
        t->restart();
    }
}

// Applies only the design properties that are given, then starts the timer through `restart`.
void Timer::build(detail::DesignContext& context, const Props& p)
{
    auto* impl = detail::Adopt(context, std::make_unique<detail::TimerImpl>(this, context.live), *this);
    if (p.Enabled)
        impl->enabled = *p.Enabled;
    if (p.Interval)
        impl->interval = std::max(0, *p.Interval);
    if (p.Tag)
        impl->tag = *p.Tag;
    impl->restart();
}

}  // namespace qby
