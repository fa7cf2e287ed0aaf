// Process-wide services of the form runtime: the application object, fonts, colours, units,
// the message loop, End, the Screen object and the freeing of unloaded windows.
#include "platform/forms/Runtime.h"
#include "platform/failures/Failures.h"
#include "platform/forms/DisplayStart.h"
#include "platform/forms/FormLifecycle.h"
#include "platform/forms/FormLive.h"
#include "platform/forms/Impl.h"
#include "platform/forms/StartupWarmup.h"
#include "platform/threads/BackgroundWork.h"

#include <QApplication>
#include <QCursor>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace qby {

// The one Screen object; its members read and write the pointer state kept further down.
ScreenObject Screen;

namespace detail {

std::function<void(Form&)> g_modalHook;
std::function<void(Form&)> g_unexpectedModalHook;

namespace {

// Set by End or SetEnding. While it is set, EventsAllowed refuses every control and RunMessageLoop
// does not start a loop.
bool g_ending = false;
// Depth of nested DispatchScopes. Retired windows and controls are freed only when it is back at
// zero.
int g_depth = 0;
// Stops flushGraveyard from re-entering when a destructor it runs retires something else.
bool g_flushing = false;
// The innermost loop run by RunMessageLoop; QuitMainLoopIfIdle and End quit it.
QEventLoop* g_mainLoop = nullptr;
// Windows unloaded while handlers were running, freed once every handler has returned.
// Never destroyed: forms that end at exit still pass through it.
struct Graveyard {
    std::vector<std::unique_ptr<FormLive>> forms;
    std::vector<std::unique_ptr<UserControl>> controls;
};

Graveyard& graveyard()
{
    static Graveyard& dead = *new Graveyard;
    return dead;
}
int g_screenPointer = vbDefault;
Picture g_screenIcon;
// Counts the override cursors pushed by ApplyScreenPointer, so that MousePointer pops exactly that
// many.
int g_overrideCount = 0;
// True while a queued pointer apply is pending, so repeated sets post at most one.
bool g_screenPointerPosted = false;

bool AnyWindowOnScreen()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) { return window->isVisible(); });
}

// Puts the screen's pointer in force over every window of the program.
void ApplyScreenPointer()
{
    // When CursorFor gives nothing, nothing is pushed and the count stays unchanged, so later pops
    // stay matched.
    if (const std::optional<QCursor> cursor = CursorFor(g_screenPointer, g_screenIcon)) {
        QGuiApplication::setOverrideCursor(*cursor);
        ++g_overrideCount;
    }
}

std::vector<Form*>& forms()
{
    // Never destroyed: default instances of forms leave it at exit.
    static std::vector<Form*>& all = *new std::vector<Form*>;
    return all;
}

// The offscreen platform reports every window operation it cannot carry out (raising,
// size hints); those reports say nothing about the program and are left out.
QtMessageHandler g_previousHandler = nullptr;

void filterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (g_previousHandler != nullptr)
        g_previousHandler(type, context, message);
    else
        qt_message_output(type, context, message);
}

void installFontSubstitutions()
{
    // The handler is installed once per process, even when EnsureApplication runs again after
    // RuntimeStop; the substitutions are inserted on every call.
    static bool filtering = false;
    if (!filtering) {
        filtering = true;
        g_previousHandler = qInstallMessageHandler(filterMessages);
    }
    // PresentFamily tries these substitutes in the order listed.
    const QStringList latin{"Comic Neue", "DejaVu Sans", "NanumGothic"};
    const QStringList plain{"DejaVu Sans", "NanumGothic"};
    QFont::insertSubstitutions("Comic Sans MS", latin);
    QFont::insertSubstitutions("Tahoma", plain);
    QFont::insertSubstitutions("MS Sans Serif", plain);
}

void flushGraveyard()
{
    if (g_flushing)
        return;
    g_flushing = true;
    Graveyard& dead = graveyard();
    // Destroying a form or control can retire further ones. Moving the vectors out first lets
    // those land in the now-empty vectors, which the next pass frees. Controls are freed before
    // forms.
    while (!dead.forms.empty() || !dead.controls.empty()) {
        auto deadForms = std::move(dead.forms);
        auto deadControls = std::move(dead.controls);
        dead.forms.clear();
        dead.controls.clear();
        deadControls.clear();
        deadForms.clear();
    }
    g_flushing = false;
}

}  // namespace

void EnsureApplication(const char* programName)
{
    // There is only ever one application object, so later calls do nothing.
    if (QCoreApplication::instance() != nullptr)
        return;
    // The toolkit keeps the argument vector for as long as the application object lives.
    static std::string name;
    static char* argv[2] = {nullptr, nullptr};
    static int argc = 1;
    name = programName != nullptr && *programName != '\0' ? programName : "quillby";
    argv[0] = name.data();
    argc = 1;
    new QApplication(argc, argv);
    // Closing the last window does not end the program; a message loop ends through
    // QuitMainLoopIfIdle or End.
    QApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutions();
    StartSessionBusConnection();
}

// Twips in one unit of the scale mode. For example, 2 centimetres make 2 × 566.93 = 1133.86 twips.
// A character is 120 twips wide and 240 high, and any unknown mode counts as twips.
double TwipsPerUnit(int scaleMode, bool vertical)
{
    switch (scaleMode) {
    case vbPoints: return 20.0;
    case vbPixels: return kTwipsPerPixel;
    case vbCharacters: return vertical ? 240.0 : 120.0;
    case vbInches: return 1440.0;
    case vbMillimeters: return 1440.0 / 25.4;
    case vbCentimeters: return 1440.0 / 2.54;
    case vbHimetric: return 1440.0 / 2540.0;
    default: return 1.0;
    }
}

int TwipsToPixels(double twips)
{
    // lround rounds halves away from zero.
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

QColor ToQColor(OLE_COLOR color)
{
    const std::uint32_t rgb = ColorToRgb(color);
    // ColorToRgb yields 0xRRGGBB, which is unpacked here into its three channels.
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

namespace {

// The family to ask the toolkit for: the one named when the system has it, else the first of its
// substitutes that the system has. Asked for an absent family, the toolkit would come to the same
// font only after asking fontconfig for stand-ins of that family, for each new size and style.
QString PresentFamily(const std::string& name)
{
    // Never destroyed: fonts are made until the very end.
    static std::mutex& mutex = *new std::mutex;
    static auto& known = *new std::map<std::string, QString>;
    // Results are cached under a lock, so each name probes the font database once per process; an
    // absent family is cached too.
    std::lock_guard lock(mutex);
    if (auto it = known.find(name); it != known.end())
        return it->second;
    const QString named = QString::fromStdString(name);
    QString chosen = named;
    // Tries the named family first, then its substitutes in order. When none is present, the named
    // family is kept.
    for (const QString& family : QStringList{named} + QFont::substitutes(named)) {
        if (!QFontDatabase::styles(family).isEmpty()) {  // a family the system has
            chosen = family;
            break;
        }
    }
    known.emplace(name, chosen);
    return chosen;
}

}  // namespace

QFont MakeFont(const FontSpec& spec)
{
    FinishFontConfigurationLoad();
    QFont font(PresentFamily(spec.name));
    // Converts points to pixels at 96 per inch: 8 pt gives 10.67, which rounds to 11 px, and 9 pt
    // gives 12 px. The floor of 1 px keeps a size of 0 usable.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(spec.size * 96.0 / 72.0))));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    return font;
}

bool Ending()
{
    return g_ending;
}

void SetEnding(bool value)
{
    g_ending = value;
}

int DispatchDepth()
{
    return g_depth;
}

void Retire(std::unique_ptr<FormLive> live)
{
    if (live)
        graveyard().forms.push_back(std::move(live));
    // Inside a handler, freeing now could destroy a window whose code is still on the stack. The
    // outermost DispatchScope flushes instead, when it ends.
    if (g_depth == 0)
        flushGraveyard();
}

void RetireControl(std::unique_ptr<UserControl> control)
{
    if (control)
        graveyard().controls.push_back(std::move(control));
    if (g_depth == 0)
        flushGraveyard();
}

void ScreenPointerWindowShown()
{
    // Applies a pointer that is still waiting on its queued call as soon as a window shows. The
    // queued call then finds the count above zero and does nothing.
    if (g_screenPointerPosted && g_overrideCount == 0 && !g_ending)
        ApplyScreenPointer();
}

void QuitMainLoopIfIdle()
{
    if (g_mainLoop != nullptr && LoadedForms().empty())
        g_mainLoop->quit();
}

void RegisterForm(Form* form)
{
    forms().push_back(form);
}

void UnregisterForm(Form* form)
{
    auto& all = forms();
    // Removes every occurrence of the form.
    all.erase(std::remove(all.begin(), all.end(), form), all.end());
}

MDIForm* TheMdiForm()
{
    for (Form* form : forms()) {
        // Returns the first MDIForm in registration order.
        if (auto* frame = dynamic_cast<MDIForm*>(form))
            return frame;
    }
    return nullptr;
}

bool EventsAllowed(const Control* owner)
{
    if (owner == nullptr || g_ending)
        return false;
    ControlImpl* impl = Access::implOf(*owner);
    // Events go only to a control that has an implementation, is not retired and is not being
    // designed.
    return impl != nullptr && !impl->retired && !impl->live.designing();
}

DispatchScope::DispatchScope()
{
    ++g_depth;
}

DispatchScope::~DispatchScope()
{
    // Only the end of the outermost scope flushes.
    if (--g_depth == 0)
        flushGraveyard();
}

// Keeps an exception from a handler out of the event loop that called it; the failure is reported
// instead.
void RunHandler(const std::function<void()>& body)
{
    try {
        body();
    } catch (...) {
        // A failing handler ends where it failed; the runtime goes on.
        ReportCaughtException("An event handler");
    }
}

void EnsureHostLoaded(ControlHost* host)
{
    if (host != nullptr)
        host->EnsureLoaded();
}

}  // namespace detail

std::uint32_t ColorToRgb(OLE_COLOR color)
{
    // With the high bit clear, the value holds red in its low byte, and the bytes are swapped into
    // 0xRRGGBB: 0x000000FF gives 0xFF0000. With the high bit set, the low byte picks a palette
    // role, and any role not listed reads as Window.
    if ((color & 0x80000000u) == 0) {
        const std::uint32_t red = color & 0xFF;
        const std::uint32_t green = (color >> 8) & 0xFF;
        const std::uint32_t blue = (color >> 16) & 0xFF;
        return (red << 16) | (green << 8) | blue;
    }
    // Before any application object exists, a default palette is used.
    QPalette palette = QCoreApplication::instance() ? QGuiApplication::palette() : QPalette();
    QColor mapped;
    switch (color & 0xFF) {
    case 0x00: mapped = palette.color(QPalette::Button); break;
    case 0x01: mapped = palette.color(QPalette::Window); break;
    case 0x02: mapped = palette.color(QPalette::Highlight); break;
    case 0x03: mapped = palette.color(QPalette::Mid); break;
    case 0x04: mapped = palette.color(QPalette::Window); break;
    case 0x05: mapped = palette.color(QPalette::Base); break;
    case 0x06: mapped = palette.color(QPalette::Shadow); break;
    case 0x07: mapped = palette.color(QPalette::WindowText); break;
    case 0x08: mapped = palette.color(QPalette::Text); break;
    case 0x09: mapped = palette.color(QPalette::HighlightedText); break;
    case 0x0A:
    case 0x0B: mapped = palette.color(QPalette::Button); break;
    case 0x0C: mapped = palette.color(QPalette::Dark); break;
    case 0x0D: mapped = palette.color(QPalette::Highlight); break;
    case 0x0E: mapped = palette.color(QPalette::HighlightedText); break;
    case 0x0F: mapped = palette.color(QPalette::Button); break;
    case 0x10: mapped = palette.color(QPalette::Dark); break;
    case 0x11: mapped = palette.color(QPalette::Disabled, QPalette::Text); break;
    case 0x12: mapped = palette.color(QPalette::ButtonText); break;
    case 0x13: mapped = palette.color(QPalette::Disabled, QPalette::WindowText); break;
    case 0x14: mapped = palette.color(QPalette::Light); break;
    case 0x15: mapped = palette.color(QPalette::Shadow); break;
    case 0x16: mapped = palette.color(QPalette::Midlight); break;
    case 0x17: mapped = palette.color(QPalette::ToolTipText); break;
    case 0x18: mapped = palette.color(QPalette::ToolTipBase); break;
    default: mapped = palette.color(QPalette::Window); break;
    }
    return (static_cast<std::uint32_t>(mapped.red()) << 16) | (static_cast<std::uint32_t>(mapped.green()) << 8) |
           static_cast<std::uint32_t>(mapped.blue());
}

void PrepareProcessEnvironment()
{
    detail::DisableHopelessSessionBusLaunch("/usr/bin/dbus-launch");
    detail::PreferWaylandWithoutX();
}

void RuntimeStart(int& argc, char** argv, NoDisplayHandler noDisplay)
{
    // Starts the runtime only once; when an application object already exists, nothing is done.
    if (QCoreApplication::instance() != nullptr)
        return;
    detail::StartFontConfigurationLoad();
    const detail::StartupMessages messages(noDisplay);
    detail::EnsureApplication(argc > 0 && argv != nullptr ? argv[0] : nullptr);
}

void RuntimeStop()
{
    // Waits for background work and drops held input before destroying the loaded forms, then
    // frees the retired ones. Deferred deletions are delivered while the application object still
    // exists, and only then is it deleted.
    detail::WaitForBackgroundWork();
    detail::DiscardHeldInput();
    for (Form* form : LoadedForms())
        detail::FormLifecycle::destroy(*form, false);
    detail::flushGraveyard();
    if (QCoreApplication* app = QCoreApplication::instance()) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete app;
    }
}

void RunMessageLoop()
{
    detail::EnsureApplication();
    // Returns at once when the program is ending or no form is loaded, since then nothing would
    // quit the loop.
    if (detail::g_ending || LoadedForms().empty())
        return;
    QEventLoop loop;
    // Restoring the outer loop afterwards lets nested calls quit innermost first.
    QEventLoop* outer = detail::g_mainLoop;
    detail::g_mainLoop = &loop;
    loop.exec();
    detail::g_mainLoop = outer;
}

void End()
{
    // Only the first call acts.
    if (detail::g_ending)
        return;
    detail::g_ending = true;
    detail::DiscardHeldInput();
    // Modal loops are quit first so that their callers return. Then the loaded forms are destroyed
    // and the main loop is quit.
    for (Form* form : AllForms()) {
        auto& state = detail::Access::state(*form);
        if (state.modalLoop != nullptr)
            state.modalLoop->quit();
    }
    for (Form* form : LoadedForms())
        detail::FormLifecycle::destroy(*form, false);
    if (detail::g_mainLoop != nullptr)
        detail::g_mainLoop->quit();
    if (QGuiApplication::overrideCursor() != nullptr) {
        // Pops every override cursor, including any not pushed by the screen pointer, and resets
        // the count to match.
        while (QGuiApplication::overrideCursor() != nullptr)
            QGuiApplication::restoreOverrideCursor();
        detail::g_overrideCount = 0;
    }
}

bool IsEnding()
{
    return detail::g_ending;
}

std::vector<Form*> AllForms()
{
    return detail::forms();
}

std::vector<Form*> LoadedForms()
{
    std::vector<Form*> loaded;
    for (Form* form : detail::forms()) {
        // Registered forms include unloaded ones; only those reporting IsLoaded are returned.
        if (form->IsLoaded())
            loaded.push_back(form);
    }
    return loaded;
}

double ScreenObject::Width() const
{
    detail::EnsureApplication();
    QScreen* screen = QGuiApplication::primaryScreen();
    // Screen pixels times twips per pixel; with no primary screen the size is 0.
    return screen ? screen->geometry().width() * detail::kTwipsPerPixel : 0.0;
}

double ScreenObject::Height() const
{
    detail::EnsureApplication();
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() * detail::kTwipsPerPixel : 0.0;
}

int ScreenObject::MousePointer() const
{
    return detail::g_screenPointer;
}

void ScreenObject::MousePointer(int value)
{
    detail::EnsureApplication();
    detail::g_screenPointer = value;
    // Pops only the cursors this pointer state pushed, before the new value is put in force.
    while (detail::g_overrideCount > 0) {
        QGuiApplication::restoreOverrideCursor();
        --detail::g_overrideCount;
    }
    if (value == vbDefault)
        return;
    // While none of the program's windows is on the screen the pointer shows nowhere: it is put
    // in force as the first window appears (the hourglass while the main window builds its
    // menu), or else when the program next waits for input. A pointer set and set back before
    // either never makes the window system load a cursor.
    if (!detail::AnyWindowOnScreen()) {
        // Only one call is queued. When it runs, it applies the pointer only if nothing was put in
        // force meanwhile, for example by ScreenPointerWindowShown.
        if (!detail::g_screenPointerPosted) {
            detail::g_screenPointerPosted = true;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] {
                    detail::g_screenPointerPosted = false;
                    if (detail::g_overrideCount == 0 && !detail::g_ending)
                        detail::ApplyScreenPointer();
                },
                Qt::QueuedConnection);
        }
        return;
    }
    detail::ApplyScreenPointer();
}

Picture ScreenObject::MouseIcon() const
{
    return detail::g_screenIcon;
}

void ScreenObject::MouseIcon(const Picture& value)
{
    detail::g_screenIcon = value;
    // A new icon is put in force at once only while the custom pointer is chosen.
    if (detail::g_screenPointer == vbCustom)
        MousePointer(vbCustom);
}

}  // namespace qby
