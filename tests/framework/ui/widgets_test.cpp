/*
 * Drives small widgets by finger and by frames: touch feedback and its sounds, a gauge, position
 * and size correctors, nested scrolling and the localizers. Objects are built from JSON, on a
 * canvas 720 units wide and 1280 high. CountEffects() reads the sounds from the children of the
 * sound manager, so within a test the expected counts add up.
 */
#include "framework/data/common/common_app_info_storage.h"
#include "framework/data/snd_manager.h"
#include "framework/data/tables/str_table.h"
#include "framework/ui/correctors.h"
#include "framework/ui/gauge_handler.h"
#include "framework/ui/localizers.h"
#include "framework/ui/touch_widgets.h"
#include "platform/ui/scroll_view.h"
#include "support/app/scene_test.h"

namespace {

using engine::Vec2;
using WidgetsTest = test::SceneTest;

constexpr Vec2 CENTER{360, 640};

std::size_t CountEffects() {
    // One child is there without any effect played and is taken off. The result is unsigned, so
    // that child must exist.
    return CSndManager::Inst().GetObject()->Children().size() - 1;
}

TEST_F(WidgetsTest, SlidingOffAButtonRestoresItsScaleWithoutTheSecondSound) {
    engine::Object* oBtn = BuildUI(R"({"template": "Prefabs/Kit/BareBtn"})");
    // With the game's clock stopped, the press and its way back must still be animated.
    engine::clock::SetScale(0);
    Down(CENTER);
    RunFor(0.3);
    EXPECT_NE(oBtn->GetTransform().LocalScale().x, 1);
    Move({10, 10});
    // A press sounds once, and a release on the button once more. Let go at {10, 10}, the count
    // stays 1, and the full tap below brings it to 3.
    Up({10, 10});
    RunFor(0.3);
    EXPECT_EQ(oBtn->GetTransform().LocalScale().x, 1);
    EXPECT_EQ(CountEffects(), 1u);

    Tap(oBtn);
    EXPECT_EQ(CountEffects(), 3u);
}

TEST_F(WidgetsTest, AButtonSwitchedOffUnderTheFingerComesToRestAndFallsSilent) {
    engine::Object* oBtn = BuildUI(R"({"template": "Prefabs/Kit/BareBtn"})");
    Down(CENTER);
    RunFor(0.3);
    // The press has already sounded, so the lift and the new press must add nothing to the count
    // of 1.
    oBtn->Get<CTouchInteractable>()->SetInteractable(false);
    Up(CENTER);
    Down(CENTER);
    RunFor(0.3);
    EXPECT_EQ(oBtn->GetTransform().LocalScale().x, 1);
    EXPECT_EQ(CountEffects(), 1u);
}

TEST_F(WidgetsTest, AGaugesMarkerEndsWhereItsFillDoes) {
    for (const std::string oOrigin : {"start", "end"}) {
        engine::Object* oGauge = BuildUI(R"({"template": "Prefabs/Kit/Gauge", "overrides": {
            "MaskImg": {"components": {"Image": {"fillOrigin": ")" +
                                         oOrigin + R"("}}}}})");
        // Values are held within 0 and 1, so 1.5 reads back as 1 and -1 as 0.
        for (const auto& [fAsked, fShown] : {std::pair(0.25f, 0.25f), {1.5f, 1}, {-1, 0}}) {
            oGauge->Get<CGaugeHandler>()->SetPercent(fAsked);
            EXPECT_EQ(oGauge->Get<CGaugeHandler>()->Percent(), fShown);
            const engine::Box stFill = oGauge->GetInChildren<engine::Image>()->FilledBox();
            const engine::Box stMarker = oGauge->Find("PercentImg")->GetRect()->WorldBox();
            // A fill from the start has its moving end on the right, so the right edges must meet.
            // From the end it is the left edges.
            EXPECT_NEAR(oOrigin == "start" ? stMarker.max.x - stFill.max.x : stMarker.min.x - stFill.min.x, 0,
                        1e-4);
        }
    }
}

TEST_F(WidgetsTest, CorrectorsFollowTheirTargetAndTheCanvas) {
    engine::Object* oObj = BuildUI(R"({"rect": {}, "components": {
        "CPosCorrector": {"offset": [1, 0]}, "CSizeCorrector": {"sizeRate": [1.2, 0.5]}}})");
    RunFrames();
    // The width rate of 1.2 is capped at the full 720, while 0.5 of 1280 gives 640.
    EXPECT_EQ(oObj->GetRect()->Size(), Vec2(720, 640));

    oObj->Get<CPosCorrector>()->SetTarget(CSceneManager::UpObjs());
    RunFrames();
    // The offset of 1 counts in world units. The target lies 640 canvas units up, which at a scale
    // of 0.01 is 6.4.
    EXPECT_NEAR(oObj->GetTransform().WorldPosition().x, 1, 1e-4);
    EXPECT_NEAR(oObj->GetTransform().WorldPosition().y, 6.4, 1e-4);
}

TEST_F(WidgetsTest, AClonedChildScrollsItsViewOnlyAfter200Units) {
    auto* oView =
        BuildUI(R"({"template": "Prefabs/Utility/UI/ScrollView/U_ScrollView"})")->Get<engine::ScrollView>();
    oView->SetContentLength(3000);
    Build(R"({"rect": {"stretch": [0, 0, 0, 0]}, "components": {"Image": {}, "CScrollHandler": {}}})")
        ->SetParent(oView->Content());
    Down(CENTER);
    Move(CENTER + Vec2(0, 150));
    EXPECT_EQ(oView->Offset(), 0);
    Move(CENTER + Vec2(0, 200));
    // Past the threshold the view catches up with the whole drag of 200, not just the part beyond
    // it.
    EXPECT_NEAR(oView->Offset(), 200, 0.01);
}

TEST_F(WidgetsTest, ATextTakesTheThaiFontOnlyWhileItIsThai) {
    engine::Object* oObj =
        BuildUI(R"({"template": "Prefabs/Kit/Title", "components": {"CTextLocalizer": {"key": "K"}}})");
    const auto* oText = oObj->Get<engine::Text>();
    const std::string oOwnFont = oText->GetFont()->Path();
    RunFrames();
    EXPECT_EQ(oText->GetText(), "K");
    EXPECT_EQ(TakeErrors(),
              std::vector<std::string>{"K: no string table of the language holds this text key"});

    for (const auto& [oStr, oFont] :
         {std::pair<std::string, std::string>("เล่น", KCDefine::U_FONT_P_G_THAI), {"Play", oOwnFont}}) {
        CStrTable::Inst().AddStr("K", oStr, true);
        // The new text is applied at once, with no frame in between. The second round checks that
        // the title's own font comes back.
        oObj->Get<CTextLocalizer>()->ResetLocalize();
        EXPECT_EQ(oText->GetText(), oStr);
        EXPECT_EQ(oText->GetFont()->Path(), oFont);
    }
}

TEST_F(WidgetsTest, AnImageGoesByLanguageOrElseCountryOrElseEnglish) {
    for (const std::string oVariant : {"English", "Thai", "KR"}) {
        AddAsset("Flag_" + oVariant + ".svg", R"(<svg width="8" height="8"></svg>)");
    }
    CCommonAppInfoStorage::Inst().SetCountryCode("KR");
    engine::Object* oObj = BuildUI(R"({"components": {"Image": {}, "CImgLocalizer": {"basePath": "Flag"}}})");
    const auto* oImg = oObj->Get<engine::Image>();
    RunFrames();
    EXPECT_EQ(oImg->GetSprite()->Path(), "Flag_KR");
    // There are files for both Thai and KR, and the language goes first.
    oObj->Get<CImgLocalizer>()->SetImg("Flag", "Thai", "KR");
    EXPECT_EQ(oImg->GetSprite()->Path(), "Flag_Thai");
    oObj->Get<CImgLocalizer>()->SetImg("Flag", "Korean", "KR");
    EXPECT_EQ(oImg->GetSprite()->Path(), "Flag_English");
}

}  // namespace
