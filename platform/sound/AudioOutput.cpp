#include "platform/sound/AudioOutput.h"

#include "platform/failures/Failures.h"

#include <cstdlib>
#include <thread>

namespace qby::sound {
namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point FromNanoseconds(std::int64_t count)
{
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(count)));
}

// The idle release: the backend may keep what makes the next open quick (see `release`).
void Release(const QbySoundBackend* backend)
{
    if (backend->release)
        backend->release();
    else
        backend->close();
}

}  // namespace

AudioOutput& AudioOutput::Instance()
{
    static AudioOutput* output = new AudioOutput;  // never destroyed: used by the exit handler
    return *output;
}

std::optional<OutputFormat> AudioOutput::Open()
{
    Lock lock(mutex_);
    if (exiting_)
        return std::nullopt;
    const Clock::time_point deadline = NowLocked() + kSoundDeviceWait;
    if (!WaitForNoCallLocked(lock, deadline))
        return std::nullopt;
    if (backend_) {
        // Whether the open device still works: a look at its state, which never waits.
        const QbySoundBackend* backend = backend_;
        bool alive = false;
        RunCallHere(lock, [&] { alive = backend->alive() != 0; });
        if (alive && backend_ == backend) {
            ScheduleReleaseLocked();
            return format_;
        }
    }
    std::optional<OutputFormat> opened;
    StartOpenLocked(lock, deadline, &opened);
    return opened;
}

void AudioOutput::OpenInBackground()
{
    Lock lock(mutex_);
    if (backend_ || callsEnded_ != callsStarted_ || lastOpenFailed_ || exiting_)
        return;
    StartOpenLocked(lock, NowLocked(), nullptr);
}

void AudioOutput::WaitForBackgroundOpen()
{
    Lock lock(mutex_);
    WaitForNoCallLocked(lock);
}

// Opens the device on a call of its own (closing first a device that stopped, unplugged say).
// With `opened`, waits for it until `deadline` and answers the format there; without, returns at
// once.
void AudioOutput::StartOpenLocked(Lock& lock, Clock::time_point deadline, std::optional<OutputFormat>* opened)
{
    ++openAttempts_;
    lastOpenFailed_ = true;  // until the open succeeds
    struct Outcome {
        const QbySoundBackend* backend = nullptr;
        OutputFormat format;
    };
    auto outcome = std::make_shared<Outcome>();
    const QbySoundBackend* lost = TakeDeviceLocked();
    const QbySoundBackend* chosen = backendOverride_;
    auto work = [lost, chosen, outcome] {
        if (lost)
            lost->close();
        const QbySoundBackend* backend = chosen ? chosen : SoundBackend();
        QbySoundFormat obtained{};
        if (!backend || !backend->open(&obtained))
            return;
        if (obtained.sampleRate < kMinSampleRate || obtained.sampleRate > kMaxSampleRate || obtained.channels < 1 ||
            obtained.channels > kMaxChannels) {
            backend->close();
            return;
        }
        outcome->backend = backend;
        outcome->format = OutputFormat{obtained.sampleRate, obtained.channels, obtained.sampleFormat};
    };
    auto finish = [this, outcome] {
        if (!outcome->backend)
            return;
        backend_ = outcome->backend;
        format_ = outcome->format;
        lastOpenFailed_ = false;
        // The audio thread is stopped before the libraries it calls into are torn down.
        static const bool closesAtExit = [] { return std::atexit(&AudioOutput::CloseAtExit) == 0; }();
        (void)closesAtExit;
        ScheduleReleaseLocked();  // also when the sound then cannot be decoded
    };
    const bool ended = RunCall(lock, std::move(work), std::move(finish), deadline, opened != nullptr);
    if (opened && ended && backend_)
        *opened = format_;
}

bool AudioOutput::Play(std::shared_ptr<const std::vector<std::uint8_t>> samples, std::chrono::microseconds duration,
                       SoundPlayback& timing)
{
    Lock lock(mutex_);
    if (!backend_ || !samples || samples->empty())
        return false;
    const Clock::time_point deadline = NowLocked() + duration + kSoundStallMargin;
    if (!WaitForNoCallLocked(lock, deadline) || !backend_)
        return false;
    struct Outcome {
        bool played = false;
        QbySoundTimes times{};
    };
    auto outcome = std::make_shared<Outcome>();
    const QbySoundBackend* backend = backend_;
    auto work = [backend, samples, duration, outcome] {
        outcome->played = backend->play(samples->data(), samples->size(), duration.count(), &outcome->times) != 0;
        if (!outcome->played)
            backend->close();  // it stopped or stalled: the next sound opens the device afresh
    };
    auto finish = [this, backend, outcome] {
        if (outcome->played)
            ScheduleReleaseLocked();
        else if (backend_ == backend)
            TakeDeviceLocked();
    };
    if (!RunCall(lock, std::move(work), std::move(finish), deadline, true) || !outcome->played)
        return false;
    timing.firstSampleHanded = FromNanoseconds(outcome->times.firstSampleHanded);
    timing.lastSampleHanded = FromNanoseconds(outcome->times.lastSampleHanded);
    return true;
}

// A call still under way keeps the device: the process ends with it. A close that the server
// holds up is not waited for longer than a sound waits for the device.
void AudioOutput::CloseAtExit()
{
    AudioOutput& output = Instance();
    output.exiting_ = true;  // no device is opened from now on
    Lock lock(output.mutex_);
    if (output.callsEnded_ != output.callsStarted_)
        return;
    if (const QbySoundBackend* backend = output.TakeDeviceLocked()) {
        output.RunCall(
            lock, [backend] { backend->close(); }, [] {}, Clock::now() + kSoundDeviceWait, !output.testClock_);
    }
}

OutputFormat AudioOutput::ExpectedFormat() const
{
    std::lock_guard lock(mutex_);
    return format_;
}

void AudioOutput::Reset()
{
    Lock lock(mutex_);
    CloseDeviceHere(lock);
    lastOpenFailed_ = false;
}

std::uint64_t AudioOutput::OpenAttempts() const
{
    std::lock_guard lock(mutex_);
    return openAttempts_;
}

bool AudioOutput::DeviceOpen() const
{
    std::lock_guard lock(mutex_);
    return backend_ != nullptr;
}

void AudioOutput::UseBackend(const QbySoundBackend* backend)
{
    Lock lock(mutex_);
    CloseDeviceHere(lock);
    lastOpenFailed_ = false;
    backendOverride_ = backend;
}

void AudioOutput::UseTestClock(bool on)
{
    Lock lock(mutex_);
    CloseDeviceHere(lock);
    testClock_ = on;
    testNow_ = 0;
    changed_.notify_all();  // a thread waiting on the real clock gives up
}

// Time may pass while a sound plays (a recording backend's sound takes its length): the release
// is then left to the next Advance after it.
void AudioOutput::AdvanceTestClock(std::chrono::microseconds by)
{
    testNow_ += by.count();
    Lock lock(mutex_);
    changed_.notify_all();  // waits on the test clock look at the time again
    if (!testClock_ || !releaseDue_ || NowLocked() < *releaseDue_ || callsEnded_ != callsStarted_)
        return;
    if (const QbySoundBackend* backend = TakeDeviceLocked())
        RunCallHere(lock, [backend] { Release(backend); });
}

bool AudioOutput::RunCall(Lock& lock, std::function<void()> work, std::function<void()> finish,
                          Clock::time_point deadline, bool wait)
{
    const std::uint64_t call = ++callsStarted_;
    callGivenUp_ = false;
    try {
        std::thread([this, work = std::move(work), finish = std::move(finish)] {
            work();
            std::lock_guard ended(mutex_);
            finish();
            ++callsEnded_;
            callGivenUp_ = false;
            changed_.notify_all();
        }).detach();
    } catch (...) {
        ++callsEnded_;  // no thread to be had: nothing was called
        ReportCaughtException("Starting a call of the sound device", FailureKind::Expected);
        return false;
    }
    return !wait || WaitOrGiveUpLocked(
                        lock, [&] { return callsEnded_ >= call; }, deadline);
}

void AudioOutput::RunCallHere(Lock& lock, const std::function<void()>& work)
{
    ++callsStarted_;
    lock.unlock();
    work();
    lock.lock();
    ++callsEnded_;
    changed_.notify_all();
}

bool AudioOutput::WaitForNoCallLocked(Lock& lock, Clock::time_point deadline)
{
    // An earlier sound gave up on the call under way: so does this one, at once.
    if (callsEnded_ != callsStarted_ && callGivenUp_)
        return false;
    return WaitOrGiveUpLocked(
        lock, [this] { return callsEnded_ == callsStarted_; }, deadline);
}

bool AudioOutput::WaitOrGiveUpLocked(Lock& lock, const std::function<bool()>& done, Clock::time_point deadline)
{
    while (!done()) {
        if (NowLocked() >= deadline) {
            callGivenUp_ = true;
            return false;
        }
        if (testClock_)
            changed_.wait(lock);  // woken by the end of the call or by the test clock moving on
        else
            changed_.wait_until(lock, deadline);
    }
    return true;
}

void AudioOutput::WaitForNoCallLocked(Lock& lock)
{
    changed_.wait(lock, [this] { return callsEnded_ == callsStarted_; });
}

const QbySoundBackend* AudioOutput::TakeDeviceLocked()
{
    releaseDue_.reset();
    const QbySoundBackend* backend = backend_;
    backend_ = nullptr;
    return backend;
}

// Closing also shuts the backend's audio (SDL's audio thread and its sound-server connection
// end), so the next attempt looks for drivers afresh.
void AudioOutput::CloseDeviceHere(Lock& lock)
{
    WaitForNoCallLocked(lock);
    if (const QbySoundBackend* backend = TakeDeviceLocked())
        RunCallHere(lock, [backend] { backend->close(); });
}

void AudioOutput::ScheduleReleaseLocked()
{
    releaseDue_ = NowLocked() + kSoundDeviceIdleRelease;
    if (testClock_ || releaseWaiting_)
        return;  // a waiting thread finds the later time when it wakes
    releaseWaiting_ = true;
    try {
        std::thread([this] { ReleaseWhenIdle(); }).detach();
    } catch (...) {
        releaseWaiting_ = false;  // no thread to be had: the device stays open until the next try
        ReportCaughtException("Starting the sound device's release", FailureKind::Expected);
    }
}

// Runs on a thread of its own while a release is pending, and ends with the release. A call
// under way is waited for: it may be a sound, after which the release is due later.
void AudioOutput::ReleaseWhenIdle()
{
    Lock lock(mutex_);
    while (releaseDue_ && !testClock_) {
        if (callsEnded_ != callsStarted_) {
            changed_.wait(lock);
            continue;
        }
        if (Clock::now() >= *releaseDue_) {
            if (const QbySoundBackend* backend = TakeDeviceLocked())
                RunCallHere(lock, [backend] { Release(backend); });
            break;
        }
        changed_.wait_until(lock, *releaseDue_);
    }
    releaseWaiting_ = false;
}

AudioOutput::Clock::time_point AudioOutput::NowLocked() const
{
    return testClock_ ? Clock::time_point(std::chrono::microseconds(testNow_.load())) : Clock::now();
}

}  // namespace qby::sound
