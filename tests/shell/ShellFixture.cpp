/*
 * Gives the shell tests a program that starts from a known state. SetUp wipes the current user's
 * SOFTWARE tree, registers langtext and swaps the shell launcher for one that only records
 * requests. It also parks the pointer, rewinds the program to before Main and makes any unexpected
 * modal dialog fail the test. TearDown clears the modal hooks, unloads the main window, resets the
 * runtime and restores the earlier launcher. Between them a test calls Start, arranges dialogs
 * with WhileModal, drives controls with Click and MoveTo, and checks or seeds this window's
 * settings through StoreSetting and StoredSetting.
 */
#include "ShellFixture.h"

#include "core/clsREGISTRY.h"
#include "core/modGLOBALS.h"
#include "core/modSETTINGS.h"
#include "platform/com/EntryPoints.h"
#include "platform/forms/Runtime.h"
#include "platform/forms/Testing.h"
#include "platform/registry/Registry.h"
#include "platform/user/Window.h"
#include "shell/mdiPROGMAIN.h"
#include "shell/modPROGMAIN.h"
#include "support/ProgramSupport.h"

namespace shelltest {

namespace {

// StoreSetting and StoredSetting both read and write under this key.
constexpr const char* kSettingsKey = "SOFTWARE\\Orvane\\Quillby\\frmPROGMENUMAINDETAILS";
constexpr const char* kCurrentUser = "-2147483647";

}  // namespace

void ShellFixture::SetUp()
{
    clock_ = std::make_unique<qby::ScopedTestClock>();
    // Each test starts with no settings left by an earlier one.
    RegDeleteTreeA(HKEY_CURRENT_USER, "SOFTWARE");
    RegisterLangtext();
    // The earlier launcher is kept so that TearDown can put it back. Requests are recorded in
    // shellRequests instead of being run, and each is reported as handed over.
    previousLauncher_ = SetShellLauncher([this](const ShellRequest& request) {
        shellRequests.push_back(request);
        return SHELL_REQUEST_HANDED_OVER;
    });
    qby::test::MouseMoveOnScreen(1, 1);
    programtest::ResetToBeforeMain();
    programtest::FailOnUnexpectedModal();
}

void ShellFixture::TearDown()
{
    // Both hooks are cleared before the main window is unloaded, so a dialog shown while closing
    // no longer reaches a test callback or the unexpected-modal check.
    qby::test::OnModalShown(nullptr);
    qby::test::OnUnexpectedModal(nullptr);
    ReleaseCapture();
    // Closing the main window ends the program; the runtime is then made ready for the next test.
    if (mdiPROGMAIN.Exists() && mdiPROGMAIN->IsLoaded())
        mdiPROGMAIN->Unload();
    qby::test::ResetAfterEnd();
    qby::test::ProcessEvents();
    SetShellLauncher(previousLauncher_);
    qby::Screen.MousePointer(qby::vbDefault);
    // The clock is released last, after the program has ended and its events have run.
    clock_.reset();
}

void ShellFixture::Start()
{
    Main();
    qby::test::ProcessEvents();
}

void ShellFixture::StoreSetting(const std::string& name, const std::string& value)
{
    // ASSERT_TRUE in a void helper returns only from this helper when it fails, not from the
    // calling test.
    ASSERT_TRUE(clsREGISTRY().StringSave(kCurrentUser, kSettingsKey, name, value));
}

std::optional<std::string> ShellFixture::StoredSetting(const std::string& name)
{
    // This marker is the load default; a stored value equal to it reads as absent.
    const std::string missing = "\x01missing";
    std::string value = clsREGISTRY().StringLoad(kCurrentUser, kSettingsKey, name, missing);
    if (value == missing)
        return std::nullopt;
    return value;
}

void ShellFixture::RegisterLangtext()
{
    ASSERT_EQ(programtest::CallLangtextEntry("DllRegisterServer"), S_OK);
}

void ShellFixture::UnregisterLangtext()
{
    ASSERT_EQ(programtest::CallLangtextEntry("DllUnregisterServer"), S_OK);
}

void ShellFixture::WhileModal(const std::function<void(qby::Form&)>& inside)
{
    // The hook removes itself before it runs, so it fires once only and a modal opened inside the
    // callback does not trigger it again.
    qby::test::OnModalShown([inside](qby::Form& form) {
        qby::test::OnModalShown(nullptr);
        qby::test::ProcessEvents();
        inside(form);
    });
}

void ShellFixture::Click(qby::Control& control)
{
    const qby::test::ScreenRect rect = qby::test::RectOnScreen(control);
    // Two moves, so that the second is never dropped as a repeat of the pointer's last place.
    qby::test::MouseMove(control, 1, 1);
    qby::test::MouseMove(control, rect.width / 2, rect.height / 2);
    qby::test::MouseClick(control, rect.width / 2, rect.height / 2);
}

void ShellFixture::MoveTo(qby::Form& form, int x, int y)
{
    qby::test::MouseMove(form, x, y);
}

}  // namespace shelltest
