// Modal windows: nested loops that return in order, hiding ends a loop, re-entry (a programming
// error), End.
#include "platform/forms/Forms.h"
#include "platform/forms/TestClock.h"
#include "platform/forms/Testing.h"
#include "platform/user/Window.h"
#include "support/ReportedFailures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace qby;

namespace {

// Shared by every Dialog's handlers and the hooks in the tests; SetUp clears it.
std::vector<std::string> g_log;

class Dialog : public Form {
public:
    explicit Dialog(std::string name) : Form(std::move(name)) {}
    // Runs inside Form_Load after the load is logged. One test uses it to unload the window while
    // it is still loading.
    std::function<void()> onLoad;

protected:
    void Layout(Design& d) override
    {
        d.Window({.BorderStyle = vbFixedDialog,
                  .ShowInTaskbar = false,
                  .StartUpPosition = vbStartUpScreen,
                  .ClientWidth = 4500,
                  .ClientHeight = 3000});
    }
    void Form_Load() override
    {
        g_log.push_back(Name() + " load");
        if (onLoad)
            onLoad();
    }
    void Form_Unload(int&) override { g_log.push_back(Name() + " unload"); }
};

class ModalTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    // The hook set by OnModalShown outlives the test, so it is cleared here to keep one test's
    // hook from running in the next.
    void TearDown() override { test::OnModalShown(nullptr); }
    // Collects the failures reported during the test; the re-entry test reads it.
    testsupport::ReportedFailures reported;
};

TEST_F(ModalTest, NestedModalWindowsReturnInOrder)
{
    Dialog owner("frmMAIN");
    Dialog first("frmA");
    Dialog second("frmB");
    owner.Show();
    int modalsSeen = 0;
    // The hook runs once a modal window is shown, inside its loop. With no user input, the tests
    // close windows from here.
    test::OnModalShown([&](Form& shown) {
        ++modalsSeen;
        g_log.push_back(shown.Name() + " shown");
        if (&shown == &first) {
            // A opens B modally; the call returns only when B has gone.
            second.Show(vbModal, owner);
            g_log.push_back("A resumes");
            EXPECT_TRUE(first.IsModal());
            // B's loop has ended but A is still modal. Unloading A ends A's loop, which lets
            // first.Show return.
            first.Unload();
        } else {
            second.Unload();
        }
    });
    first.Show(vbModal, owner);
    g_log.push_back("caller resumes");
    // The hook ran once for each of the two modal windows.
    EXPECT_EQ(modalsSeen, 2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"frmMAIN load", "frmA load", "frmA shown", "frmB load", "frmB shown",
                                               "frmB unload", "A resumes", "frmA unload", "caller resumes"}));
    EXPECT_FALSE(first.IsModal());
    owner.Unload();
}

TEST_F(ModalTest, AModalWindowTakesTheCaptureFromTheWindowsItDisables)
{
    class Menu : public Form {
    public:
        Menu() : Form("frmMENU") {}
        PictureBox picButton{this, "picButton"};

    protected:
        void Layout(Design& d) override { d.Add(picButton, {.Width = 2100, .Height = 585}); }
    } menu;
    Dialog box("frmABOUT");
    menu.Show();
    SetCapture(menu.picButton.hWnd());
    // Starts at -1 so that a hook that never ran can be told apart from a capture of 0.
    HWND heldWhileModal = -1;
    test::OnModalShown([&](Form& shown) {
        heldWhileModal = GetCapture();
        shown.Unload();
    });
    box.Show(vbModal, menu);
    // The modal show disabled the menu, and that released the button's capture.
    EXPECT_EQ(heldWhileModal, 0);

    SetCapture(menu.picButton.hWnd());
    // Disabling the window releases the capture on its own, with no modal window involved.
    menu.Enabled(false);
    EXPECT_EQ(GetCapture(), 0);
    menu.Unload();
}

TEST_F(ModalTest, HidingAModalWindowEndsItsLoopAndKeepsItLoaded)
{
    Dialog box("frmBOX");
    // Hide inside the loop ends it: box.Show returns with the box still loaded.
    test::OnModalShown([&](Form& shown) { shown.Hide(); });
    box.Show(vbModal);
    EXPECT_TRUE(box.IsLoaded());
    EXPECT_FALSE(box.Visible());
    box.Unload();
}

TEST_F(ModalTest, ShowingAModalWindowModalAgainDoesNothing)
{
    Dialog box("frmBOX");
    int shows = 0;
    test::OnModalShown([&](Form& shown) {
        ++shows;
        // Returns without a second loop and without running the hook again, so shows stays at 1.
        shown.Show(vbModal);  // already modal: returns at once
        shown.Unload();
    });
    box.Show(vbModal);
    EXPECT_EQ(shows, 1);
    EXPECT_FALSE(box.IsLoaded());
}

TEST_F(ModalTest, ASecondModalShowOfAModalWindowIsReportedAndRefused)
{
    Dialog box("frmBOX");
    Dialog other("frmOTHER");
    Dialog onScreen("frmMENU");
    onScreen.Show();
    test::OnModalShown([&](Form& shown) {
        // Other windows shown modally also pass through this hook. Unloading them at once ends
        // their loops.
        if (&shown != &box) {
            shown.Unload();
            return;
        }
        // A modal Show of another window, or of a window shown modeless, is no error.
        other.Show(vbModal);
        // The log has no frmMENU unload and the window is still loaded at the end, so the hook
        // never unloaded it.
        onScreen.Show(vbModal);
        EXPECT_TRUE(reported.Seen().empty());
        box.Show(vbModal);  // returns at once; the first loop goes on
        // The re-entry is reported exactly once, as a programming error.
        EXPECT_EQ(reported.Of(FailureKind::ProgrammingError).size(), 1u);
        EXPECT_TRUE(box.IsModal());
        g_log.push_back("loop goes on");
        box.Unload();
    });
    box.Show(vbModal);
    const std::vector<std::string> errors = reported.Of(FailureKind::ProgrammingError);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(reported.Seen().size(), 1u);
    EXPECT_NE(errors[0].find("frmBOX"), std::string::npos);
    // frmOTHER loads and unloads inside the box's loop. "loop goes on" shows that the first loop
    // carried on after the refused show.
    EXPECT_EQ(g_log, (std::vector<std::string>{"frmMENU load", "frmBOX load", "frmOTHER load", "frmOTHER unload",
                                               "loop goes on", "frmBOX unload"}));
    EXPECT_FALSE(box.IsLoaded());
    EXPECT_TRUE(onScreen.IsLoaded());
    onScreen.Unload();
}

TEST_F(ModalTest, AWindowThatUnloadsItselfWhileLoadingIsNotWaitedFor)
{
    Dialog box("frmBOX");
    box.onLoad = [&] { box.Unload(); };
    bool hookRan = false;
    test::OnModalShown([&](Form&) { hookRan = true; });
    box.Show(vbModal);
    // No loop is started and the hook never runs for a window that unloaded itself during its
    // load.
    EXPECT_FALSE(hookRan);
    EXPECT_FALSE(box.IsLoaded());
}

TEST_F(ModalTest, TimersOfTheWindowBehindFireInsideTheModalLoop)
{
    // Time moves only through TestClock::Advance, so the timer fires at a known moment.
    ScopedTestClock clock;
    class Lesson : public Form {
    public:
        Lesson() : Form("frmLESSON")
        {
            tmrTimer1.Tick.Handle([this] { spoken.push_back(TestClock::Now()); });
        }
        Timer tmrTimer1{this, "tmrTimer1"};
        std::vector<std::int64_t> spoken;

    protected:
        void Layout(Design& d) override { d.Add(tmrTimer1, {.Enabled = false, .Interval = 200}); }
    } lesson;
    Dialog box("frmMSGCRECT");
    lesson.tmrTimer1.Enabled(true);
    test::OnModalShown([&](Form& shown) {
        TestClock::Advance(199);
        EXPECT_TRUE(lesson.spoken.empty());
        // At 199 ms nothing has fired. The extra millisecond completes the 200 ms interval, so the
        // timer of the window behind fires inside the box's loop.
        TestClock::Advance(1);
        shown.Unload();
    });
    box.Show(vbModal);
    // One tick, stamped 200: the clock advanced 200 ms in all, and Advance stopped exactly at the
    // interval.
    EXPECT_EQ(lesson.spoken, (std::vector<std::int64_t>{200}));
    lesson.Unload();
}

TEST_F(ModalTest, EndReturnsFromEveryLoopAndRunsNoFurtherHandlers)
{
    Dialog first("frmA");
    Dialog second("frmB");
    test::OnModalShown([&](Form& shown) {
        // frmA's hook opens frmB modally, and frmB's hook ends the program from inside both loops.
        if (&shown == &first)
            second.Show(vbModal);
        else
            End();
    });
    first.Show(vbModal);
    EXPECT_TRUE(IsEnding());
    EXPECT_FALSE(first.IsLoaded());
    EXPECT_FALSE(second.IsLoaded());
    // Neither unload handler ran: End unloads both windows without logging.
    EXPECT_EQ(g_log, (std::vector<std::string>{"frmA load", "frmB load"}));
    // Nothing loads once the program is ending.
    first.Show();
    EXPECT_FALSE(first.IsLoaded());
    // Clears the ending state so later tests can load windows again.
    test::ResetAfterEnd();
}

}  // namespace
