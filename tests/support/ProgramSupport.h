// What the tests that start the program share: the registration entry points of Langtext and
// Sizeguard called straight from the built libraries, and the state of a program that has not
// started yet.
// Header-only: the test executables that include it link the program's code.
#pragma once

#include "core/modGLOBALS.h"
#include "core/modLIBTEXT.h"
#include "core/modVERSIONINFO.h"
#include "platform/com/EntryPoints.h"
#include "platform/forms/Runtime.h"
#include "platform/forms/Testing.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

namespace programtest {

// Calls DllRegisterServer or DllUnregisterServer of a built library (its path under the build
// folder); E_FAIL when the library or the entry point cannot be had.
inline HRESULT CallBuiltLibraryEntry(const std::string& library, const char* entry)
{
    const std::string path = std::string(QBY_BUILD_DIR) + "/" + library;
    void* loaded = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!loaded)
        return E_FAIL;
    auto function = reinterpret_cast<DllRegisterServerFunction>(dlsym(loaded, entry));
    return function ? function() : E_FAIL;
}
inline HRESULT CallLangtextEntry(const char* entry)
{
    return CallBuiltLibraryEntry("langtext/liblangtext.so", entry);
}
inline HRESULT CallSizeguardEntry(const char* entry)
{
    return CallBuiltLibraryEntry("sizeguard/libsizeguard.so", entry);
}

// The program-wide settings and service objects as before Main, with the version information
// (the company name in the settings key) as the executable sets it at start.
inline void ResetToBeforeMain()
{
    strRegistryBase.clear();
    strLanguage.clear();
    strHelpLanguage.clear();
    strProgramText.clear();
    objRegistry.reset();
    objPrgText.Reset();
    objLibText.reset();
    VersionInformationLoad();
}

// From now on a modal window that no test step waits for fails the test at once, naming the
// window, and is closed, instead of leaving the test waiting for input that never comes.
inline void FailOnUnexpectedModal()
{
    qby::test::OnUnexpectedModal([](qby::Form& box) {
        ADD_FAILURE() << "unexpected modal window " << box.Name();
        box.Unload();
    });
}

// Moves `window` (the main window, say) so that the middle of `beneath`, one of its controls,
// lies under the middle of `above`, a control of a window on top: a click on `above` then has
// `beneath` under the pointer once `above` has gone.
inline void PlaceUnder(qby::Form& window, qby::Control& beneath, qby::Control& above)
{
    const qby::test::ScreenRect from = qby::test::RectOnScreen(beneath);
    const qby::test::ScreenRect to = qby::test::RectOnScreen(above);
    const double dx = (to.left + to.width / 2) - (from.left + from.width / 2);
    const double dy = (to.top + to.height / 2) - (from.top + from.height / 2);
    window.Move(window.Left() + dx * qby::Screen.TwipsPerPixelX(), window.Top() + dy * qby::Screen.TwipsPerPixelY());
}

}  // namespace programtest
