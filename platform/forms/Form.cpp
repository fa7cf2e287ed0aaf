// Members of forms and of the main frame.
#include "platform/forms/Form.h"
#include "platform/forms/FormLifecycle.h"
#include "platform/forms/FormLive.h"
#include "platform/forms/Impl.h"
#include "platform/user/WindowTable.h"

namespace qby {

using detail::Access;
using detail::DispatchScope;
using detail::FormLifecycle;
using detail::FormLive;
using detail::kTwipsPerPixel;
using detail::TwipsToPixels;

namespace {

FormLive* loaded(Form& form)
{
    // Getters and setters load the form first. The result is still checked for null by every
    // caller.
    FormLifecycle::load(form);
    return Access::live(form);
}

bool topLevel(const FormLive* live)
{
    // A top-level form has a window of its own rather than being a child widget.
    return live && live->window() && live->window()->isWindow();
}

// Outer size (with the window system's frame) in pixels.
QSize outerSize(const FormLive* live)
{
    // This is the inner size plus the frame that the window system adds.
    return live->window()->size() + detail::FrameExtra(live->window());
}

void resizeOuter(Form& form, FormLive* live, std::optional<double> left, std::optional<double> top,
                 std::optional<double> width, std::optional<double> height)
{
    if (!live->window())
        return;
    QWidget* window = live->window();
    const QPoint at = window->pos();
    // A missing coordinate keeps the current one.
    if (left || top)
        window->move(left ? TwipsToPixels(*left) : at.x(), top ? TwipsToPixels(*top) : at.y());
    if (width || height) {
        // The size query first, so that the new size is limited by its current answer.
        if (topLevel(live))
            live->queryMinMax();
        // If the window changed during queryMinMax, nothing more is done.
        if (live->window() != window)
            return;
        const QSize extra = detail::FrameExtra(window);
        const QSize outer = outerSize(live);
        const int w = width ? TwipsToPixels(*width) : outer.width();
        // Sizes given are outer sizes, and the frame is subtracted before the resize, clamped at
        // 0. For an outer width of 600 pixels and 8 pixels of frame, the widget gets 592.
        const int h = height ? TwipsToPixels(*height) : outer.height();
        // A top-level window whose minimum and maximum sizes match has its limits lifted, so they
        // do not hold the resize back. queryMinMax runs again after the resize.
        const bool fixed = window->minimumSize() == window->maximumSize() && topLevel(live);
        if (fixed) {
            window->setMinimumSize(0, 0);
            window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        window->resize(std::max(0, w - extra.width()), std::max(0, h - extra.height()));
        if (topLevel(live))
            live->queryMinMax();
    }
    // This runs only if the form still has this loaded part, since the calls above may have
    // replaced or removed it.
    if (Access::live(form) == live)
        live->clientSizeMaybeChanged();
}

}  // namespace

Form::Form(std::string name) : name_(std::move(name)), state_(std::make_unique<detail::FormState>())
{
    detail::RegisterForm(this);
}

Form::~Form()
{
    detail::UnregisterForm(this);
    if (state_->live) {
        // The form object ends while loaded: its window goes without further handlers.
        FormLifecycle::destroy(*this, false);
    }
}

void Form::EnsureInitialized()
{
    if (state_->initialized)
        return;
    // The flag is set before Form_Initialize runs, so a nested call from inside the handler does
    // not run it twice. While the program is ending, the flag is set but the handler is skipped.
    state_->initialized = true;
    if (detail::Ending())
        return;
    DispatchScope scope;
    detail::RunHandler([&] { Form_Initialize(); });
}

void Form::Load()
{
    FormLifecycle::load(*this);
}

void Form::Unload()
{
    FormLifecycle::unload(*this, vbFormCode);
}

bool Form::IsLoaded() const
{
    return state_->live != nullptr;
}

bool Form::IsModal() const
{
    return state_->modalLoop != nullptr;
}

void Form::Show(int style, Form* owner)
{
    FormLifecycle::show(*this, style, owner);
}

void Form::Hide()
{
    FormLifecycle::hide(*this);
}

bool Form::Visible()
{
    DispatchScope scope;
    FormLive* live = loaded(*this);
    // Reading Visible loads the form but does not show it.
    return live && live->window() && live->window()->isVisible();
}

void Form::Visible(bool value)
{
    // True shows the form modeless, and False hides it.
    if (value)
        Show(vbModeless);
    else
        Hide();
}

bool Form::Enabled()
{
    DispatchScope scope;
    FormLive* live = loaded(*this);
    // The result is false when the form has no loaded part.
    return live ? live->enabled : false;
}

void Form::Enabled(bool value)
{
    DispatchScope scope;
    if (FormLive* live = loaded(*this)) {
        live->enabled = value;
        if (live->window()) {
            // A disabled window gives up the mouse capture held by it or by one of its controls.
            if (!value) {
                QWidget* input = detail::WindowInput(GetCapture());
                if (input != nullptr && (input == live->window() || live->window()->isAncestorOf(input)))
                    ReleaseCapture();
            }
            live->window()->setEnabled(value);
        }
    }
}

std::string Form::Caption()
{
    DispatchScope scope;
    FormLive* live = loaded(*this);
    return live ? live->caption : std::string();
}

void Form::Caption(const std::string& value)
{
    DispatchScope scope;
    if (FormLive* live = loaded(*this)) {
        live->caption = value;
        if (live->window())
            live->window()->setWindowTitle(QString::fromStdString(value));
    }
}

std::string Form::Tag()
{
    DispatchScope scope;
    FormLive* live = loaded(*this);
    return live ? live->tag : std::string();
}

void Form::Tag(const std::string& value)
{
    DispatchScope scope;
    if (FormLive* live = loaded(*this))
        live->tag = value;
}

StdPicture Form::Icon()
{
    DispatchScope scope;
    FormLive* live = loaded(*this);
    return live ? live->icon : StdPicture();
}

void Form::Icon(const StdPicture& value)
{
    DispatchScope scope;
    if (FormLive* live = loaded(*this)) {
        live->icon = value;
        if (live->window())
            detail::ShowWindowIcon(*live->window(), value);
    }
}

double Form::Left()
{
    DispatchScope scope;
    FormLive* live = loaded(*this);
    // The result is 0 when the form has no window.
    return live && live->window() ? live->window()->pos().x() * kTwipsPerPixel : 0.0;
}

void Form::Left(double value)
{
    // Left goes through Move, which keeps the top and the size as they are.
    Move(value);
}

double Form::Top()
{
    DispatchScope scope;
    FormLive* live = loaded(*this);
    return live && live->window() ? live->window()->pos().y() * kTwipsPerPixel : 0.0;
}

void Form::Top(double value)
{
    DispatchScope scope;
    if (FormLive* live = loaded(*this))
        resizeOuter(*this, live, std::nullopt, value, std::nullopt, std::nullopt);
}

double Form::Width()
{
    DispatchScope scope;
    FormLive* live = loaded(*this);
    // Width and Height are the outer size, with the window system's frame included.
    return live && live->window() ? outerSize(live).width() * kTwipsPerPixel : 0.0;
}

void Form::Width(double value)
{
    DispatchScope scope;
    if (FormLive* live = loaded(*this))
        resizeOuter(*this, live, std::nullopt, std::nullopt, value, std::nullopt);
}

double Form::Height()
{
    DispatchScope scope;
    FormLive* live = loaded(*this);
    return live && live->window() ? outerSize(live).height() * kTwipsPerPixel : 0.0;
}

void Form::Height(double value)
{
    DispatchScope scope;
    if (FormLive* live = loaded(*this))
        resizeOuter(*this, live, std::nullopt, std::nullopt, std::nullopt, value);
}

void Form::Move(double left, std::optional<double> top, std::optional<double> width, std::optional<double> height)
{
    DispatchScope scope;
    if (FormLive* live = loaded(*this))
        resizeOuter(*this, live, left, top, width, height);
}

int Form::WindowState()
{
    DispatchScope scope;
    FormLive* live = loaded(*this);
    if (live == nullptr || !live->window())
        return vbNormal;
    // A visible top-level window reports its live state. Otherwise the stored value is returned,
    // as last set.
    if (topLevel(live) && live->window()->isVisible()) {
        if (live->window()->isMinimized())
            return vbMinimized;
        if (live->window()->isMaximized())
            return vbMaximized;
        return vbNormal;
    }
    return live->style.windowState;
}

void Form::WindowState(int value)
{
    DispatchScope scope;
    FormLive* live = loaded(*this);
    if (live == nullptr || !live->window())
        return;
    // The value is stored even for a hidden window, so WindowState reads it back while the window
    // is hidden.
    live->style.windowState = value;
    QWidget* window = live->window();
    if (topLevel(live)) {
        if (window->isVisible()) {
            if (value == vbMaximized)
                window->showMaximized();
            else if (value == vbMinimized)
                window->showMinimized();
            else
                window->showNormal();
        }
        live->queryMinMax();
    } else if (value == vbMaximized && window->parentWidget()) {
        window->setGeometry(window->parentWidget()->rect());
    }
    // This runs only if the form still has this loaded part after the calls above.
    if (Access::live(*this) == live)
        live->clientSizeMaybeChanged();
}

detail::Look* Form::loadedLook()
{
    FormLive* live = loaded(*this);
    return live ? &live->look : nullptr;
}

void Form::showLookChange(detail::LookChange change)
{
    // ForeColor and the font show in what is drawn next (Print, DrawLine).
    FormLive* live = Access::live(*this);
    if (live == nullptr || !live->window())
        return;
    if (change == detail::LookChange::BackColor)
        live->window()->update();
    else if (change == detail::LookChange::Pointer)
        detail::ShowPointer(*live->window(), live->look);
}

void Form::Refresh()
{
    DispatchScope scope;
    if (FormLive* live = loaded(*this); live && live->window())
        live->window()->update();
}

void Form::ZOrder(int position)
{
    DispatchScope scope;
    if (FormLive* live = loaded(*this); live && live->window()) {
        // 0 brings the window to the front, and any other value sends it to the back.
        if (position == 0)
            live->window()->raise();
        else
            live->window()->lower();
    }
}

detail::SurfaceImpl* Form::drawingSurface()
{
    // Asking for the surface loads the form.
    FormLive* live = loaded(*this);
    return live ? live->surface() : nullptr;
}

// The default bodies leave Cancel unchanged, so the unload goes on.
void Form::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    (void)Cancel;
    (void)UnloadMode;
}

void Form::Form_Unload(int& Cancel)
{
    (void)Cancel;
}

void Form::Form_MouseDown(int Button, int Shift, float X, float Y)
{
    (void)Button, (void)Shift, (void)X, (void)Y;
}

void Form::Form_MouseMove(int Button, int Shift, float X, float Y)
{
    (void)Button, (void)Shift, (void)X, (void)Y;
}

void Form::Form_MouseUp(int Button, int Shift, float X, float Y)
{
    (void)Button, (void)Shift, (void)X, (void)Y;
}

Form* MDIForm::ActiveForm()
{
    Form* front = nullptr;
    FormLive* live = Access::live(*this);
    if (live == nullptr || !live->mdiClient())
        return nullptr;
    const auto children = live->mdiClient()->children();
    for (Form* form : LoadedForms()) {
        FormLive* childLive = Access::live(*form);
        // The loop skips this frame itself, and any form that is unloaded, windowless, hidden or
        // not a child of this frame's client.
        if (form == this || childLive == nullptr || !childLive->window() || !childLive->window()->isVisible() ||
            childLive->window()->parentWidget() != live->mdiClient())
            continue;
        // The child that lies last among the client's children is in front.
        if (front == nullptr ||
            children.indexOf(childLive->window()) > children.indexOf(Access::live(*front)->window()))
            front = form;
    }
    // The result is null when no visible child was found.
    return front;
}

void MDIForm::MDIForm_QueryUnload(int& Cancel, int UnloadMode)
{
    (void)Cancel;
    (void)UnloadMode;
}

void MDIForm::MDIForm_Unload(int& Cancel)
{
    (void)Cancel;
}

// ---- the runtime's access ----------------------------------------------------------------

namespace detail {

FormState& Access::state(Form& form)
{
    return *form.state_;
}

FormLive* Access::live(Form& form)
{
    return form.state_->live.get();
}

void Access::formMouse(Form& form, int kind, int button, int shift, float x, float y)
{
    // Kind 0 is a mouse down, 1 is a move, and any other value is an up.
    if (kind == 0)
        form.Form_MouseDown(button, shift, x, y);
    else if (kind == 1)
        form.Form_MouseMove(button, shift, x, y);
    else
        form.Form_MouseUp(button, shift, x, y);
}

void Access::formClick(Form& form, bool doubleClick)
{
    if (doubleClick)
        form.Form_DblClick();
    else
        form.Form_Click();
}

}  // namespace detail

}  // namespace qby
