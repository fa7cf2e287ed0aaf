/*
 * Provides a control with no window of its own that hooks one window through modPRGMAIN's table.
 * It keeps a list of message numbers: the table's window procedure raises WndProc for messages on
 * that list and passes every other message to the window's earlier procedure. Each instance
 * registers itself on creation and is forgotten on destruction, so the table can tell whether an
 * owner still exists.
 */
#include "sizeguard/Subclass.h"

#include "sizeguard/modPRGMAIN.h"

#include <algorithm>

Subclass::Subclass(qby::ControlHost* host, std::string name, int index) : UserControl(host, std::move(name), index)
{
    modPRGMAIN::OwnerCreated(*this);
}

Subclass::~Subclass()
{
    // The table's entries keep their owner in use; a Subclass that ends takes its hook with it.
    if (lngHookedHwnd != 0)
        modPRGMAIN::UnhookWindow(lngHookedHwnd);
    modPRGMAIN::ForgetOwner(*this);
}

void Subclass::Layout(qby::Design& d)
{
    d.Surface({.Width = 480, .Height = 480, .InvisibleAtRuntime = true});
}

LRESULT Subclass::CallWndProc(LONG& Msg, WPARAM& wParam, LPARAM& lParam)
{
    // Without a hooked window, the result is 0 and nothing is called.
    if (lngHookedHwnd == 0)
        return 0;
    return modPRGMAIN::CallOldWndProc(lngHookedHwnd, static_cast<UINT>(Msg), wParam, lParam);
}

void Subclass::hWnd(HWND hWndNew)
{
    // Hooking the same window again does nothing. A different window first releases the old one,
    // so each Subclass hooks at most one window.
    if (hWndNew == lngHookedHwnd)
        return;
    if (lngHookedHwnd != 0)
        modPRGMAIN::UnhookWindow(lngHookedHwnd);
    lngHookedHwnd = hWndNew;
    if (lngHookedHwnd != 0)
        modPRGMAIN::HookWindow(lngHookedHwnd, *this);
}

bool Subclass::Messages(LONG nMessage) const
{
    // Entry 0 of lngMessageList is unused; the listed messages are entries 1 to intMessageCount.
    const auto first = lngMessageList.begin() + 1;
    return std::find(first, first + intMessageCount, nMessage) != first + intMessageCount;
}

void Subclass::Messages(LONG nMessage, bool bSubclass)
{
    const auto first = lngMessageList.begin() + 1;
    const auto found = std::find(first, first + intMessageCount, nMessage);
    const bool listed = found != first + intMessageCount;
    if (!listed && bSubclass) {
        // Once kMaxMessageCount is reached, further messages are not added.
        if (intMessageCount >= kMaxMessageCount)
            return;
        ++intMessageCount;
        lngMessageList.resize(static_cast<std::size_t>(intMessageCount) + 1);
        lngMessageList.back() = nMessage;
    } else if (listed && !bSubclass) {
        // Erasing shrinks the vector, so its size stays intMessageCount + 1.
        lngMessageList.erase(found);
        --intMessageCount;
    }
}

LRESULT Subclass::RaiseWndProc(LONG& Msg, WPARAM& wParam, LPARAM& lParam)
{
    // A handler that never sets lngRES returns 0.
    LRESULT lngRES = 0;
    WndProc.Raise(Msg, wParam, lParam, lngRES);
    return lngRES;
}

void Subclass::UserControl_Terminate()
{
    if (lngHookedHwnd != 0)
        modPRGMAIN::UnhookWindow(lngHookedHwnd);
    // The object outlives this load of its host and may be loaded again: it starts without a
    // window.
    lngHookedHwnd = 0;
}
