// Input made while a sound procedure plays: it waits until the step that played the sound has
// returned, then is handled as any input is.
#include "controls/picbtn.h"
#include "core/modPROGMAIN_Media.h"
#include "platform/forms/Design.h"
#include "platform/forms/Form.h"
#include "platform/forms/Testing.h"
#include "platform/sound/SoundTestHook.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

// A speaker button whose click speaks a word and then clicks, and a second button whose
// events are written down with the speaker's.
class SpeakingForm : public qby::Form {
public:
    SpeakingForm() : Form("frmSPEAKING")
    {
        btnpSPEAK.Click.Handle([this] {
            log.push_back("speaking");
            PlayWordSound("Ice cream");
            PlayClick();
            log.push_back("spoken");
        });
        btnpOTHER.MouseDown.Handle([this](int, int, float, float) { log.push_back("MouseDown"); });
        btnpOTHER.MouseUp.Handle([this](int, int, float, float) { log.push_back("MouseUp"); });
        btnpOTHER.Click.Handle([this] { log.push_back("Click"); });
    }
    picbtn btnpSPEAK{this, "btnpSPEAK"};
    picbtn btnpOTHER{this, "btnpOTHER"};
    std::vector<std::string> log;

protected:
    void Layout(qby::Design& d) override
    {
        d.Window({.ClientWidth = 6000, .ClientHeight = 1500});
        d.Add(btnpSPEAK, {.Left = 300, .Top = 300});
        d.Add(btnpOTHER, {.Left = 3300, .Top = 300});
    }
};

TEST(WaitingInput, APressDuringASoundAndItsReleaseAfterItMakeAClickOnceTheStepHasReturned)
{
    qby::SoundRecorder recorder;
    std::vector<std::function<void()>> duringSound;
    std::chrono::microseconds now{};
    recorder.UseClock([&] { return now; },
                      [&](std::chrono::microseconds length) {
                          now += length;
                          const std::size_t index = recorder.Sounds().size();  // the sounds recorded before this one
                          if (index < duringSound.size())
                              qby::test::QueueInput(duringSound[index]);
                      });
    SpeakingForm form;
    form.Show();
    SetButtonSkin(form.btnpSPEAK, "BTN");
    SetButtonSkin(form.btnpOTHER, "BTN");
    qby::test::ProcessEvents();

    // Pressed while the word is spoken, released while the click sounds.
    duringSound = {[&] {
                       qby::test::MouseMove(form.btnpOTHER, 20, 20);
                       qby::test::MousePress(form.btnpOTHER, 20, 20);
                   },
                   [&] { qby::test::MouseRelease(form.btnpOTHER, 20, 20); }};
    qby::test::MouseMove(form.btnpSPEAK, 20, 20);
    qby::test::MouseClick(form.btnpSPEAK, 20, 20);
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{"ICECREAM", "CLICK"}));
    EXPECT_EQ(form.log, (std::vector<std::string>{"speaking", "spoken"})) << "nothing ran inside the step";

    qby::test::ProcessEvents();
    EXPECT_EQ(form.log, (std::vector<std::string>{"speaking", "spoken", "MouseDown", "MouseUp", "Click"}));
    form.Unload();
}

}  // namespace
