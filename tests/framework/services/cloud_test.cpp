/*
 * Takes a player through login, sign-in with the login's token, and saving and loading of cloud
 * data. The helpers start a request, let time pass and return the answer, or nothing if none came.
 * Login belongs to the phone's data folder while saved data belongs to the services folder, and
 * the tests swap these folders separately through Relaunch. Start has to follow each Relaunch,
 * because the managers die with the app.
 */
#include "framework/services/facebook_manager.h"
#include "framework/services/firebase_manager.h"
#include "services_fixture.h"

namespace test {
namespace {

class Cloud : public ServicesTest {
protected:
    Cloud() { Start(); }

    static CFacebookManager& Social() { return CFacebookManager::Inst(); }
    static CFirebaseManager& Manager() { return CFirebaseManager::Inst(); }

    void Start() {
        Social().Init({});
        Manager().Init({}, {});
        Settle();
    }

    // Each of these tells nothing when it was not answered.
    std::optional<bool> LogIn(std::string_view button = "LoginSheet/AllowBtn") {
        std::optional<bool> answer;
        // The callback writes to a local variable, so the answer has to come while this method is
        // still settling.
        Social().Login({"public_profile"}, [&](auto*, bool success) { answer = success; });
        Settle();
        // A login that fails early shows no sheet, and then there is nothing to tap.
        if (Find("LoginSheet")) {
            TapAndSettle(button);
        }
        return answer;
    }

    std::optional<bool> SignIn(const std::string& token) {
        std::optional<bool> answer;
        Manager().LoginWithFacebook(token, [&](auto*, bool success) { answer = success; });
        Settle();
        return answer;
    }

    std::optional<bool> Save(const std::string& json) {
        std::optional<bool> answer;
        Manager().SaveDB({"", "UserInfos"}, json, [&](auto*, bool success) { answer = success; });
        Settle();
        return answer;
    }

    std::optional<std::string> Load() {
        std::optional<std::string> answer;
        Manager().LoadDB({"UserInfos"},
                         [&](auto*, auto& json, bool success) { answer = success ? json : "failed"; });
        Settle();
        return answer;
    }

    // A failed ASSERT leaves only this method; the calling test runs on.
    void Enter() {
        ASSERT_EQ(LogIn(), true);
        ASSERT_EQ(SignIn(Social().AccessToken()), true);
    }
};

TEST_F(Cloud, TheLoginStaysWithThePhoneAndTheDataWithThePlayer) {
    // Quotes and SQL inside the JSON have to come back unchanged, as plain data.
    const std::string json = R"({"it's": "'); DROP TABLE nodes; --"})";
    Enter();
    EXPECT_EQ(Load(), "");
    EXPECT_EQ(Save(json), true);
    // Text that is not JSON is refused and leaves the saved text alone, as the load after the
    // relaunch shows.
    EXPECT_EQ(Save("{broken"), false);

    Relaunch();
    Start();
    EXPECT_TRUE(Social().IsLogin());
    EXPECT_EQ(Load(), json);

    // Another data folder with the same services folder: the login is missing here, but the data
    // is there after signing in.
    Relaunch("-second");
    Start();
    EXPECT_EQ(Load(), "failed");
    Enter();
    EXPECT_EQ(Load(), json);

    Social().Logout({});
    Manager().Logout({});
    // With no phone named the current folder is kept, so this is still the second phone, where the
    // logout must have been remembered.
    Relaunch();
    Start();
    EXPECT_FALSE(Social().IsLogin() || Manager().IsLogin());
}

TEST_F(Cloud, OnlyATokenThatWasIssuedAndHasNotExpiredSignsIn) {
    EXPECT_EQ(LogIn("LoginSheet/CancelBtn"), false);
    EXPECT_EQ(LogIn(), true);
    EXPECT_EQ(SignIn(""), false);
    EXPECT_EQ(SignIn("forged"), false);

    const std::string token = Social().AccessToken();
    // 61 days outlast the token. It is copied beforehand because the manager stops handing it out
    // once it has expired.
    engine::clock::Skip(61 * 24 * 3600);
    EXPECT_FALSE(Social().IsLogin());
    EXPECT_EQ(Social().AccessToken(), "");
    EXPECT_EQ(SignIn(token), false);
}

TEST_F(Cloud, AUserReachesNoNodeOfAnother) {
    // This node belongs to the user whose id is "player". The plain login below signs in as
    // somebody else, who finds no data of their own.
    local::PutCloudNode("UserInfos", "[1]");
    Manager().Login({});
    Settle();
    EXPECT_EQ(Load(), "");

    // Goes past the manager, which builds paths for its own user, to prove that the service itself
    // refuses a foreign path.
    const engine::Task read = engine::GetServices().cloud->Read({"UserInfos", "player"});
    const engine::Task write = engine::GetServices().cloud->Write({"UserInfos", "player"}, "[2]");
    Settle();
    EXPECT_EQ(read.GetStatus(), engine::Task::Status::kFaulted);
    EXPECT_EQ(write.GetStatus(), engine::Task::Status::kFaulted);
    EXPECT_EQ(local::GetCloudNode("UserInfos"), "[1]");
}

// Before, a second request of a kind took the first one's place: the first was never answered, and the second
// heard the first one's answer.
TEST_F(Cloud, RequestsUnderWayAtOnceAreEachAnsweredOnceWithTheirOwnResult) {
    Enter();
    local::PutCloudNode("A", "[1]");
    local::PutCloudNode("B", "[2]");
    std::vector<std::string> answers;
    const auto saved = [&](const char* name) {
        // The inner lambda outlives the call that makes it, so it holds the name by copy. Name and
        // success join to "C0" for a failure and "D1" for a success.
        return [&answers, name](auto*, bool success) { answers.push_back(name + std::to_string(success)); };
    };
    const auto loaded = [&](const char* name) {
        return [&answers, name](auto*, const std::string& json, bool) { answers.push_back(name + json); };
    };
    Manager().SaveDB({"C"}, "{broken", saved("C"));
    Manager().SaveDB({"D"}, "[4]", saved("D"));
    Manager().LoadDB({"A"}, loaded("A"));
    Manager().LoadDB({"B"}, loaded("B"));
    Settle();
    // Which request finishes first is left open; only the pairing of request and result counts.
    EXPECT_THAT(answers, testing::UnorderedElementsAre("C0", "D1", "A[1]", "B[2]"));
}

// A node whose text is empty reads as no node: a write that expects none lands on it, and so does a post.
TEST_F(Cloud, ANodeWhoseTextIsEmptyIsTakenForNoNode) {
    Enter();
    local::PutCloudNode("PostItemInfos", "");
    const engine::Task write =
        engine::GetServices().cloud->WriteIf({"PostItemInfos", Manager().UserID()}, R"({"Root":[]})", "");
    Settle();
    ASSERT_EQ(write.GetStatus(), engine::Task::Status::kSucceeded);
    local::PutCloudNode("PostItemInfos", "");
    // With no list to add to, the post starts one, so 5 becomes {"Root":[5]}.
    local::PostToCloudNode("PostItemInfos", "5");
    EXPECT_EQ(local::GetCloudNode("PostItemInfos"), R"({"Root":[5]})");
}

TEST_F(Cloud, EveryRequestIsAnsweredWhenAServiceIsUnwell) {
    for (const Health health : {Health::kFails, Health::kRefuses}) {
        local::SetCondition(Service::kLogin, {health});
        EXPECT_EQ(LogIn(), false);
    }
    local::SetCondition(Service::kLogin, {});
    Enter();
    for (const Health health : {Health::kFails, Health::kRefuses}) {
        local::SetCondition(Service::kCloud, {health});
        EXPECT_EQ(Save("[]"), false);
        EXPECT_EQ(Load(), "failed");
    }

    // The second value delays answers by ten seconds. After exactly ten there is still none, and
    // one second later there is exactly one.
    local::SetCondition(Service::kCloud, {Health::kWorks, 10});
    int answers = 0;
    Manager().SaveDB({"UserInfos"}, "[]", [&](auto*, bool success) { answers += success; });
    RunFor(10);
    EXPECT_EQ(answers, 0);
    Settle();
    EXPECT_EQ(answers, 1);
}

TEST_F(Cloud, AServicesFolderThatCannotBeMadeOnlyFailsTheRequests) {
    // /dev/null is a device and not a folder, so nothing can be created beneath it.
    Relaunch("", "/dev/null/services");
    Start();
    EXPECT_FALSE(Manager().IsInit());
    EXPECT_EQ(LogIn(), false);
    EXPECT_EQ(SignIn(""), false);
}

TEST_F(Cloud, ASignInThatTheServicesDoNotKnowIsForgotten) {
    Enter();
    // The phone keeps its data and still remembers the sign-in, but the new services folder has no
    // such user.
    Relaunch("", engine::device::ServicesPath() + "-empty");
    Start();
    EXPECT_TRUE(Manager().IsInit());
    EXPECT_FALSE(Manager().IsLogin());
}

// What waits for the cloud to start hears of it once, whichever comes first, and also when it failed.
TEST_F(Cloud, WhoWaitsForTheStartIsToldOnceWhetherItWorked) {
    std::vector<bool> answers;
    const auto note = [&](auto*, bool success) { answers.push_back(success); };
    Manager().CallWhenInit(note);
    // Once the cloud has started, the answer comes inside the call.
    EXPECT_EQ(answers, std::vector{true});

    // The working case has to come first: a relaunch that names no folder keeps the last one,
    // which after the failing case would be the unusable one.
    for (const bool works : {true, false}) {
        SCOPED_TRACE(works);
        answers.clear();
        Relaunch("", works ? "" : "/dev/null/services");
        Manager().Init({}, {});
        Manager().CallWhenInit(note);
        Manager().CallWhenInit(note);
        EXPECT_TRUE(answers.empty());
        Settle();
        // Parentheses matter: this is two copies of the value, one for each waiting callback.
        EXPECT_EQ(answers, std::vector(2, works));
        Settle();
        EXPECT_EQ(answers.size(), 2);
    }
}

}  // namespace
}  // namespace test
