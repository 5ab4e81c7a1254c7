/*
 * Sends messages to the device layer, such as alerts, toasts, sharing and mail, and checks the
 * answers and the addresses that were opened. Answers come back later through callbacks, so tests
 * run frames or settle before looking. Sheets are worked by tapping their buttons or pressing the
 * back key.
 */
#include <cstdlib>

#include "framework/native/app_msg_sender.h"
#include "platform/base/error.h"
#include "platform/ui/ui_system.h"
#include "services_fixture.h"

namespace test {
namespace {

class Native : public ServicesTest {
protected:
    static CAppMsgSender& Sender() { return CAppMsgSender::Inst(); }

    CAppMsgSender::MsgCallback Hear() {
        return [this](auto&, const std::string& answer) { heard_.push_back(answer); };
    }

    std::vector<std::string> heard_;
};

TEST_F(Native, TheDeviceIdLastsAcrossLaunchesAndDiffersBetweenPhones) {
    // The first two launches share a data folder and must give the same id; the third gets a
    // folder of its own.
    for (const char* phone : {"", "", "-second"}) {
        Relaunch(phone);
        Sender().SendGetDeviceIDMsg(Hear());
        Settle();
    }
    ASSERT_EQ(heard_.size(), 3u);
    EXPECT_NE(heard_[0], "");
    EXPECT_EQ(heard_[0], heard_[1]);
    EXPECT_NE(heard_[0], heard_[2]);
}

TEST_F(Native, OneCallbackWaitsPerCommandAndMayAskAgain) {
    setenv("LC_ALL", "th_TH.UTF-8", 1);
    Relaunch();
    // The first callback asks again while it is being answered, which must work. The second
    // request comes while the first still waits, so its callback must never run.
    Sender().SendGetCountryCodeMsg([this](auto&, auto&) { Sender().SendGetCountryCodeMsg(Hear()); });
    Sender().SendGetCountryCodeMsg([](auto&, auto&) { ADD_FAILURE(); });
    Settle();
    EXPECT_THAT(heard_, ElementsAre("TH"));
    EXPECT_THROW(CDeviceMsgReceiver::Inst().HandleDeviceMsg("[]"), engine::Error);
}

TEST_F(Native, NoFieldOfAMailCanAddAnother) {
    Sender().SendMailMsg("a@b.example?bcc=x", "A&B 한", "`rm` #1");
    // Each reserved character is escaped: "?" becomes %3F, "=" %3D and "&" %26, and the Korean
    // letter becomes its three UTF-8 bytes. The address therefore cannot open a bcc field.
    EXPECT_THAT(engine::device::OpenedUrls(),
                ElementsAre(testing::AllOf(
                    testing::StartsWith(
                        "mailto:a@b.example%3Fbcc%3Dx?subject=A%26B%20%ED%95%9C&body=App%3A%20Pipeloom"),
                    testing::EndsWith("inquiry%3A%0A%60rm%60%20%231"))));
}

TEST_F(Native, TheSpinnerTakesNoTouchAndStepsAsideForASheetThatTakesTheBackKey) {
    Sender().SendIndicatorMsg(true);
    RunFrames();
    EXPECT_TRUE(Find("Spinner")->IsActive());
    EXPECT_FALSE(engine::ui::HitTest({360, 640}));

    Sender().SendShowAlertMsg("Title", "Message", "OK", "", Hear());
    RunFrames();
    EXPECT_FALSE(Find("Spinner")->IsActive());
    // An empty cancel text hides that button.
    EXPECT_FALSE(Find("AlertSheet/CancelBtn")->IsActive());
    PressBackKey();
    // The sheet uses up the back key, so the game behind it does not see the press. The answer is
    // "False", as for a cancel.
    EXPECT_FALSE(engine::input::BackKeyDown());
    Settle();
    EXPECT_TRUE(Find("Spinner")->IsActive());

    // Switched off before the sheet opens, the spinner must not return when the sheet closes.
    Sender().SendIndicatorMsg(false);
    Sender().SendShowAlertMsg("Title", "Message", "OK", "No", Hear());
    RunFrames();
    TapAndSettle("AlertSheet/OKBtn");
    EXPECT_FALSE(Find("Spinner")->IsActive());
    EXPECT_THAT(heard_, ElementsAre("False", "True"));
}

TEST_F(Native, AToastReplacesTheLastAndGoesByItself) {
    Sender().SendShowToastMsg("first");
    RunFor(2);
    Sender().SendShowToastMsg("second");
    // Four seconds after the first toast, whose own end must not take the second one away. The
    // second still stands after two seconds and is gone after three.
    RunFor(2);
    EXPECT_EQ(TextOf("SystemToast"), "second");
    RunFor(1);
    EXPECT_FALSE(Find("SystemToast"));
}

TEST_F(Native, SharingTellsWhereItWent) {
    for (const char* button : {"ShareSheet/CancelBtn", "ShareSheet/OKBtn"}) {
        Sender().SendShareMsg("Level 5",
                              [this](engine::ShareResult, auto& target) { heard_.push_back(target); });
        RunFrames();
        TapAndSettle(button);
    }
    // A cancelled share names no target and opens nothing, so there are two answers but one
    // address.
    EXPECT_THAT(heard_, ElementsAre("", "mail"));
    EXPECT_THAT(engine::device::OpenedUrls(), ElementsAre("mailto:?subject=&body=Level%205"));
}

}  // namespace
}  // namespace test
