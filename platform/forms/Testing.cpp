// Test helpers: input through the window system, pictures of windows, window state.
#include "platform/forms/Testing.h"
#include "platform/forms/FormLifecycle.h"
#include "platform/forms/FormLive.h"
#include "platform/forms/Impl.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QCursor>
#include <QFontInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QPixmap>
#include <QWindow>

QT_BEGIN_NAMESPACE
// Delivers a mouse event as the window system would (the same entry QTest uses for windows).
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);
QT_END_NAMESPACE

namespace qby::test {

using detail::Access;
using detail::FormLifecycle;

namespace {

// The mouse buttons treated as held across calls. A press adds its button before delivery and a
// release removes it. A move replaces the set only when given non-zero buttons, so a drag keeps
// what the press set.
Qt::MouseButtons g_buttons;
// Event time that only grows. A press comes 1000 ms after the last event and a move likewise. A
// release or a repeated press comes 10 ms after. Separate clicks therefore stay far apart, while
// MouseClickAgain's follow close enough to pair.
int g_timestamp = 100000;
// Empty until the first press. MouseClickAgain presses here again.
std::optional<QPoint> g_lastPress;  // on the screen

// Unknown button values act as the left button.
Qt::MouseButton qtButton(int button)
{
    switch (button) {
    case vbRightButton: return Qt::RightButton;
    case vbMiddleButton: return Qt::MiddleButton;
    default: return Qt::LeftButton;
    }
}

Qt::MouseButtons qtButtons(int bits)
{
    Qt::MouseButtons buttons;
    if (bits & vbLeftButton)
        buttons |= Qt::LeftButton;
    if (bits & vbRightButton)
        buttons |= Qt::RightButton;
    if (bits & vbMiddleButton)
        buttons |= Qt::MiddleButton;
    return buttons;
}

Qt::KeyboardModifiers qtModifiers(int shift)
{
    Qt::KeyboardModifiers modifiers;
    if (shift & vbShiftMask)
        modifiers |= Qt::ShiftModifier;
    if (shift & vbCtrlMask)
        modifiers |= Qt::ControlModifier;
    if (shift & vbAltMask)
        modifiers |= Qt::AltModifier;
    return modifiers;
}

// Loads the form first, so every query through this loads an unloaded form. Gives null when no
// window exists afterwards.
QWidget* formWidget(Form& form)
{
    FormLifecycle::load(form);
    detail::FormLive* live = Access::live(form);
    return live ? live->window() : nullptr;
}

// Loads the control's host, then gives null for a control that is not visual or whose loaded part
// has been retired.
detail::VisualImpl* visualOf(Control& control)
{
    detail::EnsureHostLoaded(control.Host());
    auto* visual = dynamic_cast<detail::VisualImpl*>(Access::implOf(control));
    return visual && !visual->retired ? visual : nullptr;
}

// The global position of a point of a control's client area.
std::optional<QPoint> globalPoint(Control& control, int x, int y)
{
    // Client coordinates count from the surface origin. With origin (2, 3), the point (10, 5) is
    // mapped from the widget's (12, 8).
    detail::VisualImpl* visual = visualOf(control);
    if (visual == nullptr || !visual->widget)
        return std::nullopt;
    QPoint origin;
    if (detail::SurfaceImpl* surface = visual->surfaceImpl())
        origin = surface->origin;
    return visual->widget->mapToGlobal(origin + QPoint(x, y));
}

std::optional<QPoint> globalPoint(Form& form, int x, int y)
{
    QWidget* widget = formWidget(form);
    if (widget == nullptr)
        return std::nullopt;
    return widget->mapToGlobal(QPoint(x, y));
}

// The window the window system would deliver a mouse event at this point to.
QWidget* receiverAt(QPoint global)
{
    // Follows the window system's order: a mouse grab wins, then an open popup, then the top-level
    // window under the point. With none of these, the event goes nowhere.
    if (QWidget* grabber = QWidget::mouseGrabber())
        return grabber->window();
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* under = QApplication::topLevelAt(global))
        return under;
    return nullptr;
}

// Input made by the test itself comes after the input that waits for a step: the test stands
// where the event loop would, unless it runs inside DoEvents (input queued while busy).
void comeAfterWaitingInput()
{
    if (!detail::DoEventsRunning())
        detail::DeliverHeldInput();
}

void deliver(QPoint global, QEvent::Type type, Qt::MouseButton button, int shift)
{
    // Held input goes first, and the cursor is moved before delivery so that the toolkit's cursor
    // position agrees with the event.
    detail::EnsureApplication();
    comeAfterWaitingInput();
    QCursor::setPos(global);
    QWidget* target = receiverAt(global);
    if (target == nullptr)
        return;
    // winId makes the native window exist; without it windowHandle can be null and the event would
    // be dropped.
    target->winId();
    QWindow* window = target->windowHandle();
    if (window == nullptr)
        return;
    const QPointF local = window->mapFromGlobal(global);
    qt_handleMouseEvent(window, local, QPointF(global), g_buttons, button, type, qtModifiers(shift), g_timestamp);
}

// An empty point, from an unloaded target, sends nothing and leaves the button state and time
// untouched.
void press(std::optional<QPoint> global, int button, int shift, int step)
{
    if (!global)
        return;
    g_timestamp += step;
    g_lastPress = global;
    g_buttons |= qtButton(button);
    deliver(*global, QEvent::MouseButtonPress, qtButton(button), shift);
}

void release(std::optional<QPoint> global, int button, int shift, int step)
{
    if (!global)
        return;
    g_timestamp += step;
    g_buttons &= ~Qt::MouseButtons(qtButton(button));
    deliver(*global, QEvent::MouseButtonRelease, qtButton(button), shift);
}

// buttons 0 keeps the held set; any other value replaces it with exactly those buttons.
void move(std::optional<QPoint> global, int buttons)
{
    if (!global)
        return;
    g_timestamp += 1000;
    if (buttons != 0)
        g_buttons = qtButtons(buttons);
    deliver(*global, QEvent::MouseMove, Qt::NoButton, 0);
}

// Converts any source format to RGB32 and drops alpha, storing pixels row by row so that index = y
// * width + x.
Snapshot toSnapshot(const QImage& source)
{
    Snapshot shot;
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    shot.width = image.width();
    shot.height = image.height();
    shot.rgb.reserve(static_cast<std::size_t>(shot.width) * static_cast<std::size_t>(shot.height));
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            shot.rgb.push_back(line[x] & 0xFFFFFF);
    }
    return shot;
}

}  // namespace

// Out-of-range points give -1. For example, a stored 0x102030 is split into red 0x10, green 0x20
// and blue 0x30 and packed again with RGB.
std::int64_t Snapshot::Point(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return -1;
    const std::uint32_t value =
        rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

Snapshot Grab(Form& form)
{
    QWidget* widget = formWidget(form);
    if (widget == nullptr)
        return {};
    return toSnapshot(widget->grab().toImage());
}

// Refuses empty snapshots and those whose pixel count is not width times height. Every written
// pixel is made fully opaque.
bool WritePng(const Snapshot& shot, const std::string& path)
{
    if (shot.width <= 0 || shot.height <= 0 ||
        shot.rgb.size() != static_cast<std::size_t>(shot.width) * static_cast<std::size_t>(shot.height))
        return false;
    QImage image(shot.width, shot.height, QImage::Format_RGB32);
    for (int y = 0; y < shot.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < shot.width; ++x)
            line[x] = 0xFF000000u | shot.rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(shot.width) +
                                             static_cast<std::size_t>(x)];
    }
    // Quality 0: the strongest compression (PNG is lossless at any).
    return image.save(QString::fromStdString(path), "PNG", 0);
}

Snapshot ReadPng(const std::string& path)
{
    QImage image;
    if (!image.load(QString::fromStdString(path), "PNG"))
        return {};
    return toSnapshot(image);
}

// Grabs the control's rectangle from its top-level window, so anything painted over the control
// inside its bounds is in the picture too.
Snapshot Grab(Control& control)
{
    detail::VisualImpl* visual = visualOf(control);
    if (visual == nullptr || !visual->widget)
        return {};
    QWidget* window = visual->widget->window();
    const QRect area(visual->widget->mapTo(window, QPoint(0, 0)), visual->widget->size());
    return toSnapshot(window->grab(area).toImage());
}

ScreenRect RectOnScreen(Form& form)
{
    QWidget* widget = formWidget(form);
    if (widget == nullptr)
        return {};
    const QPoint corner = widget->mapToGlobal(QPoint(0, 0));
    return {corner.x(), corner.y(), widget->width(), widget->height()};
}

ScreenRect RectOnScreen(Control& control)
{
    detail::VisualImpl* visual = visualOf(control);
    if (visual == nullptr || !visual->widget)
        return {};
    const QPoint corner = visual->widget->mapToGlobal(QPoint(0, 0));
    return {corner.x(), corner.y(), visual->widget->width(), visual->widget->height()};
}

void MouseMove(Form& form, int x, int y, int buttons)
{
    move(globalPoint(form, x, y), buttons);
}
void MouseMove(Control& control, int x, int y, int buttons)
{
    move(globalPoint(control, x, y), buttons);
}
void MouseMoveOnScreen(int x, int y, int buttons)
{
    move(QPoint(x, y), buttons);
}
void MousePress(Form& form, int x, int y, int button, int shift)
{
    press(globalPoint(form, x, y), button, shift, 1000);
}
void MousePress(Control& control, int x, int y, int button, int shift)
{
    press(globalPoint(control, x, y), button, shift, 1000);
}
void MouseRelease(Form& form, int x, int y, int button, int shift)
{
    release(globalPoint(form, x, y), button, shift, 10);
}
void MouseRelease(Control& control, int x, int y, int button, int shift)
{
    release(globalPoint(control, x, y), button, shift, 10);
}

// The point is computed once, so press and release land on the same place even if the press moves
// the control.
void MouseClick(Form& form, int x, int y, int button, int shift)
{
    const auto at = globalPoint(form, x, y);
    press(at, button, shift, 1000);
    release(at, button, shift, 10);
}

void MouseClick(Control& control, int x, int y, int button, int shift)
{
    const auto at = globalPoint(control, x, y);
    press(at, button, shift, 1000);
    release(at, button, shift, 10);
}

// A click, then a second press and release at the same point 10 ms apart, which the toolkit can
// pair into a double click.
void MouseDoubleClick(Control& control, int x, int y, int button)
{
    const auto at = globalPoint(control, x, y);
    press(at, button, 0, 1000);
    release(at, button, 0, 10);
    MouseClickAgain(button);
}

// Does nothing before the first press, since g_lastPress is then empty.
void MouseClickAgain(int button)
{
    const auto at = g_lastPress;
    press(at, button, 0, 10);
    release(at, button, 0, 10);
}

// The input runs only when an event loop next handles posted events, for example inside a modal
// loop that the test's next call opens.
void QueueInput(std::function<void()> input)
{
    detail::EnsureApplication();
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(input), Qt::QueuedConnection);
}

// Sends the key straight to the control's widget, not through the window system. Letters and
// digits carry their text, lowercased unless Shift is held. 13, 27 and 32 become Return, Escape
// and Space, and 37 to 40 become Left, Up, Right and Down in that order. Any other code is sent as
// is, with no text.
void KeyClick(Control& control, int keyCode, int shift)
{
    detail::VisualImpl* visual = visualOf(control);
    if (visual == nullptr || !visual->widget)
        return;
    comeAfterWaitingInput();
    int key = keyCode;
    QString text;
    if ((keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9')) {
        text = QString(QChar(keyCode));
        if (keyCode >= 'A' && keyCode <= 'Z' && !(shift & vbShiftMask))
            text = text.toLower();
    } else if (keyCode == 13) {
        key = Qt::Key_Return;
        text = "\r";
    } else if (keyCode == 27) {
        key = Qt::Key_Escape;
    } else if (keyCode == 32) {
        key = Qt::Key_Space;
        text = " ";
    } else if (keyCode >= 37 && keyCode <= 40) {
        key = Qt::Key_Left + (keyCode - 37);
    }
    QKeyEvent down(QEvent::KeyPress, key, qtModifiers(shift), text);
    QCoreApplication::sendEvent(visual->widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, qtModifiers(shift), text);
    // Checked again because the key-press handler may have destroyed the widget.
    if (visual->widget)
        QCoreApplication::sendEvent(visual->widget, &up);
}

// Closes as a user's close request would, so the window's own close handling runs. An unloaded
// form is left alone.
void RequestClose(Form& form)
{
    detail::FormLive* live = Access::live(form);
    if (live && live->window())
        live->window()->close();
}

void OnModalShown(std::function<void(Form&)> hook)
{
    detail::g_modalHook = std::move(hook);
}

void OnUnexpectedModal(std::function<void(Form&)> hook)
{
    detail::g_unexpectedModalHook = std::move(hook);
}

// Does nothing without an application object. The loop stops after 100 rounds even while input
// stays held. Deferred deletions are flushed at the end, so objects deleted later are gone when
// this returns.
void ProcessEvents()
{
    if (QCoreApplication::instance() == nullptr)
        return;
    // As an event loop does: input that waited runs first, and input held by the steps it
    // starts runs after them.
    detail::DeliverHeldInput();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    for (int round = 0; round < 100 && detail::InputIsHeld(); ++round) {
        detail::DeliverHeldInput();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    detail::DeliverHeldInput();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Clears the ending state that End sets, so the next test can run handlers again.
void ResetAfterEnd()
{
    detail::SetEnding(false);
}

bool IsShownOnScreen(Form& form)
{
    detail::FormLive* live = Access::live(form);
    return live && live->window() && live->window()->isVisible();
}

bool IsShownOnScreen(Control& control)
{
    auto* visual = dynamic_cast<detail::VisualImpl*>(Access::implOf(control));
    return visual && !visual->retired && visual->widget && visual->widget->isVisible();
}

bool IsTopMost(Form& form)
{
    QWidget* widget = formWidget(form);
    return widget && widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

bool IsInTaskbar(Form& form)
{
    QWidget* widget = formWidget(form);
    // Only a plain top-level window type counts; dialogs, tools and popups do not.
    return widget && widget->isWindow() && (widget->windowFlags() & Qt::WindowType_Mask) == Qt::Window;
}

bool HasFrame(Form& form)
{
    QWidget* widget = formWidget(form);
    return widget && widget->isWindow() && !widget->windowFlags().testFlag(Qt::FramelessWindowHint);
}

bool IsResizable(Form& form)
{
    QWidget* widget = formWidget(form);
    // Resizable means the minimum and maximum sizes differ.
    return widget && widget->minimumSize() != widget->maximumSize();
}

std::string ShownFontFamily(Control& control)
{
    detail::VisualImpl* visual = visualOf(control);
    if (visual == nullptr)
        return std::string();
    // Gives the family the font actually resolves to, after any substitution, not the requested
    // name.
    return QFontInfo(detail::MakeFont(visual->look.font)).family().toStdString();
}

namespace {

// The MousePointer kind whose cursor the widget shows; vbDefault when it shows its parent's. A
// window shows the arrow for its default pointer: there the look tells the two apart.
int pointerShownBy(const QWidget* widget, const detail::Look& look)
{
    if (widget == nullptr || !widget->testAttribute(Qt::WA_SetCursor))
        return vbDefault;
    const Qt::CursorShape shape = widget->cursor().shape();
    if (shape == Qt::BitmapCursor)
        return vbCustom;
    // The arrow shape means vbArrow only when the look asked for it; otherwise it is the window's
    // default pointer.
    if (shape == Qt::ArrowCursor && look.mousePointer != vbArrow)
        return vbDefault;
    for (int kind = vbArrow; kind <= vbArrowQuestion; ++kind) {
        if (const auto cursor = detail::CursorFor(kind, Picture()); cursor && cursor->shape() == shape)
            return kind;
    }
    return vbDefault;
}

}  // namespace

int ShownPointer(Control& control)
{
    detail::VisualImpl* visual = visualOf(control);
    return visual ? pointerShownBy(visual->widget.data(), visual->look) : vbDefault;
}

int ShownPointer(Form& form)
{
    QWidget* widget = formWidget(form);
    return widget ? pointerShownBy(widget, Access::live(form)->look) : vbDefault;
}

bool ShowsWindowIcon(Form& form)
{
    QWidget* widget = formWidget(form);
    return widget && !widget->windowIcon().isNull();
}

bool ScreenPointerInForce()
{
    return QGuiApplication::overrideCursor() != nullptr;
}

namespace {

// Converts to premultiplied ARGB and copies row by row, so pixels compare alike whatever the
// source format.
std::vector<std::uint32_t> PremultipliedPixels(const QImage& image)
{
    const QImage premultiplied = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < premultiplied.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(premultiplied.constScanLine(y));
        pixels.insert(pixels.end(), row, row + premultiplied.width());
    }
    return pixels;
}

}  // namespace

std::vector<std::uint32_t> PicturePixels(const Picture& picture)
{
    // An empty picture gives no pixels.
    return picture.IsEmpty() ? std::vector<std::uint32_t>() : PremultipliedPixels(picture.data()->image());
}

namespace {

// A reader of the toolkit's for the bytes in the given format; a cursor is read as an icon.
struct ToolkitReader {
    // The bytes are copied into data, so patching the header here leaves the caller's vector
    // unchanged. Auto-detection is off, so the reader is held to the given format.
    ToolkitReader(const std::vector<unsigned char>& bytes, const char* format)
        : data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())), buffer(&data)
    {
        if (std::string_view(format) == "ico" && data.size() > 2)
            data[2] = 1;
        buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer);
        reader.setFormat(format);
        reader.setAutoDetectImageFormat(false);
    }
    QByteArray data;
    QBuffer buffer;
    QImageReader reader;
};

}  // namespace

std::vector<std::uint32_t> ToolkitPixels(const std::vector<unsigned char>& bytes, const char* format)
{
    ToolkitReader toolkit(bytes, format);
    return PremultipliedPixels(toolkit.reader.read());
}

std::pair<int, int> ToolkitImageSize(const std::vector<unsigned char>& bytes, const char* format)
{
    ToolkitReader toolkit(bytes, format);
    const QSize size = toolkit.reader.size();
    // A size the reader cannot determine is reported as (0, 0).
    return size.isValid() ? std::pair(size.width(), size.height()) : std::pair(0, 0);
}

// Gives a copy of the recorded property names, or an empty list when the control has no
// user-control part.
std::vector<std::string> PropertyChangedLog(UserControl& control)
{
    auto* uc = dynamic_cast<detail::UserControlImpl*>(Access::implOf(control));
    return uc ? uc->propertyChanged : std::vector<std::string>();
}

}  // namespace qby::test
