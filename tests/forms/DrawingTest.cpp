// What windows show: background pictures, colours, labels that size themselves, shapes,
// and drawing with DrawLine and Print.
#include "platform/forms/Forms.h"
#include "platform/forms/Testing.h"

#include <gtest/gtest.h>

#include <string>

using namespace qby;

namespace {

// A colour in the program's blue-green-red byte order; as RGB it reads 0x2870DB.
constexpr OLE_COLOR kFrameBlue = 0xDB7028;

// A 3000 by 3000 twip window, 200 by 200 pixels on a blue background, with labels, a shape and a
// picture box whose pixel spans the tests below check.
class Page : public Form {
public:
    Page() : Form("frmPAGE")
    {
        // Counts Change events on the title label.
        lblTITLE.Change.Handle([this] { ++changes; });
    }

    Label lblTITLE{this, "lblTITLE"};
    Label lblSENTENCE{this, "lblSENTENCE"};
    Label lblBAND{this, "lblBAND"};
    Shape shpFRAME{this, "shpFRAME"};
    PictureBox picMAIN{this, "picMAIN"};
    int changes = 0;

protected:
    void Layout(Design& d) override
    {
        d.Window({.BorderStyle = vbBSNone, .ClientWidth = 3000, .ClientHeight = 3000, .BackColor = vbBlue});
        // Width and Height here are overridden by AutoSize, which fits the label to its caption.
        d.Add(lblTITLE, {.Left = 855,
                         .Top = 150,
                         .Width = 100,
                         .Height = 100,
                         .Caption = "A",
                         .AutoSize = true,
                         .BackStyle = vbTransparent,
                         .ForeColor = vbBlack,
                         .FontName = "Comic Sans MS",
                         .FontSize = 12});
        d.Add(lblSENTENCE, {.Left = 150,
                            .Top = 600,
                            .Width = 1500,
                            .Height = 300,
                            .Caption = "An apple.",
                            .AutoSize = true,
                            .WordWrap = true,
                            .BackStyle = vbTransparent,
                            .FontName = "Comic Sans MS",
                            .FontSize = 15.75});
        // 1800 twips is pixel 120, so the opaque yellow band covers pixels 120 to 159 across and
        // 120 to 139 down.
        d.Add(lblBAND, {.Left = 1800,
                        .Top = 1800,
                        .Width = 600,
                        .Height = 300,
                        .Caption = "",
                        .BackStyle = vbOpaque,
                        .BackColor = vbYellow});
        d.Add(shpFRAME,
              {.Left = 1500, .Top = 150, .Width = 1200, .Height = 600, .BorderColor = vbRed, .BorderWidth = 4});
        // At pixels 10, 150: a 40 by 40 white surface for the Print and AutoSize tests.
        d.Add(picMAIN, {.Left = 150, .Top = 2250, .Width = 600, .Height = 600, .BorderStyle = 0, .BackColor = vbWhite});
    }
};

// Point gives a colour in blue-green-red order; converting it to 0xRRGGBB lets the expected values
// read as ordinary RGB.
std::uint32_t rgbAt(const test::Snapshot& shot, int x, int y)
{
    const std::int64_t bgr = shot.Point(x, y);
    return ColorToRgb(static_cast<OLE_COLOR>(bgr));
}

TEST(Colours, AreBlueGreenRedInTheProgramAndSystemColoursComeFromThePalette)
{
    EXPECT_EQ(ColorToRgb(vbYellow), 0xFFFF00u);  // &HFFFF
    // ColorToRgb swaps the first and last bytes, so 0xDB7028 becomes 0x2870DB, and RGB builds the
    // reverse.
    EXPECT_EQ(ColorToRgb(0xFF0000), 0x0000FFu);  // &HFF0000 is blue
    EXPECT_EQ(ColorToRgb(0xDB7028), 0x2870DBu);
    EXPECT_EQ(RGB(0x28, 0x70, 0xDB), 0xDB7028u);

    Page page;
    page.Show();
    const test::Snapshot shot = test::Grab(page);
    EXPECT_EQ(rgbAt(shot, 125, 125), 0xFFFF00u);  // inside the opaque yellow label
    EXPECT_EQ(rgbAt(shot, 5, 195), 0x0000FFu);    // the form's blue background
    // System colour constants are resolved through the palette when drawn, so the grabs are
    // compared with ColorToRgb of the same constants.
    page.BackColor(vbInfoBackground);
    page.lblBAND.BackColor(vbWindowBackground);
    const test::Snapshot system = test::Grab(page);
    EXPECT_EQ(rgbAt(system, 5, 195), ColorToRgb(vbInfoBackground));
    EXPECT_EQ(rgbAt(system, 125, 125), ColorToRgb(vbWindowBackground));
    EXPECT_NE(ColorToRgb(vbInfoBackground), ColorToRgb(0x18));
    page.Unload();
}

TEST(Drawing, ABackgroundPictureLiesAtTheTopLeftAtItsOwnSize)
{
    class Plain : public Form {
    public:
        Plain() : Form("frmPLAIN") {}

    protected:
        void Layout(Design& d) override
        {
            // 1500 twips make a 100 by 100 pixel window.
            d.Window({.BorderStyle = vbBSNone, .ClientWidth = 1500, .ClientHeight = 1500, .BackColor = vbBlue});
        }
    } form;
    // A 30 by 20 pixel red picture, which covers pixels 0 to 29 across and 0 to 19 down and
    // nothing beyond.
    form.Picture(Picture::Filled(30, 20, vbRed));
    form.Show();
    const test::Snapshot shot = test::Grab(form);
    ASSERT_EQ(shot.width, 100);
    ASSERT_EQ(shot.height, 100);
    EXPECT_EQ(rgbAt(shot, 0, 0), 0xFF0000u);
    EXPECT_EQ(rgbAt(shot, 29, 19), 0xFF0000u);
    EXPECT_EQ(rgbAt(shot, 30, 0), 0x0000FFu);  // not stretched to the window
    EXPECT_EQ(rgbAt(shot, 0, 20), 0x0000FFu);
    EXPECT_EQ(rgbAt(shot, 99, 99), 0x0000FFu);
    // Form.Point takes twips, so pixel 29, 19 is asked for as 435, 285.
    EXPECT_EQ(form.Point(29 * 15, 19 * 15), vbRed);
    form.Unload();
}

TEST(Drawing, TransparentLabelsShowWhatLiesBehindThem)
{
    Page page;
    // With an empty caption the label has no text to draw, so any colour seen there is the form's.
    page.lblTITLE.Caption("");
    page.Show();
    const test::Snapshot shot = test::Grab(page);
    // The title label covers (57, 10) but draws no background.
    EXPECT_EQ(rgbAt(shot, 57, 11), 0x0000FFu);
    page.Unload();
}

TEST(Labels, AutoSizeGrowsToTheRightFromTheLeftEdge)
{
    Page page;
    const double left = page.lblTITLE.Left();
    const double shortWidth = page.lblTITLE.Width();
    const double lineHeight = page.lblTITLE.Height();
    EXPECT_GT(shortWidth, 0);
    // AutoSize keeps Left fixed and widens to the right, while the single line keeps its height.
    page.lblTITLE.Caption("Learn the Alphabet");
    EXPECT_EQ(page.lblTITLE.Left(), left);
    EXPECT_GT(page.lblTITLE.Width(), 4 * shortWidth);
    EXPECT_EQ(page.lblTITLE.Height(), lineHeight);
    page.lblTITLE.Caption("A");
    EXPECT_EQ(page.lblTITLE.Width(), shortWidth);
    // Only a change of text raises Change.
    page.lblTITLE.Caption("A");
    // Two Changes: one for the long text and one for going back to "A". Setting "A" again raises
    // none, and the design's caption raised none.
    EXPECT_EQ(page.changes, 2);
    page.Unload();
}

TEST(Labels, TheProgramsFontNamesAreShownInTheFontsPresent)
{
    Page page;
    // ShownFontFamily reports the font actually used, a substitute present on the machine for the
    // name the program asks for.
    EXPECT_EQ(test::ShownFontFamily(page.lblTITLE), "Comic Neue");  // "Comic Sans MS"
    page.lblTITLE.FontName("Tahoma");
    EXPECT_EQ(test::ShownFontFamily(page.lblTITLE), "DejaVu Sans");
    page.lblTITLE.FontName("MS Sans Serif");
    EXPECT_EQ(test::ShownFontFamily(page.lblTITLE), "DejaVu Sans");
    page.Unload();
}

TEST(Labels, WordWrapKeepsTheWidthAndGrowsDownward)
{
    Page page;
    const double width = page.lblSENTENCE.Width();
    const double oneLine = page.lblSENTENCE.Height();
    // With WordWrap, AutoSize holds the width and adds lines downward.
    page.lblSENTENCE.Caption("I like to eat an apple for my lunch every single day of the week.");
    EXPECT_EQ(page.lblSENTENCE.Width(), width);
    EXPECT_GE(page.lblSENTENCE.Height(), 3 * oneLine);
    // A bigger font refits the height too.
    const double before = page.lblSENTENCE.Height();
    page.lblSENTENCE.FontSize(24);
    EXPECT_GT(page.lblSENTENCE.Height(), before);
    page.Unload();
}

TEST(Drawing, ShapesDrawTheirBorderInsideTheirBoundsAndStayTransparent)
{
    Page page;
    page.Show();
    const test::Snapshot shot = test::Grab(page);
    // The shape covers pixels 100..179 x 10..49 with a 4-pixel red border.
    EXPECT_EQ(rgbAt(shot, 100, 30), 0xFF0000u);
    EXPECT_EQ(rgbAt(shot, 103, 30), 0xFF0000u);
    EXPECT_EQ(rgbAt(shot, 104, 30), 0x0000FFu);
    EXPECT_EQ(rgbAt(shot, 179, 49), 0xFF0000u);
    EXPECT_EQ(rgbAt(shot, 180, 30), 0x0000FFu);
    page.Unload();
}

TEST(Drawing, LinesInPixelScaleLeaveOutTheirEndPoint)
{
    Page page;
    // The form loads on this touch, and the lines drawn next stay, so they are still there once
    // the window is shown.
    page.ScaleMode(vbPixels);
    EXPECT_EQ(page.ScaleWidth(), 200);
    EXPECT_EQ(page.ScaleHeight(), 200);
    // Drawn in pixels from 0 to 10, the line fills columns 0 to 9, and column 10 reads as
    // background.
    page.DrawLine(0, 0, 10, 0, vbRed);
    const double w = page.ScaleWidth();
    const double h = page.ScaleHeight();
    // x = w - 1 = 199 is the last column, and the line drawn to h reaches row 199.
    page.DrawLine(w - 1, 0, w - 1, h, kFrameBlue);
    page.ScaleMode(vbTwips);
    EXPECT_EQ(page.ScaleWidth(), 3000);
    page.Show();
    const test::Snapshot shot = test::Grab(page);
    EXPECT_EQ(rgbAt(shot, 0, 0), 0xFF0000u);
    EXPECT_EQ(rgbAt(shot, 9, 0), 0xFF0000u);
    EXPECT_EQ(rgbAt(shot, 10, 0), 0x0000FFu);
    EXPECT_EQ(rgbAt(shot, 199, 0), 0x2870DBu);
    EXPECT_EQ(rgbAt(shot, 199, 199), 0x2870DBu);
    // Cls clears what was drawn.
    page.Cls();
    EXPECT_EQ(rgbAt(test::Grab(page), 9, 0), 0x0000FFu);
    page.Unload();
}

TEST(Drawing, PrintWritesAtTheTextPositionAndMovesItDownOneLine)
{
    Page page;
    page.picMAIN.ScaleMode(vbPixels);
    // AutoRedraw keeps what Print draws, so Point can read it back.
    page.picMAIN.AutoRedraw(true);
    page.picMAIN.CurrentX(3);
    page.picMAIN.CurrentY(2);
    page.picMAIN.ForeColor(vbBlack);
    const double lineHeight = page.picMAIN.TextHeight("Apple");
    // After Print, CurrentX returns to 0 and CurrentY moves down one line, from 2 to 2 +
    // lineHeight.
    page.picMAIN.Print("Apple");
    EXPECT_EQ(page.picMAIN.CurrentX(), 0);
    EXPECT_EQ(page.picMAIN.CurrentY(), 2 + lineHeight);
    bool inked = false;
    // Looks for any black pixel in the first line's band, from column 3 up to 29, as proof that
    // the text was drawn.
    for (int y = 2; y < 2 + static_cast<int>(lineHeight) && !inked; ++y) {
        for (int x = 3; x < 30 && !inked; ++x)
            inked = page.picMAIN.Point(x, y) == vbBlack;
    }
    EXPECT_TRUE(inked);
    EXPECT_EQ(page.picMAIN.Point(1, 1), vbWhite);

    // Without AutoRedraw nothing is kept, but the position still moves.
    page.picMAIN.Cls();
    page.picMAIN.AutoRedraw(false);
    page.picMAIN.Print("Apple");
    // Cls put CurrentY back at 0, so one Print leaves it at exactly lineHeight.
    EXPECT_EQ(page.picMAIN.CurrentY(), lineHeight);
    EXPECT_EQ(page.picMAIN.Point(4, 5), vbWhite);
    // Each line moves it by the height of the font it was printed in.
    page.picMAIN.Cls();
    page.picMAIN.Print("Apple");
    // Doubling the size affects only later lines; the first stays lineHeight tall.
    page.picMAIN.FontSize(page.picMAIN.FontSize() * 2);
    const double tallerLine = page.picMAIN.TextHeight("Apple");
    ASSERT_GT(tallerLine, lineHeight);
    page.picMAIN.Print("Apple");
    // Even an empty Print advances a line, so the two Prints in the larger font add 2 *
    // tallerLine.
    page.picMAIN.Print("");
    EXPECT_EQ(page.picMAIN.CurrentY(), lineHeight + 2 * tallerLine);
    page.Unload();
}

TEST(Drawing, APictureBoxWithAutoSizeTakesItsPicturesSizeAndRaisesResize)
{
    Page page;
    int resizes = 0;
    page.picMAIN.Resize.Handle([&] { ++resizes; });
    page.picMAIN.AutoSize(true);
    page.picMAIN.Picture(Picture::Filled(40, 39, vbGreen));
    // 40 by 39 pixels become 600 by 585 twips, and Resize fires once for the change.
    EXPECT_EQ(page.picMAIN.Width(), 40 * 15);
    EXPECT_EQ(page.picMAIN.Height(), 39 * 15);
    EXPECT_EQ(resizes, 1);
    page.picMAIN.BorderStyle(1);
    // A border adds 4 pixels, 660 twips outside in all, while ScaleWidth stays at the picture's
    // 600.
    EXPECT_EQ(page.picMAIN.Width(), (40 + 4) * 15);
    EXPECT_EQ(page.picMAIN.ScaleWidth(), 40 * 15);
    page.Unload();
}

}  // namespace
