// The colours, font and pointer of forms and controls, read and changed on their loaded part.
#include "platform/forms/LookProperties.h"
#include "platform/forms/Control.h"
#include "platform/forms/Look.h"

namespace qby {

using detail::DispatchScope;
using detail::Look;
using detail::LookChange;

// Reads and changes the look of whatever loadedLook returns, each call under a DispatchScope. When
// nothing is loaded, the getters return 0, an empty name, false, vbDefault or an empty picture.
// Most setters go through change, which runs the assignment only when a look exists. change then
// tells showLookChange which part changed, so the screen updates after the value is stored.
template <class Set>
void LookProperties::change(LookChange what, Set set)
{
    DispatchScope scope;
    // With no loaded look the setter does nothing, and showLookChange is not called.
    if (Look* look = loadedLook()) {
        set(*look);
        showLookChange(what);
    }
}

OLE_COLOR LookProperties::BackColor()
{
    DispatchScope scope;
    const Look* look = loadedLook();
    return look ? look->back : 0;
}

void LookProperties::BackColor(OLE_COLOR value)
{
    // The lambda captures the value by reference, which holds because change runs it before
    // returning.
    change(LookChange::BackColor, [&](Look& look) { look.back = value; });
}

OLE_COLOR LookProperties::ForeColor()
{
    DispatchScope scope;
    const Look* look = loadedLook();
    return look ? look->fore : 0;
}

void LookProperties::ForeColor(OLE_COLOR value)
{
    change(LookChange::ForeColor, [&](Look& look) { look.fore = value; });
}

std::string LookProperties::FontName()
{
    DispatchScope scope;
    const Look* look = loadedLook();
    return look ? look->font.name : std::string();
}

void LookProperties::FontName(const std::string& value)
{
    change(LookChange::Font, [&](Look& look) { look.font.name = value; });
}

double LookProperties::FontSize()
{
    DispatchScope scope;
    const Look* look = loadedLook();
    return look ? look->font.size : 0.0;
}

void LookProperties::FontSize(double value)
{
    DispatchScope scope;
    Look* look = loadedLook();
    // FontSize is handled outside change so that a size of zero or below is refused before
    // anything is stored or shown.
    if (look == nullptr || value <= 0)
        return;
    look->font.size = value;
    showLookChange(LookChange::Font);
}

bool LookProperties::FontBold()
{
    DispatchScope scope;
    const Look* look = loadedLook();
    return look && look->font.bold;
}

void LookProperties::FontBold(bool value)
{
    change(LookChange::Font, [&](Look& look) { look.font.bold = value; });
}

bool LookProperties::FontItalic()
{
    DispatchScope scope;
    const Look* look = loadedLook();
    return look && look->font.italic;
}

void LookProperties::FontItalic(bool value)
{
    change(LookChange::Font, [&](Look& look) { look.font.italic = value; });
}

bool LookProperties::FontUnderline()
{
    DispatchScope scope;
    const Look* look = loadedLook();
    return look && look->font.underline;
}

void LookProperties::FontUnderline(bool value)
{
    change(LookChange::Font, [&](Look& look) { look.font.underline = value; });
}

int LookProperties::MousePointer()
{
    DispatchScope scope;
    const Look* look = loadedLook();
    return look ? look->mousePointer : vbDefault;
}

void LookProperties::MousePointer(int value)
{
    change(LookChange::Pointer, [&](Look& look) { look.mousePointer = value; });
}

StdPicture LookProperties::MouseIcon()
{
    DispatchScope scope;
    const Look* look = loadedLook();
    return look ? look->mouseIcon : StdPicture();
}

void LookProperties::MouseIcon(const StdPicture& value)
{
    // An icon change also reports Pointer, because CursorFor uses the icon only when the pointer
    // kind is vbCustom.
    change(LookChange::Pointer, [&](Look& look) { look.mouseIcon = value; });
}

}  // namespace qby
