// Building a window's loaded part from its design (internal): the state of the design being
// built, and the steps every kind of control takes to build its loaded part.
#pragma once

#include "platform/forms/FormLive.h"
#include "platform/forms/Impl.h"
#include "platform/forms/Look.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace qby::detail {

class DesignContext {
public:
    DesignContext(FormLive& live, ControlHost* host, ContainerNode* container)
        : live(live), host(host), container(container)
    {}
    FormLive& live;
    ControlHost* host;
    ContainerNode* container;
    class UserControlImpl* userControl = nullptr;  // when designing a user control
    std::vector<Control*> added;
};

// Creates the loaded part of a control of the given kind (by its type) at the end of a
// layout, for controls the layout did not mention.
void CreateDefaultImpl(DesignContext& context, Control& control);
void AddUserControl(DesignContext& context, UserControl& control, const UserControl::Props& props,
                    const PropertyBag* stored);
ContainerNode* ContainerOf(DesignContext& context, const ContainerRef& ref);

// Makes the control's loaded part owned by the form being built and bound to the control.
template <class T>
T* Adopt(DesignContext& context, std::unique_ptr<T> owned, Control& control)
{
    T* impl = owned.get();
    context.live.own(std::move(owned));
    Access::bind(control, impl);
    context.added.push_back(&control);
    return impl;
}

// The design properties that all controls with a place share (only those the kind has).
template <class P>
void ApplyCommon(VisualImpl& impl, const P& p)
{
    const double ux = impl.container->unitTwipsX();
    const double uy = impl.container->unitTwipsY();
    if constexpr (requires { p.Left; }) {
        if (p.Left)
            impl.left = *p.Left * ux;
        if (p.Top)
            impl.top = *p.Top * uy;
        if (p.Width)
            impl.width = std::max(0.0, *p.Width * ux);
        if (p.Height)
            impl.height = std::max(0.0, *p.Height * uy);
    }
    if constexpr (requires { p.Visible; }) {
        if (p.Visible)
            impl.visible = *p.Visible;
    }
    if constexpr (requires { p.Enabled; }) {
        if (p.Enabled)
            impl.enabled = *p.Enabled;
    }
    if constexpr (requires { p.Tag; }) {
        if (p.Tag)
            impl.tag = *p.Tag;
    }
    if constexpr (requires { p.ToolTipText; }) {
        if (p.ToolTipText)
            impl.toolTip = *p.ToolTipText;
    }
    TakeDesignLook(impl.look, p);
}

// The drawing-surface properties a design gives (picture, scale mode, AutoRedraw; where set).
template <class P>
void TakeDesignSurface(SurfaceImpl& surface, const P& p)
{
    if (p.Picture)
        surface.picture = *p.Picture;
    if (p.ScaleMode)
        surface.scaleMode = *p.ScaleMode;
    if (p.AutoRedraw)
        surface.autoRedraw = *p.AutoRedraw;
}

// Creates the widget of a control whose properties are set, with its state and tooltip.
void Finish(VisualImpl& impl);

}  // namespace qby::detail
