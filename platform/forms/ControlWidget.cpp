// The widget of every control, which forwards painting and input to the control's loaded part
// (running the press hook on a press); Qt's buttons, modifiers and keys as the runtime's codes;
// the click tracker; and the rule for the second press of a double click that lands on something
// new.
#include "platform/forms/Impl.h"
#include "platform/forms/PressHook.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>

namespace qby::detail {

// ---- buttons and keys -------------------------------------------------------------------

int ButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
    }
}

int ButtonBits(Qt::MouseButtons buttons)
{
    int bits = 0;
    if (buttons & Qt::LeftButton)
        bits |= vbLeftButton;
    if (buttons & Qt::RightButton)
        bits |= vbRightButton;
    if (buttons & Qt::MiddleButton)
        bits |= vbMiddleButton;
    return bits;
}

int ShiftBits(Qt::KeyboardModifiers modifiers)
{
    int bits = 0;
    if (modifiers & Qt::ShiftModifier)
        bits |= vbShiftMask;
    if (modifiers & Qt::ControlModifier)
        bits |= vbCtrlMask;
    if (modifiers & Qt::AltModifier)
        bits |= vbAltMask;
    return bits;
}

int KeyCodeOf(const QKeyEvent* event)
{
    const int key = event->key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;  // the same codes
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return key & 0xFF;
    }
}

// ---- clicks -----------------------------------------------------------------------------

bool WithinDoubleClick(std::uint64_t firstTime, QPoint firstPosition, std::uint64_t secondTime, QPoint secondPosition)
{
    const auto* hints = QGuiApplication::styleHints();
    const std::uint64_t interval = hints ? static_cast<std::uint64_t>(hints->mouseDoubleClickInterval()) : 400;
    const int distance = hints ? hints->mouseDoubleClickDistance() : 5;
    return secondTime >= firstTime && secondTime - firstTime <= interval &&
           (secondPosition - firstPosition).manhattanLength() <= distance;
}

bool ClickTracker::press(int button, QPoint position, std::uint64_t timestamp)
{
    if (button != vbLeftButton)
        return false;
    leftDown_ = true;
    if (haveFirstClick_ && WithinDoubleClick(firstPressTime_, firstPressPosition_, timestamp, position)) {
        haveFirstClick_ = false;
        inDoubleClick_ = true;
        return true;
    }
    pendingPressTime_ = timestamp;
    pendingPressPosition_ = position;
    return false;
}

bool ClickTracker::release(int button, bool inside)
{
    if (button != vbLeftButton || !leftDown_)
        return false;
    leftDown_ = false;
    if (inDoubleClick_) {
        inDoubleClick_ = false;
        haveFirstClick_ = false;
        return false;
    }
    haveFirstClick_ = true;
    firstPressTime_ = pendingPressTime_;
    firstPressPosition_ = pendingPressPosition_;
    return inside;
}

namespace {

// The last left press that counted, program-wide: what took it, and when and where it was.
struct LastPress {
    QPointer<QWidget> widget;
    QPointer<QWidget> window;
    std::uint64_t time = 0;
    QPoint position;  // on the screen
    bool seen = false;
    bool ignoring = false;  // the left button is down on an ignored press
};

LastPress& lastPress()
{
    static LastPress& last = *new LastPress;  // never destroyed: input may arrive at exit
    return last;
}

// The window and control the first press went to are still there and still take this press.
bool StillUnderPointer(const LastPress& last, const QWidget* receiver)
{
    return last.widget && last.window && last.widget->isVisible() && last.widget->window() == last.window &&
           receiver->window() == last.window;
}

}  // namespace

bool IgnoredAsStraySecondPress(QWidget* receiver, const QMouseEvent* event)
{
    LastPress& last = lastPress();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (event->button() != Qt::LeftButton)
            return false;
        const QPoint at = event->globalPosition().toPoint();
        const bool second = last.seen && WithinDoubleClick(last.time, last.position, event->timestamp(), at);
        last.seen = true;
        last.time = event->timestamp();
        last.position = at;
        // A press that follows an ignored one quickly is ignored too, measured from it.
        last.ignoring = second && !StillUnderPointer(last, receiver);
        if (last.ignoring)
            return true;
        last.widget = receiver;
        last.window = receiver->window();
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (event->button() != Qt::LeftButton || !last.ignoring)
            return false;
        last.ignoring = false;
        return true;
    case QEvent::MouseMove: return last.ignoring && (event->buttons() & Qt::LeftButton);
    default: return false;
    }
}

// ---- the widget -------------------------------------------------------------------------

namespace {

constinit ControlPressHook g_pressHook = nullptr;

}  // namespace

void SetControlPressHook(ControlPressHook hook)
{
    g_pressHook = hook;
}

ControlWidget::ControlWidget(VisualImpl* owner, QWidget* parent) : QWidget(parent), owner(owner) {}

bool ControlWidget::event(QEvent* event)
{
    DispatchScope scope;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::MouseButtonDblClick: {
        event->accept();
        if (owner == nullptr || !owner->enabled || !isEnabled() || Ending())
            return true;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (IgnoredAsStraySecondPress(this, mouse))
            return true;
        // The second press of a double click comes as a double-click event alone; the click
        // tracker decides what it raises.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            if (g_pressHook != nullptr)
                g_pressHook();
            owner->mousePress(mouse);
        } else if (event->type() == QEvent::MouseButtonRelease)
            owner->mouseRelease(mouse);
        else if (event->type() == QEvent::MouseMove)
            owner->mouseMove(mouse);
        return true;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        if (owner == nullptr || !owner->enabled || !isEnabled() || Ending())
            return QWidget::event(event);
        auto* key = static_cast<QKeyEvent*>(event);
        if (event->type() == QEvent::KeyPress)
            owner->keyPress(key);
        else
            owner->keyRelease(key);
        event->accept();
        return true;
    }
    default: return QWidget::event(event);
    }
}

void ControlWidget::paintEvent(QPaintEvent*)
{
    if (owner == nullptr)
        return;
    QPainter painter(this);
    owner->paint(painter);
}

}  // namespace qby::detail
