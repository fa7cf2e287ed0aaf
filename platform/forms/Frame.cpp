// Frame: a container with an etched border and a caption; its members, its loaded part
// (painting, events) and how a design builds it.
#include "platform/forms/Frame.h"
#include "platform/forms/DesignContext.h"
#include "platform/forms/Impl.h"

#include <QFontMetrics>
#include <QPainter>

namespace qby::detail {

// The frame is both a windowed control (true is passed to VisualImpl) and a container, so the
// controls placed in it become child widgets of its own widget.
class FrameImpl : public VisualImpl, public ContainerNode {
public:
    FrameImpl(Frame* proxy, FormLive& live, ContainerNode* container);
    std::string caption;
    // Style 1 draws the etched border; any other value draws no border, while the caption is still
    // drawn.
    int borderStyle = 1;
    void paint(QPainter& painter) override;
    QWidget* childParent() override;
    VisualImpl* asControl() override { return this; }
    void raiseMouseDown(int b, int s, float x, float y) override;
    void raiseMouseMove(int b, int s, float x, float y) override;
    void raiseMouseUp(int b, int s, float x, float y) override;
    void raiseClick() override;
};

FrameImpl::FrameImpl(Frame* proxy, FormLive& live, ContainerNode* container) : VisualImpl(proxy, live, container, true)
{}

// The children are parented straight to the frame's widget and clientOrigin stays (0,0), so their
// positions count from the widget's top-left, with the border and caption area included.
QWidget* FrameImpl::childParent()
{
    return widget.data();
}

void FrameImpl::paint(QPainter& painter)
{
    const QRect area = widget->rect();
    painter.fillRect(area, ToQColor(look.back));
    const QFont font = MakeFont(look.font);
    const QFontMetrics metrics(font);
    // The border's top edge drops to half the font height, so the line runs through the caption's
    // middle. For example, a font height of 16 puts it at y = 8; with no caption it sits at y = 0.
    const int lineY = caption.empty() ? 0 : metrics.height() / 2;
    if (borderStyle == 1) {
        // The same box is drawn twice, one pixel apart: the shadow and then the highlight over it,
        // which gives the etched look.
        const QRect box = area.adjusted(0, lineY, -1, -1);
        painter.setPen(ToQColor(vbButtonShadow));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.setPen(ToQColor(vb3DHighlight));
        painter.drawRect(box.adjusted(1, 1, 0, 0));
    }
    if (!caption.empty()) {
        painter.setFont(font);
        const QString text = QString::fromStdString(caption);
        // The caption's box starts at x = 7 and is 4 pixels wider than the text. Filling it with
        // the back colour blanks the border line behind the caption.
        const QRect textArea(7, 0, metrics.horizontalAdvance(text) + 4, metrics.height());
        painter.fillRect(textArea, ToQColor(look.back));
        painter.setPen(ToQColor(look.fore));
        painter.drawText(textArea, Qt::AlignCenter, text);
    }
}

// Each handler passes its values on to the public Frame's event; a double click has no override
// here, so the base's empty handler applies.
void FrameImpl::raiseMouseDown(int b, int s, float x, float y)
{
    static_cast<Frame*>(proxy)->MouseDown.Raise(b, s, x, y);
}
void FrameImpl::raiseMouseMove(int b, int s, float x, float y)
{
    static_cast<Frame*>(proxy)->MouseMove.Raise(b, s, x, y);
}
void FrameImpl::raiseMouseUp(int b, int s, float x, float y)
{
    static_cast<Frame*>(proxy)->MouseUp.Raise(b, s, x, y);
}
void FrameImpl::raiseClick()
{
    static_cast<Frame*>(proxy)->Click.Raise();
}

}  // namespace qby::detail

namespace qby {

using detail::DispatchScope;

Frame::Frame(ControlHost* host, std::string name, int index) : VisualControl(host, std::move(name), index) {}

// A frame with no loaded part, or with a retired one, answers an empty caption.
std::string Frame::Caption()
{
    DispatchScope scope;
    auto* f = detail::KindOf<detail::FrameImpl>(impl());
    return f ? f->caption : std::string();
}

// The new caption is ignored while nothing is loaded; a live widget is scheduled for a repaint.
void Frame::Caption(const std::string& value)
{
    DispatchScope scope;
    if (auto* f = detail::KindOf<detail::FrameImpl>(impl())) {
        f->caption = value;
        if (f->widget)
            f->widget->update();
    }
}

// The container is resolved and the loaded part adopted before the common and frame properties are
// set; Finish comes last.
void Frame::build(detail::DesignContext& context, const Props& p)
{
    detail::ContainerNode* container = detail::ContainerOf(context, p.Container);
    auto* impl = detail::Adopt(context, std::make_unique<detail::FrameImpl>(this, context.live, container), *this);
    detail::ApplyCommon(*impl, p);
    if (p.Caption)
        impl->caption = *p.Caption;
    if (p.BorderStyle)
        impl->borderStyle = *p.BorderStyle;
    detail::Finish(*impl);
}

}  // namespace qby
