/*
 * Chooses the Wayland platform through the environment when only a Wayland display is named, and
 * holds back the toolkit's log messages during startup. The constructor installs Handle as the
 * toolkit's message handler and keeps the handler it replaced. Handle either calls the no-display
 * handler on a fatal message or appends the message to a heap list reached through static members.
 * The destructor first restores the earlier handler, then replays the held messages through it, or
 * through the toolkit's default output when there was none.
 */
#include "platform/forms/DisplayStart.h"

#include <cstdlib>

namespace qby::detail {

namespace {

bool IsSet(const char* name)
{
    const char* value = std::getenv(name);
    // An empty value counts as unset, so an empty DISPLAY still lets Wayland be chosen.
    return value != nullptr && *value != '\0';
}

}  // namespace

NoDisplayHandler StartupMessages::noDisplay_ = nullptr;
QtMessageHandler StartupMessages::previous_ = nullptr;
std::vector<StartupMessages::Held>* StartupMessages::held_ = nullptr;

void PreferWaylandWithoutX()
{
    if (!IsSet("QT_QPA_PLATFORM") && !IsSet("DISPLAY") && IsSet("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "wayland", 1);
}

StartupMessages::StartupMessages(NoDisplayHandler noDisplay)
{
    if (noDisplay == nullptr)
        return;
    noDisplay_ = noDisplay;
    held_ = new std::vector<Held>;
    previous_ = qInstallMessageHandler(&StartupMessages::Handle);
}

StartupMessages::~StartupMessages()
{
    if (held_ == nullptr)
        return;
    qInstallMessageHandler(previous_);
    // The statics are cleared before the replay, so any call to Handle during it stores nothing
    // into the list being walked.
    std::vector<Held>* held = held_;
    held_ = nullptr;
    noDisplay_ = nullptr;
    for (const Held& message : *held) {
        const QMessageLogContext context(message.file.empty() ? nullptr : message.file.c_str(), message.line,
                                         message.function.empty() ? nullptr : message.function.c_str(),
                                         message.category.c_str());
        if (previous_ != nullptr)
            previous_(message.type, context, message.message);
        else
            qt_message_output(message.type, context, message.message);
    }
    delete held;
}

void StartupMessages::Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg && noDisplay_ != nullptr)
        noDisplay_();  // ends the process
    if (held_ == nullptr)
        return;
    // Null context fields are stored as "default" or as empty strings; the destructor turns the
    // empty ones back into null.
    held_->push_back(Held{type, context.category ? context.category : "default", context.file ? context.file : "",
                          context.function ? context.function : "", context.line, message});
}

}  // namespace qby::detail
