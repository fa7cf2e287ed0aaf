// A sound server that stops answering, in the middle of opening the device or of a sound: the
// window's thread waits for it no longer than a sound may wait, on the test clock, and the device
// works again once the server answers. The backend is a test double whose calls block until the
// test lets them go, moving the test clock on as a stalled server's time passes.
#include "WaveBuilder.h"

#include "platform/sound/AudioOutput.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundTestHook.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace qby {
namespace {

using namespace std::chrono_literals;
using test::ToneOf;

constexpr DWORD kProgramFlags = SND_NODEFAULT | SND_MEMORY | SND_NOWAIT;

// The server: it answers, or holds every call that reaches it until it is let go.
struct Server {
    std::mutex mutex;
    std::condition_variable changed;
    bool stopped = false;
    int opens = 0;
    int plays = 0;
    bool open = false;

    // Inside a call: while the server is stopped, the time `passes` goes by and the call waits.
    void Hold(std::chrono::microseconds passes);
    void Stop()
    {
        std::lock_guard lock(mutex);
        stopped = true;
    }
    void GoOn()
    {
        std::lock_guard lock(mutex);
        stopped = false;
        changed.notify_all();
    }
};
Server server;
SoundDeviceTestClock* deviceClock = nullptr;

void Server::Hold(std::chrono::microseconds passes)
{
    std::unique_lock lock(mutex);
    if (!stopped)
        return;
    lock.unlock();
    deviceClock->Advance(passes);
    lock.lock();
    changed.wait(lock, [this] { return !stopped; });
}

const QbySoundBackend kStallingBackend = {
    kQbySoundBackendVersion,
    sizeof(QbySoundBackend),
    [](QbySoundFormat* obtained) {
        server.Hold(sound::kSoundDeviceWait);
        std::lock_guard lock(server.mutex);
        ++server.opens;
        server.open = true;
        *obtained = QbySoundFormat{44100, 2, 0x8120};
        return 1;
    },
    [] {
        std::lock_guard lock(server.mutex);
        return server.open ? 1 : 0;
    },
    [](const uint8_t*, size_t, int64_t durationMicroseconds, QbySoundTimes* times) {
        const bool stalled = [] {
            std::lock_guard lock(server.mutex);
            return server.stopped;
        }();
        server.Hold(std::chrono::microseconds(durationMicroseconds) + sound::kSoundStallMargin);
        if (!stalled)
            deviceClock->Advance(std::chrono::microseconds(durationMicroseconds));
        std::lock_guard lock(server.mutex);
        ++server.plays;
        *times = QbySoundTimes{1, 2};
        return stalled ? 0 : 1;  // a device that stalled reports it once it returns
    },
    [] {
        std::lock_guard lock(server.mutex);
        server.open = false;
    },
    nullptr,
    nullptr,
};

class StalledServer : public ::testing::Test {
protected:
    void SetUp() override { deviceClock = &clock_; }
    void TearDown() override
    {
        server.GoOn();
        WaitForSoundDevicePreparation();
    }
    SoundDeviceTestClock clock_;
    SoundDeviceBackendScope backend_{kStallingBackend};

    static bool Play(int milliseconds = 20) { return PlaySoundA(ToneOf(milliseconds), nullptr, kProgramFlags) == 1; }
};

TEST_F(StalledServer, TheWindowsThreadNeverWaitsForAServerThatStoppedAnswering)
{
    // Stopped while the device opens: the sound waits its while on the test clock, is not
    // played, and the device's state is told meanwhile without waiting for the open.
    server.Stop();
    EXPECT_FALSE(Play());
    EXPECT_FALSE(SoundDeviceOpen());
    EXPECT_EQ(SoundDeviceOpenAttempts(), 1u);
    // Further sounds do not wait for the call that was given up on (on the test clock no time
    // passes: a sound that waited would wait for ever).
    EXPECT_FALSE(Play());
    EXPECT_FALSE(Play());
    PrepareSoundDevice();
    EXPECT_EQ(SoundDeviceOpenAttempts(), 1u);

    // The server answers again: the open ends, and the next sound plays on the device it opened.
    server.GoOn();
    WaitForSoundDevicePreparation();
    EXPECT_TRUE(SoundDeviceOpen());
    EXPECT_TRUE(Play(300));
    EXPECT_EQ(server.opens, 1);
    EXPECT_EQ(server.plays, 1);

    // Stopped in the middle of a sound: the sound gives up once its length and the margin have
    // passed, and the next sound gives up at once while the stalled one is still held.
    server.Stop();
    EXPECT_FALSE(Play(300));
    EXPECT_FALSE(Play());
    EXPECT_EQ(server.plays, 1);

    // Once the server answers, the stalled sound ends and closes the device, and the next sound
    // opens it again and plays.
    server.GoOn();
    WaitForSoundDevicePreparation();
    EXPECT_FALSE(SoundDeviceOpen());
    EXPECT_TRUE(Play());
    EXPECT_EQ(server.opens, 2);
    EXPECT_EQ(server.plays, 3);
}

}  // namespace
}  // namespace qby
