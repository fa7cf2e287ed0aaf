// The hook the form runtime runs on every mouse press on an enabled control, before the control
// raises its events. It lets a piece of the platform that lies above the runtime act on a press
// (the sound piece readies its device for the click's sound) without the runtime knowing of it:
// that piece registers here as its library loads.
#pragma once

namespace qby::detail {

using ControlPressHook = void (*)();
// Null: no hook.
void SetControlPressHook(ControlPressHook hook);

}  // namespace qby::detail
