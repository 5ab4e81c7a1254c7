/*
 * Drives scene loads, the busy indicator and object pools over simulated frames, and checks what
 * the scene holds afterwards. Tests first put scenes or damaged assets in place, then ask for a
 * change, then run frames, because loads, fades and removals take effect only as time passes.
 * Objects are looked up by name, so finding a touch layer means that a fade or a busy state still
 * covers the screen.
 */
#include <gmock/gmock.h>

#include "foundation/define/templates.h"
#include "framework/core/indicator_manager.h"
#include "framework/core/loading_scene_manager.h"
#include "framework/core/nav_stack_manager.h"
#include "framework/core/scene_loader.h"
#include "framework/core/schedule_manager.h"
#include "platform/assets/asset.h"
#include "platform/assets/component_types.h"
#include "platform/base/error.h"
#include "support/app/scene_test.h"

namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;
using ScenesTest = test::SceneTest;

// FADE and BUSY are the object names of the two touch layers; a failed lookup means that the layer
// is gone.
constexpr const char* FADE = "SceneMTouchResponder_ScreenFTouchResponder";
constexpr const char* BUSY = "SceneMTouchResponder_IndicatorTouchResponder";

struct STShape {
    engine::Int2 m_stScreen;
    Vec2 m_stCanvas;
};

// GoogleTest finds this by the namespace of its argument, so it must stay beside STShape; a
// failure then names the shape, such as 1080x2340.
void PrintTo(const STShape& a_stShape, std::ostream* a_oStream) {
    *a_oStream << a_stShape.m_stScreen.x << 'x' << a_stShape.m_stScreen.y;
}

// The parameter interface is added separately because SceneTest already is a test fixture;
// testing::TestWithParam would bring in a second testing::Test base. The screen size goes to the
// base constructor, so it is known before the test body runs.
class LayoutTest : public testing::WithParamInterface<STShape>, public test::SceneTest {
protected:
    LayoutTest() : SceneTest(GetParam().m_stScreen) {}

    // Gives a world position in the canvas's own coordinates, where the centre is 0 and the edges
    // lie at plus and minus half its size.
    static Vec2 OnCanvas(Vec2 a_stWorld) {
        return CSceneManager::UIsBase()->GetTransform().PointToLocal({a_stWorld, 0});
    }
};

TEST_P(LayoutTest, RootsAndBarsFrameTheReferenceArea) {
    engine::Object* oBlind =
        CFactory::CreateCloneObj("BlindUIs", KCDefine::IS_OBJ_P_SCREEN_BLIND_UIS, nullptr);
    // The bars have to live through the load below, since it is the newly loaded scene that lays
    // them out.
    engine::KeepAcrossScenes(oBlind);
    CSceneManager::SetScreenBlindUIs(oBlind->Find("ScreenBlindUIs"));
    const engine::Object* oBar = CFactory::CreateCloneObj("LeftBlindImg", KCDefine::IS_OBJ_P_SCREEN_BLIND_IMG,
                                                          CSceneManager::ScreenBlindUIs());
    engine::scenes::Load(kSceneName);
    RunFrames();

    const Vec2 stCanvas = GetParam().m_stCanvas;
    const auto oPosOf = [](const char* a_oName) {
        return OnCanvas(Find(a_oName)->GetTransform().WorldPosition());
    };
    EXPECT_NEAR(CSceneManager::CanvasSize().x, stCanvas.x, 0.01);
    EXPECT_NEAR(CSceneManager::CanvasSize().y, stCanvas.y, 0.01);
    EXPECT_NEAR(oPosOf("UpUIs").y, stCanvas.y / 2, 0.01);
    EXPECT_NEAR(oPosOf("DownObjs").y, -stCanvas.y / 2, 0.01);
    EXPECT_NEAR(oPosOf("RightUIs").x, stCanvas.x / 2, 0.01);
    EXPECT_NEAR(oPosOf("PopupUIs").x, 0, 0.01);
    // The inner edge of the left bar meets the reference area, 720 / 2 = 360 left of the centre,
    // whatever the canvas width.
    EXPECT_NEAR(OnCanvas(oBar->GetRect()->WorldBox().max).x, -360, 0.01);
}

// The canvas keeps the screen's proportions and covers at least 720 by 1280: 1080x2340 is divided
// by 1.5, which leaves extra height, and 1536x2048 by 1.6, which leaves extra width.
INSTANTIATE_TEST_SUITE_P(Screens, LayoutTest,
                         testing::Values(STShape{{720, 1280}, {720, 1280}},
                                         STShape{{1080, 2340}, {720, 1560}},
                                         STShape{{1536, 2048}, {960, 1280}}));

TEST_F(ScenesTest, AFadeCoversTheChangeAndDropsASecondLoad) {
    AddScene("First");
    AddScene("Second");
    CSceneLoader::Inst().LoadScene("First");
    // Few enough frames that the first change is still under way when the second is asked for.
    RunFrames(4);
    CSceneLoader::Inst().LoadScene("Second");
    EXPECT_EQ(CSceneManager::RootSceneName(), kSceneName);

    // Long enough for First to be in place, yet short enough that the fade still covers it. The
    // further second shows that the fade ends and that Second does not follow late.
    RunFrames(7);
    EXPECT_EQ(CSceneManager::RootSceneName(), "First");
    EXPECT_TRUE(Find(FADE));
    RunFor(1);
    EXPECT_EQ(CSceneManager::RootSceneName(), "First");
    EXPECT_FALSE(Find(FADE));
    EXPECT_FALSE(CSceneManager::GetSubSceneManager<CSceneManager>(kSceneName));
}

// However the change was asked for, and even when its caller had taken the old scene off the main loop and
// the stack for it. A scene of the game without its manager could not lead on either.
TEST_F(ScenesTest, AChangeToASceneThatCannotBeReadLeavesTheOldOneTakingInput) {
    struct CCountingSceneManager : test::CTestSceneManager {
        void OnReceiveNavStackEvent(ENavStackEvent a_eEvent) override {
            // The comparison adds 0 or 1, so other stack events leave the count as it is.
            m_nNumBackKeys += a_eEvent == ENavStackEvent::BACK_KEY_DOWN;
        }
        int m_nNumBackKeys = 0;
    };
    engine::RegisterComponent<CCountingSceneManager>("CCountingSceneManager");
    AddScene("Old", "CCountingSceneManager");
    AddAsset("Scenes/Broken.json", "{ broken");
    // Unlike the asset above, this one parses; it is refused for the manager that it does not
    // bring.
    AddAsset(std::string("Scenes/") + KCDefine::B_SCENE_N_GAME + ".json",
             R"({"template": "Prefabs/Global/G_SceneFrame"})");
    const std::vector<std::function<void(const std::string&)>> oLoads{
        [](const std::string& a_oName) { CSceneLoader::Inst().LoadScene(a_oName, true); },
        [](const std::string& a_oName) {
            CSceneLoader::Inst().LoadScene(a_oName);
            // Clears the loop and the stack after the request, so a failed load has to put the old
            // scene back on both, or the back key below would not reach it.
            CScheduleManager::Inst().Reset();
            CNavStackManager::Inst().Reset();
        },
        [](const std::string& a_oName) { CSceneLoader::Inst().LoadSceneAsync(a_oName, nullptr, 0, true); },
    };
    // Six rounds: the first three use Broken and the rest the game scene, while the remainder
    // picks the way of loading. Round 4, for example, loads the game scene the second way.
    for (std::size_t i = 0; i < 2 * oLoads.size(); ++i) {
        const std::string oName = i < oLoads.size() ? "Broken" : KCDefine::B_SCENE_N_GAME;
        SCOPED_TRACE(oName + " " + std::to_string(i % oLoads.size()));
        // Old is loaded anew in each round, so its manager counts from 0 and a single press must
        // give exactly 1.
        CSceneLoader::Inst().LoadScene("Old", false, false);
        RunFor(1);
        oLoads[i % oLoads.size()](oName);
        RunFor(2);
        EXPECT_EQ(CSceneManager::RootSceneName(), "Old");
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Scenes/" + oName + ".json")));
        EXPECT_FALSE(Find(FADE) || Find(BUSY));
        // An abandoned change must not leave time slowed or stopped for the scene that stays.
        EXPECT_EQ(engine::clock::Scale(), 1);
        PressBackKey();
        EXPECT_EQ(CSceneManager::GetSubSceneManager<CCountingSceneManager>("Old")->m_nNumBackKeys, 1);
    }
}

TEST_F(ScenesTest, ASubSceneHasItsOwnRootsButNoInputOrCamera) {
    AddScene("Sub");
    CSceneLoader::Inst().LoadAdditiveScene("Sub");
    RunFrames();
    const auto* oSub = CSceneManager::GetSubSceneManager<CSceneManager>("Sub");
    ASSERT_TRUE(oSub);
    EXPECT_NE(oSub->SubUIs(), CSceneManager::UIs());
    // The sub scene's event system is switched off, so that the root scene's alone handles input.
    EXPECT_FALSE(oSub->SubUIsTop()->GetInChildren<engine::EventSystem>()->IsEnabled());
    EXPECT_TRUE(CSceneManager::EventSystem()->IsRunning());
    EXPECT_EQ(engine::Camera::Main(), CSceneManager::MainCamera());

    CSceneLoader::Inst().UnloadSceneAsync("Sub");
    RunFor(1);
    EXPECT_FALSE(CSceneManager::GetSubSceneManager<CSceneManager>("Sub"));
}

TEST_F(ScenesTest, ALoadByWayOfTheLoadingSceneReportsItsEndOnce) {
    struct CLoading : CLoadingSceneManager {
        // Ignores the progress, so the count below comes from the caller's callback alone.
        void OnLoadSceneAsync(const engine::SceneOperation&, bool) override {}
    };
    engine::RegisterComponent<CLoading>("CLoading");
    AddScene(KCDefine::B_SCENE_N_LOADING, "CLoading");
    AddScene("Next");

    int nNumEnds = 0;
    // Progress reports add 0 and the end adds 1, so a repeated end would show as 2.
    CSceneLoader::Inst().LoadSceneAsync(
        "Next", [&](const engine::SceneOperation&, bool a_bIsComplete) { nNumEnds += a_bIsComplete; }, 0,
        true, true, true);
    // Short enough to find the loading scene still in place; the two seconds after it let the load
    // finish.
    RunFor(0.3);
    EXPECT_EQ(CSceneManager::RootSceneName(), KCDefine::B_SCENE_N_LOADING);
    RunFor(2);
    EXPECT_EQ(CSceneManager::RootSceneName(), "Next");
    EXPECT_EQ(nNumEnds, 1);
    EXPECT_FALSE(Find(FADE) || Find(BUSY));
}

TEST_F(ScenesTest, TheBusyLayerLastsUntilEveryShowHasItsClose) {
    CIndicatorManager& oIndicator = CIndicatorManager::Inst();
    // A Close without a Show must not push the count below zero, or it would cancel a later Show.
    oIndicator.Close();
    oIndicator.Show();
    oIndicator.Show();
    oIndicator.Close();
    // One Show is still open here, and the back key must not end it.
    PressBackKey();
    EXPECT_TRUE(Find(BUSY));
    oIndicator.Close();
    RunFrames();
    EXPECT_FALSE(Find(BUSY));
}

// Else the game would stay busy for good, and take no touch. The layer's file cannot be read, or it lacks the
// part that takes the touches.
TEST_F(ScenesTest, ABusyLayerThatCannotBeMadeLeavesTheIndicatorClosed) {
    for (const char* oDamaged : {"{ broken", R"({"rect": {}, "components": {"Image": {}}})"}) {
        AddAsset(std::string(KCDefine::U_OBJ_P_G_TOUCH_RESPONDER) + ".json", oDamaged);
        // Drops the loaded template, so that Show reads the damaged file and not an earlier copy.
        engine::assets::UnloadUnused();
        RunFrames();
        CIndicatorManager& oIndicator = CIndicatorManager::Inst();
        EXPECT_THAT([&] { oIndicator.Show(); },
                    testing::ThrowsMessage<engine::Error>(HasSubstr(KCDefine::U_OBJ_P_G_TOUCH_RESPONDER)));
        // The failed Show must not stay counted, or the indicator would report itself busy without
        // a layer.
        EXPECT_FALSE(oIndicator.IsShow());
        RunFrames();
        EXPECT_FALSE(Find(BUSY)) << oDamaged;
    }
}

TEST_F(ScenesTest, APoolHandsOutWhatCameBackAndAMissingOneIsAnError) {
    CSceneManager* oManager = CSceneManager::RootSceneManager();
    oManager->AddObjsPool("Imgs", KCDefine::U_OBJ_P_IMG, CSceneManager::UIs());
    // Each image goes back before the next is asked for, so twenty rounds manage with the pool's
    // ten objects and create no more.
    for (int i = 0; i < 20; ++i) {
        oManager->DespawnObj("Imgs", oManager->SpawnObj("Imgs", "Img"));
    }
    EXPECT_EQ(CSceneManager::UIs()->Children().size(), 10u);
    oManager->RemoveObjsPool("Imgs");
    EXPECT_THROW(oManager->SpawnObj("Imgs", "Img"), engine::Error);
}

}  // namespace
