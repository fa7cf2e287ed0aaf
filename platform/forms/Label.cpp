// Label: a text label; its members, its loaded part (text, fitting to the text, painting,
// events) and how a design builds it.
#include "platform/forms/Label.h"
#include "platform/forms/DesignContext.h"
#include "platform/forms/Impl.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <climits>

namespace qby::detail {

// Keeps a label's caption and layout flags on its loaded part, LabelImpl, which the Label proxy's
// getters and setters reach under a DispatchScope. Changing the caption, AutoSize or WordWrap goes
// through fitToText. With AutoSize set, fitToText resizes the control to the text in the look's
// font, and lookChanged and sizeChanged call it again when the font or, in wrapped mode, the width
// changes. paint fills the back unless the label is transparent, then draws the caption. Mouse and
// click notifications are forwarded to the proxy's events, and build fills the fields from a
// design and fits once at the end.
class LabelImpl : public VisualImpl {
public:
    LabelImpl(Label* proxy, FormLive& live, ContainerNode* container);
    Label* label() const { return static_cast<Label*>(proxy); }

    std::string caption;
    bool autoSize = false;
    bool wordWrap = false;
    int alignment = vbLeftJustify;
    int backStyle = vbOpaque;

    void setCaption(const std::string& text);
    void fitToText();
    void paint(QPainter& painter) override;
    void sizeChanged(bool byDesignOrCode) override;
    void lookChanged() override { fitToText(); }
    void raiseMouseDown(int b, int s, float x, float y) override;
    void raiseMouseMove(int b, int s, float x, float y) override;
    void raiseMouseUp(int b, int s, float x, float y) override;
    void raiseClick() override;
    void raiseDblClick() override;
};

LabelImpl::LabelImpl(Label* proxy, FormLive& live, ContainerNode* container) : VisualImpl(proxy, live, container, false)
{
    // Default size in twips, the units fitToText passes to setGeometryTwips.
    width = 1215;
    height = 255;
}

void LabelImpl::setCaption(const std::string& text)
{
    // Setting the same text returns here, so Change is raised only for a real change and no refit
    // or repaint happens.
    if (text == caption)
        return;
    caption = text;
    // The label is refitted before the repaint, so the repaint uses the new size; Change comes
    // last, once caption and geometry agree.
    fitToText();
    if (widget)
        widget->update();
    label()->Change.Raise();
}

void LabelImpl::fitToText()
{
    if (!autoSize)
        return;
    // The font comes from the look, so a font change needs another fit, which lookChanged does.
    const QFontMetrics metrics(MakeFont(look.font));
    const QString text = QString::fromStdString(caption);
    if (wordWrap) {
        // Wrapped mode keeps the current width and lets the height follow; the width is held to at
        // least one pixel so wrapping has a column to fill, and the large height bound leaves room
        // for every line.
        const int widthPx = std::max(1, pixelRect().width());
        // An empty caption is measured as one space, so the label keeps one line's height instead
        // of collapsing to zero.
        const QRect bound = metrics.boundingRect(QRect(0, 0, widthPx, INT_MAX / 4), Qt::TextWordWrap,
                                                 text.isEmpty() ? QStringLiteral(" ") : text);
        setGeometryTwips(left, top, width, bound.height() * kTwipsPerPixel);
    } else {
        // Unwrapped mode takes the widest line as the width and the line count times the line
        // height as the height; for example "ab\ncde" gives the width of "cde" and two lines.
        int widest = 0;
        const QStringList lines = text.split('\n');
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        // Splitting an empty caption still yields one element, and the floor of one keeps at least
        // one line's height.
        const int lineCount = static_cast<int>(std::max<qsizetype>(1, lines.size()));
        setGeometryTwips(left, top, widest * kTwipsPerPixel, lineCount * metrics.height() * kTwipsPerPixel);
    }
}

void LabelImpl::sizeChanged(bool)
{
    // Only wrapped autosizing depends on the width, so only then does a resize refit; otherwise
    // the new size stays until the text or font changes.
    if (autoSize && wordWrap)
        fitToText();
}

void LabelImpl::paint(QPainter& painter)
{
    const QRect area = widget->rect();
    // A transparent label skips the fill, so whatever lies behind it shows through.
    if (backStyle == vbOpaque)
        painter.fillRect(area, ToQColor(look.back));
    painter.setFont(MakeFont(look.font));
    painter.setPen(ToQColor(look.fore));
    int flags = Qt::AlignTop;
    if (alignment == vbRightJustify)
        flags |= Qt::AlignRight;
    else if (alignment == vbCenter)
        flags |= Qt::AlignHCenter;
    else
        flags |= Qt::AlignLeft;
    // A fixed-size label wraps inside its box; an autosized unwrapped label was sized to its
    // longest line, so it draws without wrapping.
    if (wordWrap || !autoSize)
        flags |= Qt::TextWordWrap;
    painter.drawText(area, flags, QString::fromStdString(caption));
}

void LabelImpl::raiseMouseDown(int b, int s, float x, float y)
{
    label()->MouseDown.Raise(b, s, x, y);
}
void LabelImpl::raiseMouseMove(int b, int s, float x, float y)
{
    label()->MouseMove.Raise(b, s, x, y);
}
void LabelImpl::raiseMouseUp(int b, int s, float x, float y)
{
    label()->MouseUp.Raise(b, s, x, y);
}
void LabelImpl::raiseClick()
{
    label()->Click.Raise();
}
void LabelImpl::raiseDblClick()
{
    label()->DblClick.Raise();
}

}  // namespace qby::detail

namespace qby {

using detail::DispatchScope;

Label::Label(ControlHost* host, std::string name, int index) : VisualControl(host, std::move(name), index) {}

std::string Label::Caption()
{
    // When KindOf yields no LabelImpl, the getters return the member initialisers' values and the
    // setters do nothing.
    DispatchScope scope;
    auto* l = detail::KindOf<detail::LabelImpl>(impl());
    return l ? l->caption : std::string();
}

void Label::Caption(const std::string& value)
{
    DispatchScope scope;
    if (auto* l = detail::KindOf<detail::LabelImpl>(impl()))
        l->setCaption(value);
}

bool Label::AutoSize()
{
    DispatchScope scope;
    auto* l = detail::KindOf<detail::LabelImpl>(impl());
    return l ? l->autoSize : false;
}

void Label::AutoSize(bool value)
{
    DispatchScope scope;
    if (auto* l = detail::KindOf<detail::LabelImpl>(impl())) {
        l->autoSize = value;
        // Turning AutoSize on fits at once; turning it off leaves the size as it is, since
        // fitToText then returns early.
        l->fitToText();
        if (l->widget)
            l->widget->update();
    }
}

bool Label::WordWrap()
{
    DispatchScope scope;
    auto* l = detail::KindOf<detail::LabelImpl>(impl());
    return l ? l->wordWrap : false;
}

void Label::WordWrap(bool value)
{
    DispatchScope scope;
    if (auto* l = detail::KindOf<detail::LabelImpl>(impl())) {
        l->wordWrap = value;
        l->fitToText();
        if (l->widget)
            l->widget->update();
    }
}

int Label::Alignment()
{
    DispatchScope scope;
    auto* l = detail::KindOf<detail::LabelImpl>(impl());
    return l ? l->alignment : vbLeftJustify;
}

void Label::Alignment(int value)
{
    DispatchScope scope;
    if (auto* l = detail::KindOf<detail::LabelImpl>(impl())) {
        // Alignment and back style affect only painting, so a repaint is enough and no refit is
        // needed.
        l->alignment = value;
        if (l->widget)
            l->widget->update();
    }
}

int Label::BackStyle()
{
    DispatchScope scope;
    auto* l = detail::KindOf<detail::LabelImpl>(impl());
    return l ? l->backStyle : vbOpaque;
}

void Label::BackStyle(int value)
{
    DispatchScope scope;
    if (auto* l = detail::KindOf<detail::LabelImpl>(impl())) {
        l->backStyle = value;
        if (l->widget)
            l->widget->update();
    }
}

void Label::build(detail::DesignContext& context, const Props& p)
{
    detail::ContainerNode* container = detail::ContainerOf(context, p.Container);
    auto* impl = detail::Adopt(context, std::make_unique<detail::LabelImpl>(this, context.live, container), *this);
    detail::ApplyCommon(*impl, p);
    if (p.Caption)
        impl->caption = *p.Caption;
    if (p.AutoSize)
        impl->autoSize = *p.AutoSize;
    if (p.WordWrap)
        impl->wordWrap = *p.WordWrap;
    if (p.Alignment)
        impl->alignment = *p.Alignment;
    if (p.BackStyle)
        impl->backStyle = *p.BackStyle;
    detail::Finish(*impl);
    // Fitting comes last, after the design's font, size and flags are all applied, since it reads
    // all of them.
    impl->fitToText();
}

}  // namespace qby
