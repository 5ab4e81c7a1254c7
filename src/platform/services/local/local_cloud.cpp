// The device holds the key of its sign-in, and every request is judged by that key alone.
#include <sstream>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "platform/base/error.h"
#include "platform/services/local/conditions.h"
#include "platform/services/local/device_note.h"
#include "platform/services/local/nodes.h"
#include "platform/services/local/stand_ins.h"

namespace engine::local {
namespace {

// What a write yields that has not landed, refused by its condition or held up on its way: no fault of the
// service's.
struct NotLanded {};
const std::any kNotLanded = NotLanded{};

struct SignInState {
    std::string user;
    std::string key;
};

class LocalCloud final : public Cloud {
public:
    explicit LocalCloud(SharedDatabase database) : database_(std::move(database)) {}

    TaskOf<bool> CheckDependencies() override {
        const TaskOf<bool> task;
        Later(Service::kCloud, [this, task] {
            const bool ready =
                HealthOf(Service::kCloud) != Health::kFails && Try([this] { ForgetUnknownSignIn(); });
            task.Finish(Task::Status::kSucceeded, ready);
        });
        return task;
    }

    std::string UserId() const override { return State().user; }

    Task SignInAnonymously() override {
        return Request([this] { return Admit("guest-" + RandomKey()); });
    }

    Task SignIn(const Credential& credential) override {
        return Request([this, credential] {
            const auto rows = database_->Run("SELECT user FROM tokens WHERE token = ? AND expiry > ?",
                                             {credential.access_token, Timestamp()});
            if (rows.empty()) {
                throw Error("the access token is unknown or has expired");
            }
            return Admit(rows[0][0]);
        });
    }

    void SignOut() override { note_.Set(""); }

    TaskOf<std::string> Read(const CloudPath& path) override {
        return TaskOf<std::string>(Request([this, path, key = State().key] {
            const std::string node = OwnNode(path, key);
            const auto rows =
                database_->Run("SELECT json FROM nodes WHERE node = ? AND user = ?", {node, path.back()});
            return rows.empty() ? std::string() : rows[0][0];
        }));
    }

    Task Write(const CloudPath& path, const std::string& json) override {
        return Request(
            [this, path, json, key = State().key] {
                const std::string node = CheckedNode(path, json, key);
                if (HoldsWrites(Service::kCloud)) {
                    HoldWrite(*database_, node, path.back(), json, std::nullopt);
                    return kNotLanded;
                }
                ReplaceNode(*database_, node, path.back(), json);
                return std::any();
            },
            /*writes=*/true);
    }

    Task WriteIf(const CloudPath& path, const std::string& json, const std::string& expected) override {
        return Request(
            [this, path, json, expected, key = State().key] {
                const std::string node = CheckedNode(path, json, key);
                if (HoldsWrites(Service::kCloud)) {
                    HoldWrite(*database_, node, path.back(), json, expected);
                    return kNotLanded;
                }
                return ReplaceNodeIf(*database_, node, path.back(), expected, json) ? std::any() : kNotLanded;
            },
            /*writes=*/true);
    }

private:
    // The task faults when `work` throws or answers kNotLanded, and when the service fails or refuses. A
    // write faults too while the service fails writes, or is done and faults all the same while it loses
    // answers.
    static Task Request(std::function<std::any()> work, bool writes = false) {
        const Task task;
        Later(Service::kCloud, [task, work = std::move(work), writes] {
            std::any result;
            const bool reached =
                HealthOf(Service::kCloud) == Health::kWorks && !(writes && FailsWrites(Service::kCloud));
            const bool done = reached && Try([&] { result = work(); }) && !IsNotLanded(result);
            const bool answered = done && !(writes && LosesAnswers(Service::kCloud));
            task.Finish(answered ? Task::Status::kSucceeded : Task::Status::kFaulted, std::move(result));
        });
        return task;
    }

    static bool IsNotLanded(const std::any& result) { return result.type() == typeid(NotLanded); }

    // The node's path without its user. Throws unless the key is that user's and the text is JSON.
    std::string CheckedNode(const CloudPath& path, const std::string& json, const std::string& key) const {
        const std::string node = OwnNode(path, key);
        if (!nlohmann::json::accept(json)) {
            throw Error("the text for the node " + node + " is not JSON");
        }
        return node;
    }

    SignInState State() const {
        SignInState state;
        std::istringstream(note_.Get()) >> state.user >> state.key;
        return state;
    }

    bool IsKeyOf(const std::string& user, const std::string& key) const {
        return !database_->Run("SELECT 1 FROM sign_ins WHERE key = ? AND user = ?", {key, user}).empty();
    }

    // After the services' folder has been emptied or swapped.
    void ForgetUnknownSignIn() {
        const SignInState state = State();
        if (!IsKeyOf(state.user, state.key) && !state.user.empty()) {
            SignOut();
        }
    }

    std::any Admit(const std::string& user) {
        const std::string key = RandomKey();
        database_->Run("INSERT INTO sign_ins VALUES (?, ?)", {key, user});
        note_.Set(user + " " + key);
        return {};
    }

    // The path without its user. Throws unless the key is that user's.
    std::string OwnNode(const CloudPath& path, const std::string& key) const {
        if (path.empty() || !IsKeyOf(path.back(), key)) {
            throw Error("that node does not belong to the user who is signed in");
        }
        return fmt::format("{}", fmt::join(path.begin(), path.end() - 1, "/"));
    }

    const SharedDatabase database_;
    DeviceNote note_{"cloud"};
};

}  // namespace

std::unique_ptr<Cloud> MakeCloud(SharedDatabase database) {
    return std::make_unique<LocalCloud>(std::move(database));
}

}  // namespace engine::local
