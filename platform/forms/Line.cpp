// Line: a straight line; its members, its loaded part (placing, painting) and how a design
// builds it.
#include "platform/forms/Line.h"
#include "platform/forms/DesignContext.h"
#include "platform/forms/Impl.h"

#include <QPainter>

#include <algorithm>

namespace qby::detail {

// Stores a straight line's two end points in twips on its loaded part, LineImpl, and gives the
// line a widget only as large as its bounding box. The Line proxy's coordinate properties convert
// between the container's scale units and twips through lineGet and lineSet. Each change to an end
// point or to the border width calls placeWidget, which moves and resizes the widget. paint
// converts the twips back to pixels relative to that widget and strokes the line. build converts
// the design's coordinates the same way and places the widget once the line is finished.
class LineImpl : public VisualImpl {
public:
    LineImpl(Line* proxy, FormLive& live, ContainerNode* container);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // twips
    OLE_COLOR borderColor = vbWindowText;
    int borderWidth = 1;
    // A line reports that it takes no input.
    bool takesInput() const override { return false; }
    void placeWidget();  // the widget covers the line's bounding box
    void paint(QPainter& painter) override;
};

LineImpl::LineImpl(Line* proxy, FormLive& live, ContainerNode* container) : VisualImpl(proxy, live, container, false) {}

void LineImpl::placeWidget()
{
    if (!widget || container == nullptr)
        return;
    const QPoint origin = container->clientOrigin();
    const int ax = TwipsToPixels(x1);
    const int ay = TwipsToPixels(y1);
    const int bx = TwipsToPixels(x2);
    const int by = TwipsToPixels(y2);
    // The box grows by the border width so thick strokes are not clipped: half the width on the
    // top-left and all of it on the bottom-right. For example, pixels (10,10) to (50,10) with
    // width 3 give a pad of 3 and the box (9,9)-(53,13).
    const int pad = std::max(1, borderWidth);
    const QRect box(QPoint(std::min(ax, bx) - pad / 2, std::min(ay, by) - pad / 2),
                    QPoint(std::max(ax, bx) + pad, std::max(ay, by) + pad));
    // Geometry is relative to the container's client area, so the box is shifted by its origin.
    widget->setGeometry(box.translated(origin));
    widget->update();
}

void LineImpl::paint(QPainter& painter)
{
    if (container == nullptr)
        return;
    // This undoes the shift in placeWidget: subtracting the widget's corner, taken relative to the
    // client origin, from each end point gives widget-local coordinates.
    const QPoint corner = widget->geometry().topLeft() - container->clientOrigin();
    const int ax = TwipsToPixels(x1) - corner.x();
    const int ay = TwipsToPixels(y1) - corner.y();
    const int bx = TwipsToPixels(x2) - corner.x();
    const int by = TwipsToPixels(y2) - corner.y();
    const int widthPx = std::max(1, borderWidth);
    if (widthPx == 1) {
        QPen pen(ToQColor(borderColor));
        // A cosmetic pen stays one pixel wide whatever the painter's transform.
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.drawLine(ax, ay, bx, by);
    } else {
        // Flat caps end the stroke at the end points instead of extending it past them.
        painter.setPen(QPen(ToQColor(borderColor), widthPx, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(ax, ay, bx, by);
    }
}

}  // namespace qby::detail

namespace qby {

using detail::DispatchScope;

Line::Line(ControlHost* host, std::string name, int index) : Control(host, std::move(name), index) {}

namespace {

// Reads a coordinate in the container's scale units by dividing twips by the unit's size in twips;
// for example, with a unit of 15 twips a stored x1 of 300 reads as 20. It returns 0 when the line
// is not loaded or has no container.
double lineGet(detail::ControlImpl* impl, double detail::LineImpl::*field, bool vertical)
{
    auto* l = detail::KindOf<detail::LineImpl>(impl);
    if (l == nullptr || l->container == nullptr)
        return 0.0;
    return l->*field / (vertical ? l->container->unitTwipsY() : l->container->unitTwipsX());
}

// The inverse of lineGet: it scales the value to twips, stores it and moves the widget to the new
// bounding box.
void lineSet(detail::ControlImpl* impl, double detail::LineImpl::*field, bool vertical, double value)
{
    auto* l = detail::KindOf<detail::LineImpl>(impl);
    if (l == nullptr || l->container == nullptr)
        return;
    l->*field = value * (vertical ? l->container->unitTwipsY() : l->container->unitTwipsX());
    l->placeWidget();
}

}  // namespace

double Line::X1()
{
    DispatchScope scope;
    return lineGet(impl(), &detail::LineImpl::x1, false);
}
void Line::X1(double value)
{
    DispatchScope scope;
    lineSet(impl(), &detail::LineImpl::x1, false, value);
}
double Line::Y1()
{
    DispatchScope scope;
    return lineGet(impl(), &detail::LineImpl::y1, true);
}
void Line::Y1(double value)
{
    DispatchScope scope;
    lineSet(impl(), &detail::LineImpl::y1, true, value);
}
double Line::X2()
{
    DispatchScope scope;
    return lineGet(impl(), &detail::LineImpl::x2, false);
}
void Line::X2(double value)
{
    DispatchScope scope;
    lineSet(impl(), &detail::LineImpl::x2, false, value);
}
double Line::Y2()
{
    DispatchScope scope;
    return lineGet(impl(), &detail::LineImpl::y2, true);
}
void Line::Y2(double value)
{
    DispatchScope scope;
    lineSet(impl(), &detail::LineImpl::y2, true, value);
}

bool Line::Visible()
{
    DispatchScope scope;
    auto* l = detail::KindOf<detail::LineImpl>(impl());
    return l ? l->visible : false;
}

void Line::Visible(bool value)
{
    DispatchScope scope;
    if (auto* l = detail::KindOf<detail::LineImpl>(impl()))
        l->setVisible(value);
}

OLE_COLOR Line::BorderColor()
{
    DispatchScope scope;
    auto* l = detail::KindOf<detail::LineImpl>(impl());
    // When not loaded, BorderColor reads as 0 and BorderWidth as 1.
    return l ? l->borderColor : 0;
}

void Line::BorderColor(OLE_COLOR value)
{
    DispatchScope scope;
    if (auto* l = detail::KindOf<detail::LineImpl>(impl())) {
        l->borderColor = value;
        // A colour change affects only painting, so the widget is repainted without being moved.
        if (l->widget)
            l->widget->update();
    }
}

int Line::BorderWidth()
{
    DispatchScope scope;
    auto* l = detail::KindOf<detail::LineImpl>(impl());
    return l ? l->borderWidth : 1;
}

void Line::BorderWidth(int value)
{
    DispatchScope scope;
    if (auto* l = detail::KindOf<detail::LineImpl>(impl())) {
        // Widths below one are raised to one, matching paint, and the box is rebuilt because its
        // padding depends on the width.
        l->borderWidth = std::max(1, value);
        l->placeWidget();
    }
}

void Line::build(detail::DesignContext& context, const Props& p)
{
    detail::ContainerNode* container = detail::ContainerOf(context, p.Container);
    auto* impl = detail::Adopt(context, std::make_unique<detail::LineImpl>(this, context.live, container), *this);
    // Design coordinates are in the container's scale units, so each is scaled to twips as lineSet
    // does.
    const double ux = impl->container->unitTwipsX();
    const double uy = impl->container->unitTwipsY();
    if (p.X1)
        impl->x1 = *p.X1 * ux;
    if (p.Y1)
        impl->y1 = *p.Y1 * uy;
    if (p.X2)
        impl->x2 = *p.X2 * ux;
    if (p.Y2)
        impl->y2 = *p.Y2 * uy;
    if (p.Visible)
        impl->visible = *p.Visible;
    if (p.Tag)
        impl->tag = *p.Tag;
    if (p.BorderColor)
        impl->borderColor = *p.BorderColor;
    if (p.BorderWidth)
        impl->borderWidth = std::max(1, *p.BorderWidth);
    detail::Finish(*impl);
    // The widget is placed only after Finish, since placeWidget does nothing while there is no
    // widget or container.
    impl->placeWidget();
}

}  // namespace qby
