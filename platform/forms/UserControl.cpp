// User controls and controls made by class id: their members, their loaded part, how a design
// builds them, and the table of classes by id.
#include "platform/forms/UserControl.h"
#include "platform/forms/Design.h"
#include "platform/forms/DesignContext.h"
#include "platform/forms/FormLive.h"
#include "platform/forms/Impl.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace qby {

namespace detail {

namespace {

// Maps lower-cased class ids to factories. It is allocated once and never freed, like the resolver
// below.
std::map<std::string, UserControlFactory>& classRegistry()
{
    static auto& registry = *new std::map<std::string, UserControlFactory>;
    return registry;
}

UserControlResolver& classResolver()
{
    static UserControlResolver& resolver = *new UserControlResolver;
    return resolver;
}

// Lower-cases the text byte by byte. Each char is passed to `tolower` as unsigned char, so bytes
// above 127 are not handed over as negative values.
std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Looks up a registered factory by the lower-cased id first. When the id is absent, or its factory
// is empty, it asks the resolver with the id as given. The result is null when neither makes a
// control. The lookup runs inside `RunHandler`, as the control's own event code does.
std::unique_ptr<UserControl> createByClassId(const std::string& classId)
{
    std::unique_ptr<UserControl> made;
    RunHandler([&] {
        auto& registry = classRegistry();
        if (auto found = registry.find(lowered(classId)); found != registry.end() && found->second)
            made = found->second();
        else if (classResolver())
            made = classResolver()(classId);
    });
    return made;
}

}  // namespace

// A new user control starts 2400 wide and 1800 high until the design or its container sizes it.
UserControlImpl::UserControlImpl(UserControl* proxy, FormLive& live, ContainerNode* container)
    : SurfaceControlImpl(proxy, live, container, 0)
{
    width = 2400;
    height = 1800;
}

// Raises UserControl_Resize only after `AddUserControl` marks the part initialized, so sizing
// during layout raises nothing. Nesting is capped at 8 rounds, in case Resize keeps resizing the
// control.
void UserControlImpl::sizeChanged(bool)
{
    // UserControl_Resize may size the control again; a few nested rounds settle it.
    if (!initialized || resizeDepth >= 8)
        return;
    ++resizeDepth;
    Access::ucResize(*control());
    --resizeDepth;
}

// The codes 0, 1 and 2 select MouseDown, MouseMove and MouseUp in `ucMouse`.
void UserControlImpl::raiseMouseDown(int b, int s, float x, float y)
{
    Access::ucMouse(*control(), 0, b, s, x, y);
}
void UserControlImpl::raiseMouseMove(int b, int s, float x, float y)
{
    Access::ucMouse(*control(), 1, b, s, x, y);
}
void UserControlImpl::raiseMouseUp(int b, int s, float x, float y)
{
    Access::ucMouse(*control(), 2, b, s, x, y);
}
void UserControlImpl::raiseClick()
{
    Access::ucClick(*control(), false);
}
void UserControlImpl::raiseDblClick()
{
    Access::ucClick(*control(), true);
}

// InvisibleAtRuntime hides the control only in user mode, so it stays visible while designing.
bool UserControlImpl::hiddenAtRunTime() const
{
    return invisibleAtRuntime && live.userMode;
}

// Builds a user control in a fixed order. It adopts the loaded part, then runs the control's
// layout in an inner context whose `userControl` lets `Design::Surface` reach this part. Next it
// gives default parts to any constituent the layout did not build. Then it raises Initialize,
// applies geometry, visibility and tag, raises ReadProperties (with a stored bag) or
// InitProperties, and finally raises Resize.
void AddUserControl(DesignContext& context, UserControl& control, const UserControl::Props& props,
                    const PropertyBag* stored)
{
    // A control that already has a loaded part is left as it is, so adding it twice builds it
    // once.
    if (Access::implOf(control) != nullptr)
        return;
    ContainerNode* node = ContainerOf(context, props.Container);
    UserControlImpl* impl = Adopt(context, std::make_unique<UserControlImpl>(&control, context.live, node), control);
    Finish(*impl);

    DesignContext inner(context.live, &control, impl);
    inner.userControl = impl;
    {
        Design design(inner);
        RunHandler([&] { Access::layout(control, design); });
    }
    const std::vector<Control*> constituents = Access::controls(control);
    for (Control* constituent : constituents) {
        if (Access::implOf(*constituent) == nullptr)
            CreateDefaultImpl(inner, *constituent);
    }
    // If the layout left the control bound to some other part, construction stops here and no
    // events are raised.
    if (Access::implOf(control) != impl)
        return;

    impl->initialized = true;
    Access::ucInitialize(control);
    impl->setUnitGeometry(props.Left, props.Top, props.Width, props.Height);
    if (props.Visible)
        impl->setVisible(*props.Visible);
    if (props.Tag)
        impl->tag = *props.Tag;
    if (stored != nullptr) {
        // The handler reads a copy, so the caller's stored bag is never changed.
        PropertyBag bag = *stored;
        Access::ucReadProperties(control, bag);
    } else {
        Access::ucInitProperties(control);
    }
    Access::ucResize(control);
}

void Access::site(UserControl& control, ControlHost* host, const std::string& name, int index)
{
    control.site(host, name, index);
}

// ---- user control events ----------------------------------------------------------------

namespace {

// Events are raised only while the control has a loaded part that is not retired and the program
// is not ending.
bool controlAlive(UserControl& control)
{
    ControlImpl* impl = Access::implOf(control);
    return impl != nullptr && !impl->retired && !Ending();
}

}  // namespace

void Access::ucInitialize(UserControl& control)
{
    if (controlAlive(control))
        RunHandler([&] { control.UserControl_Initialize(); });
}

void Access::ucInitProperties(UserControl& control)
{
    if (controlAlive(control))
        RunHandler([&] { control.UserControl_InitProperties(); });
}

void Access::ucReadProperties(UserControl& control, PropertyBag& bag)
{
    if (controlAlive(control))
        RunHandler([&] { control.UserControl_ReadProperties(bag); });
}

void Access::ucWriteProperties(UserControl& control, PropertyBag& bag)
{
    if (controlAlive(control))
        RunHandler([&] { control.UserControl_WriteProperties(bag); });
}

void Access::ucResize(UserControl& control)
{
    if (controlAlive(control))
        RunHandler([&] { control.UserControl_Resize(); });
}

// Terminate needs only a loaded part: it is still raised for a retired part or while the program
// ends.
void Access::ucTerminate(UserControl& control)
{
    if (Access::implOf(control) != nullptr)
        RunHandler([&] { control.UserControl_Terminate(); });
}

void Access::ucMouse(UserControl& control, int kind, int button, int shift, float x, float y)
{
    // Mouse and click events are not raised while the form is being designed.
    if (!controlAlive(control) || Access::implOf(control)->live.designing())
        return;
    RunHandler([&] {
        if (kind == 0)
            control.UserControl_MouseDown(button, shift, x, y);
        else if (kind == 1)
            control.UserControl_MouseMove(button, shift, x, y);
        else
            control.UserControl_MouseUp(button, shift, x, y);
    });
}

void Access::ucClick(UserControl& control, bool doubleClick)
{
    if (!controlAlive(control) || Access::implOf(control)->live.designing())
        return;
    RunHandler([&] {
        if (doubleClick)
            control.UserControl_DblClick();
        else
            control.UserControl_Click();
    });
}

}  // namespace detail

using detail::Access;
using detail::DispatchScope;
using namespace detail;

namespace {

// Returns null for parts of other kinds and for retired user-control parts, so every property
// below falls back to its default.
detail::UserControlImpl* ucImpl(detail::ControlImpl* impl)
{
    auto* uc = dynamic_cast<detail::UserControlImpl*>(impl);
    return uc && !uc->retired ? uc : nullptr;
}

}  // namespace

// ---- UserControl ------------------------------------------------------------------------

UserControl::UserControl(ControlHost* host, std::string name, int index) : VisualControl(host, std::move(name), index)
{}

UserControl::UserControl() = default;

UserControl::~UserControl() = default;

detail::SurfaceImpl* UserControl::drawingSurface()
{
    auto* uc = ucImpl(impl());
    return uc ? uc->surface.get() : nullptr;
}

int UserControl::BorderStyle()
{
    DispatchScope scope;
    auto* uc = ucImpl(impl());
    return uc ? uc->borderStyle : 0;
}

void UserControl::BorderStyle(int value)
{
    DispatchScope scope;
    if (auto* uc = ucImpl(impl())) {
        uc->borderStyle = value;
        uc->updateOrigin();
    }
}

int UserControl::Appearance()
{
    DispatchScope scope;
    auto* uc = ucImpl(impl());
    return uc ? uc->appearance : vbAppearance3D;
}

void UserControl::Appearance(int value)
{
    DispatchScope scope;
    if (auto* uc = ucImpl(impl())) {
        uc->appearance = value;
        uc->updateOrigin();
    }
}

// Names are appended in call order, and repeats are kept; `PropertyChangedLog` reads this list.
// Nothing is recorded without a live user-control part.
void UserControl::PropertyChanged(const std::string& propertyName)
{
    if (auto* uc = ucImpl(implForPlatform()))
        uc->propertyChanged.push_back(propertyName);
}

// Only UserMode is taken from the loaded form; every other ambient property keeps its default.
AmbientProperties UserControl::Ambient()
{
    AmbientProperties ambient;
    if (auto* uc = ucImpl(implForPlatform()))
        ambient.UserMode = uc->live.userMode;
    return ambient;
}

// Returns the form's window handle when the host is a form, or the parent user control's handle
// when nested in one. It returns 0 otherwise, or when the host has no live part.
std::int32_t UserControl::ParentHwnd()
{
    DispatchScope scope;
    ControlHost* host = Host();
    if (auto* form = dynamic_cast<Form*>(host)) {
        detail::FormLive* live = Access::live(*form);
        return live ? live->handle() : 0;
    }
    if (auto* parent = dynamic_cast<UserControl*>(host)) {
        auto* uc = ucImpl(parent->implForPlatform());
        return uc ? uc->handle : 0;
    }
    return 0;
}

// The bag is filled only by UserControl_WriteProperties. It comes back empty when the control is
// not alive.
PropertyBag UserControl::SaveProperties()
{
    DispatchScope scope;
    PropertyBag bag;
    Access::ucWriteProperties(*this, bag);
    return bag;
}

void UserControl::EnsureLoaded()
{
    if (ControlHost* host = Host())
        host->EnsureLoaded();
}

Form* UserControl::TopForm()
{
    ControlHost* host = Host();
    return host ? host->TopForm() : nullptr;
}

void UserControl::UserControl_ReadProperties(PropertyBag& PropBag)
{
    (void)PropBag;
}

void UserControl::UserControl_WriteProperties(PropertyBag& PropBag)
{
    (void)PropBag;
}

void UserControl::UserControl_MouseDown(int Button, int Shift, float X, float Y)
{
    (void)Button, (void)Shift, (void)X, (void)Y;
}

void UserControl::UserControl_MouseMove(int Button, int Shift, float X, float Y)
{
    (void)Button, (void)Shift, (void)X, (void)Y;
}

void UserControl::UserControl_MouseUp(int Button, int Shift, float X, float Y)
{
    (void)Button, (void)Shift, (void)X, (void)Y;
}

// ---- ExternalControl --------------------------------------------------------------------

ExternalControl::ExternalControl(ControlHost* host, std::string name, int index)
    : VisualControl(host, std::move(name), index)
{}

// The created object is owned by this control and destroyed with it, so the loaded form must stop
// listing the control first.
ExternalControl::~ExternalControl()
{
    // Leave the loaded form's list; the made control goes with this object.
    if (Form* form = Host() ? Host()->TopForm() : nullptr) {
        if (detail::FormLive* live = Access::live(*form))
            live->removeExternal(this);
    }
}

// Returns null while the control is not live, and also when no class could be created for it.
UserControl* ExternalControl::Object()
{
    DispatchScope scope;
    impl();
    return IsLive() ? object_.get() : nullptr;
}

// ---- building from a design ------------------------------------------------------------

void Design::Surface(const UserControl::SurfaceProps& p)
{
    // Takes effect only inside a user control's layout, where `AddUserControl` set `userControl`.
    // Called from anywhere else, it changes nothing.
    UserControlImpl* impl = context_.userControl;
    if (impl == nullptr)
        return;
    TakeDesignLook(impl->look, p);
    TakeDesignSurface(*impl->surface, p);
    if (p.BorderStyle)
        impl->borderStyle = *p.BorderStyle;
    if (p.Appearance)
        impl->appearance = *p.Appearance;
    if (p.InvisibleAtRuntime) {
        impl->invisibleAtRuntime = *p.InvisibleAtRuntime;
        // Visibility is reapplied so the new InvisibleAtRuntime setting takes effect on the
        // control's current Visible value.
        impl->setVisible(impl->visible);
    }
    impl->applyCursor();
    impl->updateOrigin();
    // Only the sizes given are replaced: a design that gives Width alone keeps the current height
    // and position.
    if (p.Width || p.Height)
        impl->setGeometryTwips(impl->left, impl->top, p.Width ? *p.Width : impl->width,
                               p.Height ? *p.Height : impl->height);
}

void UserControl::buildDefault(DesignContext& context)
{
    AddUserControl(context, *this, {}, nullptr);
}

void ExternalControl::buildDefault(DesignContext& context)
{
    Design(context).Add(*this, std::string());
}

void Design::addUserControl(UserControl& control, const UserControl::Props& props, const PropertyBag* stored)
{
    context_.added.push_back(&control);
    AddUserControl(context_, control, props, stored);
}

ExternalControl& Design::Add(ExternalControl& control, const std::string& classId, const UserControl::Props& props)
{
    return Add(control, classId, props, PropertyBag());
}

ExternalControl& Design::Add(ExternalControl& control, const std::string& classId, const UserControl::Props& props,
                             const PropertyBag& stored)
{
    // Already built: returns at once, so the class is not created a second time.
    if (Access::implOf(control) != nullptr)
        return control;
    // An empty class id skips the lookup entirely.
    std::unique_ptr<UserControl> object = classId.empty() ? nullptr : createByClassId(classId);
    if (!object) {
        // The class could not be made: the window loads without it.
        auto* impl =
            Adopt(context_,
                  std::make_unique<VisualImpl>(&control, context_.live, ContainerOf(context_, props.Container), false),
                  control);
        impl->visible = false;
        Finish(*impl);
        return control;
    }
    UserControl& made = *object;
    // The created user control is sited on the same host, under the external control's name and
    // index. Ownership then moves to the external control, and the loaded form lists it so its
    // destructor can remove it.
    Access::site(made, context_.host, control.Name(), control.Index());
    Access::externalObject(control) = std::move(object);
    context_.live.addExternal(&control);
    context_.added.push_back(&control);
    // A bag with no names counts as no stored properties, so InitProperties runs instead of
    // ReadProperties.
    const bool hasStored = !stored.Names().empty();
    AddUserControl(context_, made, props, hasStored ? &stored : nullptr);
    // The external control shares the loaded part of the control it created.
    Access::bind(control, Access::implOf(made));
    return control;
}

// Ids match regardless of case. Registering an id again replaces its factory.
void RegisterUserControlClass(const std::string& classId, UserControlFactory factory)
{
    classRegistry()[lowered(classId)] = std::move(factory);
}

void UnregisterUserControlClass(const std::string& classId)
{
    classRegistry().erase(lowered(classId));
}

// Replaces any earlier resolver. An empty resolver leaves unregistered ids uncreated.
void SetUserControlResolver(UserControlResolver resolver)
{
    classResolver() = std::move(resolver);
}

}  // namespace qby
