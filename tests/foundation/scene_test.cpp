/*
 * Drives the scene helpers against a live engine: finding objects and components, messages,
 * cloning, delayed and repeated calls, tween sequences, setters and pointer conversion. Callbacks
 * append to a shared list of names, and the tests advance time by hand and compare that list, so
 * both the order of calls and their absence are checked.
 */
#include <gmock/gmock.h>

#include "foundation/define/layers.h"
#include "foundation/device/screen_metrics.h"
#include "foundation/scene/animations.h"
#include "foundation/scene/components.h"
#include "foundation/scene/deferred_calls.h"
#include "foundation/scene/messages.h"
#include "foundation/scene/objects.h"
#include "foundation/scene/rendering.h"
#include "foundation/scene/spaces.h"
#include "foundation/scene/widgets.h"
#include "platform/base/error.h"
#include "platform/render/camera.h"
#include "support/engine_test.h"

namespace {

using namespace CAccessExtension;
using namespace CExtension;
using CFactory::CreateObj;
using engine::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the names of the messages it receives, in order of arrival, and drops their arguments.
class CProbe final : public engine::Component {
public:
    void OnMessage(std::string_view a_oName, const std::any&) override { m_oMsgList.emplace_back(a_oName); }

    std::vector<std::string> m_oMsgList;
};

class SceneHelpers : public test::EngineTest {
protected:
    // The object below is taken from this component, so the two members must stay in this order.
    CProbe* m_oRoot = CreateObj<CProbe>("Root", nullptr);
    engine::Object* m_oRootObj = m_oRoot->GetObject();
    std::vector<std::string> m_oCalls;

    // The callback takes its one argument as auto, which lets the same note serve late calls and
    // sequences alike. It holds the fixture's address.
    auto Note(const char* a_oCall) {
        return [this, a_oCall](auto) { m_oCalls.push_back(a_oCall); };
    }
};

TEST_F(SceneHelpers, NameSearchesGoDepthFirst) {
    // The nested button is made under the first child and the second button directly under the
    // root. A breadth-first search would return the second, a depth-first one reaches the nested
    // one first.
    auto* oDeep = CreateObj("CloseBtn", CreateObj("Branch", m_oRootObj));
    CreateObj("CloseBtn", m_oRootObj);

    EXPECT_EQ(ExFindChild(m_oRootObj->GetScene(), "CloseBtn"), oDeep);
    EXPECT_EQ(ExFindChild(m_oRootObj, "Close"), nullptr);
    EXPECT_EQ(ExFindChild(m_oRootObj, "Close", true, true), oDeep);
    // The false leaves the starting object out of its own search, here and in the parent search
    // below.
    EXPECT_EQ(ExFindChild(m_oRootObj, "Root", false), nullptr);
    EXPECT_EQ(ExFindParent(oDeep, "CloseBtn", false), nullptr);
    // Branch has no probe of its own, so the search goes on upwards from it and ends at the root.
    EXPECT_EQ(ExFindComponentInParent<CProbe>(oDeep, "Branch"), m_oRoot);
}

TEST_F(SceneHelpers, LookupsSkipHiddenDescendantsButNotTheNamedObject) {
    auto* oPanel = CreateObj("Panel", m_oRootObj);
    auto* oHidden = CreateObj<CProbe>("Hidden", oPanel);
    auto* oShown = CreateObj<CProbe>("Shown", oPanel);
    oHidden->GetObject()->SetActive(false);
    oPanel->SetActive(false);

    EXPECT_EQ(ExFindComponent<CProbe>(m_oRootObj, "Hidden"), oHidden);
    // Panel is switched off, yet the search below it still works. Hidden is passed over for its
    // own flag, while Shown counts although its parent is off.
    EXPECT_EQ(ExFindComponent<CProbe>(m_oRootObj, "Panel"), oShown);
    EXPECT_EQ(ExFindComponent<CProbe>(m_oRootObj, "Absent"), nullptr);
    // A component that is already there is returned instead of a second one being added.
    EXPECT_EQ(ExAddComponent<CProbe>(oHidden->GetObject()), oHidden);
}

TEST_F(SceneHelpers, EnumerationStopsForTheWholeSceneAndBroadcastsDoNot) {
    auto* oChild = CreateObj<CProbe>("Child", m_oRootObj);
    auto* oOther = CreateObj<CProbe>("Other", nullptr);
    ExEnumerateComponents<CProbe>(m_oRootObj->GetScene(), [&](CProbe* a_oProbe) {
        m_oCalls.push_back(a_oProbe->GetObject()->Name());
        // Returning false at Child ends the whole walk, so Other, a separate root, is never
        // visited.
        return a_oProbe != oChild;
    });
    EXPECT_THAT(m_oCalls, ElementsAre("Root", "Child"));

    ExSendMsg(m_oRootObj, "One");
    CFunc::BroadcastMsg("All");
    // A message without a name reaches nobody, as the lists below show.
    CFunc::BroadcastMsg("");
    EXPECT_THAT(m_oRoot->m_oMsgList, ElementsAre("One", "All"));
    EXPECT_THAT(oChild->m_oMsgList, ElementsAre("All"));
    EXPECT_THAT(oOther->m_oMsgList, ElementsAre("All"));
}

// A required part is named with its file, also when what was to hold it is already gone.
TEST_F(SceneHelpers, ARequiredPartNamesTheFileOfAHolderThatWasDestroyed) {
    engine::Object* oPopup = Build(R"({"name": "Popup", "children": [{"name": "Contents"}]})");
    // The handle outlives the object and still lets the error name the file and the object.
    const engine::Handle<engine::Object> oContents = oPopup->Find("Contents");
    engine::Destroy(oPopup);
    RunFrames();

    EXPECT_THAT([&] { ExRequireChild(oContents, "MsgText"); },
                testing::ThrowsMessage<engine::Error>(
                    "Built1.json: Contents had been destroyed before MsgText was sought in it"));
    EXPECT_THAT([&] { ExRequireChild(nullptr, "MsgText"); },
                testing::ThrowsMessage<engine::Error>("MsgText is missing, and so is what was to hold it"));
}

TEST_F(SceneHelpers, ACloneKeepsItsLocalOrItsWorldPlace) {
    AddAsset("Prefabs/Thing.json", R"({"name": "Thing"})");
    auto* oParent = CreateObj("Parent", nullptr, {100, 0, 0});
    const auto oPlaceOf = [&](bool a_bIsStay) {
        return CFactory::CreateCloneObj("Clone", "Prefabs/Thing", oParent, {10, 0, 0}, a_bIsStay)
            ->GetTransform()
            .WorldPosition();
    };
    // The parent stands at x = 100. As a local place, 10 gives 110 in the world; as a world place
    // it stays 10.
    EXPECT_EQ(oPlaceOf(false), Vec3(110, 0, 0));
    EXPECT_EQ(oPlaceOf(true), Vec3(10, 0, 0));
    EXPECT_EQ(oParent->Children().at(0)->Name(), "Clone");
    EXPECT_THROW(CFactory::CreateCloneObj("Clone", "Prefabs/Absent", oParent), engine::Error);
}

TEST_F(SceneHelpers, LateCallsFollowTheirTimeBaseAndDieWithTheirSender) {
    auto* oDoomed = CreateObj<CProbe>("Doomed", nullptr);
    // With the scale at zero, scaled time stands still while real time runs on, which separates
    // the two time bases.
    engine::clock::SetScale(0);
    ExLateCallFunc(m_oRoot, Note("scaled"), 0.1f);
    ExLateCallFunc(m_oRoot, Note("real"), 0.1f, true);
    ExLateCallFunc(m_oRoot, Note("end of frame"));
    ExLateCallFunc(oDoomed, Note("doomed"), 0.1f, true);
    // The sender goes before its 0.1 seconds are up, so its call never comes.
    CFactory::RemoveObj(oDoomed->GetObject());
    EXPECT_THAT(m_oCalls, IsEmpty());

    RunFor(1);
    EXPECT_THAT(m_oCalls, ElementsAre("end of frame", "real"));
    engine::clock::SetScale(1);
    RunFor(0.2);
    EXPECT_THAT(m_oCalls, ElementsAre("end of frame", "real", "scaled"));
}

TEST_F(SceneHelpers, ARepeatedCallClosesOnceHoweverItEnds) {
    const auto oRun = [&](bool a_bIsGoOn, double a_dblBackgroundTime) {
        // The step refers to this local list, so the repetition has to be finished within the
        // RunFor below.
        std::vector<bool> oCalls;
        const auto oStep = [&](engine::Component*, bool a_bIsComplete) {
            oCalls.push_back(a_bIsComplete);
            return a_bIsGoOn;
        };
        ExRepeatCallFunc(m_oRoot, oStep, 0.25f, 0.9f);
        engine::clock::Skip(a_dblBackgroundTime);
        RunFor(2);
        return oCalls;
    };
    // Steps 0.25 apart over 0.9 seconds give four calls with false, then one closing call with
    // true, whose return value no longer matters.
    EXPECT_THAT(oRun(true, 0), ElementsAre(false, false, false, false, true));
    EXPECT_THAT(oRun(false, 0), ElementsAre(false, true));
    // Five seconds pass in one jump. The missed steps are not made up for: one step comes, then
    // the closing call.
    EXPECT_THAT(oRun(true, 5), ElementsAre(false, true));
}

// Each tween lasts 1 second and the delay is 0.5, so the callbacks are due at 0.5 for the empty
// sequence, 1.5 for the joined one and 2.5 for the one that runs its tweens in turn.
TEST_F(SceneHelpers, ASequenceCallsBackAfterItsDelayAndItsTweens) {
    const auto oTweens = [&] {
        return std::vector{engine::tween::Scale(m_oRootObj, Vec3(2), 1),
                           engine::tween::LocalMoveX(m_oRootObj, 5, 1)};
    };
    engine::clock::SetScale(0);
    const auto eEase = engine::Ease::kLinear;
    CFactory::MakeSequence(oTweens(), Note("one by one"), 0.5f, eEase, false, true);
    CFactory::MakeSequence(oTweens(), Note("joined"), 0.5f, eEase, true, true);
    CFactory::MakeSequence(std::vector<engine::Tween>(), Note("empty"), 0.5f, eEase, false, true);
    // Left on scaled time, which stands still here, so its callback must not show up in any round.
    CFactory::MakeSequence(oTweens(), Note("scaled"), 0.5f);

    // The rounds look just before and just after each due time: 0.4 and 0.6, 1.4 and 1.6, 2.4 and
    // 2.6. Emptying the list each time keeps one round's calls out of the next.
    RunFor(0.4);
    for (const char* oExpected : {"empty", "joined", "one by one"}) {
        EXPECT_THAT(m_oCalls, IsEmpty());
        RunFor(0.2);
        EXPECT_THAT(std::exchange(m_oCalls, {}), ElementsAre(oExpected));
        RunFor(0.8);
    }
}

TEST_F(SceneHelpers, SettersIgnoreWhatTheyCannotApply) {
    auto* oText = CreateObj<engine::Text>("Text", m_oRootObj);
    ExSetText(oText, "words");
    ExSetColor(oText, engine::kBlack);
    ExSetText(m_oRoot, "no such property");
    ExSetText(nullptr, "no such component");
    EXPECT_EQ(oText->GetText(), "words");
    EXPECT_EQ(oText->GetColor(), engine::kBlack);

    auto* oLine = CreateObj<engine::Line>("Line", m_oRootObj);
    ExSetSortingOrder(oLine, {4, "Foreground"});
    // An empty layer name makes the whole call void, so the order stays 4 and does not become 9.
    ExSetSortingOrder(oLine, {9, ""});
    EXPECT_EQ(oLine->GetSorting(), (engine::Sorting{3, 4}));

    auto* oCamera = CreateObj<engine::Camera>("Camera", m_oRootObj);
    ExSetup2D(oCamera, 10);
    // A height of zero is ignored, which leaves half of the 10 set before.
    ExSetup2D(oCamera, 0);
    ExSetCullingMask(oCamera, KCDefine::U_LAYER_MASK_MAIN_CAMERA);
    ExSetCullingMask(oCamera, std::array{39}, false);
    EXPECT_EQ(oCamera->GetSettings().half_height, 5);
    EXPECT_EQ(oCamera->GetSettings().culling_mask, 0xb7u);
}

class TallScreen : public test::EngineTest {
protected:
    TallScreen() : EngineTest({1080, 2400}) {}
};

TEST_F(TallScreen, PixelsMapToTheWorldAndToTheShrunkenLayout) {
    EXPECT_FLOAT_EQ(CAccess::ResolutionScale(), 0.8f);
    // 150 pixels at 480 dpi.
    EXPECT_FLOAT_EQ(CAccess::GetBannerAdsHeight(50), 100);

    const auto* oObj = CreateObj("Board", nullptr, Vec3(2), Vec3(0), {0, 0.4f, 0});
    // The drag goes from the middle of the screen to its corner, 540 pixels across and 1200 up.
    const engine::PointerEvent stDrag{.position = {1080, 2400}, .press_position = {540, 1200}};
    // 540 pixels are 2.88 world units, so 1200 pixels are 6.4. The board sits at y = 0.4 with
    // scale 2: (6.4 - 0.4) / 2 = 3. The delta is the press minus the current position, where the
    // board's place cancels out: -6.4 / 2 = -3.2.
    EXPECT_FLOAT_EQ(ExGetWorldPos(stDrag).x, 2.88f);
    EXPECT_FLOAT_EQ(ExGetLocalPos(stDrag, oObj).y, 3);
    EXPECT_FLOAT_EQ(ExGetLocalDelta(stDrag, oObj).y, -3.2f);
}

}  // namespace
