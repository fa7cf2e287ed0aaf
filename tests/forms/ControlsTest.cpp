// Standard controls: work lists, input passing through disabled labels, keys, stacking of
// windowless controls, lines, events held back while a window is built, and handlers that fail.
#include "platform/forms/Forms.h"
#include "platform/forms/TestClock.h"
#include "platform/forms/Testing.h"
#include "support/ReportedFailures.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

using namespace qby;

namespace {

// A borderless test window whose constructor hooks handlers before any load. Each handler appends
// a line to log, which as a form variable lives on across unloads, so tests compare the whole
// sequence of events.
class Lesson : public Form {
public:
    Lesson() : Form("frmLESSON")
    {
        picImage1.Click.Handle([this] { log.push_back("picture click"); });
        // KeyUp hands over the key code by reference; this handler only records it.
        picImage1.KeyUp.Handle([this](int& code, int) { log.push_back("key up " + std::to_string(code)); });
        lblWORDS.Click.Handle([this] { log.push_back("label click"); });
        lblWORDS.Change.Handle([this] { log.push_back("label change"); });
        lblTOP.Click.Handle([this] { log.push_back("top label click"); });
        picCOVER.Click.Handle([this] { log.push_back("cover click"); });
    }

    PictureBox picImage1{this, "picImage1"};
    Label lblWORDS{this, "lblWORDS"};
    ListBox lstLIST{this, "lstLIST"};
    Label lblTOP{this, "lblTOP"};
    PictureBox picCOVER{this, "picCOVER"};
    Line lneLine1{this, "lneLine1"};
    Frame cfram{this, "cfram"};
    Label lblINFRAME{this, "lblINFRAME"};
    std::vector<std::string> log;

protected:
    // Positions are in twips, 15 to a pixel in the snapshots, so the 6000 by 4500 window grabs as
    // 400 by 300 pixels.
    void Layout(Design& d) override
    {
        d.Window({.BorderStyle = vbBSNone, .ClientWidth = 6000, .ClientHeight = 4500, .BackColor = vbWhite});
        d.Add(picImage1, {.Left = 0, .Top = 0, .Width = 2100, .Height = 585, .BorderStyle = 0, .ScaleMode = vbPixels});
        // Disabled, so that input over the caption reaches the picture surface.
        d.Add(lblWORDS, {.Container = picImage1,
                         .Left = 3,
                         .Top = 9,
                         .Width = 135,
                         .Height = 22,
                         .Enabled = false,
                         .Caption = "   ",
                         .BackStyle = vbTransparent});
        // Placed at -6000 and hidden, the list sits off the window and serves only as storage for
        // strings.
        d.Add(lstLIST, {.Left = -6000, .Top = 0, .Width = 1200, .Height = 1200, .Visible = false});
        // A label laid over a picture box still lies below it: windowless controls stay below.
        d.Add(picCOVER,
              {.Left = 3000, .Top = 0, .Width = 1500, .Height = 1500, .BorderStyle = 0, .BackColor = vbGreen});
        d.Add(lblTOP, {.Left = 2700,
                       .Top = 300,
                       .Width = 1500,
                       .Height = 600,
                       .Caption = "over",
                       .BackStyle = vbOpaque,
                       .BackColor = vbRed});
        d.Add(lneLine1, {.X1 = 135, .Y1 = 3000, .X2 = 1635, .Y2 = 3000, .BorderColor = 0xDB7028});
        d.Add(cfram, {.Left = 3000, .Top = 2400, .Width = 2400, .Height = 1500, .Caption = ""});
        d.Add(lblINFRAME, {.Container = cfram,
                           .Left = 150,
                           .Top = 150,
                           .Width = 600,
                           .Height = 300,
                           .Caption = "in",
                           .BackStyle = vbOpaque,
                           .BackColor = vbBlue});
    }
};

TEST(Controls, AHiddenListBoxKeepsAWorkListOfStrings)
{
    Lesson lesson;
    ListBox& list = lesson.lstLIST;
    list.AddItem("Cat");
    list.AddItem("Dog");
    // The second argument inserts at that index, so Ant goes first and the list reads Ant, Cat,
    // Dog.
    list.AddItem("Ant", 0);
    EXPECT_EQ(list.ListCount(), 3);
    EXPECT_EQ(list.List(0), "Ant");
    EXPECT_EQ(list.List(2), "Dog");
    EXPECT_EQ(list.List(3), "");  // out of range reads empty
    EXPECT_EQ(list.List(-1), "");
    // Removing index 1 drops Cat, leaving Ant and Dog.
    list.RemoveItem(1);
    list.RemoveItem(7);  // out of range changes nothing
    EXPECT_EQ(list.ListCount(), 2);
    EXPECT_EQ(list.List(1), "Dog");
    list.ListIndex(1);
    EXPECT_EQ(list.Text(), "Dog");
    list.Clear();
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_FALSE(test::IsShownOnScreen(list));
    lesson.Unload();
    // The list is part of the window: a new load starts empty.
    lesson.lstLIST.AddItem("x");
    lesson.Unload();
    // Reading ListCount reloads the form with an empty list, which is why the test unloads once
    // more.
    EXPECT_EQ(lesson.lstLIST.ListCount(), 0);
    lesson.Unload();
}

TEST(Controls, InputOverADisabledLabelReachesTheSurfaceBelowIt)
{
    Lesson lesson;
    lesson.Show();
    // The label is disabled, so picImage1's Click handler runs and the label's does not.
    test::MouseClick(lesson.lblWORDS, 10, 5);
    EXPECT_EQ(lesson.log, (std::vector<std::string>{"picture click"}));
    lesson.lblWORDS.Enabled(true);
    test::MouseClick(lesson.lblWORDS, 10, 5);
    EXPECT_EQ(lesson.log.back(), "label click");
    lesson.Unload();
}

TEST(Controls, WindowlessControlsStayBelowWindowedOnes)
{
    Lesson lesson;
    lesson.Show();
    // The red label's right half lies under the green picture box.
    const test::Snapshot shot = test::Grab(lesson);
    // Worked: the label starts at 2700 twips, pixel 180, and the picture box at 3000 twips, pixel
    // 200. Pixel 185 holds only the label, while 205 lies under both and shows the green picture
    // box on top.
    EXPECT_EQ(shot.Point(185, 30), vbRed);
    EXPECT_EQ(shot.Point(205, 30), vbGreen);
    // This point lies in the overlap, and the click still goes to the picture box, not the label.
    test::MouseClick(lesson.picCOVER, 5, 25);
    EXPECT_EQ(lesson.log, (std::vector<std::string>{"cover click"}));
    // Within the frame, its own label lies at the frame's corner plus its place.
    EXPECT_EQ(shot.Point(200 + 10 + 36, 160 + 10 + 17), vbBlue);  // clear of the text "in"
    lesson.Unload();
}

TEST(Controls, KeysReachThePictureBoxWithTheFocus)
{
    Lesson lesson;
    lesson.Show();
    test::KeyClick(lesson.picImage1, 'A');
    // The handler receives 65 for 'A' and 13 for the Enter key.
    test::KeyClick(lesson.picImage1, 13);
    EXPECT_EQ(lesson.log, (std::vector<std::string>{"key up 65", "key up 13"}));
    lesson.Unload();
}

TEST(Controls, ALineControlDrawsBetweenItsEnds)
{
    Lesson lesson;
    lesson.Show();
    const test::Snapshot shot = test::Grab(lesson);
    // The line runs from 135 to 1635 twips at a height of 3000, so from pixel 9 toward 109 on row
    // 200. Row 202 and column 120 lie off it.
    EXPECT_EQ(shot.Point(9, 200), 0xDB7028);
    EXPECT_EQ(shot.Point(60, 200), 0xDB7028);
    EXPECT_EQ(shot.Point(60, 202), vbWhite);
    EXPECT_EQ(shot.Point(120, 200), vbWhite);
    // Y2 reads back exactly as set, in twips.
    lesson.lneLine1.Y2(3600);
    EXPECT_EQ(lesson.lneLine1.Y2(), 3600);
    lesson.Unload();
}

TEST(Controls, NoEventRunsWhileTheWindowIsBuiltFromItsDesign)
{
    Lesson lesson;
    lesson.Load();
    // Values from the design, such as lblWORDS's caption, are applied without raising events, so
    // Load causes no Change.
    EXPECT_TRUE(lesson.log.empty());  // the design's caption raised no Change
    lesson.lblWORDS.Caption("Apple");
    EXPECT_EQ(lesson.log, (std::vector<std::string>{"label change"}));
    lesson.Unload();
}

TEST(Controls, AFailingHandlerStopsThereAndTheRuntimeGoesOn)
{
    testsupport::ReportedFailures reported;
    Lesson lesson;
    // Handle here installs a handler that throws. The expected log holds nothing from picImage1,
    // only the later picCOVER click.
    lesson.picImage1.Click.Handle([] { throw std::runtime_error("missing resource"); });
    lesson.Show();
    test::MouseClick(lesson.picImage1, 5, 5);
    test::MouseClick(lesson.picCOVER, 5, 5);
    EXPECT_EQ(lesson.log, (std::vector<std::string>{"cover click"}));
    // Nothing shows it, but the failure is reported.
    EXPECT_EQ(reported.Of(FailureKind::Fault), std::vector<std::string>{"An event handler threw: missing resource"});
    // Exactly one report: the throw is not reported twice or turned into further failures.
    EXPECT_EQ(reported.Seen().size(), 1u);
    lesson.Unload();
}

// A free function taking the thrower, because the statement given to EXPECT_NONFATAL_FAILURE
// cannot refer to the test's local variables.
void ClickAPictureWhoseHandlerThrows(const std::function<void()>& thrower)
{
    Lesson lesson;
    lesson.picImage1.Click.Handle(thrower);
    lesson.Show();
    test::MouseClick(lesson.picImage1, 5, 5);
    lesson.Unload();
}

// Under the tests' own handler, a handler that threw fails the running test; running out of
// memory is the machine's failure, which the program skips, and fails none.
TEST(Controls, AHandlerThatThrowsFailsTheRunningTestUnlessMemoryRanOut)
{
    EXPECT_NONFATAL_FAILURE(ClickAPictureWhoseHandlerThrows([] { throw std::runtime_error("missing resource"); }),
                            "An event handler threw: missing resource");
    EXPECT_NONFATAL_FAILURE(ClickAPictureWhoseHandlerThrows([] { throw 7; }),
                            "An event handler threw something other than an exception");
    // Run outside EXPECT_NONFATAL_FAILURE, so any failure reported here would fail this test
    // itself.
    ClickAPictureWhoseHandlerThrows([] { throw std::bad_alloc(); });
}

TEST(Controls, AHandlerThatUnloadsItsOwnWindowEndsTheClickSafely)
{
    Lesson lesson;
    // The handler keeps running after Unload, and log, as a form variable, still takes the entry.
    lesson.picImage1.Click.Handle([&] {
        lesson.Unload();
        lesson.log.push_back("after unload");
    });
    lesson.Show();
    test::MouseClick(lesson.picImage1, 5, 5);
    EXPECT_FALSE(lesson.IsLoaded());
    EXPECT_EQ(lesson.log, (std::vector<std::string>{"after unload"}));
    // Runs any events still pending after the click while lesson is still in scope.
    test::ProcessEvents();
}

// A tip window that draws its own one-pixel frame on every resize and counts resizes, so the test
// can tell sizing apart from moving.
class Tip : public Form {
public:
    Tip() : Form("frmTIP") {}
    Label lblTIP{this, "lblTIP"};
    int resizes = 0;
    int framesDrawn = 0;

protected:
    void Layout(Design& d) override
    {
        d.Window({.BorderStyle = vbBSNone, .ShowInTaskbar = false, .BackColor = vbInfoBackground});
        d.Add(lblTIP, {.Left = 45,
                       .Top = 45,
                       .AutoSize = true,
                       .BackStyle = vbTransparent,
                       .ForeColor = vbInfoText,
                       .FontName = "Tahoma",
                       .FontSize = 8.25});
    }
    void Form_Resize() override
    {
        ++resizes;
        // Cls wipes the frame drawn at the previous size. The scale switches to pixels so that w -
        // 1 and h - 1 are the last column and row, then back to twips so callers find the mode
        // unchanged.
        Cls();
        ScaleMode(vbPixels);
        const double w = ScaleWidth();
        const double h = ScaleHeight();
        DrawLine(0, 0, w, 0, vbWindowFrame);
        DrawLine(0, 0, 0, h, vbWindowFrame);
        DrawLine(w - 1, 0, w - 1, h, vbWindowFrame);
        DrawLine(0, h - 1, w, h - 1, vbWindowFrame);
        ScaleMode(vbTwips);
        ++framesDrawn;
    }
};

TEST(Controls, AHiddenWindowSizedByCodeGetsResizeAndKeepsItsDrawing)
{
    Tip tip;
    tip.lblTIP.Caption("Go to next");
    // Adds three pixels of margin on each side of the auto-sized label, at 15 twips per pixel.
    const double width = tip.lblTIP.Width() + 2 * 3 * 15;
    const double height = tip.lblTIP.Height() + 2 * 3 * 15;
    // Even while the window is hidden, a Move that changes the size raises Form_Resize, once.
    tip.Move(1500, 1500, width, height);
    EXPECT_FALSE(tip.Visible());
    EXPECT_EQ(tip.resizes, 1);
    tip.Move(1500, 3000);  // moving alone is no resize
    EXPECT_EQ(tip.resizes, 1);
    EXPECT_EQ(tip.ScaleMode(), vbTwips);
    // Converted back to pixels to match the snapshot.
    const int w = static_cast<int>(width / 15);
    const int h = static_cast<int>(height / 15);
    const std::uint32_t frame = ColorToRgb(vbWindowFrame);
    const test::Snapshot shot = test::Grab(tip);
    EXPECT_EQ(ColorToRgb(static_cast<OLE_COLOR>(shot.Point(0, 0))), frame);
    EXPECT_EQ(ColorToRgb(static_cast<OLE_COLOR>(shot.Point(w - 1, h / 2))), frame);
    EXPECT_EQ(ColorToRgb(static_cast<OLE_COLOR>(shot.Point(w / 2, h - 1))), frame);
    // One pixel in from the left edge lies inside the frame and shows the background.
    EXPECT_EQ(ColorToRgb(static_cast<OLE_COLOR>(shot.Point(1, h / 2))), ColorToRgb(vbInfoBackground));
    tip.Unload();
}

class Quitter : public Form {
public:
    Quitter() : Form("frmQUIT")
    {
        // Unloading from the tick leaves no window loaded, which is what makes RunMessageLoop
        // return.
        tmrEND.Tick.Handle([this] { Unload(); });
    }
    Timer tmrEND{this, "tmrEND"};

protected:
    // Enabled in the design with an interval of 1, so the timer fires as soon as the loop runs.
    void Layout(Design& d) override { d.Add(tmrEND, {.Enabled = true, .Interval = 1}); }
};

TEST(MessageLoop, ReturnsWhenTheLastWindowHasUnloaded)
{
    ASSERT_FALSE(TestClock::Installed());
    Quitter quitter;
    quitter.Show();
    RunMessageLoop();  // the window's own timer unloads it
    EXPECT_FALSE(quitter.IsLoaded());
    RunMessageLoop();  // nothing loaded: returns at once
}

}  // namespace
