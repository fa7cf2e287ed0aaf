// Input that waits for a step to end: DoEvents while input is held keeps the mouse and key
// input it meets back, in the order made, and an event loop hands it on when it next takes
// messages.
#include "platform/forms/Impl.h"
#include "platform/forms/Runtime.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <deque>
#include <memory>

namespace qby {

namespace detail {

namespace {

struct HeldEvent {
    QPointer<QObject> receiver;
    std::unique_ptr<QEvent> event;
};

struct HeldInput {
    int level = -1;  // loop level of the step that holds input; -1: none holds it
    std::deque<HeldEvent> events;
    int doEventsDepth = 0;
    QPointer<QAbstractEventDispatcher> watched;  // whose loops hand held input on
};

HeldInput& held()
{
    static HeldInput& input = *new HeldInput;  // never destroyed: events may arrive at exit
    return input;
}

int LoopLevel()
{
    return QThread::currentThread()->loopLevel();
}

bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return true;
    default: return false;
    }
}

// Installed on the application while a holding DoEvents runs; it keeps a copy of the input it
// meets at that loop level (a loop started meanwhile takes its input as usual).
class InputHolder : public QObject {
protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!IsInput(event->type()) || LoopLevel() != held().level)
            return false;
        held().events.push_back({receiver, std::unique_ptr<QEvent>(event->clone())});
        return true;
    }
};

// A window or widget that is no longer on the screen takes no input.
bool TakesInput(QObject* receiver)
{
    if (receiver == nullptr)
        return false;
    if (receiver->isWindowType())
        return static_cast<QWindow*>(receiver)->isVisible();
    if (receiver->isWidgetType())
        return static_cast<QWidget*>(receiver)->isVisible();
    return true;
}

// Every event loop, as it next waits for messages, is a place the held input may run.
void WatchEventLoops()
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    HeldInput& input = held();
    if (dispatcher == nullptr || input.watched == dispatcher)
        return;
    input.watched = dispatcher;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, [] {
        if (held().level >= 0 || !held().events.empty())
            DeliverHeldInput();
    });
}

}  // namespace

void DeliverHeldInput()
{
    HeldInput& input = held();
    input.level = -1;
    // One at a time from the front: input a handler holds anew goes behind what is still
    // waiting, and a loop started by a handler hands on the rest in order.
    while (!input.events.empty()) {
        HeldEvent next = std::move(input.events.front());
        input.events.pop_front();
        if (Ending() || !TakesInput(next.receiver.data()))
            continue;
        QCoreApplication::sendEvent(next.receiver.data(), next.event.get());
        input.level = -1;  // the step it started has returned here
    }
}

void DiscardHeldInput()
{
    held().events.clear();
    held().level = -1;
}

bool InputIsHeld()
{
    return !held().events.empty();
}

bool DoEventsRunning()
{
    return held().doEventsDepth > 0;
}

}  // namespace detail

void DoEvents()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr)
        return;
    detail::HeldInput& input = detail::held();
    struct Depth {
        int& depth;
        explicit Depth(int& value) : depth(++value) {}
        ~Depth() { --depth; }
    } depth(input.doEventsDepth);
    const int level = detail::LoopLevel();
    if (input.level < 0 || level > input.level) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    // Still inside the step that holds input (or in the one that called it, when the loop the
    // holding step ran in has ended).
    input.level = level;
    detail::InputHolder holder;
    app->installEventFilter(&holder);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    app->removeEventFilter(&holder);
}

void HoldInputUntilStepReturns()
{
    if (QCoreApplication::instance() == nullptr)
        return;
    detail::HeldInput& input = detail::held();
    const int level = detail::LoopLevel();
    input.level = input.level < 0 ? level : std::min(input.level, level);
    detail::WatchEventLoops();
}

}  // namespace qby
