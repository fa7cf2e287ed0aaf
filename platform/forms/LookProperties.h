// LookProperties: the colours, font and pointer that forms and controls share.
//
// They are read and changed on the loaded part: touching one of them loads an unloaded form (or
// the form a control lies on). A font size of 0 or less is ignored. MousePointer vbCustom shows
// MouseIcon; without an icon that shows anything, the default pointer shows.
#pragma once

#include "platform/forms/Picture.h"
#include "platform/forms/Types.h"

#include <string>

namespace qby {

namespace detail {
struct Look;
enum class LookChange;
}  // namespace detail

class LookProperties {
public:
    OLE_COLOR BackColor();
    void BackColor(OLE_COLOR value);
    OLE_COLOR ForeColor();
    void ForeColor(OLE_COLOR value);

    std::string FontName();
    void FontName(const std::string& value);
    double FontSize();  // points
    void FontSize(double value);
    bool FontBold();
    void FontBold(bool value);
    bool FontItalic();
    void FontItalic(bool value);
    bool FontUnderline();
    void FontUnderline(bool value);

    int MousePointer();
    void MousePointer(int value);  // vbDefault ... vbCustom (99 shows MouseIcon)
    StdPicture MouseIcon();
    void MouseIcon(const StdPicture& value);

protected:
    LookProperties() = default;
    ~LookProperties() = default;

private:
    // The look of the loaded part, loading the form first; null when there is none.
    virtual detail::Look* loadedLook() = 0;
    // Shows the change on the screen.
    virtual void showLookChange(detail::LookChange change) = 0;
    template <class Set>
    void change(detail::LookChange what, Set set);
};

}  // namespace qby
