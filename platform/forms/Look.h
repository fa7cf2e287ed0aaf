// The colours, font and pointer of a window or control (internal): what a design gives them, how
// they show on the screen, and what a change of one of them shows. Forms, controls and user
// controls' surfaces all take them the same way (LookProperties.h is their public side).
#pragma once

#include "platform/forms/Picture.h"
#include "platform/forms/Types.h"

#include <QCursor>
#include <QFont>

#include <optional>
#include <string>

class QWidget;

namespace qby::detail {

struct FontSpec {
    std::string name = "MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const FontSpec&) const = default;
};
// The font the toolkit draws with, the name taken as the system has it or one of its stand-ins
// (Runtime.cpp, beside the stand-ins).
QFont MakeFont(const FontSpec& spec);

// Colours, font and pointer of a window or control.
struct Look {
    OLE_COLOR back = vbButtonFace;
    OLE_COLOR fore = vbButtonText;
    FontSpec font;
    int mousePointer = vbDefault;
    Picture mouseIcon;
};

// Which of a look's properties has changed.
enum class LookChange { BackColor, ForeColor, Font, Pointer };

// The cursor of a MousePointer kind (vbCustom: of the icon); none for the default pointer, which
// is also what vbCustom without an icon that shows anything, and an unknown kind, stand for.
std::optional<QCursor> CursorFor(int mousePointer, const Picture& icon);
// Shows the look's pointer over the widget; the default pointer is its parent's.
void ShowPointer(QWidget& widget, const Look& look);
// Shows the picture as the window's icon; an empty picture clears it, and the desktop's default
// icon shows, as an empty picture clears whatever else shows a picture.
void ShowWindowIcon(QWidget& window, const Picture& icon);

// Takes the look properties a design gives (those of them that P has, and that are set) into look.
template <class P>
void TakeDesignLook(Look& look, const P& p)
{
    if constexpr (requires { p.BackColor; }) {
        if (p.BackColor)
            look.back = *p.BackColor;
    }
    if constexpr (requires { p.ForeColor; }) {
        if (p.ForeColor)
            look.fore = *p.ForeColor;
    }
    if constexpr (requires { p.FontName; }) {
        if (p.FontName)
            look.font.name = *p.FontName;
    }
    if constexpr (requires { p.FontSize; }) {
        if (p.FontSize)
            look.font.size = *p.FontSize;
    }
    if constexpr (requires { p.FontBold; }) {
        if (p.FontBold)
            look.font.bold = *p.FontBold;
    }
    if constexpr (requires { p.FontItalic; }) {
        if (p.FontItalic)
            look.font.italic = *p.FontItalic;
    }
    if constexpr (requires { p.FontUnderline; }) {
        if (p.FontUnderline)
            look.font.underline = *p.FontUnderline;
    }
    if constexpr (requires { p.MousePointer; }) {
        if (p.MousePointer)
            look.mousePointer = *p.MousePointer;
    }
    if constexpr (requires { p.MouseIcon; }) {
        if (p.MouseIcon)
            look.mouseIcon = *p.MouseIcon;
    }
}

}  // namespace qby::detail
