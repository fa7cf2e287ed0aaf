/*
 * A control with no visible part that limits how far its host window can be resized. It holds
 * minimum and maximum track sizes, loads and saves them through the property bag, and at run time
 * hooks the parent window through its Subclass so that each WM_GETMINMAXINFO is answered with
 * these limits. Without HasMaxSize, both maxima follow the screen size. A maximum is never left
 * below its minimum.
 */
#include "sizeguard/ResizeLck.h"

#include "platform/forms/Runtime.h"
#include "platform/user/Memory.h"
#include "sizeguard/ResizeLckObject.h"

#include <cmath>
#include <optional>

namespace {

// Starting value for both minima, also passed as the default when the minima are read and written.
constexpr LONG kStartingMinimum = 200;

// Reads a Long; a stored value that does not convert leaves the variable as it is.
void ReadLong(const qby::PropertyBag& bag, const char* name, LONG defaultValue, LONG& variable)
{
    // ReadProperty falls back to defaultValue when the name is absent; a stored value that AsLong
    // cannot convert gives nothing, so the variable keeps what SetStartingValues gave it.
    if (std::optional<std::int32_t> value = bag.ReadProperty(name, defaultValue).AsLong())
        variable = *value;
}

}  // namespace

LONG ScreenWidthTwips()
{
    // The screen width as Screen reports it, rounded to the nearest whole number.
    return static_cast<LONG>(std::lround(qby::Screen.Width()));
}

LONG ScreenHeightTwips()
{
    return static_cast<LONG>(std::lround(qby::Screen.Height()));
}

ResizeLck::ResizeLck()
{
    // Routes the Subclass's WndProc event to this control before ReadProperties can hook the host.
    Subclass.WndProc.Handle(this, &ResizeLck::Subclass_WndProc);
    SetStartingValues();
}

ResizeLck::~ResizeLck()
{
    // Lets the automation object drop its pointer, so its members answer E_UNEXPECTED rather than
    // touch a destroyed control.
    if (object_)
        object_->ControlGone();
}

void ResizeLck::KeepObject(ResizeLckObject* object)
{
    // Holds a reference to the object for as long as the control lives.
    object_ = ComPtr<ResizeLckObject>(object);
}

void ResizeLck::HasMaxSize(bool bNewValue)
{
    // Turning the flag off puts both maxima back to the screen size; turning it on keeps the
    // current maxima.
    if (!bNewValue) {
        lngMaxHeight = ScreenHeightTwips();
        lngMaxWidth = ScreenWidthTwips();
    }
    blnHasMaxSize = bNewValue;
}

void ResizeLck::MaxHeight(LONG& lNewValue)
{
    // Without HasMaxSize the requested value is ignored and lNewValue stays unchanged.
    if (!blnHasMaxSize) {
        lngMaxHeight = ScreenHeightTwips();
        return;
    }
    // lNewValue is passed by reference, so the caller sees the raised value; with MinHeight 585, a
    // request of 500 stores and returns 585.
    if (lNewValue < lngMinHeight)
        lNewValue = lngMinHeight;
    lngMaxHeight = lNewValue;
}

void ResizeLck::MaxWidth(LONG& lNewValue)
{
    if (!blnHasMaxSize) {
        lngMaxWidth = ScreenWidthTwips();
        return;
    }
    if (lNewValue < lngMinWidth)
        lNewValue = lngMinWidth;
    lngMaxWidth = lNewValue;
}

void ResizeLck::SetStartingValues()
{
    // Only zero fields are filled, so calling this again after the limits are set changes nothing.
    if (lngMaxHeight == 0)
        lngMaxHeight = ScreenHeightTwips();
    if (lngMaxWidth == 0)
        lngMaxWidth = ScreenWidthTwips();
    if (lngMinWidth == 0)
        lngMinWidth = kStartingMinimum;
    if (lngMinHeight == 0)
        lngMinHeight = kStartingMinimum;
}

void ResizeLck::UserControl_Initialize()
{
    SetStartingValues();
}

void ResizeLck::UserControl_ReadProperties(qby::PropertyBag& PropBag)
{
    ReadLong(PropBag, "MaxHeight", ScreenHeightTwips(), lngMaxHeight);
    ReadLong(PropBag, "MaxWidth", ScreenWidthTwips(), lngMaxWidth);
    ReadLong(PropBag, "MinHeight", kStartingMinimum, lngMinHeight);
    ReadLong(PropBag, "MinWidth", kStartingMinimum, lngMinWidth);
    if (std::optional<bool> value = PropBag.ReadProperty("HasMaxSize", false).AsBoolean())
        blnHasMaxSize = *value;

    if (!blnHasMaxSize) {
        lngMaxWidth = ScreenWidthTwips();
        lngMaxHeight = ScreenHeightTwips();
    }
    // For example, MinHeight 585 and MaxHeight 590 pass unchanged, while MaxHeight 0 would become
    // 585.
    if (lngMaxHeight < lngMinHeight)
        lngMaxHeight = lngMinHeight;
    if (lngMaxWidth < lngMinWidth)
        lngMaxWidth = lngMinWidth;

    // A designer sizes the host freely: only at run time is the host hooked.
    if (!Ambient().UserMode)
        return;
    Subclass.hWnd(ParentHwnd());
    // Only WM_GETMINMAXINFO is raised to Subclass_WndProc; other messages go to the host's own
    // procedure.
    Subclass.Messages(WM_GETMINMAXINFO, true);
}

void ResizeLck::UserControl_WriteProperties(qby::PropertyBag& PropBag)
{
    PropBag.WriteProperty("MaxHeight", lngMaxHeight, ScreenHeightTwips());
    PropBag.WriteProperty("MaxWidth", lngMaxWidth, ScreenWidthTwips());
    PropBag.WriteProperty("MinHeight", lngMinHeight, kStartingMinimum);
    PropBag.WriteProperty("MinWidth", lngMinWidth, kStartingMinimum);
    PropBag.WriteProperty("HasMaxSize", blnHasMaxSize, false);
}

void ResizeLck::Subclass_WndProc(LONG& Msg, WPARAM& /*wParam*/, LPARAM& lParam, LRESULT& lngRES)
{
    if (Msg != static_cast<LONG>(WM_GETMINMAXINFO))
        return;
    MINMAXINFO info;
    // lParam points at the system's MINMAXINFO. It is copied in, its two track sizes are replaced,
    // and it is copied back.
    RtlMoveMemory(&info, reinterpret_cast<const void*>(lParam), sizeof info);
    info.ptMinTrackSize = POINT{lngMinWidth, lngMinHeight};
    info.ptMaxTrackSize = POINT{lngMaxWidth, lngMaxHeight};
    RtlMoveMemory(reinterpret_cast<void*>(lParam), &info, sizeof info);
    // Handled: the host's own procedure does not see the query.
    lngRES = 0;
}

void ResizeLck::UserControl_Resize()
{
    // The control always keeps the size of its icon.
    const double width = imgIcon.Width();
    const double height = imgIcon.Height();
    // The setters run only when the size differs, so a resize that already matches the icon does
    // nothing more.
    if (Width() != width)
        Width(width);
    if (Height() != height)
        Height(height);
}
