// The runtime's process-wide services: starting the toolkit, the message loop, DoEvents, End,
// and the Screen object.
#pragma once

#include "platform/forms/Picture.h"
#include "platform/forms/Types.h"

#include <functional>
#include <string>

namespace qby {

// The first call of the program, while it has one thread: settles what the environment tells the
// libraries that start later (that no session bus can be launched here, when none can; that the
// toolkit is to use Wayland where no X display is named and a Wayland one is).
void PrepareProcessEnvironment();
// Called in place of the toolkit's abort when the application object cannot start because no
// display can be reached (none named, or the one named does not answer); it must end the
// process. The toolkit's own messages about it are not shown.
using NoDisplayHandler = void (*)();
// Creates the application object once (later calls do nothing) and installs the font
// substitutions (Comic Sans MS, Tahoma, MS Sans Serif and Korean text onto the fonts present).
// Only the program's name, argv[0], is handed to the toolkit: the program reads no command line,
// so options such as -platform or -qwindowtitle are ignored, while the toolkit's environment
// variables still apply. Forms also create it on first use when nobody has, so tests may simply
// use forms.
void RuntimeStart(int& argc, char** argv, NoDisplayHandler noDisplay = nullptr);
// Unloads every loaded form without running its handlers and ends the application object.
void RuntimeStop();

// Runs the message loop until End is called or no form is loaded any more.
void RunMessageLoop();
// Processes the window messages that are waiting (input, painting, timers), then returns. While
// input is held (below) and the step that holds it has not returned, the mouse and key input
// among them is kept back instead, in the order made; painting and timers still run.
void DoEvents();
// Holds input from now until the running step has returned to an event loop (the message loop
// or a modal window's loop): input that DoEvents meets meanwhile waits, and is handled, in the
// order made, when an event loop next takes messages; a modal loop takes it as it starts, so
// none of it reaches the windows that loop blocks. Called once a synchronous sound has played:
// a click made while it played is handled after the step that played it, never inside it.
void HoldInputUntilStepReturns();
// Ends the program: every window is destroyed without further event handlers, every modal
// loop and the message loop return. Code after the call still runs up to its return, but no
// event handler runs and no sound plays any more.
void End();
bool IsEnding();

// The screen.
class ScreenObject {
public:
    int TwipsPerPixelX() const { return 15; }
    int TwipsPerPixelY() const { return 15; }
    // Size of the primary screen in twips.
    double Width() const;
    double Height() const;
    // The pointer shape over every window of the program: vbDefault lets each window decide,
    // vbHourglass shows the wait cursor, vbCustom shows MouseIcon.
    int MousePointer() const;
    void MousePointer(int value);
    Picture MouseIcon() const;
    void MouseIcon(const Picture& value);
};
extern ScreenObject Screen;

}  // namespace qby
