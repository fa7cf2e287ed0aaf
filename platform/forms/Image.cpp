// Image: a windowless picture; its members, its loaded part (fitting to the picture, painting,
// events) and how a design builds it.
#include "platform/forms/Image.h"
#include "platform/forms/DesignContext.h"
#include "platform/forms/Impl.h"

#include <QPainter>

namespace qby::detail {

// The image is windowless (false is passed to VisualImpl); it draws through paint and raises mouse
// events through the overrides below.
class ImageImpl : public VisualImpl {
public:
    ImageImpl(Image* proxy, FormLive& live, ContainerNode* container);
    Image* image() const { return static_cast<Image*>(proxy); }

    Picture picture;
    bool stretch = false;

    void setPicture(const Picture& value);
    void fitToPicture();
    void paint(QPainter& painter) override;
    void raiseMouseDown(int b, int s, float x, float y) override;
    void raiseMouseMove(int b, int s, float x, float y) override;
    void raiseMouseUp(int b, int s, float x, float y) override;
    void raiseClick() override;
    void raiseDblClick() override;
};

ImageImpl::ImageImpl(Image* proxy, FormLive& live, ContainerNode* container) : VisualImpl(proxy, live, container, false)
{}

// Without stretch, the control takes the picture's size. An empty picture keeps the current size
// but is still stored and repainted.
void ImageImpl::setPicture(const Picture& value)
{
    picture = value;
    if (!stretch)
        fitToPicture();
    if (widget)
        widget->update();
}

void ImageImpl::fitToPicture()
{
    if (picture.IsEmpty())
        return;
    // The position is kept and the size becomes pixels × 15 twips. For example, a 40×30 picture
    // gives a control of 600×450 twips.
    setGeometryTwips(left, top, picture.WidthPx() * kTwipsPerPixel, picture.HeightPx() * kTwipsPerPixel);
}

// image() may wait for a JPEG that is still being decoded, or decode it on the spot. Stretch
// scales the picture smoothly to the widget's rect; otherwise it is drawn at natural size from the
// top-left and clipped by the widget.
void ImageImpl::paint(QPainter& painter)
{
    const Picture::Data* data = picture.data();
    if (data == nullptr || data->image().isNull())
        return;
    if (stretch) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(widget->rect(), data->image());
    } else {
        painter.drawImage(QPoint(0, 0), data->image());
    }
}

// Each handler passes its values on to the public Image's events, including DblClick, which the
// frame lacks.
void ImageImpl::raiseMouseDown(int b, int s, float x, float y)
{
    image()->MouseDown.Raise(b, s, x, y);
}
void ImageImpl::raiseMouseMove(int b, int s, float x, float y)
{
    image()->MouseMove.Raise(b, s, x, y);
}
void ImageImpl::raiseMouseUp(int b, int s, float x, float y)
{
    image()->MouseUp.Raise(b, s, x, y);
}
void ImageImpl::raiseClick()
{
    image()->Click.Raise();
}
void ImageImpl::raiseDblClick()
{
    image()->DblClick.Raise();
}

}  // namespace qby::detail

namespace qby {

using detail::DispatchScope;

Image::Image(ControlHost* host, std::string name, int index) : VisualControl(host, std::move(name), index) {}

// An image with no loaded part, or with a retired one, answers an empty picture.
StdPicture Image::Picture()
{
    DispatchScope scope;
    auto* i = detail::KindOf<detail::ImageImpl>(impl());
    return i ? i->picture : StdPicture();
}

void Image::Picture(const StdPicture& value)
{
    DispatchScope scope;
    if (auto* i = detail::KindOf<detail::ImageImpl>(impl()))
        i->setPicture(value);
}

bool Image::Stretch()
{
    DispatchScope scope;
    auto* i = detail::KindOf<detail::ImageImpl>(impl());
    return i ? i->stretch : false;
}

// Turning stretch off fits the control to the picture again; turning it on keeps the current size,
// and the picture is scaled into it.
void Image::Stretch(bool value)
{
    DispatchScope scope;
    if (auto* i = detail::KindOf<detail::ImageImpl>(impl())) {
        i->stretch = value;
        if (!value)
            i->fitToPicture();
        if (i->widget)
            i->widget->update();
    }
}

// Stretch is applied before the picture, so setPicture sees the final setting. With Stretch set,
// the designed size stays; otherwise the picture's size replaces it. The picture is set only after
// Finish.
void Image::build(detail::DesignContext& context, const Props& p)
{
    detail::ContainerNode* container = detail::ContainerOf(context, p.Container);
    auto* impl = detail::Adopt(context, std::make_unique<detail::ImageImpl>(this, context.live, container), *this);
    detail::ApplyCommon(*impl, p);
    if (p.Stretch)
        impl->stretch = *p.Stretch;
    detail::Finish(*impl);
    if (p.Picture)
        impl->setPicture(*p.Picture);
}

}  // namespace qby
