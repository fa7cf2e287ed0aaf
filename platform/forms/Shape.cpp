// Shape: a rectangle, square, oval or circle; its members, its loaded part (painting) and how a
// design builds it.
#include "platform/forms/Shape.h"
#include "platform/forms/DesignContext.h"
#include "platform/forms/Impl.h"

#include <QPainter>

#include <algorithm>

namespace qby::detail {

// Holds the shape's property values as plain fields. paint reads all of them on every repaint, so
// a setter only has to store a value and ask the widget to update (see shapeSet). Because
// takesInput answers false, the shape takes no mouse or key input of its own.
class ShapeImpl : public VisualImpl {
public:
    ShapeImpl(Shape* proxy, FormLive& live, ContainerNode* container);
    int shape = vbShapeRectangle;
    OLE_COLOR borderColor = vbWindowText;
    int borderWidth = 1;
    // 0 means no border. Any other value draws one, because paint tests only borderStyle != 0.
    int borderStyle = 1;
    int backStyle = vbTransparent;
    int fillStyle = vbFSTransparent;
    OLE_COLOR fillColor = vbBlack;
    bool takesInput() const override { return false; }
    void paint(QPainter& painter) override;
};

// The back colour starts as the window background. paint uses it only while backStyle is vbOpaque,
// so a new shape still draws no background.
ShapeImpl::ShapeImpl(Shape* proxy, FormLive& live, ContainerNode* container) : VisualImpl(proxy, live, container, false)
{
    look.back = vbWindowBackground;
}

// Draws in three layers over the same area: the opaque back, then the solid fill, then the border
// on top. Only vbFSSolid fills; other fillStyle values leave the back showing.
void ShapeImpl::paint(QPainter& painter)
{
    QRect area = widget->rect();
    // The square kinds draw in the largest square centred in the widget. For example, a 100x60
    // widget gives side 60 and the area (20, 0, 60, 60).
    if (shape == vbShapeSquare || shape == vbShapeCircle || shape == vbShapeRoundedSquare) {
        const int side = std::min(area.width(), area.height());
        area = QRect(area.x() + (area.width() - side) / 2, area.y() + (area.height() - side) / 2, side, side);
    }
    const bool oval = shape == vbShapeOval || shape == vbShapeCircle;
    const bool rounded = shape == vbShapeRoundedRectangle || shape == vbShapeRoundedSquare;
    // A drawn border is never thinner than one pixel. borderStyle 1 with borderWidth 0 gives
    // border 1, while borderStyle 0 gives 0 whatever the width.
    const int border = borderStyle != 0 ? std::max(1, borderWidth) : 0;
    // Only curves are antialiased, so rectangle edges stay on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, oval || rounded);
    // Fills inside the border only, so the border later paints over nothing of its own colour. The
    // pen is switched off so that the ellipse or rounded rectangle gets no outline from an earlier
    // pen.
    auto fillArea = [&](const QColor& color) {
        const QRect inner = area.adjusted(border, border, -border, -border);
        if (oval) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            painter.drawEllipse(inner);
        } else if (rounded) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            painter.drawRoundedRect(inner, 8, 8);
        } else {
            painter.fillRect(inner, color);
        }
    };
    if (backStyle == vbOpaque)
        fillArea(ToQColor(look.back));
    if (fillStyle == vbFSSolid)
        fillArea(ToQColor(fillColor));
    if (border == 0)
        return;
    const QColor color = ToQColor(borderColor);
    // A pen strokes centred on its path, so the ring is inset by half the width to keep the whole
    // stroke inside the area. With border 3, half is 1.5, and the stroke covers the outer 3
    // pixels.
    if (oval || rounded) {
        painter.setPen(QPen(color, border));
        painter.setBrush(Qt::NoBrush);
        const qreal half = border / 2.0;
        const QRectF ring = QRectF(area).adjusted(half, half, -half, -half);
        if (oval)
            painter.drawEllipse(ring);
        else
            painter.drawRoundedRect(ring, 8, 8);
        return;
    }
    // Rectangles and squares get their frame from FillFrame with the same thickness, without
    // antialiasing.
    FillFrame(painter, area, border, color);
}

}  // namespace qby::detail

namespace qby {

using detail::DispatchScope;

Shape::Shape(ControlHost* host, std::string name, int index) : Control(host, std::move(name), index) {}

// Generates each geometry getter and setter. The getter gives 0 when the shape is not loaded or
// has no container. The setter passes value in its own slot and nullopt in the other three, as
// Move does for arguments left out.
#define QBY_SHAPE_GEOMETRY(Name, unitGetter, l, t, w, h)         \
    double Shape::Name()                                         \
    {                                                            \
        DispatchScope scope;                                     \
        auto* s = detail::KindOf<detail::ShapeImpl>(impl());     \
        return s && s->container ? s->unitGetter() : 0.0;        \
    }                                                            \
    void Shape::Name(double value)                               \
    {                                                            \
        DispatchScope scope;                                     \
        if (auto* s = detail::KindOf<detail::ShapeImpl>(impl())) \
            s->setUnitGeometry(l, t, w, h);                      \
    }

QBY_SHAPE_GEOMETRY(Left, unitLeft, value, std::nullopt, std::nullopt, std::nullopt)
QBY_SHAPE_GEOMETRY(Top, unitTop, std::nullopt, value, std::nullopt, std::nullopt)
QBY_SHAPE_GEOMETRY(Width, unitWidth, std::nullopt, std::nullopt, value, std::nullopt)
QBY_SHAPE_GEOMETRY(Height, unitHeight, std::nullopt, std::nullopt, std::nullopt, value)
#undef QBY_SHAPE_GEOMETRY

void Shape::Move(double left, std::optional<double> top, std::optional<double> width, std::optional<double> height)
{
    DispatchScope scope;
    if (auto* s = detail::KindOf<detail::ShapeImpl>(impl()))
        s->setUnitGeometry(left, top, width, height);
}

// Gives false whenever no ShapeImpl is loaded behind this handle.
bool Shape::Visible()
{
    DispatchScope scope;
    auto* s = detail::KindOf<detail::ShapeImpl>(impl());
    return s ? s->visible : false;
}

void Shape::Visible(bool value)
{
    DispatchScope scope;
    if (auto* s = detail::KindOf<detail::ShapeImpl>(impl()))
        s->setVisible(value);
}

namespace {

// Reads one ShapeImpl field through a pointer to member. fallback is returned when impl() is not a
// ShapeImpl, for example before loading.
template <class Field, class Value>
Value shapeGet(detail::ControlImpl* impl, Field field, Value fallback)
{
    auto* s = detail::KindOf<detail::ShapeImpl>(impl);
    return s ? s->*field : fallback;
}

// Stores the value even when there is no widget yet, so the next paint uses it. It asks for a
// repaint only when a widget exists. When no ShapeImpl is loaded, the value is dropped.
template <class Field, class Value>
void shapeSet(detail::ControlImpl* impl, Field field, Value value)
{
    if (auto* s = detail::KindOf<detail::ShapeImpl>(impl)) {
        s->*field = value;
        if (s->widget)
            s->widget->update();
    }
}

}  // namespace

int Shape::ShapeKind()
{
    DispatchScope scope;
    return shapeGet(impl(), &detail::ShapeImpl::shape, vbShapeRectangle);
}
void Shape::ShapeKind(int value)
{
    DispatchScope scope;
    shapeSet(impl(), &detail::ShapeImpl::shape, value);
}
OLE_COLOR Shape::BorderColor()
{
    DispatchScope scope;
    return shapeGet(impl(), &detail::ShapeImpl::borderColor, OLE_COLOR(0));
}
void Shape::BorderColor(OLE_COLOR value)
{
    DispatchScope scope;
    shapeSet(impl(), &detail::ShapeImpl::borderColor, value);
}
int Shape::BorderWidth()
{
    DispatchScope scope;
    return shapeGet(impl(), &detail::ShapeImpl::borderWidth, 1);
}
void Shape::BorderWidth(int value)
{
    DispatchScope scope;
    // Negative widths are stored as 0. For example, -5 becomes 0, which paint still draws one
    // pixel wide while borderStyle is non-zero.
    shapeSet(impl(), &detail::ShapeImpl::borderWidth, std::max(0, value));
}
int Shape::BorderStyle()
{
    DispatchScope scope;
    return shapeGet(impl(), &detail::ShapeImpl::borderStyle, 1);
}
void Shape::BorderStyle(int value)
{
    DispatchScope scope;
    shapeSet(impl(), &detail::ShapeImpl::borderStyle, value);
}
int Shape::BackStyle()
{
    DispatchScope scope;
    return shapeGet(impl(), &detail::ShapeImpl::backStyle, int(vbTransparent));
}
void Shape::BackStyle(int value)
{
    DispatchScope scope;
    shapeSet(impl(), &detail::ShapeImpl::backStyle, value);
}
int Shape::FillStyle()
{
    DispatchScope scope;
    return shapeGet(impl(), &detail::ShapeImpl::fillStyle, int(vbFSTransparent));
}
void Shape::FillStyle(int value)
{
    DispatchScope scope;
    shapeSet(impl(), &detail::ShapeImpl::fillStyle, value);
}
OLE_COLOR Shape::FillColor()
{
    DispatchScope scope;
    return shapeGet(impl(), &detail::ShapeImpl::fillColor, OLE_COLOR(0));
}
void Shape::FillColor(OLE_COLOR value)
{
    DispatchScope scope;
    shapeSet(impl(), &detail::ShapeImpl::fillColor, value);
}

OLE_COLOR Shape::BackColor()
{
    DispatchScope scope;
    auto* s = detail::KindOf<detail::ShapeImpl>(impl());
    return s ? s->look.back : 0;
}

// The back colour lives in the shared look rather than in a ShapeImpl field, so it is applied
// through applyLook instead of shapeSet.
void Shape::BackColor(OLE_COLOR value)
{
    DispatchScope scope;
    if (auto* s = detail::KindOf<detail::ShapeImpl>(impl())) {
        s->look.back = value;
        s->applyLook();
    }
}

void Shape::ZOrder(int position)
{
    DispatchScope scope;
    if (auto* s = detail::KindOf<detail::ShapeImpl>(impl()))
        s->zorder(position);
}

// Resolves the container, creates and adopts the ShapeImpl, then applies the common properties.
// Next it overwrites only the shape-specific defaults whose Props are set, clamping BorderWidth at
// 0 as the setter does. Finish runs last, once every field holds its design value.
void Shape::build(detail::DesignContext& context, const Props& p)
{
    detail::ContainerNode* container = detail::ContainerOf(context, p.Container);
    auto* impl = detail::Adopt(context, std::make_unique<detail::ShapeImpl>(this, context.live, container), *this);
    detail::ApplyCommon(*impl, p);
    if (p.Shape)
        impl->shape = *p.Shape;
    if (p.BorderColor)
        impl->borderColor = *p.BorderColor;
    if (p.BorderWidth)
        impl->borderWidth = std::max(0, *p.BorderWidth);
    if (p.BorderStyle)
        impl->borderStyle = *p.BorderStyle;
    if (p.BackStyle)
        impl->backStyle = *p.BackStyle;
    if (p.FillStyle)
        impl->fillStyle = *p.FillStyle;
    if (p.FillColor)
        impl->fillColor = *p.FillColor;
    detail::Finish(*impl);
}

}  // namespace qby
