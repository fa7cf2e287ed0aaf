// The picture button's properties: picture stores and which state was asked for, size fitting,
// caption, border style, the property bag, and every member through the dispatch interface.
#include "ButtonFixture.h"

#include "platform/forms/PictureObject.h"
#include "platform/user/Window.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace buttontest;

namespace {

// Fixture over btnpSTORED, whose design gives it all four pictures, BorderStyle 0 and a tooltip.
// The static helpers drive a button through its dispatch interface.
class PicbtnProperties : public ButtonFixture {
protected:
    picbtn& button() { return form->btnpSTORED; }

    // Sets a picture member by name with a by-reference put and returns the Invoke status.
    static HRESULT PutPicture(IDispatch* object, const char* name, const qby::Picture& picture)
    {
        Variant value = qby::PictureVariant(picture);
        return InvokeByName(object, name, DISPATCH_PROPERTYPUTREF, {&value, 1}, nullptr);
    }
    // Reads a property by id. The status is written only when the caller passes a pointer, so Get
    // serves either for the value or for the failure code.
    static Variant Get(IDispatch* object, DISPID id, HRESULT* status = nullptr)
    {
        Variant result;
        HRESULT s = object->Invoke(id, DISPATCH_PROPERTYGET, {}, &result);
        if (status)
            *status = s;
        return result;
    }
};

bool Contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// Setting any picture redisplays the normal picture while storing the new one. MousePosnONOUT then
// records which store was last asked for: highlight and pressed set it, and normal clears it.
TEST_F(PicbtnProperties, EverySetShowsTheNormalPictureAndMarksTheStateAskedFor)
{
    const Skin next = MakeSkin(140, 39, 0x00FF80, 0x8000FF, 0xFF8000, 0x404040);
    Enter(button(), 10, 10);
    ASSERT_TRUE(button().MousePosnONOUT());

    // Even while the pointer is over the button, a Set shows the normal picture at once.
    button().PictureHLight(next.hlight);
    // Only the highlight store was replaced, so the face shows the old skin's normal picture, not
    // next.normal.
    EXPECT_EQ(button().cURRENTIMAGE().Handle(), form->skin.normal.Handle());
    EXPECT_TRUE(button().MousePosnONOUT());

    button().PictureNormal(next.normal);
    EXPECT_EQ(button().cURRENTIMAGE().Handle(), next.normal.Handle());
    EXPECT_EQ(SeenAt(button(), 1, 1), 0x00FF80);
    // The flag is false after the normal set, although the pointer is still over the button.
    EXPECT_FALSE(button().MousePosnONOUT());

    button().PicturePressed(next.pressed);
    EXPECT_TRUE(button().MousePosnONOUT());
    button().PictureDisabled(next.disabled);  // leaves the flag to the normal picture's fetch
    EXPECT_FALSE(button().MousePosnONOUT());

    // Fetching alone notes the state too; the disabled picture leaves it alone.
    button().PictureHLight();
    EXPECT_TRUE(button().CFm_MousePosnONOUT());
    button().PictureDisabled();
    EXPECT_TRUE(button().CFm_MousePosnONOUT());
    button().PictureNormal();
    EXPECT_FALSE(button().CFm_MousePosnONOUT());

    // Each of the four setters must have raised a property-changed notice under its stored key
    // name.
    const auto changed = qby::test::PropertyChangedLog(button());
    for (const char* name : {"PICTUREHLIGHT", "PICTURENORMAL", "PICTUREPRESSED", "PICTUREDISABLED"})
        EXPECT_TRUE(Contains(changed, name)) << name;
}

// The last put, the disabled picture, ends on the normal picture's fetch, as the first test
// showed. That fetch clears the flag, even though the pointer never left the button.
TEST_F(PicbtnProperties, SkinSetByNameOnTheGenericObjectEndsOnTheNormalPicture)
{
    const Skin next = MakeSkin(140, 39, 0x00FF80, 0x8000FF, 0xFF8000, 0x404040);
    ComPtr<IDispatch> object = button().Object();
    Enter(button(), 10, 10);

    // The order the skinning procedure uses: highlight, normal, pressed, disabled.
    EXPECT_EQ(PutPicture(object.Get(), "PictureHLight", next.hlight), S_OK);
    EXPECT_EQ(PutPicture(object.Get(), "PictureNormal", next.normal), S_OK);
    EXPECT_EQ(PutPicture(object.Get(), "PicturePressed", next.pressed), S_OK);
    EXPECT_EQ(PutPicture(object.Get(), "PictureDisabled", next.disabled), S_OK);

    EXPECT_FALSE(button().MousePosnONOUT());
    EXPECT_EQ(button().PictureHLight().Handle(), next.hlight.Handle());
    EXPECT_EQ(button().PicturePressed().Handle(), next.pressed.Handle());
    EXPECT_EQ(button().PictureDisabled().Handle(), next.disabled.Handle());
    // Pixel (1,1) shows next.normal's colour, so the face was repainted and not only the store
    // changed.
    EXPECT_EQ(SeenAt(button(), 1, 1), 0x00FF80);
}

// Re-showing the picture already displayed keeps the same handle but still prints the caption onto
// the surface, which shows as CurrentY moving down.
TEST_F(PicbtnProperties, ShowingTheSamePictureAgainOnlyPrintsTheCaptionAgain)
{
    qby::PictureBox& surface = SurfaceOf(button());
    const std::int32_t shown = button().cURRENTIMAGE().Handle();
    const double line = surface.CurrentY();

    button().PICPNORMAL();
    EXPECT_EQ(button().cURRENTIMAGE().Handle(), shown);
    const double afterOne = surface.CurrentY();
    EXPECT_GT(afterOne, line);

    // PICDISABLED takes the normal path and prints twice.
    button().PICDISABLED();
    // If one PICPNORMAL print moves CurrentY by d, PICDISABLED moves it by 2d. The tolerance only
    // absorbs floating-point rounding.
    EXPECT_NEAR(surface.CurrentY() - afterOne, 2 * (afterOne - line), 1e-9);
    EXPECT_EQ(button().cURRENTIMAGE().Handle(), shown);

    // Only with blnUSEDISABLED set does PICDISABLED switch to the disabled picture.
    button().blnUSEDISABLED(true);
    button().PICDISABLED();
    EXPECT_EQ(button().cURRENTIMAGE().Handle(), form->skin.disabled.Handle());
}

TEST_F(PicbtnProperties, ControlFollowsTheSizeOfItsPicture)
{
    // Stored 1110 x 330 twips, fitted to the 140 x 39 picture less 3 twips.
    EXPECT_DOUBLE_EQ(button().Width(), 2097);
    EXPECT_DOUBLE_EQ(button().Height(), 582);
    const auto rect = qby::test::RectOnScreen(button());
    EXPECT_EQ(rect.width, 140);
    EXPECT_EQ(rect.height, 39);
    // The caption label: 3 pixels in, 2097 / 16 pixels wide.
    EXPECT_DOUBLE_EQ(CaptionLabelOf(button()).Left(), 3);
    // 2097 / 16 = 131.0625. The tolerance of one fifteenth allows one twip of rounding.
    EXPECT_NEAR(CaptionLabelOf(button()).Width(), 131.0625, 1.0 / 15);

    picbtn& speaker = form->btnpSPEAKER;
    EXPECT_EQ(qby::test::RectOnScreen(speaker).width, 40);
    // 40 × 15 = 600, less 3 gives 597, so the speaker button fits its picture the same way.
    EXPECT_DOUBLE_EQ(speaker.Width(), 597);

    // A new picture of another size refits the control.
    speaker.PictureNormal(qby::Picture::Filled(60, 30, qby::vbRed));
    EXPECT_EQ(qby::test::RectOnScreen(speaker).width, 60);
    EXPECT_EQ(qby::test::RectOnScreen(speaker).height, 30);
}

// Setting CAPTION writes the label directly. An unchanged CurrentY proves nothing was printed on
// the surface, unlike the picture-show path.
TEST_F(PicbtnProperties, CaptionGoesToTheLabelAtOnceAndPrintsNothing)
{
    qby::PictureBox& surface = SurfaceOf(button());
    const double line = surface.CurrentY();
    // A freshly loaded button's label holds three spaces.
    EXPECT_EQ(CaptionLabelOf(button()).Caption(), "   ");
    button().CAPTION("Exit");
    EXPECT_EQ(button().CAPTION(), "Exit");
    EXPECT_EQ(CaptionLabelOf(button()).Caption(), "Exit");
    EXPECT_EQ(surface.CurrentY(), line);
    EXPECT_TRUE(Contains(qby::test::PropertyChangedLog(button()), "CAPTION"));

    // The learner sees the caption over the button face: some pixels of the label differ from
    // the face, while the label's transparent background lets the face through.
    const auto seen = qby::test::Grab(button());
    // Counts non-face pixels in columns 3..133 and rows 9..30; more than 20 means text was drawn.
    // The sampled points inside and outside that area still show the blue face, so the label's
    // background lets the face through.
    int text = 0;
    for (int x = 3; x < 134; ++x)
        for (int y = 9; y < 31; ++y)
            text += seen.Point(x, y) != qby::vbBlue ? 1 : 0;
    EXPECT_GT(text, 20);
    EXPECT_EQ(seen.Point(4, 10), qby::vbBlue);
    EXPECT_EQ(seen.Point(1, 36), qby::vbBlue);
}

// Each long caption must shrink below the 12-point design size in the same font, keep a 12-pixel
// margin on both sides, and still show every word.
TEST_F(PicbtnProperties, ACaptionTooLongForTheButtonShowsWholeInASmallerSizeOfTheSameFont)
{
    // Where the caption's ink lies on the button face (columns), as the learner sees it.
    struct Ink {
        int left = -1;
        int right = -1;
    };
    // inkOf sets the caption as a side effect. It returns the leftmost and rightmost columns
    // holding any non-blue pixel, plus the raw grab for whole-image comparison.
    auto inkOf = [this](const std::string& caption) {
        button().CAPTION(caption);
        const auto seen = qby::test::Grab(button());
        Ink ink;
        for (int x = 0; x < seen.width; ++x) {
            for (int y = 0; y < seen.height; ++y) {
                if (seen.Point(x, y) == qby::vbBlue)
                    continue;
                if (ink.left < 0)
                    ink.left = x;
                ink.right = x;
            }
        }
        return std::pair{ink, seen.rgb};
    };
    const double width = qby::test::RectOnScreen(button()).width;
    for (const std::string caption :
         {"Pass to the next pictures", "Click to play animation", "Exit the Program", "그림에 해당하는 단어를 클릭"}) {
        const auto [ink, whole] = inkOf(caption);
        EXPECT_EQ(CaptionLabelOf(button()).FontName(), "Comic Sans MS") << caption;
        EXPECT_LT(CaptionLabelOf(button()).FontSize(), 12) << caption;
        EXPECT_GE(ink.left, 12) << caption << ": clear of the left edge";
        EXPECT_LE(ink.right, width - 12) << caption << ": clear of the right edge";
        // Not the same as any of its first words alone: nothing of it is cut off.
        for (std::size_t blank = caption.find(' '); blank != std::string::npos; blank = caption.find(' ', blank + 1))
            EXPECT_NE(inkOf(caption.substr(0, blank)).second, whole) << caption << " shows as its first words";
    }
    // Captions that fit keep the design size: English and Korean alike.
    for (const std::string caption : {"OK", "Go to next", "다음", "프로그램 정보", "아니오"}) {
        const auto [ink, seen] = inkOf(caption);
        EXPECT_EQ(CaptionLabelOf(button()).FontSize(), 12) << caption;
        EXPECT_GT(ink.right, ink.left) << caption;
    }
}

// 70000 does not fit in 16 bits (the unsigned maximum is 65535), so the setter keeps 1 but still
// appends one BorderStyle change notice.
TEST_F(PicbtnProperties, BorderStyleOutsideSixteenBitsIsIgnoredButStillReported)
{
    EXPECT_EQ(button().BorderStyle(), 0);
    button().BorderStyle(1);
    EXPECT_EQ(button().BorderStyle(), 1);
    const auto before = qby::test::PropertyChangedLog(button()).size();
    button().BorderStyle(70000);
    EXPECT_EQ(button().BorderStyle(), 1);
    const auto changed = qby::test::PropertyChangedLog(button());
    ASSERT_EQ(changed.size(), before + 1);
    EXPECT_EQ(changed.back(), "BorderStyle");
}

// Relies on btnpPARTIAL's design: a picture for normal, the number 5 for highlight, "perhaps" for
// ENABLED, and no other keys.
TEST_F(PicbtnProperties, MissingOrUnusableStoredPropertiesTakeTheirDefaults)
{
    picbtn& partial = form->btnpPARTIAL;
    EXPECT_EQ(partial.PictureNormal().Handle(), form->skin.normal.Handle());
    EXPECT_EQ(partial.PictureHLight().Handle(), 0);   // a number is not a picture
    EXPECT_EQ(partial.PicturePressed().Handle(), 0);  // missing
    EXPECT_TRUE(partial.Enabled());                   // "perhaps" is no Boolean
    EXPECT_EQ(partial.BorderStyle(), 1);              // missing: fixed single
    EXPECT_EQ(partial.ToolTip(), "");

    // Hovering it asks for the empty highlight store: the surface is cleared.
    Enter(partial, 10, 10);
    EXPECT_EQ(partial.cURRENTIMAGE().Handle(), 0);
    EXPECT_TRUE(partial.MousePosnONOUT());
    EXPECT_EQ((std::vector<std::string>{"MouseMove", "MouseOut"}), form->Events("btnpPARTIAL"));
}

// Only keys present in the design are saved back, in design order; the caption changed at run time
// is not written.
TEST_F(PicbtnProperties, SavedPropertiesHoldTheStoredKeysWithoutDefaults)
{
    button().CAPTION("Not stored");
    qby::PropertyBag bag = button().SaveProperties();
    EXPECT_EQ((std::vector<std::string>{"PICTURENORMAL", "PICTUREHLIGHT", "PICTUREDISABLED", "PICTUREPRESSED",
                                        "BorderStyle", "ToolTip"}),
              bag.Names());
    EXPECT_EQ(bag.ReadProperty("PICTUREHLIGHT").AsPicture()->Handle(), form->skin.hlight.Handle());
    EXPECT_EQ(bag.ReadProperty("BorderStyle").AsLong(), 0);
    EXPECT_EQ(bag.ReadProperty("ToolTip").AsString(), "Stored tip");
    EXPECT_FALSE(bag.Contains("CAPTION"));

    // A changed Enabled is written under ENABLED with its new value.
    button().Enabled(false);
    EXPECT_EQ(button().SaveProperties().ReadProperty("ENABLED").AsBoolean(), false);
}

// In jump-in mode, hover and press no longer pick the highlight or pressed picture. The button
// shows the disabled picture when blnUSEDISABLED is set and the normal one otherwise.
TEST_F(PicbtnProperties, JumpInModeShowsTheDisabledOrNormalPictureForEveryState)
{
    button().blnUSEPICJUMPIN(true);
    button().blnUSEDISABLED(true);
    Enter(button(), 10, 10);
    EXPECT_EQ(button().cURRENTIMAGE().Handle(), form->skin.disabled.Handle());
    EXPECT_FALSE(button().MousePosnONOUT());  // no longer follows the pointer

    button().blnUSEDISABLED(false);
    qby::test::MousePress(button(), 12, 10);
    EXPECT_EQ(button().cURRENTIMAGE().Handle(), form->skin.normal.Handle());
    qby::test::MouseRelease(button(), 12, 10);

    // The control no longer fits itself to a new picture.
    button().PictureNormal(qby::Picture::Filled(60, 30, qby::vbRed));
    EXPECT_EQ(qby::test::RectOnScreen(button()).width, 140);
}

// Pins each member's DISPID so callers that bind by id keep working. An unknown name reports
// DISP_E_UNKNOWNNAME.
TEST_F(PicbtnProperties, MembersAnswerByNameAndById)
{
    ComPtr<IDispatch> object = button().Object();
    const std::pair<const char*, DISPID> members[] = {
        {"blnUSEDISABLED", 0x6803000C},
        {"blnUSEPICJUMPIN", 0x6803000B},
        {"BorderStyle", 0x6803000A},
        {"CAPTION", 0x68030009},
        {"CFm_MousePosnONOUT", 0x68030008},
        {"cURRENTIMAGE", 0x68030007},
        {"Enabled", 0x68030006},
        {"MousePosnONOUT", 0x68030005},
        {"PICDISABLED", 0x60030014},
        {"picImage1_MouseOut", 0x6003001A},
        {"PICPNORMAL", 0x6003001C},
        {"PictureDisabled", 0x68030004},
        {"PictureHLight", 0x68030003},
        {"PictureNormal", 0x68030002},
        {"PicturePressed", 0x68030001},
        {"ToolTip", 0x68030000},
    };
    for (const auto& [name, id] : members) {
        DISPID found = 0;
        EXPECT_EQ(object->GetIDOfName(name, &found), S_OK) << name;
        EXPECT_EQ(found, id) << name;
    }
    DISPID none = 0;
    EXPECT_EQ(object->GetIDOfName("Caption2", &none), DISP_E_UNKNOWNNAME);

    // The windows' own way: CAPTION, ToolTip, Enabled and MousePosnONOUT by id.
    Variant caption = Variant::String("About");
    EXPECT_EQ(object->Invoke(picbtn::DispId::CAPTION, DISPATCH_PROPERTYPUT, {&caption, 1}, nullptr), S_OK);
    EXPECT_EQ(CaptionLabelOf(button()).Caption(), "About");
    Variant tip = Variant::String("About this program");
    EXPECT_EQ(object->Invoke(picbtn::DispId::ToolTip, DISPATCH_PROPERTYPUT, {&tip, 1}, nullptr), S_OK);
    EXPECT_EQ(button().ToolTip(), "About this program");
    Variant off = Variant::Bool(false);
    EXPECT_EQ(object->Invoke(picbtn::DispId::Enabled, DISPATCH_PROPERTYPUT, {&off, 1}, nullptr), S_OK);
    // Disabling through dispatch shows the disabled picture at once.
    EXPECT_EQ(button().cURRENTIMAGE().Handle(), form->skin.disabled.Handle());
    bool over = true;
    EXPECT_EQ(Get(object.Get(), picbtn::DispId::MousePosnONOUT).ToBool(&over), S_OK);
    EXPECT_FALSE(over);

    // Pictures come back as picture objects.
    Variant current = Get(object.Get(), picbtn::DispId::cURRENTIMAGE);
    auto picture = qby::PictureFromVariant(current);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->Handle(), form->skin.disabled.Handle());

    // Kinds of call and values the members do not take.
    HRESULT status = S_OK;
    Variant value = Variant::Bool(true);
    EXPECT_EQ(object->Invoke(picbtn::DispId::MousePosnONOUT, DISPATCH_PROPERTYPUT, {&value, 1}, nullptr),
              DISP_E_MEMBERNOTFOUND);
    Variant text = Variant::String("not a picture");
    EXPECT_EQ(object->Invoke(picbtn::DispId::PictureNormal, DISPATCH_PROPERTYPUTREF, {&text, 1}, nullptr),
              DISP_E_TYPEMISMATCH);
    EXPECT_EQ(button().PictureNormal().Handle(), form->skin.normal.Handle());
    Get(object.Get(), picbtn::DispId::PICPNORMAL, &status);
    EXPECT_EQ(status, DISP_E_MEMBERNOTFOUND);
}

TEST_F(PicbtnProperties, HoverStepByIdReleasesTheCaptureOutside)
{
    ComPtr<IDispatch> object = button().Object();
    Enter(button(), 10, 10);
    // Clears the events logged while entering, so only the invoked step is checked.
    form->log.clear();

    Variant args[] = {Variant::Int16(0), Variant::Int16(0), Variant::Double(-1.0), Variant::Double(5.0)};
    // Invoking the mouse-out step by id with X = -1 releases the mouse capture and logs one
    // MouseOut with the flag cleared. X is passed through unchanged.
    EXPECT_EQ(object->Invoke(picbtn::DispId::picImage1_MouseOut, DISPATCH_METHOD, args, nullptr), S_OK);
    EXPECT_EQ(GetCapture(), 0);
    EXPECT_EQ((std::vector<std::string>{"MouseOut"}), form->Events("btnpSTORED"));
    EXPECT_FALSE(form->log.at(0).over);
    EXPECT_FLOAT_EQ(form->log.at(0).X, -1.0f);

    Variant few[] = {Variant::Int16(0)};
    // Fewer than the four arguments gives DISP_E_BADPARAMCOUNT.
    EXPECT_EQ(object->Invoke(picbtn::DispId::picImage1_MouseOut, DISPATCH_METHOD, few, nullptr), DISP_E_BADPARAMCOUNT);
}

// The form is unloaded and its pending events are processed. The object kept past its button's
// lifetime must then answer with E_UNEXPECTED.
TEST_F(PicbtnProperties, ObjectOutlivingItsButtonFailsQuietly)
{
    ComPtr<IDispatch> object;
    {
        frmBUTTONTEST_Form other;
        other.Load();
        object = other.btnpSTORED.Object();
        Variant caption = Variant::String("Here");
        EXPECT_EQ(object->Invoke(picbtn::DispId::CAPTION, DISPATCH_PROPERTYPUT, {&caption, 1}, nullptr), S_OK);
        other.Unload();
        qby::test::ProcessEvents();
    }
    Variant result;
    EXPECT_EQ(object->Invoke(picbtn::DispId::CAPTION, DISPATCH_PROPERTYGET, {}, &result), E_UNEXPECTED);
}

// Index 30 is not in the design, so each call must change nothing visible. The caption is still
// remembered, no picture is shown, no capture is taken, and ToolTip stays readable through
// dispatch.
TEST_F(PicbtnProperties, AnArrayElementTheDesignLacksDoesNothingAndNeverFails)
{
    qby::ControlArray<picbtn> btnpLETTERS{form.get(), "btnpLETTERS"};
    picbtn& missing = btnpLETTERS(30);
    missing.CAPTION("Z");
    missing.ToolTip("Zebra");
    missing.PictureNormal(form->skin.normal);
    missing.Enabled(false);
    missing.picImage1_MouseOut(0, 0, 5, 5);
    missing.PICDISABLED();
    EXPECT_EQ(missing.CAPTION(), "Z");
    EXPECT_EQ(missing.cURRENTIMAGE().Handle(), 0);
    EXPECT_EQ(GetCapture(), 0);
    Variant result;
    ComPtr<IDispatch> object = missing.Object();
    EXPECT_EQ(object->Invoke(picbtn::DispId::ToolTip, DISPATCH_PROPERTYGET, {}, &result), S_OK);
}
