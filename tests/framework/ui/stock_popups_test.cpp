/*
 * Opens the alert, toast, consent and tracking popups from their templates, works them by taps and
 * the back key, and checks their answers, sizes and lifetime. ShowAlert() collects the alert's
 * answers in m_oAnswers and returns after the time its entry takes. Show() serves the popups that
 * get their parameters through Init(), and gives back a handle that turns false when the popup is
 * destroyed. Alerts share one object name, so a test lets one leave before it opens the next.
 */
#include <gmock/gmock.h>

#include "foundation/define/templates.h"
#include "framework/ui/agree_popup.h"
#include "framework/ui/alert_popup.h"
#include "framework/ui/toast_popup_manager.h"
#include "framework/ui/tracking_desc_popup.h"
#include "platform/assets/asset.h"
#include "platform/base/error.h"
#include "platform/storage/files.h"
#include "support/app/scene_test.h"

namespace {

using engine::Vec2;
using testing::ElementsAre;

class StockPopupsTest : public test::SceneTest {
protected:
    void ShowAlert(const CAlertPopup::STParams& a_stParams) {
        const auto oCallback = [this](CAlertPopup*, bool a_bIsOK) { m_oAnswers.push_back(a_bIsOK); };
        CAlertPopup::Create<CAlertPopup>("Alert", KCDefine::U_OBJ_P_G_ALERT_POPUP,
                                         CSceneManager::ScreenPopupUIs(), a_stParams, {oCallback})
            ->Show();
        RunFor(0.5);
    }

    template <class T, class TParams>
    engine::Handle<T> Show(const char* a_oPath, const TParams& a_stParams) {
        T* oPopup = CPopup::Create<T>("Popup", a_oPath, CSceneManager::ScreenPopupUIs());
        oPopup->Init(a_stParams);
        oPopup->Show();
        RunFrames(2);
        return oPopup;
    }

    static Vec2 SizeOf(std::string_view a_oPath) { return Find(a_oPath)->GetRect()->Size(); }

    std::vector<bool> m_oAnswers;
};

TEST_F(StockPopupsTest, AnAlertAnswersForItsButtonsOnly) {
    // The empty name stands for the back key, which closes the alert without an answer, so three
    // rounds leave two answers, true and false.
    for (const std::string_view oBtn : {"OKBtn", "CancelBtn", ""}) {
        ShowAlert({"Title", "Message", "Yes", "No"});
        EXPECT_EQ(TextOf("CancelBtn"), "No");
        oBtn.empty() ? PressBackKey() : Tap(oBtn);
        RunFor(0.5);
        ASSERT_FALSE(Find("Alert"));
    }
    EXPECT_THAT(m_oAnswers, ElementsAre(true, false));
}

// Each is a part that the alert uses: without it, the alert does not open, and its file is named.
TEST_F(StockPopupsTest, AnAlertWhoseTemplateLacksAPartIsNamedAndLeavesNothing) {
    const std::string oFile = std::string(KCDefine::U_OBJ_P_G_ALERT_POPUP) + ".json";
    const std::string oTemplate = *engine::ReadFile(test::BuildDir() / "assets" / oFile);
    for (const std::string oPart :
         {"Contents", "TitleText", "MsgText", "OKBtn", "CancelBtn", "BottomMenuUIs"}) {
        std::string oDamaged = oTemplate;
        // The quotes on both sides make the search match the whole name, not a part of a longer
        // one. The insertion then turns "OKBtn" into "NoSuch_OKBtn".
        const std::size_t nAt = oDamaged.find('"' + oPart + '"');
        ASSERT_NE(nAt, std::string::npos) << oPart;
        AddAsset(oFile, oDamaged.insert(nAt + 1, "NoSuch_"));
        // Drops the template loaded before, so that the next alert is made from the text just
        // added.
        engine::assets::UnloadUnused();
        RunFrames();
        EXPECT_THAT(
            [this] {
                ShowAlert({"Title", "Message", "Yes", "No"});
            },
            testing::ThrowsMessage<engine::Error>(
                testing::AllOf(testing::HasSubstr(oFile), testing::HasSubstr(oPart + " is missing"))));
        RunFor(0.5);
        EXPECT_FALSE(Find("Alert")) << oPart;
    }
    // With the file whole again the alert opens, so the failures above left nothing that blocks a
    // later one.
    AddAsset(oFile, oTemplate);
    engine::assets::UnloadUnused();
    RunFrames();
    ShowAlert({"Title", "Message", "Yes", "No"});
    EXPECT_TRUE(Find("Alert"));
}

TEST_F(StockPopupsTest, AnAlertGrowsWithItsTextFromItsLeastSize) {
    ShowAlert({"", "Hi", "OK", ""});
    // An empty cancel text hides that button, and "Hi" is short enough to leave the width at its
    // floor of 400.
    EXPECT_FALSE(Find("CancelBtn")->IsActive());
    EXPECT_EQ(SizeOf("Alert/BGImg").x, 400);
    // The height that the box adds to that of its text. It must come out the same for the long
    // message, although that alert has a title and this one has none.
    const float fRestHeight = SizeOf("Alert/BGImg").y - SizeOf("MsgText").y;
    PressBackKey();
    RunFor(0.5);

    ShowAlert({"Title", "A message of so many words that it cannot possibly fit on one line, or even on two.",
               "OK", ""});
    EXPECT_GT(SizeOf("MsgText").y, 90);
    EXPECT_NEAR(SizeOf("Alert/BGImg").x, SizeOf("MsgText").x + 80, 0.01);
    EXPECT_NEAR(SizeOf("Alert/BGImg").y, SizeOf("MsgText").y + fRestHeight, 0.01);
}

TEST_F(StockPopupsTest, ToastsComeOneByOneAndLeaveTheGamePausedUnderAnAlert) {
    ShowAlert({"Title", "Message", "OK", ""});
    for (const char* oMsg : {"one", "two", "three"}) {
        CToastPopupManager::Inst().Show({0.5f, oMsg});
    }
    RunFor(0.5);
    for (const char* oMsg : {"one", "two", "three"}) {
        // The toasts are looked at 0.5, 1.5 and 2.5 seconds after they were asked for. The back
        // key goes first in each round, and it must close neither the toast nor the alert beneath.
        PressBackKey();
        const auto oTexts = CSceneManager::ScreenTopmostUIs()->GetAllInChildren<engine::Text>();
        ASSERT_EQ(oTexts.size(), 1u);
        EXPECT_EQ(oTexts[0]->GetText(), oMsg);
        RunFor(1);
    }
    EXPECT_FALSE(Find("ToastPopup"));
    EXPECT_TRUE(Find("Alert"));
    EXPECT_EQ(engine::clock::Scale(), 0);
}

TEST_F(StockPopupsTest, TheOrdinaryConsentEndsWhenBothAreTicked) {
    const auto oPopup = Show<CAgreePopup>(KCDefine::AS_OBJ_P_PORTRAIT_AGREE_POPUP,
                                          CAgreePopup::STParams{"terms", "privacy", EAgreePopupType::NORM});
    EXPECT_EQ(TextOf("PrivacyUIs/DescText"), "privacy");
    EXPECT_EQ(engine::clock::Scale(), 1);
    // Two taps tick and untick the services, so only privacy is ticked when the back key is
    // pressed, and the popup stays. The third tap completes the pair and ends it, with no further
    // button.
    Tap("ServicesUIs/AgreeBtn");
    Tap("ServicesUIs/AgreeBtn");
    Tap("PrivacyUIs/AgreeBtn");
    PressBackKey();
    ASSERT_TRUE(oPopup);
    EXPECT_FALSE(Find("ServicesUIs/CheckImg")->IsActive());
    EXPECT_TRUE(Find("PrivacyUIs/CheckImg")->IsActive());
    Tap("ServicesUIs/AgreeBtn");
    EXPECT_FALSE(oPopup);
}

TEST_F(StockPopupsTest, TheEUConsentOpensItsPagesAndEndsOnOK) {
    const auto oPopup =
        Show<CAgreePopup>(KCDefine::AS_OBJ_P_LANDSCAPE_AGREE_POPUP,
                          CAgreePopup::STParams{"https://example.com/terms", "https://example.com/privacy",
                                                EAgreePopupType::EU});
    // For this type the two strings are addresses to open, not text to show, and the pages come in
    // the order of the taps.
    Tap("PrivacyBtn");
    Tap("ServicesBtn");
    EXPECT_THAT(engine::device::OpenedUrls(),
                ElementsAre("https://example.com/privacy", "https://example.com/terms"));
    Tap("OKBtn");
    EXPECT_FALSE(oPopup);
}

TEST_F(StockPopupsTest, TheTrackingDescriptionLeavesClosingToItsOwner) {
    int nNumCalls = 0;
    const auto oPopup = Show<CTrackingDescPopup>(
        KCDefine::LSS_OBJ_P_TRACKING_DESC_POPUP,
        CTrackingDescPopup::STCallbackParams{[&](CTrackingDescPopup*) { ++nNumCalls; }});
    // Two taps on NextBtn make two calls. Neither they nor CloseBtn nor the back key may close the
    // popup.
    Tap("NextBtn");
    Tap("CloseBtn");
    PressBackKey();
    Tap("NextBtn");
    EXPECT_EQ(nNumCalls, 2);
    EXPECT_TRUE(oPopup);
}

}  // namespace
