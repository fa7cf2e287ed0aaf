// The main frame and its child windows: one child fills the client area at a time, and closing
// the frame asks and closes every child first.
#include "platform/forms/Forms.h"
#include "platform/forms/Testing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qby;

namespace {

// Every window in the test appends to this one log, so a single vector records the order of load,
// query and unload across the frame and its children. SetUp clears it, and tests clear it again
// right before a close so that only that step is compared.
std::vector<std::string> g_log;

class Frame : public MDIForm {
public:
    Frame() : MDIForm("mdiMAIN") {}
    // Form_QueryUnload copies this into Cancel, so any nonzero value refuses the frame's close.
    int queryCancel = 0;
    // Holds every UnloadMode the frame was asked with, in order. A request to close that a child
    // refuses leaves exactly one entry.
    std::vector<int> modes;
    Form* showAtLoad = nullptr;  // the child its load shows, as the program's frame shows the menu

protected:
    void Layout(Design& d) override
    {
        d.Window({.Caption = "Quillby",
                  .StartUpPosition = vbStartUpScreen,
                  .ClientWidth = 10050,
                  .ClientHeight = 8400,
                  .BackColor = vbApplicationWorkspace});
    }
    void MDIForm_Load() override
    {
        g_log.push_back("frame load");
        if (showAtLoad != nullptr)
            showAtLoad->Show();
    }
    void MDIForm_QueryUnload(int& Cancel, int UnloadMode) override
    {
        g_log.push_back("frame query");
        modes.push_back(UnloadMode);
        Cancel = queryCancel;
    }
    void MDIForm_Unload(int&) override { g_log.push_back("frame unload"); }
};

class Child : public Form {
public:
    explicit Child(std::string name) : Form(std::move(name)) {}
    int queryCancel = 0;
    int unloadCancel = 0;
    int lastMode = -1;
    // When set, asking this child to unload makes it unload itself and then show the child named
    // here. The new child therefore loads in the middle of the frame's close.
    Child* showOnClose = nullptr;
    Form* frame = nullptr;
    // Taken inside Form_Load, so it tells whether the frame was already on the screen before this
    // child loaded. It stays false when `frame` is unset.
    bool frameOnScreenAtLoad = false;

protected:
    void Layout(Design& d) override
    {
        d.Window({.ControlBox = false,
                  .WindowState = vbMaximized,
                  .MDIChild = true,
                  .ClientWidth = 10005,
                  .ClientHeight = 8265});
    }
    void Form_Load() override
    {
        g_log.push_back(Name() + " load");
        frameOnScreenAtLoad = frame != nullptr && test::IsShownOnScreen(*frame);
    }
    void Form_QueryUnload(int& Cancel, int UnloadMode) override
    {
        g_log.push_back(Name() + " query");
        lastMode = UnloadMode;
        if (showOnClose != nullptr) {
            // An activity's exit: unload itself and show the menu again.
            Unload();
            showOnClose->Show();
        }
        // Cancel is still set after the self-unload above, so a nonzero queryCancel refuses the
        // rest of the close.
        Cancel = queryCancel;
    }
    void Form_Unload(int& Cancel) override
    {
        g_log.push_back(Name() + " unload");
        Cancel = unloadCancel;
    }
};

class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    Frame frame;
    Child menu{"frmMENU"};
    Child lesson{"frmLESSON"};
};

TEST_F(MainFrameTest, ShowingAChildShowsTheFrameAndTheChildFillsItsClientArea)
{
    menu.Show();
    EXPECT_TRUE(frame.IsLoaded());
    EXPECT_TRUE(test::IsShownOnScreen(frame));
    // Showing a child loads the frame first. The log shows the frame's load running before the
    // child's.
    EXPECT_EQ(g_log, (std::vector<std::string>{"frame load", "frmMENU load"}));
    const test::ScreenRect client = test::RectOnScreen(frame);
    const test::ScreenRect child = test::RectOnScreen(menu);
    EXPECT_EQ(child.left, client.left);
    EXPECT_EQ(child.top, client.top);
    // The maximized child fills the frame's client area, not its own designed size. At 15 twips a
    // pixel, 10050 x 8400 twips gives 670 x 560 pixels.
    EXPECT_EQ(child.width, 670);
    EXPECT_EQ(child.height, 560);
    EXPECT_FALSE(test::HasFrame(menu));
    EXPECT_EQ(frame.ActiveForm(), &menu);

    // The frame opens centred on the screen.
    const double screenWidth = Screen.Width();
    // Left + Width / 2 is the frame's centre. The tolerance of 15 twips, one pixel, allows for
    // rounding when centring.
    EXPECT_NEAR(frame.Left() + frame.Width() / 2, screenWidth / 2, 15);

    menu.Unload();
    lesson.Show();
    // After the menu unloads, the next child shown becomes the active form.
    EXPECT_EQ(frame.ActiveForm(), &lesson);
    frame.Unload();
}

// As the program starts: the frame's load shows the menu, and the frame is on the screen before
// the menu is made and loaded; so is a hidden frame when a child loads.
TEST_F(MainFrameTest, TheFrameIsOnTheScreenBeforeAChildLoads)
{
    // The frame's load shows the menu, so the menu loads while the frame is still loading.
    // frameOnScreenAtLoad checks that the frame is nonetheless on the screen by then.
    frame.showAtLoad = &menu;
    menu.frame = &frame;
    lesson.frame = &frame;
    frame.Show();
    EXPECT_TRUE(menu.frameOnScreenAtLoad);
    EXPECT_TRUE(test::IsShownOnScreen(menu));
    // With the frame hidden, showing the lesson must bring the frame back before the lesson's load
    // runs.
    frame.Hide();
    ASSERT_FALSE(test::IsShownOnScreen(frame));
    lesson.Show();
    EXPECT_TRUE(lesson.frameOnScreenAtLoad);
    // The frame loads once: the second child shown finds it already loaded.
    EXPECT_EQ(g_log, (std::vector<std::string>{"frame load", "frmMENU load", "frmLESSON load"}));
    frame.Unload();
}

TEST_F(MainFrameTest, ClosingTheFrameAsksEveryChildThenUnloadsThemAndTheFrame)
{
    lesson.Show();
    g_log.clear();
    frame.Unload();
    EXPECT_FALSE(frame.IsLoaded());
    EXPECT_FALSE(lesson.IsLoaded());
    // The close came from the frame, so the child is asked with vbFormMDIForm.
    EXPECT_EQ(lesson.lastMode, vbFormMDIForm);
    EXPECT_EQ(g_log, (std::vector<std::string>{"frame query", "frmLESSON query", "frmLESSON unload", "frame unload"}));
}

TEST_F(MainFrameTest, AChildThatRefusesKeepsEverythingOpen)
{
    // A pointer to member runs the same scenario twice, refusing first at the query and then at
    // the unload. Either refusal must keep both windows loaded.
    for (int Child::*refusal : {&Child::queryCancel, &Child::unloadCancel}) {
        lesson.Show();
        lesson.*refusal = 1;
        // This acts as the user's close, so the frame records vbFormControlMenu, not the mode a
        // call to Unload gives.
        test::RequestClose(frame);
        EXPECT_TRUE(frame.IsLoaded());
        EXPECT_TRUE(lesson.IsLoaded());
        EXPECT_EQ(frame.modes, (std::vector<int>{vbFormControlMenu}));
        // The next close asks the child again.
        lesson.*refusal = 0;
        g_log.clear();
        frame.Unload();
        EXPECT_FALSE(lesson.IsLoaded());
        EXPECT_EQ(g_log,
                  (std::vector<std::string>{"frame query", "frmLESSON query", "frmLESSON unload", "frame unload"}));
        // Cleared so the next pass again expects a single mode.
        frame.modes.clear();
    }
}

TEST_F(MainFrameTest, AChildThatShowsTheMenuWhileClosingStillEndsWithTheFrame)
{
    lesson.showOnClose = &menu;
    lesson.Show();
    g_log.clear();
    frame.Unload();
    EXPECT_FALSE(frame.IsLoaded());
    EXPECT_FALSE(lesson.IsLoaded());
    EXPECT_FALSE(menu.IsLoaded());
    // The menu, shown while the lesson was being asked, is itself asked and unloaded before the
    // frame unloads. So the frame's close also reaches children that appear during it.
    EXPECT_EQ(g_log, (std::vector<std::string>{"frame query", "frmLESSON query", "frmMENU load", "frmLESSON unload",
                                               "frmMENU query", "frmMENU unload", "frame unload"}));
}

}  // namespace
