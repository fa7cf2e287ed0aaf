// Building a window from its design: the window's own properties, the container a control lies
// in, and the loaded parts of controls that the layout leaves out.
#include "platform/forms/Design.h"
#include "platform/forms/DesignContext.h"
#include "platform/forms/FormLifecycle.h"
#include "platform/forms/Impl.h"

#include <QWidget>

namespace qby {

namespace detail {

ContainerNode* ContainerOf(DesignContext& context, const ContainerRef& ref)
{
    if (ref.control != nullptr) {
        if (auto* node = dynamic_cast<ContainerNode*>(Access::implOf(*ref.control)))
            return node;
    }
    return context.container;
}

void Finish(VisualImpl& impl)
{
    impl.create();
    impl.setEnabled(impl.enabled);
    impl.setToolTip(impl.toolTip);
}

void CreateDefaultImpl(DesignContext& context, Control& control)
{
    Access::buildDefault(control, context);
}

}  // namespace detail

using namespace detail;

namespace {

// The window's frame, buttons and place as the design gives them. Naming one of the minimize and
// maximize buttons gives the other the border's default: none on a fixed dialog.
void TakeWindowStyle(WindowStyle& style, const Design::WindowProps& p)
{
    if (p.BorderStyle)
        style.borderStyle = *p.BorderStyle;
    if (p.ControlBox)
        style.controlBox = *p.ControlBox;
    if (p.MinButton || p.MaxButton)
        style.minMaxGiven = true;
    if (style.minMaxGiven) {
        style.minButton = p.MinButton.value_or(style.borderStyle != vbFixedDialog);
        style.maxButton = p.MaxButton.value_or(style.borderStyle != vbFixedDialog);
    }
    if (p.ShowInTaskbar)
        style.showInTaskbar = *p.ShowInTaskbar;
    if (p.StartUpPosition)
        style.startUpPosition = *p.StartUpPosition;
    if (p.WindowState)
        style.windowState = *p.WindowState;
    if (p.MDIChild)
        style.mdiChild = *p.MDIChild;
}

// The window's position and client size, in twips; what the design leaves out stays.
void PlaceWindow(QWidget& window, const Design::WindowProps& p)
{
    if (p.Left || p.Top) {
        const QPoint at = window.pos();
        window.move(p.Left ? TwipsToPixels(*p.Left) : at.x(), p.Top ? TwipsToPixels(*p.Top) : at.y());
    }
    if (p.ClientWidth || p.ClientHeight) {
        const QSize size = window.size();
        window.resize(p.ClientWidth ? TwipsToPixels(*p.ClientWidth) : size.width(),
                      p.ClientHeight ? TwipsToPixels(*p.ClientHeight) : size.height());
    }
}

}  // namespace

void Design::Window(const WindowProps& p)
{
    FormLive& live = context_.live;
    if (context_.userControl != nullptr || !live.window())
        return;
    QWidget& window = *live.window();
    if (p.Caption) {
        live.caption = *p.Caption;
        window.setWindowTitle(QString::fromStdString(live.caption));
    }
    TakeWindowStyle(live.style, p);
    if (p.MDIChild)
        live.surface()->pictureToEdges = *p.MDIChild;
    PlaceWindow(window, p);
    TakeDesignLook(live.look, p);
    TakeDesignSurface(*live.surface(), p);
    if (p.Icon) {
        live.icon = *p.Icon;
        ShowWindowIcon(window, live.icon);
    }
    if (p.MousePointer || p.MouseIcon)
        ShowPointer(window, live.look);
    if (p.Tag)
        live.tag = *p.Tag;
    if (p.UserMode)
        live.userMode = *p.UserMode;
    live.applyWindowFlags();
    window.update();
    // A child of the main frame: the frame is on the screen before the child's controls are made.
    if (p.MDIChild && *p.MDIChild)
        FormLifecycle::displayFrameFor(live.form());
}

}  // namespace qby
