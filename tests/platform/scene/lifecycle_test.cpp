/*
 * Checks when and in what order components get their hooks, what handles answer once their target
 * is gone, and how scenes replace one another. A probe component notes its hooks in a list that
 * the whole file shares, and can be told to throw from them. A test builds objects or loads
 * scenes, runs frames, then takes the list and compares it. Taking empties the list, so a
 * comparison covers just what happened since the last take.
 */
#include <gmock/gmock.h>

#include "platform/assets/component_types.h"
#include "platform/assets/fields.h"
#include "platform/base/error.h"
#include "platform/scene/scene.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> calls;

std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

class Probe final : public Component {
public:
    void Read(Fields& fields) override { fields.Read("throws", throws_); }
    void OnCreate() override { Note("create"); }
    void OnBegin() override { Note("begin"); }
    // The active scene's name shows whether a teardown came before the switch to the next scene.
    // It is empty in a test that has loaded no scene.
    void OnTeardown() override { Note("teardown in " + scenes::Active()->Name()); }

private:
    void Note(const std::string& hook) {
        calls.push_back(GetObject()->Name() + " " + hook);
        // The call is noted before the throw, so a hook that fails still appears in the list.
        if (throws_) {
            throw Error("from " + hook);
        }
    }

    bool throws_ = false;
};

class LifecycleTest : public test::EngineTest {
protected:
    LifecycleTest() {
        // The test before was torn down after its last look.
        calls.clear();
        RegisterComponent<Probe>("Probe");
        // Each scene holds one probed object that bears the scene's own name, so "B create" tells
        // that the content of scene B was made.
        for (const std::string name : {"A", "B"}) {
            AddAsset("Scenes/" + name + ".json",
                     R"({"children": [{"name": ")" + name + R"(", "components": {"Probe": {}}}]})");
        }
    }
};

TEST_F(LifecycleTest, ChildrenAreCreatedFirstAndHiddenOnesWhenShown) {
    Object* root = Build(R"({"name": "Root", "components": {"Probe": {}}, "children": [
        {"name": "Hidden", "active": false, "components": {"Probe": {}}},
        {"name": "Child", "components": {"Probe": {}}}]})");
    EXPECT_THAT(TakeCalls(), ElementsAre("Child create", "Root create"));
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("Child begin", "Root begin"));

    // Showing it creates it at once, but its begin waits for the frame. Hiding and showing the
    // root in between repeats nothing: neither Child nor Root is noted again.
    root->Find("Hidden")->SetActive(true);
    root->SetActive(false);
    root->SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("Hidden create", "Hidden begin"));
}

TEST_F(LifecycleTest, HandleGoesNullAtTheEndOfTheFrameAndStaysSo) {
    const Handle<Object> object = Object::Create("Doomed");
    const int id = object->Id();
    int answers = 0;
    const auto answer = Guard(object, [&] { ++answers; });

    Destroy(object);
    // Destruction waits for the end of the frame, so this answer still counts. The one after the
    // frame does not, even with a new object made since, and the count stays 1.
    answer();
    RunFrames();
    Object::Create("Takes the slot");
    answer();

    EXPECT_FALSE(object);
    // The handle keeps the number itself, so it can be read after the target is gone, while
    // reaching through the handle throws.
    EXPECT_EQ(object.Id(), id);
    EXPECT_EQ(answers, 1);
    EXPECT_THROW(object->Name(), Error);
}

// What a handle held is named when it is used too late, with the file it was built from.
TEST_F(LifecycleTest, AHandleThatOutlivesItsTargetNamesItAndItsFile) {
    Object* root = Build(R"({"name": "Root", "children": [{"name": "Icon", "components": {"Probe": {}}}]})");
    const Handle<Object> icon = root->Find("Icon");
    const Handle<Probe> probe = icon->Get<Probe>();
    const Handle<Probe> never;
    Destroy(root);
    RunFrames();
    TakeCalls();
    // Its slot serves another now, which leaves its epitaph alone.
    Object::Create("Takes the slot");

    EXPECT_THAT([&] { icon->Name(); },
                testing::ThrowsMessage<Error>("Built1.json: Icon was used after it had been destroyed"));
    EXPECT_THAT([&] { probe->IsEnabled(); },
                testing::ThrowsMessage<Error>(HasSubstr("Probe on Built1.json: Icon was used after")));
    EXPECT_THAT([&] { never->IsEnabled(); },
                testing::ThrowsMessage<Error>(HasSubstr("a handle that was never given its")));
}

TEST_F(LifecycleTest, ExceptionEndsOnlyItsHook) {
    Object* root = Build(R"({"name": "Root", "components": {"Probe": {}}, "children": [
        {"name": "Bad", "active": false, "components": {"Probe": {"throws": true}}}]})");
    root->Find("Bad")->SetActive(true);
    root->Find("Bad")->SetActive(false);
    // Showing it again does not retry the failed creation: the list has one "Bad create", and
    // there is one error.
    root->Find("Bad")->SetActive(true);
    RunFrames();
    // What could not be created gets no other hook but its teardown.
    EXPECT_THAT(TakeCalls(), ElementsAre("Root create", "Bad create", "Root begin"));
    EXPECT_THAT(TakeErrors(), ElementsAre("from create"));
    EXPECT_FALSE(root->Find("Bad")->Components().front()->IsEnabled());

    Destroy(root);
    RunFrames();
    // The probe on Root does not throw, so there is one error again, and the failing teardown of
    // its child does not keep Root alive.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("from teardown")));
    EXPECT_EQ(scenes::Find("Root"), nullptr);
}

// A clone that cannot be made whole is not left half made.
TEST_F(LifecycleTest, ACloneWhoseCreationFailsIsUndone) {
    EXPECT_THAT(
        [&] {
            Build(R"({"name": "Root", "components": {"Probe": {}}, "children": [
            {"name": "Bad", "components": {"Probe": {"throws": true}}}]})");
        },
        testing::ThrowsMessage<Error>("from create"));
    // Root still gets its hook after the one of its child has thrown. The error leaves Build, but
    // both objects stay until the next frame tears them down, the child first.
    EXPECT_THAT(TakeCalls(), ElementsAre("Bad create", "Root create"));
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("Bad teardown in ", "Root teardown in "));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("from teardown")));
    EXPECT_EQ(scenes::Find("Root"), nullptr);
}

TEST_F(LifecycleTest, SingleLoadTearsDownTheOldSceneFirstAndSparesWhatIsKept) {
    scenes::Load("A");
    // The call merely asks for the load; the objects are made when a frame runs.
    EXPECT_THAT(TakeCalls(), IsEmpty());
    RunFrames();
    // It hangs below an object of scene A, with which it would be destroyed if it were not kept.
    const Handle<Object> kept = Object::Create("Kept", scenes::Find("A"));
    KeepAcrossScenes(kept);
    TakeCalls();

    scenes::Load("B");
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("A teardown in A", "B create", "B begin"));
    EXPECT_TRUE(kept);
}

TEST_F(LifecycleTest, AdditiveLoadWaitsForActivationAndLeavesTheActiveScene) {
    scenes::Load("A");
    const auto load = scenes::Load("B", LoadMode::kAdditive);
    // The load gets as far as ready and waits there, however many frames pass, and the objects of
    // B do not exist until it is allowed to go on.
    load->allow_activation = false;
    RunFrames(3);
    EXPECT_EQ(load->progress, SceneOperation::kReady);
    EXPECT_EQ(scenes::Find("B"), nullptr);

    load->allow_activation = true;
    RunFrames();
    EXPECT_TRUE(load->is_done);
    EXPECT_EQ(scenes::Find("B")->GetScene()->Name(), "B");
    EXPECT_EQ(scenes::Active()->Name(), "A");

    scenes::Unload("B");
    RunFrames();
    EXPECT_EQ(scenes::Loaded().size(), 1u);
}

TEST_F(LifecycleTest, FaultySceneLeavesTheOldOneStanding) {
    AddAsset("Scenes/Faulty.json", R"({"children": [{"components": {"Nonsense": {}}}]})");
    scenes::Load("A");
    // No such component type is registered, so this load fails with an error that names its file.
    // It would have replaced A, which stays active instead.
    scenes::Load("Faulty");
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Scenes/Faulty.json")));
    EXPECT_EQ(scenes::Active()->Name(), "A");
}

}  // namespace
}  // namespace engine
