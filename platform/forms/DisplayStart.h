// Starting the toolkit on a display: the platform chosen where only Wayland is there, and what
// happens when no display can be reached at all.
#pragma once

#include "platform/forms/Runtime.h"

#include <QString>
#include <QtGlobal>

#include <string>
#include <vector>

namespace qby::detail {

// With no X display named and a Wayland one named, and no platform chosen in the environment,
// the toolkit is asked for Wayland: it would otherwise try X alone on some desktops (GNOME) and
// find no display. Called while the process has one thread (it sets an environment variable).
void PreferWaylandWithoutX();

// For its lifetime, the toolkit's messages are held back, and a fatal one (the toolkit found no
// platform it could start: no display, or one that does not answer) calls `noDisplay` instead of
// the toolkit's abort, leaving the held messages unshown. When it ends, the held messages go on
// to the handler that was in place before, which is in place again. Nothing with no handler.
class StartupMessages {
public:
    explicit StartupMessages(NoDisplayHandler noDisplay);
    ~StartupMessages();
    StartupMessages(const StartupMessages&) = delete;
    StartupMessages& operator=(const StartupMessages&) = delete;

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    struct Held {
        QtMsgType type;
        std::string category;
        std::string file;
        std::string function;
        int line;
        QString message;
    };
    static NoDisplayHandler noDisplay_;
    static QtMessageHandler previous_;
    static std::vector<Held>* held_;
};

}  // namespace qby::detail
