// DrawingSurface: the public members, the drawing surface of forms, picture boxes and user
// controls (background, picture, what DrawLine and Print drew), and the controls that have one.
#include "platform/forms/DrawingSurface.h"
#include "platform/forms/Impl.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qby {

using detail::DispatchScope;
using detail::kTwipsPerPixel;

// ---- DrawingSurface ---------------------------------------------------------------------

StdPicture DrawingSurface::Picture()
{
    DispatchScope scope;
    detail::SurfaceImpl* s = drawingSurface();
    // With no loaded surface, the picture reads as empty.
    return s ? s->picture : StdPicture();
}

void DrawingSurface::Picture(const StdPicture& value)
{
    DispatchScope scope;
    detail::SurfaceImpl* s = drawingSurface();
    if (s == nullptr)
        return;
    // A surface owned by a control passes the picture to it, and setPicture stores it and
    // repaints. Otherwise the picture is stored and repainted here.
    if (s->owner != nullptr) {
        s->owner->setPicture(value);
        return;
    }
    s->picture = value;
    s->update();
}

int DrawingSurface::ScaleMode()
{
    DispatchScope scope;
    detail::SurfaceImpl* s = drawingSurface();
    // With no surface, the scale mode reads as vbTwips.
    return s ? s->scaleMode : vbTwips;
}

void DrawingSurface::ScaleMode(int value)
{
    DispatchScope scope;
    if (detail::SurfaceImpl* s = drawingSurface())
        s->scaleMode = value;
}

double DrawingSurface::ScaleWidth()
{
    DispatchScope scope;
    detail::SurfaceImpl* s = drawingSurface();
    // The client width in pixels becomes twips through kTwipsPerPixel, then scale units by
    // dividing by the twips per unit. The border strips are left out by clientPixels.
    return s ? s->clientPixels().width() * kTwipsPerPixel / s->unitTwipsX() : 0.0;
}

double DrawingSurface::ScaleHeight()
{
    DispatchScope scope;
    detail::SurfaceImpl* s = drawingSurface();
    return s ? s->clientPixels().height() * kTwipsPerPixel / s->unitTwipsY() : 0.0;
}

double DrawingSurface::ScaleX(double value, int fromScale, int toScale)
{
    // This is a pure conversion through twips and needs no loaded surface. The value becomes twips
    // with the source mode's twips per unit and is divided by the target mode's. The last argument
    // of TwipsPerUnit picks the vertical axis, false here and true in ScaleY.
    return value * detail::TwipsPerUnit(fromScale, false) / detail::TwipsPerUnit(toScale, false);
}

double DrawingSurface::ScaleY(double value, int fromScale, int toScale)
{
    return value * detail::TwipsPerUnit(fromScale, true) / detail::TwipsPerUnit(toScale, true);
}

bool DrawingSurface::AutoRedraw()
{
    DispatchScope scope;
    detail::SurfaceImpl* s = drawingSurface();
    return s ? s->autoRedraw : false;
}

void DrawingSurface::AutoRedraw(bool value)
{
    DispatchScope scope;
    if (detail::SurfaceImpl* s = drawingSurface())
        s->autoRedraw = value;
}

void DrawingSurface::Cls()
{
    DispatchScope scope;
    if (detail::SurfaceImpl* s = drawingSurface())
        s->cls();
}

void DrawingSurface::DrawLine(double x1, double y1, double x2, double y2, std::optional<OLE_COLOR> color, int options)
{
    DispatchScope scope;
    if (detail::SurfaceImpl* s = drawingSurface())
        s->drawLine(x1, y1, x2, y2, color ? *color : s->look.fore, options);
}

void DrawingSurface::Print(const std::string& text)
{
    DispatchScope scope;
    if (detail::SurfaceImpl* s = drawingSurface())
        s->print(text);
}

double DrawingSurface::CurrentX()
{
    DispatchScope scope;
    detail::SurfaceImpl* s = drawingSurface();
    // currentX is kept in twips and is shown in the current scale units.
    return s ? s->currentX / s->unitTwipsX() : 0.0;
}

void DrawingSurface::CurrentX(double value)
{
    DispatchScope scope;
    if (detail::SurfaceImpl* s = drawingSurface())
        s->currentX = value * s->unitTwipsX();
}

double DrawingSurface::CurrentY()
{
    DispatchScope scope;
    detail::SurfaceImpl* s = drawingSurface();
    if (s == nullptr)
        return 0.0;
    // Lines printed with AutoRedraw off are only counted. Measuring them here adds their height
    // before CurrentY is read.
    s->measureLines();
    return s->currentY / s->unitTwipsY();
}

void DrawingSurface::CurrentY(double value)
{
    DispatchScope scope;
    if (detail::SurfaceImpl* s = drawingSurface()) {
        s->currentY = value * s->unitTwipsY();
        // Setting CurrentY drops the pending counted lines, so they no longer add to the new
        // position.
        s->unmeasuredLines = 0;
    }
}

int DrawingSurface::DrawWidth()
{
    DispatchScope scope;
    detail::SurfaceImpl* s = drawingSurface();
    return s ? s->drawWidth : 1;
}

void DrawingSurface::DrawWidth(int pixels)
{
    DispatchScope scope;
    // Widths below one pixel are raised to one.
    if (detail::SurfaceImpl* s = drawingSurface())
        s->drawWidth = std::max(1, pixels);
}

std::int64_t DrawingSurface::Point(double x, double y)
{
    DispatchScope scope;
    detail::SurfaceImpl* s = drawingSurface();
    // With no surface the result is -1, the same as for a point outside it.
    return s ? s->point(x, y) : -1;
}

double DrawingSurface::TextWidth(const std::string& text)
{
    DispatchScope scope;
    detail::SurfaceImpl* s = drawingSurface();
    if (s == nullptr)
        return 0.0;
    const QFontMetrics metrics(detail::MakeFont(s->look.font));
    // The width comes from the surface's own font, in pixels, then goes to twips and then to scale
    // units.
    return metrics.horizontalAdvance(QString::fromStdString(text)) * kTwipsPerPixel / s->unitTwipsX();
}

double DrawingSurface::TextHeight(const std::string& text)
{
    DispatchScope scope;
    detail::SurfaceImpl* s = drawingSurface();
    if (s == nullptr)
        return 0.0;
    const QFontMetrics metrics(detail::MakeFont(s->look.font));
    // Lines are counted by newlines, and an empty string counts as one line. So "a\nb" is two font
    // heights.
    const auto lines = std::max<qsizetype>(1, QString::fromStdString(text).count('\n') + 1);
    return lines * metrics.height() * kTwipsPerPixel / s->unitTwipsY();
}

std::int32_t DrawingSurface::hWnd()
{
    DispatchScope scope;
    detail::SurfaceImpl* s = drawingSurface();
    return s ? s->hwnd : 0;
}

}  // namespace qby

namespace qby::detail {

// ---- drawing surface --------------------------------------------------------------------

QSize SurfaceImpl::clientPixels() const
{
    if (widget.isNull())
        return {0, 0};
    // The origin equals the border width (see updateOrigin), so subtracting twice the origin
    // removes the border on both sides. The result is clamped at 0.
    const QSize outer = widget->size();
    return {std::max(0, outer.width() - 2 * origin.x()), std::max(0, outer.height() - 2 * origin.y())};
}

// The strips right of and below the picture from its last column and row, the corner between
// them from its last pixel.
void SurfaceImpl::paintPictureEdges(QPainter& painter, const QImage& image, QSize client) const
{
    const int w = image.width();
    const int h = image.height();
    const int right = client.width() - w;
    const int below = client.height() - h;
    // corner is the client pixel just past the picture's bottom-right. Take a 10x8 picture in a
    // 30x20 client with origin (2,2). The right strip is 20x8 at (12,2), stretched from column 9.
    // The lower strip is 10x12 at (2,10), from row 7. The 20x12 corner is filled with pixel (9,7).
    const QPoint corner = origin + QPoint(w, h);
    if (right > 0)
        painter.drawImage(QRect(corner.x(), origin.y(), right, h), image, QRect(w - 1, 0, 1, h));
    if (below > 0)
        painter.drawImage(QRect(origin.x(), corner.y(), w, below), image, QRect(0, h - 1, w, 1));
    if (right > 0 && below > 0)
        painter.fillRect(QRect(corner, QSize(right, below)), QColor::fromRgba(image.pixel(w - 1, h - 1)));
}

void SurfaceImpl::paint(QPainter& painter) const
{
    const QSize client = clientPixels();
    painter.save();
    // The layers go in order: back colour, then the picture, then the AutoRedraw layer. The clip
    // keeps all of them inside the client area and off the border, and restore lifts the clip
    // again.
    painter.setClipRect(QRect(origin, client));
    painter.fillRect(QRect(origin, client), ToQColor(look.back));
    if (const Picture::Data* data = picture.data(); data && !data->image().isNull()) {
        const QImage& image = data->image();
        painter.drawImage(origin, image);
        if (pictureToEdges)
            paintPictureEdges(painter, image, client);
    }
    if (!layer.isNull())
        painter.drawImage(origin, layer);
    painter.restore();
}

void SurfaceImpl::ensureLayer()
{
    // The size is at least 1x1, so a zero-size client still gets a usable image.
    const QSize client = clientPixels().expandedTo(QSize(1, 1));
    // The layer only grows. A smaller client keeps the larger layer, so drawing that fell outside
    // a shrunk window shows again when the window grows back.
    if (!layer.isNull() && layer.width() >= client.width() && layer.height() >= client.height())
        return;
    // Each side of the new transparent image is the larger of the client's side and the old
    // layer's side. The old drawing is copied to its top-left.
    QImage grown(client.expandedTo(layer.size()), QImage::Format_ARGB32_Premultiplied);
    grown.fill(Qt::transparent);
    if (!layer.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, layer);
    }
    layer = std::move(grown);
}

void SurfaceImpl::cls()
{
    // Clearing to transparent keeps the layer's size, and the background and picture show through
    // again.
    if (!layer.isNull())
        layer.fill(Qt::transparent);
    currentX = 0;
    currentY = 0;
    unmeasuredLines = 0;
    update();
}

namespace {

// A one-pixel line that leaves out its end point.
void plotLine(QImage& image, int x0, int y0, int x1, int y1, QRgb color)
{
    // This is the integer error-term (Bresenham) stepping, in which each step moves x, y or both
    // toward the end. From (0,0) to (3,1) it plots (0,0), (1,0) and (2,1), then stops at (3,1)
    // without plotting it.
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    while (!(x0 == x1 && y0 == y1)) {
        // Points off the image are skipped but the walk goes on, so a line partly outside is still
        // drawn where it crosses the image.
        if (x0 >= 0 && y0 >= 0 && x0 < image.width() && y0 < image.height())
            image.setPixel(x0, y0, color);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

}  // namespace

void FillFrame(QPainter& painter, const QRect& area, int width, const QColor& color)
{
    // The loop draws width nested one-pixel rings, each inset by one more pixel on every side. It
    // stops once a ring has no area, so a frame as wide as half the box covers the box.
    for (int i = 0; i < width; ++i) {
        const QRect ring = area.adjusted(i, i, -i, -i);
        if (ring.width() <= 0 || ring.height() <= 0)
            break;
        painter.fillRect(QRect(ring.left(), ring.top(), ring.width(), 1), color);
        painter.fillRect(QRect(ring.left(), ring.bottom(), ring.width(), 1), color);
        painter.fillRect(QRect(ring.left(), ring.top(), 1, ring.height()), color);
        painter.fillRect(QRect(ring.right(), ring.top(), 1, ring.height()), color);
    }
}

void SurfaceImpl::drawLine(double x1, double y1, double x2, double y2, OLE_COLOR color, int options)
{
    // With AutoRedraw off nothing is drawn. Only the position moves to the end point, converted to
    // twips.
    if (!autoRedraw) {
        currentX = x2 * TwipsPerUnit(scaleMode, false);
        currentY = y2 * TwipsPerUnit(scaleMode, true);
        unmeasuredLines = 0;
        return;
    }
    ensureLayer();
    const auto px = [&](double value, bool vertical) {
        // Scale units become pixels by way of twips, rounded to the nearest pixel.
        return static_cast<int>(std::lround(value * TwipsPerUnit(scaleMode, vertical) / kTwipsPerPixel));
    };
    const int ax = px(x1, false);
    const int ay = px(y1, true);
    const int bx = px(x2, false);
    const int by = px(y2, true);
    const QColor qcolor = ToQColor(color);
    const int width = std::max(1, drawWidth);
    if (options == LineOnly) {
        // A one-pixel line goes through plotLine, which leaves out the end point. Wider lines are
        // drawn by QPainter with round caps.
        if (width == 1) {
            plotLine(layer, ax, ay, bx, by, qcolor.rgba());
        } else {
            QPainter painter(&layer);
            painter.setPen(QPen(qcolor, width, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(ax, ay, bx, by);
        }
    } else {
        // The box is built from its two corners after sorting, so both points lie inside it
        // whatever order they are given in.
        const QRect box = QRect(QPoint(std::min(ax, bx), std::min(ay, by)), QPoint(std::max(ax, bx), std::max(ay, by)));
        QPainter painter(&layer);
        if (options == LineBoxFilled) {
            painter.fillRect(box, qcolor);
        } else {
            FillFrame(painter, box, width, qcolor);
        }
    }
    // The end point becomes the new text position, in twips, and any pending printed lines are
    // dropped.
    currentX = x2 * TwipsPerUnit(scaleMode, false);
    currentY = y2 * TwipsPerUnit(scaleMode, true);
    unmeasuredLines = 0;
    update();
}

void SurfaceImpl::measureLines()
{
    if (unmeasuredLines == 0)
        return;
    // Pending lines are measured in the font they were printed with, kept in unmeasuredFont, not
    // in the current font.
    currentY += unmeasuredLines * QFontMetrics(MakeFont(unmeasuredFont)).height() * kTwipsPerPixel;
    unmeasuredLines = 0;
}

void SurfaceImpl::print(const std::string& text)
{
    if (!autoRedraw) {
        // Nothing is drawn: the line only moves the position.
        if (unmeasuredLines > 0 && unmeasuredFont != look.font)
            measureLines();
        // A change of font first settles the lines counted under the old font, so each run gets
        // its own line height. Two lines in font A and then one in font B add twice A's height,
        // then B's height later.
        unmeasuredFont = look.font;
        ++unmeasuredLines;
        currentX = 0;
        update();
        return;
    }
    // Lines counted while AutoRedraw was off are settled first, so the text lands below them.
    measureLines();
    const QFont font = MakeFont(look.font);
    const QFontMetrics metrics(font);
    const double x = currentX / kTwipsPerPixel;
    const double y = currentY / kTwipsPerPixel;
    ensureLayer();
    {
        QPainter painter(&layer);
        painter.setFont(font);
        painter.setPen(ToQColor(look.fore));
        // The position is the top of the text, so the baseline sits one ascent below it.
        painter.drawText(QPointF(x, y + metrics.ascent()), QString::fromStdString(text));
    }
    currentX = 0;
    // The position moves down one line height of the font just used, in twips.
    currentY += metrics.height() * kTwipsPerPixel;
    update();
}

std::int64_t SurfaceImpl::point(double x, double y) const
{
    // floor maps every point within a pixel to that pixel.
    const int px = static_cast<int>(std::floor(x * TwipsPerUnit(scaleMode, false) / kTwipsPerPixel));
    const int py = static_cast<int>(std::floor(y * TwipsPerUnit(scaleMode, true) / kTwipsPerPixel));
    const QSize client = clientPixels();
    if (px < 0 || py < 0 || px >= client.width() || py >= client.height())
        return -1;
    // Each layer replaces the earlier ones in full. The back colour comes first, then a picture
    // pixel with any alpha, then a drawn layer pixel with any alpha.
    QRgb pixel = ToQColor(look.back).rgb();
    if (const Picture::Data* data = picture.data(); data && !data->image().isNull()) {
        const QImage& image = data->image();
        QPoint at(px, py);
        // With pictureToEdges the point is clamped to the picture's last column and row, which
        // matches what paintPictureEdges shows.
        if (pictureToEdges)
            at = QPoint(std::min(px, image.width() - 1), std::min(py, image.height() - 1));
        const QRgb under = image.valid(at) ? image.pixel(at) : 0;
        if (qAlpha(under) > 0)
            pixel = under;
    }
    if (!layer.isNull() && layer.valid(px, py)) {
        const QRgb drawn = layer.pixel(px, py);
        if (qAlpha(drawn) > 0)
            pixel = drawn;
    }
    // The alpha channel is dropped.
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

void SurfaceImpl::update()
{
    if (!widget.isNull())
        widget->update();
}

void PaintBorder(QPainter& painter, const QRect& area, int pixels)
{
    // Nothing is drawn for zero pixels or an empty area. One pixel draws a flat frame in the
    // window-frame colour, and any larger count draws two rings: shadow and highlight outside,
    // dark and light inside.
    if (pixels <= 0 || area.width() <= 0 || area.height() <= 0)
        return;
    if (pixels == 1) {
        painter.setPen(ToQColor(vbWindowFrame));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        return;
    }
    const QColor shadow = ToQColor(vbButtonShadow);
    const QColor dark = ToQColor(vb3DDKShadow);
    const QColor light = ToQColor(vb3DLight);
    const QColor highlight = ToQColor(vb3DHighlight);
    // The rectangle is shrunk by one pixel so that its right and bottom edges land on the last
    // pixels inside the area.
    const QRect r = area.adjusted(0, 0, -1, -1);
    painter.setPen(shadow);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(highlight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    const QRect inner = r.adjusted(1, 1, -1, -1);
    painter.setPen(dark);
    painter.drawLine(inner.topLeft(), inner.topRight());
    painter.drawLine(inner.topLeft(), inner.bottomLeft());
    painter.setPen(light);
    painter.drawLine(inner.bottomLeft(), inner.bottomRight());
    painter.drawLine(inner.topRight(), inner.bottomRight());
}

namespace {

QPointF surfaceUnits(const SurfaceImpl& surface, QPointF pixels)
{
    // Widget pixels are shifted by the border origin, then turned into scale units. So the origin
    // pixel maps to (0,0).
    return QPointF((pixels.x() - surface.origin.x()) * kTwipsPerPixel / surface.unitTwipsX(),
                   (pixels.y() - surface.origin.y()) * kTwipsPerPixel / surface.unitTwipsY());
}

}  // namespace

// ---- controls with a surface ------------------------------------------------------------

SurfaceControlImpl::SurfaceControlImpl(Control* proxy, FormLive& live, ContainerNode* container, int borderStyle)
    : VisualImpl(proxy, live, container, true), surface(std::make_unique<SurfaceImpl>(look, nullptr)),
      borderStyle(borderStyle)
{
    // Controls with a surface start with the button face and button text colours.
    look.back = vbButtonFace;
    look.fore = vbButtonText;
}

int SurfaceControlImpl::borderPixels() const
{
    if (borderStyle != 1)
        return 0;
    // There is no border unless borderStyle is 1. Then it is 1 pixel when flat and 2 otherwise,
    // matching the two cases of PaintBorder.
    return appearance == vbAppearanceFlat ? 1 : 2;
}

void SurfaceControlImpl::afterCreate()
{
    // The surface is linked to the widget and handle only once they exist. Before this, its update
    // and clientPixels calls see no widget.
    surface->widget = widget.data();
    surface->hwnd = handle;
    surface->owner = this;
    updateOrigin();
}

void SurfaceControlImpl::updateOrigin()
{
    const int border = borderPixels();
    surface->origin = QPoint(border, border);
    // The children are placed again because the client origin under them may have moved.
    for (VisualImpl* child : children)
        child->applyGeometry();
    if (widget)
        widget->update();
}

QWidget* SurfaceControlImpl::childParent()
{
    return widget.data();
}

QPoint SurfaceControlImpl::clientOrigin() const
{
    return surface->origin;
}

void SurfaceControlImpl::paint(QPainter& painter)
{
    surface->paint(painter);
    // The border is drawn after the surface, over the full widget rect, outside the client area
    // that the surface clipped to.
    PaintBorder(painter, widget->rect(), borderPixels());
}

QPointF SurfaceControlImpl::eventUnits(QPointF pixels) const
{
    return surfaceUnits(*surface, pixels);
}

void SurfaceControlImpl::setPicture(const Picture& picture)
{
    surface->picture = picture;
    surface->update();
}

}  // namespace qby::detail
