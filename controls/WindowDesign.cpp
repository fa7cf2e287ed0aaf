/*
 * Assembles the design settings shared across windows: property sets for child and dialog windows,
 * transparent label properties, pictures loaded from the design's resources, and property bags for
 * buttons. The label helpers build on each other: ChoiceLabel and LessonTitle fix a height and
 * font size, and AutoSizeLabel adds sizing to DesignLabel's result. PictureButtonDesign looks up
 * each picture through StoredDesignPicture and writes it under an upper-case key, then adds the
 * button basics.
 */
#include "controls/WindowDesign.h"

#include "platform/resources/Resources.h"

namespace {

// What every button of the design stores: enabled, no border, no tooltip.
void StoreButtonBasics(qby::PropertyBag& bag)
{
    // These are the keys picbtn reads back; writing a border style of 0 overrides the reader's
    // default of 1.
    bag.WriteProperty("ENABLED", true);
    bag.WriteProperty("BorderStyle", 0);
    bag.WriteProperty("ToolTip", "");
}

}  // namespace

// Members left out of the designated initializers keep WindowProps' own defaults.
qby::Design::WindowProps ChildWindow(double clientWidth, double clientHeight)
{
    return {.Caption = "",
            .ControlBox = false,
            .MinButton = false,
            .MaxButton = false,
            .WindowState = qby::vbMaximized,
            .MDIChild = true,
            .ClientWidth = clientWidth,
            .ClientHeight = clientHeight};
}

// Designated initializers must follow WindowProps' member order, so new fields have to be slotted
// in at their declared place.
qby::Design::WindowProps DialogWindow(const char* caption, double clientWidth, double clientHeight)
{
    return {.Caption = caption,
            .BorderStyle = qby::vbFixedDialog,
            .ControlBox = true,
            .MinButton = false,
            .MaxButton = false,
            .ShowInTaskbar = false,
            .StartUpPosition = qby::vbStartUpScreen,
            .ClientWidth = clientWidth,
            .ClientHeight = clientHeight};
}

qby::Label::Props DesignLabel(double left, double top, double width, double height, const std::string& caption,
                              qby::OLE_COLOR color, double points)
{
    return {.Left = left,
            .Top = top,
            .Width = width,
            .Height = height,
            .Caption = caption,
            .BackStyle = qby::vbTransparent,
            .ForeColor = color,
            .FontName = kDesignFont,
            .FontSize = points};
}

qby::Label::Props AutoSizeLabel(double left, double top, double width, double height, const std::string& caption,
                                qby::OLE_COLOR color, double points)
{
    // The given height is only a starting value once AutoSize is set.
    qby::Label::Props props = DesignLabel(left, top, width, height, caption, color, points);
    props.AutoSize = true;
    return props;
}

qby::Label::Props ChoiceLabel(double left, double top, double width, const std::string& caption)
{
    // For example, ChoiceLabel(100, 200, 900, "Yes") is a 345-twip-high, 12 pt black label that
    // sizes itself to "Yes".
    return AutoSizeLabel(left, top, width, 345, caption, qby::vbBlack, 12);
}

qby::Label::Props LessonTitle(double left, double top, double width, const std::string& caption, qby::OLE_COLOR color)
{
    return DesignLabel(left, top, width, 1005, caption, color, 36);
}

qby::Picture StoredDesignPicture(const std::string& window, const std::string& control, const std::string& property)
{
    // For window "frmMAINMENU", control "btnpALPHABET" and property "PictureNormal", this loads
    // resource "btnpALPHABET.PictureNormal" of type "DESIGN/frmMAINMENU".
    const auto bytes = qby::LoadResData(control + "." + property, "DESIGN/" + window);
    // No stored bytes gives a default picture without trying to decode anything.
    if (bytes.empty())
        return {};
    return qby::Picture::FromEncodedBytes(bytes.data(), bytes.size());
}

qby::PropertyBag SkinnedButtonDesign()
{
    qby::PropertyBag bag;
    StoreButtonBasics(bag);
    return bag;
}

qby::PropertyBag PictureButtonDesign(const std::string& window, const std::string& button, bool withDisabledPicture)
{
    qby::PropertyBag bag;
    // The key is the bag's upper-case name, and the property is the resource's name part.
    const auto store = [&](const char* key, const char* property) {
        bag.WriteProperty(key, StoredDesignPicture(window, button, property));
    };
    store("PICTURENORMAL", "PictureNormal");
    store("PICTUREHLIGHT", "PictureHLight");
    store("PICTUREPRESSED", "PicturePressed");
    // Without the flag, the bag gets no PICTUREDISABLED key at all.
    if (withDisabledPicture)
        store("PICTUREDISABLED", "PictureDisabled");
    StoreButtonBasics(bag);
    return bag;
}
