// Colours, font, pointer and icon: a form and a control take them by the same rules, from their
// design and at run time, and show them on the screen.
#include "platform/forms/Forms.h"
#include "platform/forms/Testing.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qby;

namespace {

// A window and a box that both give a custom pointer in their design.
class Looks : public Form {
public:
    Looks() : Form("frmLOOKS") {}
    PictureBox picBOX{this, "picBOX"};

protected:
    void Layout(Design& d) override
    {
        d.Window({.BorderStyle = vbBSNone,
                  .ClientWidth = 3000,
                  .ClientHeight = 3000,
                  .Icon = Picture::Filled(16, 16, vbRed),
                  .FontSize = 10,
                  .MousePointer = vbCustom,
                  .MouseIcon = Picture::Filled(32, 32, vbBlue)});
        d.Add(picBOX, {.Left = 0,
                       .Top = 0,
                       .Width = 1500,
                       .Height = 1500,
                       .FontSize = 10,
                       .MousePointer = vbCustom,
                       .MouseIcon = Picture::Filled(32, 32, vbBlue)});
    }
};

struct Target {
    const char* name;
    std::function<LookProperties&(Looks&)> of;
    std::function<int(Looks&)> shownPointer;
};

const Target kTargets[] = {
    {"form", [](Looks& f) -> LookProperties& { return f; }, [](Looks& f) { return test::ShownPointer(f); }},
    {"control", [](Looks& f) -> LookProperties& { return f.picBOX; },
     [](Looks& f) { return test::ShownPointer(f.picBOX); }},
};

TEST(Look, AFormAndAControlTakeTheirFontAndPointerByOneRule)
{
    for (const Target& target : kTargets) {
        SCOPED_TRACE(target.name);
        Looks form;
        LookProperties& look = target.of(form);
        look.FontSize(0);  // touching loads the window; a size of 0 or less is ignored
        EXPECT_TRUE(form.IsLoaded());
        look.FontSize(-2);
        EXPECT_EQ(look.FontSize(), 10);
        look.FontSize(12);
        EXPECT_EQ(look.FontSize(), 12);

        EXPECT_EQ(target.shownPointer(form), vbCustom) << "the design's pointer";
        look.MouseIcon(Picture());
        EXPECT_EQ(target.shownPointer(form), vbDefault) << "custom without an icon";
        look.MousePointer(vbHourglass);
        EXPECT_EQ(target.shownPointer(form), vbHourglass);
        look.MouseIcon(Picture::Filled(32, 32, vbGreen));
        look.MousePointer(vbCustom);
        EXPECT_EQ(target.shownPointer(form), vbCustom);
        look.MousePointer(vbDefault);
        EXPECT_EQ(target.shownPointer(form), vbDefault);
        form.Unload();
    }
}

TEST(Look, AWindowShowsItsIconAndAnEmptyPictureClearsIt)
{
    Looks form;
    form.Load();
    EXPECT_TRUE(test::ShowsWindowIcon(form));
    form.Icon(Picture());
    EXPECT_FALSE(test::ShowsWindowIcon(form));
    EXPECT_TRUE(form.Icon().IsEmpty());
    form.Icon(Picture::Filled(16, 16, vbGreen));
    EXPECT_TRUE(test::ShowsWindowIcon(form));
    form.Unload();
}

}  // namespace
