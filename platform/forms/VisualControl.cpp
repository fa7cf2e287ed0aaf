// VisualControl: the public members, and the loaded part common to all controls with a place
// on a window (widget, geometry, visibility, pointer, input).
#include "platform/forms/VisualControl.h"
#include "platform/forms/Impl.h"
#include "platform/user/Window.h"
#include "platform/user/WindowTable.h"

#include <QMouseEvent>

#include <algorithm>

namespace qby {

using detail::DispatchScope;

namespace {

// Answers the loaded part only when it is a VisualImpl and not retired, else null, so every public
// member below does nothing or reads its default on an unloaded, retired or other kind of control.
detail::VisualImpl* visual(detail::ControlImpl* impl)
{
    auto* v = dynamic_cast<detail::VisualImpl*>(impl);
    return v && !v->retired ? v : nullptr;
}

}  // namespace

// ---- VisualControl ----------------------------------------------------------------------

double VisualControl::Left()
{
    DispatchScope scope;
    auto* v = visual(impl());
    // Reads 0 without a container, since positions are in the container's units; setUnitGeometry
    // likewise does nothing then.
    return v && v->container ? v->unitLeft() : 0.0;
}

// Only the left edge is given; the empty values keep the other three at their current twips.
void VisualControl::Left(double value)
{
    DispatchScope scope;
    if (auto* v = visual(impl()))
        v->setUnitGeometry(value, {}, {}, {});
}

double VisualControl::Top()
{
    DispatchScope scope;
    auto* v = visual(impl());
    return v && v->container ? v->unitTop() : 0.0;
}

void VisualControl::Top(double value)
{
    DispatchScope scope;
    if (auto* v = visual(impl()))
        v->setUnitGeometry({}, value, {}, {});
}

double VisualControl::Width()
{
    DispatchScope scope;
    auto* v = visual(impl());
    return v && v->container ? v->unitWidth() : 0.0;
}

void VisualControl::Width(double value)
{
    DispatchScope scope;
    if (auto* v = visual(impl()))
        v->setUnitGeometry({}, {}, value, {});
}

double VisualControl::Height()
{
    DispatchScope scope;
    auto* v = visual(impl());
    return v && v->container ? v->unitHeight() : 0.0;
}

void VisualControl::Height(double value)
{
    DispatchScope scope;
    if (auto* v = visual(impl()))
        v->setUnitGeometry({}, {}, {}, value);
}

// Empty values keep what the control has, so Move(100) changes only the left edge.
void VisualControl::Move(double left, std::optional<double> top, std::optional<double> width,
                         std::optional<double> height)
{
    DispatchScope scope;
    if (auto* v = visual(impl()))
        v->setUnitGeometry(left, top, width, height);
}

bool VisualControl::Visible()
{
    DispatchScope scope;
    auto* v = visual(impl());
    // Answers the stored flag, not the widget's state, so a control kept hidden by hiddenAtRunTime
    // still reads true once made visible.
    return v ? v->visible : false;
}

void VisualControl::Visible(bool value)
{
    DispatchScope scope;
    if (auto* v = visual(impl()))
        v->setVisible(value);
}

bool VisualControl::Enabled()
{
    DispatchScope scope;
    auto* v = visual(impl());
    return v ? v->enabled : false;
}

void VisualControl::Enabled(bool value)
{
    DispatchScope scope;
    if (auto* v = visual(impl()))
        v->setEnabled(value);
}

std::string VisualControl::ToolTipText()
{
    DispatchScope scope;
    auto* v = visual(impl());
    return v ? v->toolTip : std::string();
}

void VisualControl::ToolTipText(const std::string& value)
{
    DispatchScope scope;
    if (auto* v = visual(impl()))
        v->setToolTip(value);
}

void VisualControl::ZOrder(int position)
{
    DispatchScope scope;
    if (auto* v = visual(impl()))
        v->zorder(position);
}

void VisualControl::Refresh()
{
    DispatchScope scope;
    // QWidget::update only queues a repaint; the paint comes later from the event loop.
    if (auto* v = visual(impl()); v && v->widget)
        v->widget->update();
}

detail::Look* VisualControl::loadedLook()
{
    auto* v = visual(impl());
    return v ? &v->look : nullptr;
}

void VisualControl::showLookChange(detail::LookChange change)
{
    auto* v = visual(implForPlatform());
    if (v == nullptr)
        return;
    // A pointer change only sets the cursor again; any other change runs lookChanged and repaints.
    if (change == detail::LookChange::Pointer)
        v->applyCursor();
    else
        v->applyLook();
}

}  // namespace qby

namespace qby::detail {

// ---- containers -------------------------------------------------------------------------

void ContainerNode::restack()
{
    // Each raise puts a widget on top, so the last raised ends highest: windowless children go
    // first and windowed ones after, which keeps every windowed child above every windowless one,
    // with later list entries higher within each group. For [A windowed, B, C] the stack from
    // bottom is B, C, A.
    for (VisualImpl* child : children) {
        if (!child->windowed && child->widget)
            child->widget->raise();
    }
    for (VisualImpl* child : children) {
        if (child->windowed && child->widget)
            child->widget->raise();
    }
}

// ---- controls with a place --------------------------------------------------------------

VisualImpl::VisualImpl(Control* proxy, FormLive& live, ContainerNode* container, bool windowed)
    : ControlImpl(proxy, live), container(container), windowed(windowed)
{}

// Leaves the container's list without this entry so restack never reaches a destroyed control;
// after retire the container is null and this does nothing.
VisualImpl::~VisualImpl()
{
    if (container != nullptr) {
        auto& list = container->children;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

// Needs a container, which is used without a check. The control joins its container's list before
// restack so it lands on top of its group; afterCreate runs last so a kind can override what is
// set here.
void VisualImpl::create()
{
    widget = new ControlWidget(this, container->childParent());
    widget->setMouseTracking(true);
    widget->setAttribute(Qt::WA_NoMousePropagation, true);
    if (windowed) {
        widget->setFocusPolicy(Qt::ClickFocus);
        // Only windowed controls get a handle, which setEnabled compares with the mouse capture.
        handle = IssueWindowHandle(widget, widget);
    }
    container->children.push_back(this);
    container->restack();
    applyGeometry();
    widget->setAttribute(Qt::WA_TransparentForMouseEvents, mouseTransparent());
    widget->setVisible(visible && !hiddenAtRunTime());
    applyCursor();
    afterCreate();
}

// Running twice does nothing. Afterwards visual() answers null; the widget loses its owner and is
// hidden but not deleted here.
void VisualImpl::retire()
{
    if (retired)
        return;
    ControlImpl::retire();
    if (container != nullptr) {
        auto& list = container->children;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        container = nullptr;
    }
    if (widget) {
        widget->owner = nullptr;
        widget->hide();
    }
}

QRect VisualImpl::pixelRect() const
{
    const QPoint origin = container ? container->clientOrigin() : QPoint();
    const int x = TwipsToPixels(left);
    const int y = TwipsToPixels(top);
    // Both edges are converted and subtracted, rather than the width alone, so two controls
    // sharing an edge in twips also share it in pixels: if left gives 10 and left + width gives
    // 17, the width is 7.
    const int w = std::max(0, TwipsToPixels(left + width) - x);
    const int h = std::max(0, TwipsToPixels(top + height) - y);
    return QRect(origin.x() + x, origin.y() + y, w, h);
}

void VisualImpl::applyGeometry()
{
    if (widget)
        widget->setGeometry(pixelRect());
}

void VisualImpl::setGeometryTwips(double newLeft, double newTop, double newWidth, double newHeight)
{
    // Sizes below zero are stored as 0, so Width(-5) keeps a width of 0.
    newWidth = std::max(0.0, newWidth);
    newHeight = std::max(0.0, newHeight);
    const bool sized = newWidth != width || newHeight != height;
    left = newLeft;
    top = newTop;
    width = newWidth;
    height = newHeight;
    applyGeometry();
    // A move alone raises no size change.
    if (sized)
        sizeChanged(true);
}

void VisualImpl::setUnitGeometry(std::optional<double> l, std::optional<double> t, std::optional<double> w,
                                 std::optional<double> h)
{
    if (container == nullptr)
        return;
    const double ux = container->unitTwipsX();
    const double uy = container->unitTwipsY();
    // Each given value is multiplied by the container's twips per unit: with 15 twips per unit,
    // Left(10) stores 150 twips; empty values keep the stored twips as they are.
    setGeometryTwips(l ? *l * ux : left, t ? *t * uy : top, w ? *w * ux : width, h ? *h * uy : height);
}

void VisualImpl::setVisible(bool value)
{
    visible = value;
    if (widget)
        widget->setVisible(value && !hiddenAtRunTime());
}

bool VisualImpl::mouseTransparent() const
{
    // A disabled windowless control lets the mouse fall through to what lies under it; a disabled
    // windowed one stays in place and is blocked by QWidget's own disabled state.
    return !takesInput() || (!windowed && !enabled);
}

void VisualImpl::setEnabled(bool value)
{
    enabled = value;
    // A window that is disabled gives up the mouse capture, as the window system's cancel-mode
    // message does; otherwise every later mouse event would go to a window that takes none.
    if (!value && handle != 0 && GetCapture() == handle)
        ReleaseCapture();
    if (!widget)
        return;
    // Windowless widgets stay enabled in Qt and rely on mouse transparency instead.
    if (windowed)
        widget->setEnabled(value);
    widget->setAttribute(Qt::WA_TransparentForMouseEvents, mouseTransparent());
    // Repaints so the control can draw its new state.
    widget->update();
}

void VisualImpl::setToolTip(const std::string& text)
{
    toolTip = text;
    if (widget)
        widget->setToolTip(QString::fromStdString(text));
}

void VisualImpl::applyCursor()
{
    if (widget)
        ShowPointer(*widget, look);
}

void VisualImpl::applyLook()
{
    lookChanged();
    if (widget)
        widget->update();
}

void VisualImpl::zorder(int position)
{
    if (container == nullptr)
        return;
    auto& list = container->children;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // Zero puts the control at the end of the list, which restack raises last, so it comes to the
    // front; any other value sends it to the back.
    if (position == 0)
        list.push_back(this);
    else
        list.insert(list.begin(), this);
    container->restack();
}

void VisualImpl::paint(QPainter& painter)
{
    (void)painter;
}

QPointF VisualImpl::eventUnits(QPointF pixels) const
{
    // Windowless controls report positions in their container's units, from their own corner.
    if (container == nullptr)
        return pixels;
    // Pixels become twips and then the container's units, along each axis separately.
    return QPointF(pixels.x() * kTwipsPerPixel / container->unitTwipsX(),
                   pixels.y() * kTwipsPerPixel / container->unitTwipsY());
}

void VisualImpl::mousePress(QMouseEvent* event)
{
    const int button = ButtonOf(event->button());
    // A button that ButtonOf answers 0 for raises no event.
    if (button == 0)
        return;
    const int shift = ShiftBits(event->modifiers());
    const QPointF units = eventUnits(event->position());
    // A press that clicks_ takes as the second of a double click raises DblClick in place of
    // MouseDown.
    if (clicks_.press(button, event->position().toPoint(), event->timestamp())) {
        raiseDblClick();
        return;
    }
    raiseMouseDown(button, shift, static_cast<float>(units.x()), static_cast<float>(units.y()));
}

void VisualImpl::mouseMove(QMouseEvent* event)
{
    const QPointF units = eventUnits(event->position());
    raiseMouseMove(ButtonBits(event->buttons()), ShiftBits(event->modifiers()), static_cast<float>(units.x()),
                   static_cast<float>(units.y()));
}

void VisualImpl::mouseRelease(QMouseEvent* event)
{
    const int button = ButtonOf(event->button());
    if (button == 0)
        return;
    const QPointF units = eventUnits(event->position());
    // Measured before MouseUp handlers run, so one that moves or resizes the control does not
    // change whether this release counts as inside.
    const bool inside = widget && widget->rect().contains(event->position().toPoint());
    raiseMouseUp(button, ShiftBits(event->modifiers()), static_cast<float>(units.x()), static_cast<float>(units.y()));
    // Click follows MouseUp, and only when clicks_ accepts the release given whether it ended
    // inside.
    if (clicks_.release(button, inside))
        raiseClick();
}

}  // namespace qby::detail
