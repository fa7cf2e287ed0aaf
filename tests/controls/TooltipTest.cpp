// The shared tip window: its delay and display time on the test clock, where it stands, when it
// closes, and its members through the dispatch interface.
#include "ButtonFixture.h"

#include "platform/forms/Runtime.h"
#include "platform/user/Window.h"

#include <string>

using namespace buttontest;

namespace {

// Fixture for the tip window tests; each test drives the shared frmTOOLTIP through the button on
// the fixture's form or through its own members, and advances the test clock to reach its polls
// and delays.
class Tooltip : public ButtonFixture {
protected:
    picbtn& button() { return form->btnpSTORED; }
    // Hovers the button and waits out the show delay.
    void ShowTipOver(picbtn& b, int x = 10, int y = 10)
    {
        Enter(b, x, y);
        // 600 ms is the whole show delay: the first test below finds the tip still hidden at 599
        // ms and shown at 600.
        qby::TestClock::Advance(600);
        ASSERT_TRUE(TipShown());
    }
    // Gives the tip's on-screen rectangle in pixels, which the tests compare with the pointer and
    // owner positions.
    static qby::test::ScreenRect TipRect() { return qby::test::RectOnScreen(*frmTOOLTIP); }
};

}  // namespace

TEST_F(Tooltip, AppearsSixHundredMillisecondsAfterTheRequestBelowThePointer)
{
    // The pointer enters at 10, 12 in the button's pixels, and the request for the tip is timed
    // from this move.
    Enter(button(), 10, 12);
    qby::TestClock::Advance(599);
    EXPECT_FALSE(TipShown());
    qby::TestClock::Advance(1);
    ASSERT_TRUE(TipShown());

    const auto at = qby::test::RectOnScreen(button());
    const auto tip = TipRect();
    EXPECT_EQ(tip.left, at.left + 10);
    // The tip's left edge stands in the pointer's column and its top 19 pixels below the pointer:
    // with the pointer at 12 the top lies 31 pixels below the button's top.
    EXPECT_EQ(tip.top, at.top + 12 + 19);
    // The label sits three pixels in, with the same margin right and below.
    EXPECT_DOUBLE_EQ(frmTOOLTIP->lblTIP.Left(), 45);
    EXPECT_DOUBLE_EQ(frmTOOLTIP->lblTIP.Top(), 45);
    // The label position is in twips at 15 per pixel, so 45 is three pixels, and the width adds 90
    // (45 on each side) to the label's width.
    EXPECT_DOUBLE_EQ(frmTOOLTIP->Width(), frmTOOLTIP->lblTIP.Width() + 90);
    EXPECT_DOUBLE_EQ(frmTOOLTIP->Height(), frmTOOLTIP->lblTIP.Height() + 90);
    EXPECT_FALSE(qby::test::IsInTaskbar(*frmTOOLTIP));
    EXPECT_FALSE(qby::test::HasFrame(*frmTOOLTIP));
}

TEST_F(Tooltip, ShowsItsTextInTooltipColoursInsideAOnePixelFrame)
{
    ShowTipOver(button());
    const auto seen = qby::test::Grab(*frmTOOLTIP);
    const std::int64_t frame = qby::ColorToRgb(qby::vbWindowFrame);
    const std::int64_t back = qby::ColorToRgb(qby::vbInfoBackground);
    // Swaps the low and high bytes of a colour (0x112233 becomes 0x332211), because the grabbed
    // pixels are compared in that swapped order.
    auto bgr = [](std::int64_t rgb) { return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF); };
    EXPECT_EQ(seen.Point(0, 0), bgr(frame));
    EXPECT_EQ(seen.Point(seen.width - 1, seen.height / 2), bgr(frame));
    EXPECT_EQ(seen.Point(seen.width / 2, seen.height - 1), bgr(frame));
    EXPECT_EQ(seen.Point(1, 1), bgr(back));
    // Some pixel of the text differs from the background.
    bool text = false;
    // The scan stays three pixels inside the edges, clear of the frame, and stops at the first
    // pixel that is not background.
    for (int x = 3; x < seen.width - 3 && !text; ++x)
        for (int y = 3; y < seen.height - 3 && !text; ++y)
            text = seen.Point(x, y) != bgr(back);
    EXPECT_TRUE(text);
}

TEST_F(Tooltip, ShowsItsTextInRegularTahomaOfEightAndAQuarterPointsAfterEveryLoad)
{
    // Two rounds check that the font comes back after the window is unloaded and loaded again, not
    // only on the first load.
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load == 0 ? "first load" : "loaded again");
        ShowTipOver(button());
        EXPECT_EQ(frmTOOLTIP->lblTIP.FontName(), "Tahoma");
        EXPECT_DOUBLE_EQ(frmTOOLTIP->lblTIP.FontSize(), 8.25);
        EXPECT_FALSE(frmTOOLTIP->lblTIP.FontBold());
        EXPECT_FALSE(frmTOOLTIP->lblTIP.FontItalic());
        // A size set while loaded goes with the window.
        frmTOOLTIP->lblTIP.FontSize(12);
        // Unloading here drops the 12-point size set just above, so the second round must find
        // 8.25 again.
        frmTOOLTIP->DestroyTip();
        ASSERT_FALSE(frmTOOLTIP->IsLoaded());
    }
}

TEST_F(Tooltip, HidesBetweenThreePointNineAndFourSecondsAfterAppearing)
{
    ShowTipOver(button());
    // Times count from the moment the tip appeared: still shown at 3899 ms, hidden by 4000 ms.
    qby::TestClock::Advance(3899);
    EXPECT_TRUE(TipShown());
    qby::TestClock::Advance(101);
    EXPECT_FALSE(TipShown());
    EXPECT_TRUE(frmTOOLTIP->IsLoaded());  // hidden, not closed

    // A hidden tip shows again only through a new request.
    qby::TestClock::Advance(2000);
    EXPECT_FALSE(TipShown());
}

TEST_F(Tooltip, NewTextWhileShownRestartsTheDisplayTime)
{
    ShowTipOver(button());
    qby::TestClock::Advance(2000);
    frmTOOLTIP->Text("Longer");
    // Setting new text 2000 ms in restarts the count, so the tip lasts until 4000 ms after the
    // Text call, 6000 ms after it appeared.
    qby::TestClock::Advance(3999);
    EXPECT_TRUE(TipShown());
    qby::TestClock::Advance(1);
    EXPECT_FALSE(TipShown());
}

TEST_F(Tooltip, ShowTipWhileShownOrWithoutTextDoesNothing)
{
    ShowTipOver(button());
    qby::TestClock::Advance(1000);
    frmTOOLTIP->ShowTip();  // does not restart the display time
    // 1000 plus 3000 reaches the 4000 ms from appearing, so the tip hides on the original
    // schedule; a restarted count would keep it until 5000.
    qby::TestClock::Advance(3000);
    EXPECT_FALSE(TipShown());

    frmTOOLTIP->DestroyTip();
    // A fresh load owned by the form, with empty text: ShowTip must neither start the delay timer
    // nor show anything after more than the 600 ms delay.
    frmTOOLTIP->CreateTip(Variant::Long(form->hWnd()));
    frmTOOLTIP->Text("");
    frmTOOLTIP->ShowTip();
    qby::TestClock::Advance(700);
    EXPECT_FALSE(TipShown());
    EXPECT_FALSE(frmTOOLTIP->tmrSTART.Enabled());
}

TEST_F(Tooltip, ClosesWhenThePointerLeavesTheOwnerWhoseRightAndBottomEdgesCountAsInside)
{
    ShowTipOver(button());
    qby::test::MouseMove(button(), 140, 39);  // the owner's right and bottom edge coordinates
    qby::TestClock::Advance(100);
    EXPECT_TRUE(TipShown());

    // One pixel past the right edge is outside the owner, and the poll after it unloads the window
    // rather than only hiding it.
    qby::test::MouseMove(button(), 141, 39);
    qby::TestClock::Advance(100);
    EXPECT_FALSE(frmTOOLTIP->IsLoaded());
}

TEST_F(Tooltip, AWaitingTipFollowsThePointerAndClosesWhenItLeaves)
{
    Enter(button(), 10, 10);
    // Half the delay has passed, so the tip is loaded but not yet shown when the pointer moves.
    qby::TestClock::Advance(300);
    // The button is disarmed, so only the poll moves the tip to the pointer.
    qby::test::MouseMove(button(), 50, 20);
    // The poll moves the waiting tip to the new pointer position, keeping the 19-pixel offset
    // below it.
    qby::TestClock::Advance(100);
    const auto at = qby::test::RectOnScreen(button());
    EXPECT_EQ(TipRect().left, at.left + 50);
    EXPECT_EQ(TipRect().top, at.top + 20 + 19);

    MoveAway();
    qby::TestClock::Advance(100);
    EXPECT_FALSE(frmTOOLTIP->IsLoaded());
    // After the unload nothing shows the tip once the delay would have ended.
    qby::TestClock::Advance(1000);
    EXPECT_FALSE(TipShown());
}

TEST_F(Tooltip, PointerOnTheTipTextClosesItAndClearsTheText)
{
    ShowTipOver(button(), 10, 20);
    const auto tip = TipRect();
    // Converts the label's twips to pixels and steps two pixels in: 45 twips gives 3 plus 2, a
    // point on the label text.
    const int labelX = static_cast<int>(frmTOOLTIP->lblTIP.Left() / 15) + 2;
    const int labelY = static_cast<int>(frmTOOLTIP->lblTIP.Top() / 15) + 2;
    // The target point must lie below the button's bottom edge at 39 so the first move counts as
    // leaving the button.
    ASSERT_GT(tip.top + labelY, qby::test::RectOnScreen(button()).top + 39);  // below the button

    qby::test::MouseMoveOnScreen(tip.left + labelX, tip.top + labelY);      // the button lets go
    qby::test::MouseMoveOnScreen(tip.left + labelX + 1, tip.top + labelY);  // onto the text
    // Reaching the text hides the tip and empties the label caption.
    EXPECT_FALSE(TipShown());
    EXPECT_EQ(frmTOOLTIP->lblTIP.Caption(), "");
}

TEST_F(Tooltip, PointerOnTheTipBackgroundClosesIt)
{
    ShowTipOver(button(), 10, 30);
    const auto tip = TipRect();
    // One pixel in from the left and two up from the bottom lies inside the frame but within the
    // margin, on the background rather than the label.
    qby::test::MouseMoveOnScreen(tip.left + 1, tip.top + tip.height - 2);
    qby::test::MouseMoveOnScreen(tip.left + 2, tip.top + tip.height - 2);
    EXPECT_FALSE(frmTOOLTIP->IsLoaded());
}

TEST_F(Tooltip, StaysWholeOnTheScreenWhereverThePointerIs)
{
    const double screenW = qby::Screen.Width();
    const double screenH = qby::Screen.Height();
    // Screen size is in twips; dividing by 15 gives pixels for placing the pointer.
    const int pxW = static_cast<int>(screenW / 15);
    const int pxH = static_cast<int>(screenH / 15);
    auto expectOnScreen = [&](const char* when) {
        EXPECT_GE(frmTOOLTIP->Left(), 0) << when;
        EXPECT_GE(frmTOOLTIP->Top(), 0) << when;
        EXPECT_LE(frmTOOLTIP->Left() + frmTOOLTIP->Width(), screenW) << when;
        EXPECT_LE(frmTOOLTIP->Top() + frmTOOLTIP->Height(), screenH) << when;
    };
    // The owner window covers the screen's bottom-right corner.
    form->Move(screenW - 7500, screenH - 3000);
    // Three pixels from the corner, a tip placed 19 pixels below the pointer would run off the
    // screen.
    qby::test::MouseMoveOnScreen(pxW - 3, pxH - 3);
    frmTOOLTIP->CreateTip(Variant::Long(form->hWnd()));
    frmTOOLTIP->Text("Near the corner");
    // Setting the text already positions the loaded window, so it must be on screen before
    // ShowTip.
    expectOnScreen("text set");
    frmTOOLTIP->ShowTip();
    // ShowTip pulls the tip back so its right and bottom edges lie exactly on the screen's edges.
    EXPECT_DOUBLE_EQ(frmTOOLTIP->Left() + frmTOOLTIP->Width(), screenW);
    EXPECT_DOUBLE_EQ(frmTOOLTIP->Top() + frmTOOLTIP->Height(), screenH);

    // The polls while it waits follow the pointer and keep the edges too, up to and after
    // the tip appears.
    qby::TestClock::Advance(100);
    expectOnScreen("first poll");
    EXPECT_DOUBLE_EQ(frmTOOLTIP->Top() + frmTOOLTIP->Height(), screenH);
    // With the pointer 200 pixels from the right edge the tip fits in that column, but its bottom
    // still has to be pulled up to the screen edge.
    qby::test::MouseMoveOnScreen(pxW - 200, pxH - 1);
    qby::TestClock::Advance(500);
    ASSERT_TRUE(TipShown());
    const auto tip = TipRect();
    EXPECT_EQ(tip.left, pxW - 200) << "in the pointer's column";
    EXPECT_EQ(tip.top + tip.height, pxH) << "its bottom edge on the screen's";
    qby::test::MouseMoveOnScreen(pxW - 1, pxH - 100);
    // 4000 ms after it appeared the tip is hidden, yet the polls still move it, here pressing its
    // right edge onto the screen's.
    qby::TestClock::Advance(4000);  // hidden again, still following the pointer
    expectOnScreen("hidden");
    EXPECT_DOUBLE_EQ(frmTOOLTIP->Left() + frmTOOLTIP->Width(), screenW);
}

TEST_F(Tooltip, AStaleOrZeroOwnerClosesTheTipAtTheNextPoll)
{
    // An owner that is no window: its rectangle reads as all zeros.
    frmTOOLTIP->CreateTip(Variant::Long(0x7FFFFFF0));
    // The pointer stands on the form, outside any button, so only the owner's zero rectangle can
    // make the poll close the tip.
    qby::test::MouseMove(*form, 450, 180);  // away from the buttons
    frmTOOLTIP->Text("Stale");
    ASSERT_TRUE(frmTOOLTIP->IsLoaded());
    qby::TestClock::Advance(100);
    EXPECT_FALSE(frmTOOLTIP->IsLoaded());

    // A value that is not a number keeps the previous owner.
    frmTOOLTIP->CreateTip(Variant::Long(form->hWnd()));
    // The string is ignored, so the owner stays the form and the next poll finds the pointer,
    // still at 450, 180, inside it.
    frmTOOLTIP->CreateTip(Variant::String("not a handle"));
    frmTOOLTIP->Text("Kept");
    qby::TestClock::Advance(100);
    EXPECT_TRUE(frmTOOLTIP->IsLoaded());
}

TEST_F(Tooltip, DestroyTipOnTheUnloadedWindowLeavesItClosedAndUsable)
{
    frmTOOLTIP->DestroyTip();
    ASSERT_FALSE(frmTOOLTIP->IsLoaded());
    // Calling DestroyTip a second time on the unloaded window is allowed, and the window stays
    // unloaded.
    frmTOOLTIP->DestroyTip();
    EXPECT_FALSE(frmTOOLTIP->IsLoaded());

    // Everything works as before afterwards, and its closes go through.
    ShowTipOver(button());
    // Unload after a full show must still close the window, as DestroyTip does.
    frmTOOLTIP->Unload();
    EXPECT_FALSE(frmTOOLTIP->IsLoaded());
}

TEST_F(Tooltip, TextLoadsTheClosedWindowWithItsMarginRestored)
{
    // Margin 10 would put the label 150 twips in; after DestroyTip the next Text load brings back
    // the 45-twip (three-pixel) default.
    frmTOOLTIP->Margin(10);
    frmTOOLTIP->DestroyTip();
    frmTOOLTIP->Text("Fresh");
    EXPECT_DOUBLE_EQ(frmTOOLTIP->lblTIP.Left(), 45);
    EXPECT_DOUBLE_EQ(frmTOOLTIP->Width(), frmTOOLTIP->lblTIP.Width() + 90);
}

TEST_F(Tooltip, MembersAnswerByNameAndById)
{
    ComPtr<IDispatch> object = frmTOOLTIP->Object();
    const std::pair<const char*, DISPID> members[] = {
        {"CreateTip", 0x60030002}, {"DestroyTip", 0x60030003}, {"Margin", 0x68030001},
        {"ShowTip", 0x6003000A},   {"Text", 0x68030000},
    };
    // Each member name must resolve to exactly the listed identifier.
    for (const auto& [name, id] : members) {
        DISPID found = 0;
        EXPECT_EQ(object->GetIDOfName(name, &found), S_OK) << name;
        EXPECT_EQ(found, id) << name;
    }

    // The pointer is placed on the form, away from the buttons, so the form as owner keeps the tip
    // loaded through the polls that follow.
    qby::test::MouseMove(*form, 455, 185);
    Variant owner = Variant::Long(form->hWnd());
    EXPECT_EQ(InvokeByName(object.Get(), "CreateTip", DISPATCH_METHOD, {&owner, 1}, nullptr), S_OK);
    Variant text = Variant::String("By name");
    // The lowercase name still reaches the Text property, so name lookup ignores case.
    EXPECT_EQ(InvokeByName(object.Get(), "text", DISPATCH_PROPERTYPUT, {&text, 1}, nullptr), S_OK);
    EXPECT_EQ(frmTOOLTIP->lblTIP.Caption(), "By name");
    Variant margin = Variant::Long(5);
    EXPECT_EQ(object->Invoke(0x68030001, DISPATCH_PROPERTYPUT, {&margin, 1}, nullptr), S_OK);
    // A margin of 5 pixels places the label 75 twips in (5 times 15).
    EXPECT_DOUBLE_EQ(frmTOOLTIP->lblTIP.Left(), 75);
    EXPECT_EQ(object->Invoke(0x6003000A, DISPATCH_METHOD, {}, nullptr), S_OK);
    qby::TestClock::Advance(600);
    EXPECT_TRUE(TipShown());
    EXPECT_EQ(object->Invoke(0x60030003, DISPATCH_METHOD, {}, nullptr), S_OK);
    EXPECT_FALSE(frmTOOLTIP->IsLoaded());

    // Write-only properties cannot be read.
    Variant result;
    // Text and Margin accept only puts; reading Text finds no member, and a string put to Margin
    // is a type mismatch.
    EXPECT_EQ(object->Invoke(0x68030000, DISPATCH_PROPERTYGET, {}, &result), DISP_E_MEMBERNOTFOUND);
    Variant word = Variant::String("wide");
    EXPECT_EQ(object->Invoke(0x68030001, DISPATCH_PROPERTYPUT, {&word, 1}, nullptr), DISP_E_TYPEMISMATCH);
}
