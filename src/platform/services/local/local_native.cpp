// What a desktop can do of a phone's own jobs.
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/base/error.h"
#include "platform/base/threads.h"
#include "platform/host/device.h"
#include "platform/scene/scene.h"
#include "platform/services/local/conditions.h"
#include "platform/services/local/device_note.h"
#include "platform/services/local/overlay.h"
#include "platform/services/local/sheet.h"
#include "platform/services/local/stand_ins.h"

namespace engine::local {
namespace {

std::string PercentEncode(std::string_view text, std::string_view also_plain = "") {
    constexpr std::string_view kPlain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~";
    std::string encoded;
    for (const char c : text) {
        if (kPlain.find(c) != kPlain.npos || also_plain.find(c) != also_plain.npos) {
            encoded += c;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

void ComposeMail(const std::string& recipient, const std::string& subject, const std::string& body) {
    device::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", PercentEncode(recipient, "@"),
                                PercentEncode(subject), PercentEncode(body)));
}

nlohmann::json ParseObject(const std::string& command, const std::string& message) {
    auto fields = nlohmann::json::parse(message, nullptr, false);
    if (!fields.is_object()) {
        throw Error("the message of the native command " + command + " is not a JSON object");
    }
    return fields;
}

class DesktopPlugin final : public NativePlugin {
public:
    void HandleAppMsg(const std::string& command, const std::string& message) override {
        if (command == "GetDeviceID") {
            Answer(command, DeviceId());
        } else if (command == "GetCountryCode") {
            Answer(command, device::Country());
        } else if (command == "SetEnableAdsTracking") {
            ads_tracking_.Set(message);
        } else if (command == "Indicator") {
            ShowSpinner(message == "True");
        } else if (command == "Mail") {
            const auto mail = ParseObject(command, message);
            ComposeMail(mail.value("Recipient", ""), mail.value("Title", ""), mail.value("Msg", ""));
        } else if (command == "ShowAlert") {
            ShowAlert(ParseObject(command, message));
        } else if (command == "ShowToast") {
            ShowToast(message);
        } else if (command == "Vibrate") {
            device::Vibrate();
        } else {
            throw Error("the native plugin has no command " + command);
        }
    }

private:
    // A plugin that is not well answers with the empty text: the app waits for some answer.
    static void Answer(const std::string& command, const std::string& answer) {
        Later(Service::kNative, [=] {
            const bool works = HealthOf(Service::kNative) == Health::kWorks;
            const std::string reply = nlohmann::json{{"Cmd", command}, {"Msg", works ? answer : ""}}.dump();
            PostToMainThread([reply] {
                if (Object* receiver = FindAmong(scenes::Persistent()->Roots(), kReceiver)) {
                    receiver->Send(kAnswerMessage, reply);
                }
            });
        });
    }

    std::string DeviceId() {
        // Also where the note is damaged.
        const std::string id = device_id_.Get();
        if (id.empty() || id.find_first_not_of("0123456789abcdef") != id.npos) {
            device_id_.Set(RandomKey());
        }
        return device_id_.Get();
    }

    // Answers "True" for OK. Without a text for it there is no cancel button.
    static void ShowAlert(const nlohmann::json& alert) {
        Sheet::Form form{"AlertSheet", "OKBtn", "CancelBtn"};
        for (const std::string name : {"Title", "Msg"}) {
            form.texts.emplace_back(name + "Text", alert.value(name, ""));
        }
        for (const std::string name : {"OKBtn", "CancelBtn"}) {
            form.texts.emplace_back(name, alert.value(name + "Text", ""));
        }
        if (Object* sheet = Sheet::Open(form, [](bool ok) { Answer("ShowAlert", ok ? "True" : "False"); })) {
            sheet->Find("CancelBtn")->SetActive(!alert.value("CancelBtnText", "").empty());
        }
    }

    DeviceNote device_id_{"id"};
    DeviceNote ads_tracking_{"ads-tracking"};
};

// Mail is the one way of sharing that every desktop has. A mailto address cannot attach a file, so it is
// named.
class DesktopShareSheet final : public ShareSheet {
public:
    void Share(const std::string& text, const std::string& file, Answer answer) override {
        const std::string body = file.empty() ? text : text + "\n" + file;
        Sheet::Open({"ShareSheet", "OKBtn", "CancelBtn", {{"MsgText", body}}}, [=](bool accepted) {
            if (accepted) {
                ComposeMail("", "", body);
            }
            Later(Service::kNative, [=] {
                accepted ? answer(ShareResult::kShared, "mail") : answer(ShareResult::kNotShared, "");
            });
        });
    }
};

}  // namespace

std::unique_ptr<NativePlugin> MakeNativePlugin() {
    return std::make_unique<DesktopPlugin>();
}

std::unique_ptr<ShareSheet> MakeShareSheet() {
    return std::make_unique<DesktopShareSheet>();
}

}  // namespace engine::local
