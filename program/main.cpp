// The executable's entry point: the environment settled, the loading of the first libraries
// begun, the form runtime, the version information, the start procedure Main, then the message
// loop for as long as the main window is open.
#include "core/modVERSIONINFO.h"
#include "platform/forms/Runtime.h"
#include "shell/modPROGMAIN.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Without a display there is no window to show: the program says so in one line and ends.
[[noreturn]] void NoDisplay()
{
    std::fputs(
        "Quillby needs a graphical display (X11 or Wayland) and could not reach one; "
        "start it from a desktop session.\n",
        stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv)
{
    qby::PrepareProcessEnvironment();
    PrefetchStartLibraries();
    qby::RuntimeStart(argc, argv, NoDisplay);
    VersionInformationLoad();
    Main();
    qby::RunMessageLoop();
    qby::RuntimeStop();
    return 0;
}
