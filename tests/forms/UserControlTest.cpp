// User controls: their life on a form, stored properties, events raised to the host (also from
// control arrays), input on their constituents, and controls made by class id.
#include "platform/forms/Forms.h"
#include "platform/forms/Testing.h"
#include "platform/user/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qby;

namespace {

// Each control's lifecycle handlers append "<Name> <event>" here. Tests compare the whole
// sequence, so the order of entries matters as well as their presence.
std::vector<std::string> g_life;

// A small button: a picture surface that raises Click, MouseDown and DblClick to its host.
class TileButton : public UserControl {
public:
    using UserControl::UserControl;
    const char* KindName() const override { return "TileButton"; }

    Event<> Click{this};
    MouseEvent MouseDown{this};
    Event<> DblClick{this};

    // True while the last move over picImage1 fell within the control's scale area; it is set only
    // by the MouseMove handler in Layout and cleared on Initialize.
    bool Lit() const { return lit_; }
    StdPicture PictureNormal() { return imgNORMAL.Picture(); }
    // Sets both the hidden store image and the visible surface, then reports the change.
    // ReadProperties calls this setter, so a stored picture shows up once in the PropertyChanged
    // log.
    void PictureNormal(const StdPicture& picture)
    {
        imgNORMAL.Picture(picture);
        picImage1.Picture(picture);
        PropertyChanged("PICTURENORMAL");
    }
    std::string caption;

protected:
    void Layout(Design& d) override
    {
        // The surface works in pixels, so ScaleWidth/ScaleHeight and the coordinates the
        // constituents raise are in pixels; the host's MouseDown therefore receives pixel x, y.
        d.Surface({.ScaleMode = vbPixels});
        // AutoSize lets the picture box take the size of the picture it is given; Resize then
        // copies that size to the control.
        d.Add(picImage1, {.Left = 0,
                          .Top = 0,
                          .Width = 41,
                          .Height = 41,
                          .AutoSize = true,
                          .BorderStyle = 0,
                          .ScaleMode = vbPixels});
        // An invisible holder for the normal picture; PictureNormal() reads it back from here, and
        // WriteProperties saves it.
        d.Add(imgNORMAL, {.Left = 0, .Top = 144, .Visible = false});
        // These forward the constituent's events unchanged, so the host sees the picture box's
        // clicks and presses as the control's own.
        picImage1.Click.Handle([this] { Click.Raise(); });
        picImage1.MouseDown.Handle([this](int b, int s, float x, float y) { MouseDown.Raise(b, s, x, y); });
        picImage1.DblClick.Handle([this] { DblClick.Raise(); });
        picImage1.MouseMove.Handle([this](int, int, float x, float y) {
            // Bounds are in the surface's pixel scale. While the pointer is inside, capture keeps
            // moves arriving at picImage1 after the pointer leaves, so the outside case can clear
            // lit_ and give capture up.
            const bool inside = x >= 0 && y >= 0 && x <= ScaleWidth() && y <= ScaleHeight();
            lit_ = inside;
            if (inside)
                SetCapture(picImage1.hWnd());
            else
                ReleaseCapture();
        });
    }
    void UserControl_Initialize() override
    {
        g_life.push_back(Name() + " Initialize");
        lit_ = false;
    }
    void UserControl_InitProperties() override
    {
        g_life.push_back(Name() + " InitProperties");
        // Runs only for a control placed without stored properties. The "none" default matches the
        // default in WriteProperties, so an unchanged caption is not written.
        caption = "none";
    }
    void UserControl_ReadProperties(PropertyBag& bag) override
    {
        g_life.push_back(Name() + " ReadProperties");
        // A missing entry still yields a picture with handle 0, which is assigned. Only a value
        // that cannot convert to a picture gives nullopt and leaves the surface as it was.
        if (auto picture = bag.ReadProperty("PICTURENORMAL").AsPicture())
            PictureNormal(*picture);
        // "none" is used when the entry is absent; "?" when it exists but cannot convert to a
        // string.
        caption = bag.ReadProperty("CAPTION", "none").AsString().value_or("?");
    }
    void UserControl_WriteProperties(PropertyBag& bag) override
    {
        // Each property is written only when it differs from its default, so a control with an
        // empty picture and caption "none" saves an empty bag.
        bag.WriteProperty("PICTURENORMAL", PictureNormal(), Picture());
        bag.WriteProperty("CAPTION", caption, "none");
    }
    void UserControl_Resize() override
    {
        // The control follows its picture surface.
        ScaleMode(vbTwips);
        Width(picImage1.Width());
        Height(picImage1.Height());
        ScaleMode(vbPixels);
    }
    void UserControl_Terminate() override { g_life.push_back(Name() + " Terminate"); }

private:
    PictureBox picImage1{this, "picImage1"};
    Image imgNORMAL{this, "imgNORMAL"};
    bool lit_ = false;
};

class Letters : public Form {
public:
    Letters() : Form("frmLETTERS")
    {
        // Binds the same event on every element; the handler gets the element's index, so the host
        // tells tiles apart by Index.
        btnpLETTERS.Handle(&TileButton::Click, this, &Letters::btnpLETTERS_Click);
        // The exit button logs -1 in the same list, which keeps it distinct from array indices 0
        // to 2.
        btnpEXIT.Click.Handle([this] { clicked.push_back(-1); });
        btnpEXIT.MouseDown.Handle([this](int b, int, float x, float y) { downs.push_back({b, x, y}); });
        btnpEXIT.DblClick.Handle([this] { ++doubleClicks; });
    }
    ControlArray<TileButton> btnpLETTERS{this, "btnpLETTERS"};
    TileButton btnpEXIT{this, "btnpEXIT"};
    std::vector<int> clicked;
    struct Down {
        int button;
        float x;
        float y;
    };
    std::vector<Down> downs;
    int doubleClicks = 0;

protected:
    void Layout(Design& d) override
    {
        d.Window({.BorderStyle = vbBSNone, .ClientWidth = 6000, .ClientHeight = 3000});
        const char* tags[] = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i) {
            // Elements sit 705 twips apart: i = 2 gives Left 405 + 1410 = 1815. The second list is
            // each element's stored property bag, so array elements go through ReadProperties
            // rather than InitProperties.
            d.Add(btnpLETTERS, i, {.Left = 405.0 + 705 * i, .Top = 450, .Tag = tags[i]},
                  {{"PICTURENORMAL", Picture::Filled(41, 41, vbYellow)}, {"CAPTION", tags[i]}});
        }
        d.Add(btnpEXIT, {.Left = 3000, .Top = 1500});
    }
    void Form_Load() override { g_life.push_back("Form_Load"); }
    void btnpLETTERS_Click(int Index) { clicked.push_back(Index); }
};

class UserControlTest : public ::testing::Test {
protected:
    void SetUp() override { g_life.clear(); }
};

TEST_F(UserControlTest, ControlsAreMadeReadAndSizedBeforeTheFormLoadsAndEndWithIt)
{
    Letters form;
    form.Load();
    // Array elements have a bag and get ReadProperties; btnpEXIT has none and gets InitProperties.
    // All controls come before Form_Load.
    EXPECT_EQ(g_life, (std::vector<std::string>{"btnpLETTERS Initialize", "btnpLETTERS ReadProperties",
                                                "btnpLETTERS Initialize", "btnpLETTERS ReadProperties",
                                                "btnpLETTERS Initialize", "btnpLETTERS ReadProperties",
                                                "btnpEXIT Initialize", "btnpEXIT InitProperties", "Form_Load"}));
    EXPECT_EQ(form.btnpLETTERS.Count(), 3);
    EXPECT_EQ(form.btnpLETTERS(2).Tag(), "C");
    EXPECT_EQ(form.btnpLETTERS(1).caption, "B");
    // The stored picture is 41 pixels wide; at 15 twips per pixel that is 615 twips.
    EXPECT_EQ(form.btnpLETTERS(0).Width(), 41 * 15);  // fitted to its stored picture
    EXPECT_EQ(form.btnpLETTERS(0).Left(), 405);
    EXPECT_EQ(form.btnpLETTERS(0).ParentHwnd(), form.hWnd());
    EXPECT_TRUE(form.btnpLETTERS(0).Ambient().UserMode);
    // A single entry, raised by the PictureNormal setter during ReadProperties.
    EXPECT_EQ(test::PropertyChangedLog(form.btnpLETTERS(0)), (std::vector<std::string>{"PICTURENORMAL"}));

    g_life.clear();
    form.Unload();
    // Termination runs in this order: the single control first, then the three elements.
    EXPECT_EQ(g_life, (std::vector<std::string>{"btnpEXIT Terminate", "btnpLETTERS Terminate", "btnpLETTERS Terminate",
                                                "btnpLETTERS Terminate"}));
}

TEST_F(UserControlTest, EventsOfAnArrayElementReachTheHostWithItsIndex)
{
    Letters form;
    form.Show();
    // Clicks in this order must log indices 1, 0 and then -1 for the exit button.
    test::MouseClick(form.btnpLETTERS(1), 5, 5);
    test::MouseClick(form.btnpLETTERS(0), 5, 5);
    test::MouseClick(form.btnpEXIT, 3, 4);
    EXPECT_EQ(form.clicked, (std::vector<int>{1, 0, -1}));
    ASSERT_EQ(form.downs.size(), 1u);
    EXPECT_EQ(form.downs[0].button, vbLeftButton);
    // MouseDown forwards the constituent's coordinates unchanged, in the surface's pixel scale.
    EXPECT_EQ(form.downs[0].x, 3);  // pixels: the surface's scale
    EXPECT_EQ(form.downs[0].y, 4);
    // An index the design does not have is a control that does nothing.
    form.btnpLETTERS(7).Width(100);
    EXPECT_EQ(form.btnpLETTERS(7).Width(), 0);
    form.Unload();
}

TEST_F(UserControlTest, ADoubleClickRaisesDblClickInPlaceOfTheSecondPress)
{
    Letters form;
    form.Show();
    // A double click gives one MouseDown and one Click from the first press, then DblClick in
    // place of the second press.
    test::MouseDoubleClick(form.btnpEXIT, 2, 2);
    EXPECT_EQ(form.downs.size(), 1u);
    EXPECT_EQ(form.doubleClicks, 1);
    EXPECT_EQ(form.clicked, (std::vector<int>{-1}));
    // A right press and release is no click.
    test::MouseClick(form.btnpEXIT, 2, 2, vbRightButton);
    EXPECT_EQ(form.downs.back().button, vbRightButton);
    EXPECT_EQ(form.clicked.size(), 1u);
    // A release away from the button is no click either.
    test::MousePress(form.btnpEXIT, 2, 2);
    // The release lands on the form, away from the pressed button, so no Click is raised.
    test::MouseRelease(form, 5, 5);
    EXPECT_EQ(form.clicked.size(), 1u);
    form.Unload();
}

TEST_F(UserControlTest, ADisabledSurfaceTakesNoInput)
{
    Letters form;
    form.Show();
    // Disabling the control must stop input reaching its constituent too, not just the outer
    // window.
    form.btnpLETTERS(2).Enabled(false);
    test::MouseClick(form.btnpLETTERS(2), 5, 5);
    EXPECT_TRUE(form.clicked.empty());
    form.btnpLETTERS(2).Enabled(true);
    test::MouseClick(form.btnpLETTERS(2), 5, 5);
    EXPECT_EQ(form.clicked, (std::vector<int>{2}));
    form.Unload();
}

TEST_F(UserControlTest, HoverTrackingWithCaptureSeesThePointerLeave)
{
    Letters form;
    form.Show();
    TileButton& tile = form.btnpLETTERS(0);
    test::MouseMove(tile, 20, 20);
    EXPECT_TRUE(tile.Lit());
    // The tile holds capture after the first move, so this move still reaches its handler with
    // coordinates outside the tile. That clears Lit and releases capture.
    test::MouseMove(form, 300, 150);  // far from the tile, over the form
    EXPECT_FALSE(tile.Lit());
    EXPECT_EQ(GetCapture(), 0);
    form.Unload();
}

TEST_F(UserControlTest, StoredPropertiesRoundTripThroughWriteProperties)
{
    Letters form;
    form.Load();
    const PropertyBag saved = form.btnpLETTERS(2).SaveProperties();
    // Names follow the order of the WriteProperty calls.
    EXPECT_EQ(saved.Names(), (std::vector<std::string>{"PICTURENORMAL", "CAPTION"}));
    // The lookup uses lower case and still finds "CAPTION"; the test expects names to match
    // without regard to case.
    EXPECT_EQ(saved.ReadProperty("caption").AsString(), "C");
    // The control without a bag writes only what differs from the defaults.
    EXPECT_TRUE(form.btnpEXIT.SaveProperties().Names().empty());
    form.Unload();
}

TEST(PropertyBags, ConvertValuesAsAnAssignmentWould)
{
    const PropertyBag bag{{"MinWidth", 675}, {"HasMaxSize", true}, {"Text", "12"}, {"Bad", "wide"}, {"Half", 2.5}};
    EXPECT_EQ(bag.ReadProperty("minwidth").AsLong(), 675);
    // A true Boolean reads as the integer -1.
    EXPECT_EQ(bag.ReadProperty("HasMaxSize").AsLong(), -1);
    EXPECT_EQ(bag.ReadProperty("HasMaxSize").AsBoolean(), true);
    EXPECT_EQ(bag.ReadProperty("Text").AsLong(), 12);
    EXPECT_EQ(bag.ReadProperty("Bad").AsLong(), std::nullopt);
    // 2.5 is rounded to the even neighbour, 2.
    EXPECT_EQ(bag.ReadProperty("Half").AsLong(), 2);  // halves to even
    EXPECT_EQ(bag.ReadProperty("Missing", 200).AsLong(), 200);
    // A missing entry converts to a picture with handle 0. Only an unconvertible value, as on the
    // next check, gives nullopt.
    EXPECT_EQ(bag.ReadProperty("Missing").AsPicture()->Handle(), 0);
    EXPECT_EQ(bag.ReadProperty("MinWidth").AsPicture(), std::nullopt);
    PropertyBag written;
    // The value equals its default, so it is not stored; only MaxWidth appears in Names().
    written.WriteProperty("MinWidth", 200, 200);
    written.WriteProperty("MaxWidth", 675, 200);
    EXPECT_EQ(written.Names(), (std::vector<std::string>{"MaxWidth"}));
}

// A control of a class library, made by its class id when the host loads.
class SizeLock : public UserControl {
public:
    const char* KindName() const override { return "SizeLock"; }
    std::int32_t minWidth = 200;
    bool userMode = true;
    HWND hooked = 0;

protected:
    // InvisibleAtRuntime hides the surface on screen in user mode only. Visible() still reads
    // true, and a designer host shows it.
    void Layout(Design& d) override { d.Surface({.Width = 480, .Height = 480, .InvisibleAtRuntime = true}); }
    void UserControl_ReadProperties(PropertyBag& bag) override
    {
        // A missing entry gives 200; an unconvertible one leaves minWidth at its initial 200.
        if (auto value = bag.ReadProperty("MinWidth", 200).AsLong())
            minWidth = *value;
        // The parent window is recorded only in user mode; under a designer, hooked stays 0.
        userMode = Ambient().UserMode;
        if (userMode)
            hooked = ParentHwnd();
    }
};

constexpr const char* kSizeLockClass = "{41E2C7AD-A7D5-459E-8EF5-CDB7B92EAAEF}";

class Host : public Form {
public:
    Host(std::string classId, bool userMode) : Form("mdiHOST"), classId_(std::move(classId)), userMode_(userMode) {}
    ExternalControl tmrResizeLck1{this, "tmrResizeLck1"};
    Label lblAfter{this, "lblAfter"};

protected:
    void Layout(Design& d) override
    {
        d.Window({.UserMode = userMode_});
        // The control is named by class id rather than by type, with its stored MinWidth of 675.
        d.Add(tmrResizeLck1, classId_, {.Left = 0, .Top = 0}, {{"MinWidth", 675}});
        d.Add(lblAfter, {.Caption = "loaded"});
    }

private:
    std::string classId_;
    bool userMode_;
};

TEST(ExternalControls, AreMadeByClassIdWithTheirStoredPropertiesAndEndWithTheWindow)
{
    int made = 0;
    // The factory counts each instance so the test can see when a new control is made.
    RegisterUserControlClass(kSizeLockClass, [&] {
        ++made;
        return std::make_unique<SizeLock>();
    });
    // The id has its tail in lower case; the test expects the load to still find the registered
    // class.
    Host host(std::string(kSizeLockClass).substr(0, 10) + "a7d5-459e-8ef5-cdb7b92eaaef}", true);
    host.Load();
    EXPECT_EQ(made, 1);
    auto* lock = dynamic_cast<SizeLock*>(host.tmrResizeLck1.Object());
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->minWidth, 675);
    EXPECT_EQ(lock->hooked, host.hWnd());
    EXPECT_EQ(lock->Name(), "tmrResizeLck1");
    host.Show();
    EXPECT_FALSE(test::IsShownOnScreen(host.tmrResizeLck1));  // no appearance at run time
    EXPECT_TRUE(host.tmrResizeLck1.Visible());
    host.Unload();
    // After Unload the control is no longer live, and no new one is made until the host is
    // touched.
    EXPECT_FALSE(host.tmrResizeLck1.IsLive());
    EXPECT_EQ(made, 1);
    // Touching it loads the host again, with a new control.
    EXPECT_NE(host.tmrResizeLck1.Object(), nullptr);
    EXPECT_EQ(made, 2);
    host.Unload();

    Host designer(kSizeLockClass, false);
    designer.Load();
    auto* designed = dynamic_cast<SizeLock*>(designer.tmrResizeLck1.Object());
    ASSERT_NE(designed, nullptr);
    EXPECT_FALSE(designed->userMode);
    EXPECT_EQ(designed->hooked, 0);
    designer.Show();
    EXPECT_TRUE(test::IsShownOnScreen(designer.tmrResizeLck1));  // a designer shows it
    designer.Unload();
    // Unregistering keeps this class from being resolved by later tests.
    UnregisterUserControlClass(kSizeLockClass);
}

TEST(ExternalControls, AClassThatCannotBeMadeLeavesTheRestOfTheWindowLoading)
{
    Host host("{00000000-0000-0000-0000-000000000000}", true);
    int asked = 0;
    // The resolver returns no control. Reading lblAfter.Caption() loads the host, and the test
    // expects the rest of the window to load anyway, with the resolver asked once.
    SetUserControlResolver([&](const std::string&) -> std::unique_ptr<UserControl> {
        ++asked;
        return nullptr;
    });
    EXPECT_EQ(host.lblAfter.Caption(), "loaded");
    EXPECT_EQ(host.tmrResizeLck1.Object(), nullptr);
    EXPECT_EQ(asked, 1);
    SetUserControlResolver(nullptr);
    host.Unload();
}

}  // namespace

namespace {

// A control that gives its own surface a design size before adding a constituent: the design
// size must not raise UserControl_Resize before the control is initialised.
class SizedSurface : public UserControl {
public:
    using UserControl::UserControl;
    const char* KindName() const override { return "SizedSurface"; }
    std::vector<std::string> life;

protected:
    void Layout(Design& d) override
    {
        // The surface gets its design size before the constituent is added. The test checks that
        // the first recorded event is still Initialize.
        d.Surface({.Width = 2100, .Height = 585});
        d.Add(picImage1, {.Left = 0, .Top = 0, .Width = 2100, .Height = 585});
    }
    void UserControl_Initialize() override { life.push_back("Initialize"); }
    void UserControl_Resize() override { life.push_back("Resize"); }

private:
    PictureBox picImage1{this, "picImage1"};
};

class SizedSurfaceHost : public Form {
public:
    SizedSurfaceHost() : Form("frmSIZEDSURFACE") {}
    SizedSurface ctlSIZED{this, "ctlSIZED"};

protected:
    void Layout(Design& d) override { d.Add(ctlSIZED, {.Left = 0, .Top = 0}); }
};

}  // namespace

TEST(UserControlDesignSize, RaisesNoResizeBeforeInitialize)
{
    SizedSurfaceHost form;
    form.Load();
    // Checked first so that front() below is never called on an empty vector.
    ASSERT_FALSE(form.ctlSIZED.life.empty());
    EXPECT_EQ(form.ctlSIZED.life.front(), "Initialize");
    form.Unload();
}
