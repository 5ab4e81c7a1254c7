/*
 * Drives a popup from the kit template through opening, closing, the back key, destruction and
 * failure, and checks where its contents stand, what it reports and what the engine's clock is
 * left at. CTestPopup turns the entry type and the time scale into plain fields that a test can
 * set. Open() keeps the needed order of type, Init() and Show(), and its callbacks write into one
 * string, so a report that is missing, repeated or out of order shows up in a single comparison.
 */
#include "framework/ui/popup.h"

#include <gmock/gmock.h>

#include "framework/core/indicator_manager.h"
#include "platform/assets/component_types.h"
#include "platform/base/error.h"
#include "support/app/scene_test.h"

namespace {

using engine::Vec3;

struct CTestPopup : CPopup {
    EAniType AniType() const override { return m_eAniType; }
    float ShowTimeScale() const override { return m_fTimeScale; }

    EAniType m_eAniType = EAniType::DROPDOWN;
    // At 0 an open popup stops the game's clock. The value is asked for again when a popup above
    // closes, so a change made after Show() still counts.
    float m_fTimeScale = 0;
};

class PopupTest : public test::SceneTest {
protected:
    engine::Handle<CTestPopup> Open(EAniType a_eType = EAniType::DROPDOWN) {
        auto* oPopup = BuildUI(R"({"template": "Prefabs/Kit/Popup"})")->Add<CTestPopup>();
        // Init() already moves the contents to the hidden spot that the type calls for, so the
        // type has to be set first.
        oPopup->m_eAniType = a_eType;
        oPopup->Init();
        oPopup->Show([this](CPopup*) { m_oReports += "shown "; },
                     [this](CPopup*) { m_oReports += "closed "; });
        return oPopup;
    }

    std::string m_oReports;
};

TEST_F(PopupTest, EachTypeEntersAndLeavesOnItsOwnSideWhileTheGameStandsStill) {
    const struct {
        EAniType m_eType;
        Vec3 m_stFrom;
        Vec3 m_stTo;
        float m_fHiddenScale;
    } oCases[] = {
        {EAniType::SCALE, {0, 0, 0}, {0, 0, 0}, 0.001f},
        {EAniType::DROPDOWN, {0, 1280, 0}, {0, 1280, 0}, 1},
        {EAniType::SLIDE_LEFT, {720, 0, 0}, {-720, 0, 0}, 1},
        {EAniType::SLIDE_RIGHT, {-720, 0, 0}, {720, 0, 0}, 1},
    };
    for (const auto& stCase : oCases) {
        SCOPED_TRACE(static_cast<int>(stCase.m_eType));
        auto* oPopup = BuildUI(R"({"template": "Prefabs/Kit/Popup"})")->Add<CTestPopup>();
        const engine::Transform& oContents = Find("Contents")->GetTransform();
        const auto oExpectAt = [&](Vec3 a_stPos, float a_fScale) {
            EXPECT_EQ(oContents.LocalPosition(), a_stPos);
            EXPECT_EQ(oContents.LocalScale().x, a_fScale);
        };
        oPopup->m_eAniType = stCase.m_eType;
        oPopup->Init();
        oExpectAt(stCase.m_stFrom, stCase.m_fHiddenScale);

        bool bIsClosed = false;
        oPopup->Show(nullptr, [&](CPopup*) {
            oExpectAt(stCase.m_stTo, stCase.m_fHiddenScale);
            bIsClosed = true;
        });
        // The entry finishes although the clock's scale is 0, so it does not run on game time.
        RunFor(0.5);
        oExpectAt({0, 0, 0}, 1);
        EXPECT_EQ(engine::clock::Scale(), 0);
        EXPECT_EQ(oPopup->GetObject()->GetInChildren<engine::Image>()->GetColor(),
                  KCDefine::U_COLOR_POPUP_BG);

        Tap("CloseBtn");
        // The time comes back at the tap, before the exit has run. The closed report follows
        // later, with the contents at their far side.
        EXPECT_EQ(engine::clock::Scale(), 1);
        RunFor(0.5);
        EXPECT_TRUE(bIsClosed);
        ASSERT_FALSE(Find("Contents"));
    }
}

TEST_F(PopupTest, TheShowIsReportedOnlyWhenTheEntryHasEnded) {
    // The frames are counted from Show(): after 10 the DROPDOWN entry is still under way and
    // closing drops its report, after 30 it is over. NONE has no entry to wait for and reports
    // within 2.
    const struct {
        EAniType m_eType;
        int m_nFramesOpen;
        const char* m_oReports;
    } oCases[] = {{EAniType::DROPDOWN, 0, "closed "},
                  {EAniType::DROPDOWN, 10, "closed "},
                  {EAniType::DROPDOWN, 30, "shown closed "},
                  {EAniType::NONE, 2, "shown closed "}};
    for (const auto& stCase : oCases) {
        const auto oPopup = Open(stCase.m_eType);
        RunFrames(stCase.m_nFramesOpen);
        oPopup->Close();
        // A second close and a show during the exit must change nothing, or the string would hold
        // a word twice.
        oPopup->Close();
        oPopup->Show();
        RunFor(1);
        EXPECT_EQ(std::exchange(m_oReports, ""), stCase.m_oReports) << stCase.m_nFramesOpen;
    }
}

TEST_F(PopupTest, TheBackKeyClosesTheTopOneAndTheOneBelowSetsTheTimeAgain) {
    const auto oLower = Open();
    oLower->m_fTimeScale = 0.5f;
    const auto oUpper = Open();
    RunFor(0.5);

    // The top popup swallows the key while it ignores it: the lower one, checked further down,
    // stays open too.
    oUpper->SetIsIgnoreNavStackEvent(true);
    PressBackKey();
    EXPECT_FALSE(oUpper->IsClose());
    oUpper->SetIsIgnoreNavStackEvent(false);
    PressBackKey();
    EXPECT_TRUE(oUpper->IsClose());
    EXPECT_FALSE(oLower->IsClose());
    EXPECT_EQ(engine::clock::Scale(), 0.5f);

    const auto oAnother = Open();
    // Closing a popup also closes the one above it, and with none left the clock returns to 1.
    oLower->Close();
    EXPECT_TRUE(oAnother->IsClose());
    EXPECT_EQ(engine::clock::Scale(), 1);
}

TEST_F(PopupTest, AClosingPopupTakesNoSecondTap) {
    Open();
    RunFor(0.5);
    int nNumTaps = 0;
    Find("CloseBtn")->Get<engine::Button>()->Clicked().Add([&] { ++nNumTaps; });
    Tap("CloseBtn");
    Tap("CloseBtn");
    EXPECT_EQ(nNumTaps, 1);
}

TEST_F(PopupTest, AMessageOutlivesTheBusyLayerBelowIt) {
    CIndicatorManager::Inst().Show();
    const auto oPopup = Open();
    // The busy layer opened first, yet its end must not take the popup above along, as the close
    // of a lower popup would.
    CIndicatorManager::Inst().Close();
    RunFor(1);
    ASSERT_TRUE(oPopup);
    PressBackKey();
    EXPECT_TRUE(oPopup->IsClose());
}

TEST_F(PopupTest, OneThatIsDestroyedReportsNothingAndLeavesTheStack) {
    const auto oLower = Open();
    RunFor(0.5);
    const auto oUpper = Open();
    RunFrames(5);
    // Five frames in, the entry is unfinished, so neither callback of the upper popup may run. The
    // back key then has to reach the lower one.
    engine::Destroy(oUpper->GetObject());
    RunFor(0.5);
    PressBackKey();
    EXPECT_TRUE(oLower->IsClose());

    engine::scenes::Load(kSceneName);
    RunFor(1);
    EXPECT_EQ(m_oReports, "shown ");
}

TEST_F(PopupTest, AFailingCloseCallbackLeavesNoVeilBehind) {
    auto* oPopup = BuildUI(R"({"template": "Prefabs/Kit/Popup"})")->Add<CTestPopup>();
    oPopup->Show(nullptr, [](CPopup*) { throw engine::Error("broken"); });
    oPopup->Close();
    RunFor(0.5);
    EXPECT_FALSE(Find("Contents"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("broken"));
}

// As when a part of it checks its template at creation, or the template has no such popup at all.
TEST_F(PopupTest, OneThatCannotBeMadeDoesNotOpenAndLeavesNothingBehind) {
    struct CFaultyPopup : CTestPopup {
        void OnCreate() override {
            CTestPopup::OnCreate();
            throw engine::Error("Prefabs/Faulty.json: a part is missing");
        }
    };
    engine::RegisterComponent<CFaultyPopup>("CFaultyPopup");
    AddAsset("Prefabs/Faulty.json",
             R"({"template": "Prefabs/Kit/Popup", "components": {"CFaultyPopup": {}}})");
    EXPECT_THAT([] { CPopup::Create<CFaultyPopup>("Faulty", "Prefabs/Faulty", CSceneManager::UIs()); },
                testing::ThrowsMessage<engine::Error>("Prefabs/Faulty.json: a part is missing"));
    // The plain template carries no CTestPopup, and Create() reports that instead of adding one.
    EXPECT_THAT([] { CPopup::Create<CTestPopup>("Plain", "Prefabs/Kit/Popup", CSceneManager::UIs()); },
                testing::ThrowsMessage<engine::Error>(testing::HasSubstr("Popup.json: the popup has no")));
    EXPECT_EQ(engine::clock::Scale(), 1);
    RunFrames();
    EXPECT_FALSE(Find("Faulty") || Find("Plain"));

    // Were either still on the stack, the close would hand the time back to it.
    Open();
    RunFor(1);
    PressBackKey();
    RunFor(1);
    EXPECT_FALSE(Find("Contents"));
    EXPECT_EQ(engine::clock::Scale(), 1);
}

}  // namespace
