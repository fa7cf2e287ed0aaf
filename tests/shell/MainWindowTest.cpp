// The main window and the menu: what the learner sees at start, the hover highlight of the
// lesson labels, a return to the menu, and the end of the program.
#include "ShellFixture.h"

#include "core/modGLOBALS.h"
#include "lessons/frmLESSALPH.h"
#include "lessons/frmLESSPAIR.h"
#include "lessons/frmLESSPCWD.h"
#include "lessons/frmLESSWRDM.h"
#include "lessons/frmLESSWRIT.h"
#include "platform/forms/Runtime.h"
#include "platform/forms/Testing.h"
#include "platform/resources/Resources.h"
#include "platform/user/Window.h"
#include "shell/frmMAINMENU.h"
#include "shell/mdiPROGMAIN.h"
#include "shell/modPROGMAIN.h"
#include "support/ProgramSupport.h"

#include <algorithm>

namespace shelltest {
namespace {

using qby::test::Grab;
using qby::test::RectOnScreen;

qby::Picture ResourcePicture(const std::string& name, const std::string& type)
{
    return qby::Picture::FromEncodedBytes(qby::LoadResData(name, type));
}

class MainWindow : public ShellFixture {
protected:
    // Every text the menu takes from the interface texts, in the order RefreshText sets them.
    static std::vector<std::string> MenuTexts()
    {
        auto& m = *frmMAINMENU;
        return {m.lblALPHABET.Caption(),      m.btnpALPHABET.ToolTip(),     m.lblLEARNWORDS.Caption(),
                m.btnpWORDS.ToolTip(),        m.lblMATCHINGPAIR.Caption(),  m.btnpPAIRS.ToolTip(),
                m.lblPICTSWORDS.Caption(),    m.btnpPICANDWORDS.ToolTip(),  m.lblWRITELETTER.Caption(),
                m.btnpWRITEALONG.ToolTip(),   m.btnpABOUT.CAPTION(),        m.btnpABOUT.ToolTip(),
                m.btnpCLOSEPROGRAM.CAPTION(), m.btnpCLOSEPROGRAM.ToolTip(), m.btnpLANGUAGE.CAPTION(),
                m.btnpLANGUAGE.ToolTip()};
    }
    static std::vector<std::string> EnglishMenuTexts()
    {
        return {"Learn the Alphabet",
                "Learn the Alphabet",
                "Learn Great Words",
                "Learn Great Words",
                "Find a Matching Pair",
                "Find a Matching Pair",
                "Pictures And Words",
                "Pictures And Words",
                "Help To Write Letters",
                "Help To Write Letters",
                "About",
                "About",
                "Exit the Program",
                "Exit the Program",
                "Language",
                "Language"};
    }
    // The five lesson buttons with the labels that name them.
    static std::vector<std::pair<picbtn*, qby::Label*>> LessonPairs()
    {
        auto& m = *frmMAINMENU;
        return {{&m.btnpALPHABET, &m.lblALPHABET},
                {&m.btnpWORDS, &m.lblLEARNWORDS},
                {&m.btnpPAIRS, &m.lblMATCHINGPAIR},
                {&m.btnpPICANDWORDS, &m.lblPICTSWORDS},
                {&m.btnpWRITEALONG, &m.lblWRITELETTER}};
    }
    // The five lesson buttons with the activities they open.
    static std::vector<std::pair<picbtn*, qby::Form*>> LessonWindows()
    {
        auto& m = *frmMAINMENU;
        return {{&m.btnpALPHABET, &*frmLESSALPH},
                {&m.btnpWORDS, &*frmLESSWRDM},
                {&m.btnpPAIRS, &*frmLESSPAIR},
                {&m.btnpPICANDWORDS, &*frmLESSPCWD},
                {&m.btnpWRITEALONG, &*frmLESSWRIT}};
    }
    // The menu as at its first load: background, skins and design pictures, texts, black labels.
    void ExpectMenuAsAtFirstLoad()
    {
        auto& m = *frmMAINMENU;
        EXPECT_EQ(MenuTexts(), EnglishMenuTexts());
        for (auto [button, label] : LessonPairs())
            EXPECT_EQ(label->ForeColor(), qby::vbBlack) << label->Name();
        // The background at a place no control covers.
        const auto shown = Grab(m);
        const auto main = ResourcePicture("MAIN", "DIALOG");
        EXPECT_EQ(shown.Point(20, 20), main.Point(20, 20));
        EXPECT_EQ(shown.Point(600, 80), main.Point(600, 80));
        // The three text buttons show the normal face of the "BTN" skin, the lesson buttons their
        // own design pictures.
        const auto face = ResourcePicture("BTNNORMAL", "BITMAP");
        for (picbtn* button : {&m.btnpABOUT, &m.btnpLANGUAGE, &m.btnpCLOSEPROGRAM}) {
            EXPECT_EQ(Grab(*button).Point(2, 2), face.Point(2, 2)) << button->Name();
        }
        const auto alphabet = ResourcePicture("btnpALPHABET.PictureNormal", "DESIGN/frmMAINMENU");
        EXPECT_EQ(Grab(m.btnpALPHABET).Point(50, 37), alphabet.Point(50, 37));
    }
    // The child covers the frame's client area, and where that is larger than its background
    // picture, what the child shows at the picture's last column and row carries on to the edges
    // (the picture, or a control lying across its edge): no strip of bare window colour.
    static void ExpectFillsTheFrameWithItsPicture(qby::Form& child)
    {
        const auto client = RectOnScreen(*mdiPROGMAIN);
        const auto shown = RectOnScreen(child);
        EXPECT_EQ(shown.left, client.left) << child.Name();
        EXPECT_EQ(shown.top, client.top) << child.Name();
        EXPECT_EQ(shown.width, client.width) << child.Name();
        EXPECT_EQ(shown.height, client.height) << child.Name();
        const qby::Picture picture = child.Picture();
        ASSERT_FALSE(picture.IsEmpty()) << child.Name();
        const int width = picture.WidthPx();
        const int height = picture.HeightPx();
        const auto shot = Grab(child);
        int bare = 0;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = y < height ? width : 0; x < shot.width; ++x) {
                const auto edge = shot.Point(std::min(x, width - 1), std::min(y, height - 1));
                if (shot.Point(x, y) != edge)
                    ++bare;
            }
        }
        EXPECT_EQ(bare, 0) << child.Name() << " at " << shot.width << " x " << shot.height;
    }
    // Each lesson name's text lies in the middle of the coloured pill that the background
    // picture draws behind it (the pill found in the picture, the text where the menu differs
    // from the picture), within 2 pixels.
    static void ExpectLessonNamesCentredOnTheirPills()
    {
        auto& m = *frmMAINMENU;
        const auto shot = Grab(m);
        const auto main = ResourcePicture("MAIN", "DIALOG");
        const auto menu = RectOnScreen(m);
        const auto isPill = [&](int x, int y) {
            const std::int64_t bgr = main.Point(x, y);
            return bgr >= 0 && (bgr & 0xFF) + (bgr >> 8 & 0xFF) + (bgr >> 16 & 0xFF) < 600;
        };
        for (auto [button, label] : LessonPairs()) {
            const auto place = RectOnScreen(*label);
            const int top = place.top - menu.top;
            const int middle = top + 12;
            int pillLeft = place.left - menu.left + place.width / 2;
            int pillRight = pillLeft;
            ASSERT_TRUE(isPill(pillLeft, middle)) << label->Name();
            while (isPill(pillLeft - 1, middle))
                --pillLeft;
            while (isPill(pillRight + 1, middle))
                ++pillRight;
            int textLeft = shot.width;
            int textRight = -1;
            for (int y = top; y < top + 23; ++y) {
                for (int x = pillLeft; x <= pillRight; ++x) {
                    if (shot.Point(x, y) == main.Point(x, y))
                        continue;
                    textLeft = std::min(textLeft, x);
                    textRight = std::max(textRight, x);
                }
            }
            ASSERT_GE(textRight, textLeft) << label->Name() << ": no text on the pill";
            EXPECT_NEAR(textLeft + textRight, pillLeft + pillRight, 4)
                << label->Name() << " \"" << label->Caption() << "\": text " << textLeft << "-" << textRight
                << ", pill " << pillLeft << "-" << pillRight;
        }
    }
};

TEST_F(MainWindow, StartOpensTheFrameWithTheMenuFillingIt)
{
    Start();
    auto& frame = *mdiPROGMAIN;
    ASSERT_TRUE(frame.IsLoaded());
    EXPECT_TRUE(qby::test::IsShownOnScreen(frame));
    EXPECT_EQ(frame.Caption(), "Quillby");
    EXPECT_EQ(frame.WindowState(), qby::vbNormal);
    EXPECT_FALSE(frame.Icon().IsEmpty());
    const auto client = RectOnScreen(frame);
    EXPECT_EQ(client.width, 670);
    EXPECT_EQ(client.height, 560);
    // Centred on the screen (outer frame around the client area, within a few pixels).
    const int screenWidth = static_cast<int>(qby::Screen.Width() / 15);
    const int screenHeight = static_cast<int>(qby::Screen.Height() / 15);
    EXPECT_NEAR(client.left + client.width / 2, screenWidth / 2, 20);
    EXPECT_NEAR(client.top + client.height / 2, screenHeight / 2, 30);

    ASSERT_TRUE(frmMAINMENU->IsLoaded());
    EXPECT_TRUE(qby::test::IsShownOnScreen(*frmMAINMENU));
    const auto menu = RectOnScreen(*frmMAINMENU);
    EXPECT_EQ(menu.left, client.left);
    EXPECT_EQ(menu.top, client.top);
    EXPECT_EQ(menu.width, client.width);
    EXPECT_EQ(menu.height, client.height);
    // The hourglass is gone once Main has returned.
    EXPECT_EQ(qby::Screen.MousePointer(), qby::vbDefault);
    ExpectMenuAsAtFirstLoad();
}

TEST_F(MainWindow, TheHourglassStandsWhileTheMenuIsBuiltAndIsGoneWhenMainReturns)
{
    // Whether the wait cursor is in force as the menu's load sets its first label.
    std::vector<bool> inForce;
    frmMAINMENU->lblALPHABET.Change.Handle([&] { inForce.push_back(qby::test::ScreenPointerInForce()); });
    Main();
    frmMAINMENU->lblALPHABET.Change.Handle(nullptr);
    EXPECT_EQ(inForce, std::vector<bool>{true});
    EXPECT_FALSE(qby::test::ScreenPointerInForce());
    qby::test::ProcessEvents();
    EXPECT_FALSE(qby::test::ScreenPointerInForce());
    EXPECT_EQ(qby::Screen.MousePointer(), qby::vbDefault);
}

TEST_F(MainWindow, LessonLabelTurnsYellowWhileThePointerIsOnItsButton)
{
    Start();
    auto& m = *frmMAINMENU;
    for (auto [button, label] : LessonPairs()) {
        MoveTo(m, 640, 20);
        qby::test::MouseMove(*button, 10, 10);
        EXPECT_EQ(label->ForeColor(), qby::vbYellow) << label->Name();
        // Moving on over the button keeps it yellow.
        qby::test::MouseMove(*button, 30, 20);
        EXPECT_EQ(label->ForeColor(), qby::vbYellow) << label->Name();
        // Every other label stays black.
        for (auto [otherButton, other] : LessonPairs()) {
            if (other != label) {
                EXPECT_EQ(other->ForeColor(), qby::vbBlack) << other->Name();
            }
        }
        // The move that finds the pointer gone turns it black again.
        MoveTo(m, 640, 20);
        EXPECT_EQ(label->ForeColor(), qby::vbBlack) << label->Name();
    }
}

TEST_F(MainWindow, ReturningFromAnActivityShowsTheMenuAsAtItsFirstLoad)
{
    Start();
    auto& m = *frmMAINMENU;
    // The learner points at a lesson (its label yellow) and opens it: the menu unloads.
    qby::test::MouseMove(m.btnpWORDS, 5, 5);
    qby::test::MouseMove(m.btnpWORDS, 20, 20);
    ASSERT_EQ(m.lblLEARNWORDS.ForeColor(), qby::vbYellow);
    m.Unload();
    qby::test::ProcessEvents();
    EXPECT_FALSE(m.IsLoaded());
    // The activity's Exit shows the menu again.
    frmMAINMENU->Show();
    qby::test::ProcessEvents();
    EXPECT_TRUE(qby::test::IsShownOnScreen(m));
    ExpectMenuAsAtFirstLoad();
}

// The button that opened a modal box held the mouse capture while the pointer was on it; the
// box must get the pointer's input, or none of its buttons could ever be clicked.
TEST_F(MainWindow, OpeningADialogTakesTheCaptureFromTheMenuButton)
{
    Start();
    HWND heldWhileModal = -1;
    qby::test::OnModalShown([&](qby::Form& box) {
        qby::test::OnModalShown(nullptr);
        qby::test::ProcessEvents();
        heldWhileModal = GetCapture();
        box.Unload();
    });
    Click(frmMAINMENU->btnpABOUT);
    EXPECT_EQ(heldWhileModal, 0);
}

TEST_F(MainWindow, KoreanStoredShowsKoreanMenuTextsFromTheStart)
{
    StoreSetting("HELP", "KOREAN");
    Start();
    auto& m = *frmMAINMENU;
    EXPECT_EQ(m.lblALPHABET.Caption(), "알파벳");
    EXPECT_EQ(m.btnpWORDS.ToolTip(), "주제별 단어");
    EXPECT_EQ(m.btnpABOUT.CAPTION(), "프로그램 정보");
    EXPECT_EQ(m.btnpCLOSEPROGRAM.CAPTION(), "나가기");
    EXPECT_EQ(m.btnpLANGUAGE.CAPTION(), "언어타입");
}

TEST_F(MainWindow, LessonNamesAreCentredOnTheirPillsInEnglish)
{
    Start();
    ExpectLessonNamesCentredOnTheirPills();
}

// The Korean names are much shorter than the English ones their pills were drawn for.
TEST_F(MainWindow, LessonNamesAreCentredOnTheirPillsInKorean)
{
    StoreSetting("HELP", "KOREAN");
    Start();
    ASSERT_EQ(frmMAINMENU->lblALPHABET.Caption(), "알파벳");
    ExpectLessonNamesCentredOnTheirPills();
    // Still so while the pointer is on a button and its name is yellow.
    qby::test::MouseMove(frmMAINMENU->btnpWORDS, 5, 5);
    qby::test::MouseMove(frmMAINMENU->btnpWORDS, 20, 20);
    ASSERT_EQ(frmMAINMENU->lblLEARNWORDS.ForeColor(), qby::vbYellow);
    ExpectLessonNamesCentredOnTheirPills();
}

TEST_F(MainWindow, WithoutLangtextEveryMenuTextReadsZero)
{
    UnregisterLangtext();
    Start();
    EXPECT_FALSE(objPrgText);
    EXPECT_TRUE(frmMAINMENU->IsLoaded());
    EXPECT_EQ(MenuTexts(), std::vector<std::string>(16, "0"));
}

TEST_F(MainWindow, LessonButtonsCloseTheMenuAndOpenTheirActivity)
{
    Start();
    auto& m = *frmMAINMENU;
    for (auto [button, lesson] : LessonWindows()) {
        Click(*button);
        qby::test::ProcessEvents();
        EXPECT_FALSE(m.IsLoaded()) << button->Name();
        ASSERT_TRUE(lesson->IsLoaded()) << lesson->Name();
        EXPECT_TRUE(qby::test::IsShownOnScreen(*lesson)) << lesson->Name();
        // The activity fills the main frame as the menu did.
        const auto frame = RectOnScreen(*mdiPROGMAIN);
        const auto shown = RectOnScreen(*lesson);
        EXPECT_EQ(shown.width, frame.width) << lesson->Name();
        EXPECT_EQ(shown.height, frame.height) << lesson->Name();
        // Back to the menu, as the activity's Exit does.
        lesson->Unload();
        frmMAINMENU->Show();
        qby::test::ProcessEvents();
        ASSERT_TRUE(m.IsLoaded());
    }
}

// The size lock lets the learner grow the frame a little past the design's 670 x 560 (how far
// depends on the window system's frame); the menu and every activity fill it to the edges,
// whether the frame grew before or while they were shown.
TEST_F(MainWindow, EveryChildFillsTheFrameTheSizeLockLetsGrowWithNoStripBesideItsPicture)
{
    ASSERT_EQ(programtest::CallSizeguardEntry("DllRegisterServer"), S_OK);
    Start();
    auto& frame = *mdiPROGMAIN;
    ASSERT_NE(frame.tmrResizeLck1.Object(), nullptr);
    // Dragged far out, the frame stops at the lock's largest size.
    SetWindowPos(frame.hWnd(), HWND_TOP, 0, 0, 900, 900, SWP_NOMOVE | SWP_NOZORDER);
    qby::test::ProcessEvents();
    RECT outer;
    ASSERT_TRUE(GetWindowRect(frame.hWnd(), &outer));
    EXPECT_EQ(outer.right - outer.left, 675);
    EXPECT_EQ(outer.bottom - outer.top, 590);
    ASSERT_GT(RectOnScreen(frame).height, 560);  // room for a strip below the pictures
    ExpectFillsTheFrameWithItsPicture(*frmMAINMENU);
    for (auto [button, lesson] : LessonWindows()) {
        Click(*button);
        qby::test::ProcessEvents();
        ASSERT_TRUE(lesson->IsLoaded()) << lesson->Name();
        ExpectFillsTheFrameWithItsPicture(*lesson);
        lesson->Unload();
        frmMAINMENU->Show();
        qby::test::ProcessEvents();
    }
    // Maximised while the menu is shown (the test's window system gives it the whole screen).
    frame.WindowState(qby::vbMaximized);
    qby::test::ProcessEvents();
    ASSERT_GT(RectOnScreen(frame).width, 670);
    ExpectFillsTheFrameWithItsPicture(*frmMAINMENU);
}

TEST_F(MainWindow, ClosingTheFrameWhileALessonIsOpenEndsTheProgramInOneStep)
{
    Start();
    Click(frmMAINMENU->btnpALPHABET);
    qby::test::ProcessEvents();
    ASSERT_TRUE(frmLESSALPH->IsLoaded());
    qby::test::RequestClose(*mdiPROGMAIN);
    EXPECT_TRUE(qby::IsEnding());
    EXPECT_TRUE(qby::LoadedForms().empty());
    EXPECT_FALSE(StoredSetting("LANGUAGE"));
    EXPECT_FALSE(StoredSetting("HELP"));
}

// A close request that waits in the window system's queue while the alphabet lesson opens is
// carried out in the lesson's first waiting messages after it: before the letter is spoken when it
// came while the lesson loaded, after the letter or the word when it came while that was spoken.
// Each time the program ends in one step, and no sound starts after the close.
TEST_F(MainWindow, ClosingTheFrameWhileTheAlphabetLessonOpensEndsTheProgramAtOnce)
{
    // -1: while the lesson loads; else while the sound of that index is spoken.
    for (const int during : {-1, 0, 1}) {
        SCOPED_TRACE(during);
        Start();
        std::size_t soundsAtClose = 0;
        const auto requestClose = [&] {
            qby::test::QueueInput([&] {
                soundsAtClose = sounds.Names().size();
                qby::test::RequestClose(*mdiPROGMAIN);
            });
        };
        int sound = 0;
        sounds.UseClock([] { return std::chrono::microseconds(0); },
                        [&](std::chrono::microseconds) {
                            if (sound++ == during)
                                requestClose();
                        });
        if (during < 0)
            requestClose();
        Click(frmMAINMENU->btnpALPHABET);
        qby::test::ProcessEvents();
        EXPECT_TRUE(qby::IsEnding());
        EXPECT_TRUE(qby::LoadedForms().empty());
        EXPECT_EQ(sounds.Names().size(), soundsAtClose) << "a sound after the close";
        EXPECT_EQ(soundsAtClose, static_cast<std::size_t>(during + 1));
        sounds.UseClock(nullptr, nullptr);
        sounds.Clear();
        qby::test::ResetAfterEnd();
        qby::test::ProcessEvents();
    }
}

TEST_F(MainWindow, CloseButtonEndsTheProgramWithoutWritingSettings)
{
    Start();
    Click(frmMAINMENU->btnpCLOSEPROGRAM);
    EXPECT_TRUE(qby::IsEnding());
    EXPECT_FALSE(mdiPROGMAIN->IsLoaded());
    EXPECT_FALSE(frmMAINMENU->IsLoaded());
    EXPECT_FALSE(StoredSetting("LANGUAGE"));
    EXPECT_FALSE(StoredSetting("HELP"));
}

TEST_F(MainWindow, CloseBoxOfTheFrameEndsTheProgramInOneStep)
{
    Start();
    qby::test::RequestClose(*mdiPROGMAIN);
    EXPECT_TRUE(qby::IsEnding());
    EXPECT_FALSE(mdiPROGMAIN->IsLoaded());
    EXPECT_TRUE(qby::LoadedForms().empty());
}

}  // namespace
}  // namespace shelltest
