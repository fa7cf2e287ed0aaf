// The loaded part of a form: its window (the widget, the window handle, the size query and the
// window system's flags) and what it keeps while loaded.
#include "platform/forms/FormLive.h"
#include "platform/forms/FormLifecycle.h"
#include "platform/user/WindowTable.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace qby::detail {

namespace {

// The window of a form.
class FormWidget : public QWidget {
public:
    // The widget keeps a plain pointer back to its loaded part, so every handler below checks
    // live_ first: the widget can outlive that part until its deferred deletion runs.
    FormWidget(Form& form, FormLive* live) : form_(form), live_(live) {}
    // Called by releaseWindow just before deleteLater, so any event delivered before the widget is
    // actually deleted finds live_ null and touches nothing.
    void detach() { live_ = nullptr; }

protected:
    // The size query is answered and consumed even after detach. Mouse events are accepted and end
    // here (returning true), so QWidget::event never sees them. They reach the program only while
    // the form is enabled, the program is not ending and the press is not a stray second press.
    // Activation is reported and then still passed on to QWidget::event.
    bool event(QEvent* event) override
    {
        DispatchScope scope;
        if (event->type() == SizeQueryEvent()) {
            if (live_ != nullptr)
                live_->queryMinMax();
            return true;
        }
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::MouseButtonDblClick:
            event->accept();
            if (live_ != nullptr && live_->enabled && !Ending() &&
                !IgnoredAsStraySecondPress(this, static_cast<QMouseEvent*>(event)))
                mouse(static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::WindowActivate:
            if (live_ != nullptr)
                FormLifecycle::activated(form_);
            break;
        default: break;
        }
        return QWidget::event(event);
    }

    // WA_OpaquePaintEvent (set in createWindow) means Qt does not erase first, so the surface's
    // own paint supplies the background.
    void paintEvent(QPaintEvent*) override
    {
        if (live_ == nullptr || !live_->surface())
            return;
        QPainter painter(this);
        live_->surface()->paint(painter);
    }

    // The order matters here. The MDI client is stretched first, then the size query runs, and it
    // may resize the window again. Only then is the client size compared and Resize raised. Last,
    // the maximized MDI children are refitted to the client.
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (live_ == nullptr)
            return;
        DispatchScope scope;
        if (live_->mdiClient())
            live_->mdiClient()->setGeometry(rect());
        // The size query goes with every resize, so changed limits take effect at once.
        if (isWindow() && isVisible())
            live_->queryMinMax();
        // The size query sends a message to the window handle, which can run program code; if that
        // code released the window, live_ is now null.
        if (live_ == nullptr)
            return;
        live_->clientSizeMaybeChanged();
        // Only children whose parent widget is this frame's MDI client and whose state is
        // maximized are given the client's full rect, so they follow the frame's size.
        if (live_ && live_->mdiClient()) {
            for (Form* child : LoadedForms()) {
                FormLive* childLive = Access::live(*child);
                if (childLive && childLive->window() && childLive->window()->parentWidget() == live_->mdiClient() &&
                    childLive->style.windowState == vbMaximized)
                    childLive->window()->setGeometry(live_->mdiClient()->rect());
            }
        }
    }

    // Qt never closes the window on its own: the event is always ignored and the lifecycle
    // decides. A close request that arrives while the form is unloading is dropped.
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        if (live_ == nullptr || live_->unloading())
            return;
        DispatchScope scope;
        FormLifecycle::closeRequested(form_);
    }

    // Spontaneous show and hide events come from the window system, for example when the window is
    // minimized or restored; only those the program itself caused are reported.
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        if (live_ != nullptr && !event->spontaneous())
            FormLifecycle::shownOrHidden(form_, true);
    }

    void hideEvent(QHideEvent* event) override
    {
        QWidget::hideEvent(event);
        if (live_ != nullptr && !event->spontaneous())
            FormLifecycle::shownOrHidden(form_, false);
    }

private:
    // Positions are converted as pixels × 15 / the surface's twips per unit. For example, x = 100
    // px with a 15-twip unit gives 100 × 15 / 15 = 100; with a 1-twip unit it gives 1500. A move
    // is kind 1 and carries all held buttons. A press is kind 0, or DblClick when it completes a
    // double click. A release is kind 2, then Click if the tracker says so.
    void mouse(QMouseEvent* event)
    {
        const SurfaceImpl& surface = *live_->surface();
        const float x = static_cast<float>(event->position().x() * kTwipsPerPixel / surface.unitTwipsX());
        const float y = static_cast<float>(event->position().y() * kTwipsPerPixel / surface.unitTwipsY());
        const int shift = ShiftBits(event->modifiers());
        if (event->type() == QEvent::MouseMove) {
            FormLifecycle::raiseMouse(form_, 1, ButtonBits(event->buttons()), shift, x, y);
            return;
        }
        const int button = ButtonOf(event->button());
        // A button with no mapping is dropped for presses and releases; moves carry the whole
        // button set and are not affected.
        if (button == 0)
            return;
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            if (clicks_.press(button, event->position().toPoint(), event->timestamp())) {
                FormLifecycle::raiseClick(form_, true);
                return;
            }
            FormLifecycle::raiseMouse(form_, 0, button, shift, x, y);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            FormLifecycle::raiseMouse(form_, 2, button, shift, x, y);
            // The release counts as a click only when the pointer is still inside the window's
            // rect.
            if (clicks_.release(button, rect().contains(event->position().toPoint())))
                FormLifecycle::raiseClick(form_, false);
        }
    }

    Form& form_;
    FormLive* live_;
    ClickTracker clicks_;
};

}  // namespace

FormLive::~FormLive() = default;

// The colours are set before the surface is made, because the surface keeps a reference to this
// look. The handle is issued last, once the widget and the optional MDI client exist, and it is
// copied into the surface.
void FormLive::createWindow()
{
    look.back = vbButtonFace;
    look.fore = vbButtonText;
    auto* widget = new FormWidget(form_, this);
    window_ = widget;
    widget->setMouseTracking(true);
    widget->setAttribute(Qt::WA_OpaquePaintEvent, true);
    widget->resize(320, 240);
    surface_ = std::make_unique<SurfaceImpl>(look, widget);
    surface_->autoRedraw = true;
    if (Access::isMdiFrame(form_)) {
        // The MDI client is a child of the form's widget, so Qt destroys it together with the
        // widget; resizeEvent keeps it covering the whole rect.
        mdiClient_ = new QWidget(widget);
        mdiClient_->setGeometry(widget->rect());
        mdiClient_->setMouseTracking(true);
        mdiClient_->show();
    }
    handle_ = IssueWindowHandle(widget, widget);
    surface_->hwnd = handle_;
}

// Detaching before deleteLater stops queued events from reaching this object. The window_ pointer
// becomes null once Qt deletes the widget.
void FormLive::releaseWindow()
{
    if (auto* widget = static_cast<FormWidget*>(window_.data())) {
        widget->detach();
        widget->deleteLater();
    }
}

void FormLive::removeExternal(ExternalControl* control)
{
    // The erase–remove idiom drops every occurrence of the control; a control that is absent
    // leaves the list unchanged.
    external_.erase(std::remove(external_.begin(), external_.end(), control), external_.end());
}

// Records the current size so that the next clientSizeMaybeChanged raises no Resize for a size
// already known.
void FormLive::noteClientSize()
{
    if (window_)
        lastClientSize_ = window_->size();
}

// Stay-on-top is taken from the current flags and carried over, because the border style does not
// decide it. Minimize and maximize follow explicit values when they were given. Otherwise both are
// on, except for a fixed dialog. For example, a fixed dialog with a control box gets only the
// close button and the system menu.
void FormLive::applyWindowFlags()
{
    if (!window_ || !window_->isWindow())
        return;
    Qt::WindowFlags flags;
    const bool onTop = window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    switch (style.borderStyle) {
    case vbBSNone: flags = (style.showInTaskbar ? Qt::Window : Qt::Tool) | Qt::FramelessWindowHint; break;
    case vbFixedToolWindow:
    case vbSizableToolWindow:
        flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (style.controlBox)
            flags |= Qt::WindowCloseButtonHint;
        break;
    default: {
        flags = (style.showInTaskbar ? Qt::Window : Qt::Dialog) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        const bool dialog = style.borderStyle == vbFixedDialog;
        const bool minimize = style.minMaxGiven ? style.minButton : !dialog;
        const bool maximize = style.minMaxGiven ? style.maxButton : !dialog;
        if (style.controlBox) {
            flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
            if (minimize)
                flags |= Qt::WindowMinimizeButtonHint;
            if (maximize)
                flags |= Qt::WindowMaximizeButtonHint;
        }
        break;
    }
    }
    if (onTop)
        flags |= Qt::WindowStaysOnTopHint;
    // Qt hides a visible window when its flags change, so the window is shown again; flags that
    // are already equal are left alone, which avoids a needless hide and show.
    if (window_->windowFlags() != flags) {
        const bool wasVisible = window_->isVisible();
        window_->setWindowFlags(flags);
        if (wasVisible)
            window_->show();
    }
}

// The querying_ flag blocks re-entry, for example from the resize that this method itself makes;
// Done clears the flag on every return. Defaults are the primary screen's size (1024×768 when
// there is no screen) and a 136×39 minimum track size for framed windows. Handlers of
// WM_GETMINMAXINFO may change these before they are applied.
void FormLive::queryMinMax(bool apply)
{
    if (!window_ || !window_->isWindow() || handle_ == 0 || querying_)
        return;
    querying_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{querying_};
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    MINMAXINFO info;
    info.ptMaxSize = POINT{area.width(), area.height()};
    info.ptMaxPosition = POINT{0, 0};
    const bool framed = style.borderStyle != vbBSNone;
    info.ptMinTrackSize = framed ? POINT{136, 39} : POINT{0, 0};
    info.ptMaxTrackSize = POINT{32767, 32767};
    SendMessageA(handle_, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    // The message handler may have released the window, and without apply the query only gives
    // handlers their turn.
    if (!window_ || !apply)
        return;
    minimumOuter_ = QSize(std::max(0, static_cast<int>(info.ptMinTrackSize.x)),
                          std::max(0, static_cast<int>(info.ptMinTrackSize.y)));
    maximumOuter_ = QSize(std::clamp(static_cast<int>(info.ptMaxTrackSize.x), 0, QWIDGETSIZE_MAX),
                          std::clamp(static_cast<int>(info.ptMaxTrackSize.y), 0, QWIDGETSIZE_MAX));
    const QSize extra = FrameExtra(window_);
    // The track sizes include the frame, so the frame's extra is subtracted and the result is
    // floored at zero. For example, a frame extra of 8×31 turns a 136×39 minimum into 128×8.
    QSize minimum = (minimumOuter_ - extra).expandedTo(QSize(0, 0));
    QSize maximum = (maximumOuter_ - extra).expandedTo(QSize(0, 0));
    const bool fixed = style.borderStyle == vbFixedSingle || style.borderStyle == vbFixedDialog ||
                       style.borderStyle == vbFixedToolWindow;
    // Fixed border styles pin both limits to the current size, whatever the handler answered.
    if (fixed) {
        minimum = window_->size();
        maximum = window_->size();
    }
    window_->setMinimumSize(minimum);
    // Raising the maximum to at least the minimum keeps the two limits ordered even when a handler
    // returns a max track size smaller than the min track size.
    window_->setMaximumSize(maximum.expandedTo(minimum));
    // The window system need not honour the size hints (a bare X server applies whatever size
    // a client asks for), and the limits may have changed: a size outside them is brought
    // inside. Maximized and minimized windows are the window system's to place.
    const QSize current = window_->size();
    // For example, a current size of 100×300 with minimum 128×8 and maximum 800×600 becomes
    // 128×300.
    const QSize bounded = current.expandedTo(minimum).boundedTo(maximum.expandedTo(minimum));
    if (bounded != current &&
        !(window_->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        window_->resize(bounded);
}

void FormLive::clientSizeMaybeChanged()
{
    if (!window_)
        return;
    const QSize size = window_->size();
    // An unchanged size does nothing, so repeated resize events raise Resize only once per real
    // change.
    if (size == lastClientSize_)
        return;
    lastClientSize_ = size;
    // The drawing layer is regrown only when one exists; while designing, no Resize event is
    // raised.
    if (surface_ && !surface_->layer.isNull())
        surface_->ensureLayer();
    if (!designing_)
        FormLifecycle::raiseResize(form_);
}

}  // namespace qby::detail
