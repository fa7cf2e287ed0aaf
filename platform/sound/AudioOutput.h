// The one audio device of the process: opened by a sound when it is closed (which loads the sound
// backend the first time), and released again once no sound has played for a while, so that an
// idle program keeps neither SDL's audio thread nor the sound server busy. Callers serialise
// their use of Open and Play.
//
// No state of the sound server can hold the caller for long. Every call into the backend that
// may wait for the server (opening, playing, releasing, closing the device) runs on a thread of
// its own, one call at a time, and no lock is held across it: the caller waits for the call at
// most kSoundDeviceWait for an open (and for a call already under way), and the sound's length
// and kSoundStallMargin for a play. A call that runs longer is given up on: the sound is not
// played, as when there is no device, and until that call has ended every further sound gives up
// at once. The call that was given up on still finishes, and what it leaves (a device opened
// late, or closed) is what the next sound finds.
#pragma once

#include "platform/sound/SoundBackend.h"
#include "platform/sound/SoundTestHook.h"
#include "platform/sound/WaveImage.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace qby::sound {

// How long a sound waits for the device to open, and for a call under way to end before it.
inline constexpr std::chrono::milliseconds kSoundDeviceWait{500};
// How much longer than its length a sound may take to be heard before it counts as stalled.
inline constexpr std::chrono::milliseconds kSoundStallMargin{500};

class AudioOutput {
public:
    static AudioOutput& Instance();

    // The device's format, opening the device if needed; nothing when there is no device, no
    // backend, or the device did not open in time. A failed attempt costs only the attempt: the
    // next sound tries again.
    std::optional<OutputFormat> Open();
    // Opens a released device on a thread of its own, ahead of a sound that is likely to come:
    // a press on a button, whose click plays its sound on the release. Nothing while the device
    // is open or a call is under way, after the last attempt failed (sounds try again, presses do
    // not), or once the program is ending. The device is released as after a sound if none comes.
    void OpenInBackground();
    // Returns once no call into the backend is under way.
    void WaitForBackgroundOpen();
    // Plays samples in the device's format and returns when they have been heard. False when the
    // device stopped or stalled on the way (it is then closed), or did not play them in time.
    // Either way the device is released kSoundDeviceIdleRelease after the sound, unless another
    // sound comes first.
    bool Play(std::shared_ptr<const std::vector<std::uint8_t>> samples, std::chrono::microseconds duration,
              SoundPlayback& timing);

    // The format of the device when it was last open (the model format before that).
    OutputFormat ExpectedFormat() const;

    void Reset();
    std::uint64_t OpenAttempts() const;
    bool DeviceOpen() const;
    // Plays on `backend`'s device instead of the SDL backend's (null: the SDL backend again).
    void UseBackend(const QbySoundBackend* backend);

    // The release, and the waits for calls into the backend, on a test's clock: no thread waits
    // on the real clock; Advance releases the device when due and ends waits that ran out.
    void UseTestClock(bool on);
    void AdvanceTestClock(std::chrono::microseconds by);

private:
    using Clock = std::chrono::steady_clock;
    using Lock = std::unique_lock<std::mutex>;

    AudioOutput() = default;
    static void CloseAtExit();

    // Starts a call on a thread of its own: `work` without the lock, then `finish` with it. With
    // `wait`, waits for it until `deadline`: false when it did not end in time (it is then given
    // up on) or no thread could be had.
    bool RunCall(Lock& lock, std::function<void()> work, std::function<void()> finish, Clock::time_point deadline,
                 bool wait);
    // Runs `work` on this thread without the lock, as the one call under way.
    void RunCallHere(Lock& lock, const std::function<void()>& work);
    // Waits until no call is under way: false when one is still under way at `deadline`, or has
    // been given up on already.
    bool WaitForNoCallLocked(Lock& lock, Clock::time_point deadline);
    void WaitForNoCallLocked(Lock& lock);
    // Waits until `done`, at most until `deadline` on the clock in use: false when that passed,
    // and the call under way is then given up on.
    bool WaitOrGiveUpLocked(Lock& lock, const std::function<bool()>& done, Clock::time_point deadline);
    // The open device taken out of use: its backend, for the caller to close or release outside
    // the lock.
    const QbySoundBackend* TakeDeviceLocked();
    // Waits for any call under way, then closes the device on this thread.
    void CloseDeviceHere(Lock& lock);
    void StartOpenLocked(Lock& lock, Clock::time_point deadline, std::optional<OutputFormat>* opened);
    void ScheduleReleaseLocked();
    void ReleaseWhenIdle();
    Clock::time_point NowLocked() const;

    mutable std::mutex mutex_;         // guards the fields below; never held across a call into the backend
    std::condition_variable changed_;  // a call ended, the test clock moved, or the release moved

    const QbySoundBackend* backend_ = nullptr;  // set while a device is open
    const QbySoundBackend* backendOverride_ = nullptr;
    OutputFormat format_;  // kept when the device closes
    std::uint64_t openAttempts_ = 0;
    bool lastOpenFailed_ = false;
    std::atomic<bool> exiting_ = false;

    // The call into the backend under way, if any: calls are numbered as they start and end.
    std::uint64_t callsStarted_ = 0;
    std::uint64_t callsEnded_ = 0;
    bool callGivenUp_ = false;  // a sound stopped waiting for the call under way

    // The release of an idle device: when it falls due, and whether a thread waits for it (the
    // thread ends once it has released the device, so an idle program has none).
    std::optional<Clock::time_point> releaseDue_;
    bool releaseWaiting_ = false;
    bool testClock_ = false;
    std::atomic<std::int64_t> testNow_{0};  // microseconds
};

}  // namespace qby::sound
