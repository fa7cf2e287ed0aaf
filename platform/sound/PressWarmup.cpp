// A press on a control is usually followed by its click's sound: from the moment the platform
// library is loaded, every press readies the sound device meanwhile.
#include "platform/forms/PressHook.h"
#include "platform/sound/Sound.h"

namespace {

[[maybe_unused]] const bool g_pressHookSet = [] {
    qby::detail::SetControlPressHook(PrepareSoundDevice);
    return true;
}();

}  // namespace
