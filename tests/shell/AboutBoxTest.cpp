// The About box: its texts in either help language, the version line, and the two links
// handed to the shell.
#include "ShellFixture.h"

#include "platform/forms/Picture.h"
#include "platform/forms/Testing.h"
#include "platform/resources/Resources.h"
#include "shell/frmABOUTQBY.h"
#include "shell/frmMAINMENU.h"

namespace shelltest {
namespace {

// Opens the About box as the learner does, through the menu's About button, with the menu already
// started by the test.
class AboutBox : public ShellFixture {
protected:
    // The modal hook is set before the click because the click returns only once the box has gone;
    // `inside` must close the box, since afterwards it has to have been shown and unloaded.
    void OpenFromMenu(const std::function<void(frmABOUTQBY_Form&)>& inside)
    {
        bool shown = false;
        WhileModal([&](qby::Form& form) {
            shown = true;
            EXPECT_EQ(&form, &*frmABOUTQBY);
            inside(*frmABOUTQBY);
        });
        Click(frmMAINMENU->btnpABOUT);
        EXPECT_TRUE(shown);
        EXPECT_FALSE(frmABOUTQBY->IsLoaded());
    }
    // The texts every test expects whatever the help language or the interface texts: only the OK
    // caption changes with those.
    static void ExpectEnglishTexts(frmABOUTQBY_Form& a)
    {
        EXPECT_EQ(a.Caption(), "About");
        EXPECT_EQ(a.lblDESC.Caption(), "A simple and fun way to learn English");
        EXPECT_EQ(a.lblVersion1_0.Caption(), "Version: 2.51");
        EXPECT_EQ(a.lblEMAIL.Caption(), "Email Orvane Support");
        EXPECT_EQ(a.imgImage1.ToolTipText(), "View Website");
        EXPECT_EQ(a.lblTHANKYOU.Caption(),
                  "A big thank you to all involved at the websites contents above. With out their brilliant "
                  "talent and inspiration this program could not be made.  ");
        EXPECT_EQ(a.lblCOPYRIGHT.Caption(), "Copyright (c) 2026 Orvane");
        // Six credit labels, each with some text; their wording is not checked.
        ASSERT_EQ(a.lblCREDITS.Count(), 6);
        for (int i = 0; i < 6; ++i)
            EXPECT_FALSE(a.lblCREDITS(i).Caption().empty());
    }
};

TEST(AboutVersion, JoinsMinorAndRevisionAsOneFraction)
{
    // Minor and revision are written one after the other as the digits of the fraction, then
    // rounded to two places: 5 and 1 give .51, 10 and 0 give .10, 1 and 25 give .125, so 3.13; a
    // negative part gives no version.
    EXPECT_EQ(AboutVersionNumber(2, 5, 1), "2.51");
    EXPECT_EQ(AboutVersionNumber(2, 10, 0), "2.10");
    EXPECT_EQ(AboutVersionNumber(1, 0, 0), "1.00");
    EXPECT_EQ(AboutVersionNumber(3, 1, 25), "3.13");  // 3.125 rounded to two places
    EXPECT_EQ(AboutVersionNumber(2, -5, 1), std::nullopt);
}

TEST_F(AboutBox, ShowsItsTextsVersionAndSkinnedOk)
{
    Start();
    OpenFromMenu([&](frmABOUTQBY_Form& a) {
        ExpectEnglishTexts(a);
        EXPECT_EQ(a.btnpOK.CAPTION(), "OK");
        // A background of its own, drawn around its texts (not the menu's with its name plates).
        const auto about = qby::Picture::FromEncodedBytes(qby::LoadResData("ABOUT", "DIALOG"));
        ASSERT_EQ(a.Picture().WidthPx(), about.WidthPx());
        ASSERT_EQ(a.Picture().HeightPx(), about.HeightPx());
        for (auto [x, y] : {std::pair{40, 420}, std::pair{330, 240}, std::pair{620, 120}})
            EXPECT_EQ(a.Picture().Point(x, y), about.Point(x, y)) << x << ", " << y;
        EXPECT_EQ(a.Tag(), "");
        EXPECT_FALSE(qby::test::IsInTaskbar(a));
        EXPECT_FALSE(qby::test::IsResizable(a));
        const auto client = qby::test::RectOnScreen(a);
        EXPECT_EQ(client.width, 668);
        EXPECT_EQ(client.height, 463);
        // The white band at the top, the background picture below it.
        EXPECT_EQ(qby::test::Grab(a).Point(300, 75), qby::vbWhite);
        // The mail label shows the program's own pointing hand.
        EXPECT_EQ(a.lblEMAIL.MousePointer(), qby::vbCustom);
        EXPECT_EQ(a.lblEMAIL.MouseIcon().HotSpotX(), 6);
        EXPECT_EQ(a.lblEMAIL.MouseIcon().HotSpotY(), 0);
        Click(a.btnpOK);
    });
    // Closing with OK hands nothing to the shell.
    EXPECT_TRUE(shellRequests.empty());
}

TEST_F(AboutBox, LinksGoToTheShellAndLeaveTheBoxOpen)
{
    Start();
    // The handle is taken while the box is loaded, to check that each request names the box as its
    // owner window.
    std::int32_t boxHandle = 0;
    OpenFromMenu([&](frmABOUTQBY_Form& a) {
        boxHandle = a.hWnd();
        Click(a.imgImage1);
        EXPECT_TRUE(a.IsLoaded());
        Click(a.lblEMAIL);
        Click(a.imgImage1);
        EXPECT_TRUE(a.IsLoaded());
        qby::test::RequestClose(a);
    });
    // One request per click, in click order; none of them closed the box.
    ASSERT_EQ(shellRequests.size(), 3u);
    // The web page: the address alone, with the verb "OPEN".
    EXPECT_EQ(shellRequests[0].verb, "OPEN");
    EXPECT_EQ(shellRequests[0].file, "www.example.org/quillby");
    EXPECT_EQ(shellRequests[0].hwnd, boxHandle);
    EXPECT_EQ(shellRequests[0].show, SW_SHOWNORMAL);
    // The mail: prefix and address joined, the default action.
    EXPECT_EQ(shellRequests[1].verb, "");
    EXPECT_EQ(shellRequests[1].file, "mailto:support@example.org");
    EXPECT_EQ(shellRequests[1].hwnd, boxHandle);
    EXPECT_EQ(shellRequests[2].file, "www.example.org/quillby");
}

TEST_F(AboutBox, KoreanChangesOnlyTheOkCaption)
{
    // Stored before Start, so the program reads Korean as the help language from its first load.
    StoreSetting("HELP", "KOREAN");
    Start();
    OpenFromMenu([&](frmABOUTQBY_Form& a) {
        ExpectEnglishTexts(a);
        EXPECT_EQ(a.btnpOK.CAPTION(), "확인");
        Click(a.btnpOK);
    });
}

TEST_F(AboutBox, WithoutLangtextOkReadsZero)
{
    // Without the interface texts the OK caption reads "0", yet every other text stays English, so
    // those texts come from the form itself.
    UnregisterLangtext();
    Start();
    OpenFromMenu([&](frmABOUTQBY_Form& a) {
        EXPECT_EQ(a.btnpOK.CAPTION(), "0");
        ExpectEnglishTexts(a);
        Click(a.btnpOK);
    });
}

}  // namespace
}  // namespace shelltest
