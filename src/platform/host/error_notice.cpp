#include "platform/host/error_notice.h"

#include <cstdio>

#include "platform/base/redraw.h"
#include "platform/host/device.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/storage/folder_lock.h"
#include "platform/storage/unreadable_saves.h"

namespace engine {
namespace {

// The notice is laid out on a screen this wide.
constexpr float kWidth = 720;
constexpr float kMargin = 48;
constexpr Color kPanelColor{0.20f, 0.07f, 0.10f, 0.97f};

// The game's own texts may not be loaded yet, so the note speaks the system's language.
struct NoteWords {
    const char* fault;
    // A second copy of the game is an everyday case, not a fault.
    const char* open_already;
    // What the player can do about a save that cannot be read: a start without the file makes the record that
    // it held anew, as the first launch did.
    const char* save_kept;
    const char* quit;
    const char* close;
};

constexpr NoteWords kEnglish{"Something went wrong", "The game is already open",
                             "The file is kept as it is. If you move it away, the game starts without it, "
                             "and what it held starts afresh.",
                             "The game cannot go on. Tap to quit.", "Tap to close this note."};
constexpr NoteWords kKorean{"문제가 생겼습니다", "게임이 이미 실행 중입니다",
                            "이 파일은 그대로 남겨 둡니다. 다른 곳으로 옮기면 게임은 이 파일 없이 시작되고, "
                            "파일에 담겨 있던 기록은 처음부터 다시 시작됩니다.",
                            "게임을 계속할 수 없습니다. 눌러서 종료하세요.", "눌러서 이 알림을 닫으세요."};
constexpr NoteWords kThai{"เกิดข้อผิดพลาด", "เกมเปิดอยู่แล้ว",
                          "ไฟล์นี้จะถูกเก็บไว้ตามเดิม หากย้ายไฟล์ไปที่อื่น เกมจะเริ่มโดยไม่มีไฟล์นี้ "
                          "และข้อมูลที่อยู่ในไฟล์จะเริ่มต้นใหม่",
                          "เกมไปต่อไม่ได้ แตะเพื่อออก", "แตะเพื่อปิดข้อความนี้"};

const NoteWords& WordsNow() {
    switch (device::SystemLanguage()) {
        case Language::kKorean:
            return kKorean;
        case Language::kThai:
            return kThai;
        default:
            return kEnglish;
    }
}

}  // namespace

ErrorNotice::ErrorNotice(std::function<bool()> is_playable)
    : is_playable_(std::move(is_playable)),
      listener_(LogEvent().Add(
          [this](const std::string& message, const std::string&, LogType type) { OnLog(message, type); })) {}

ErrorNotice::~ErrorNotice() {
    LogEvent().Remove(listener_);
}

void ErrorNotice::OnLog(const std::string& message, LogType type) {
    if (type == LogType::kMessage || !told_.insert(message).second) {
        return;
    }
    std::fprintf(stderr, "%s: %s\n", type == LogType::kWarning ? "warning" : "error", message.c_str());
    const bool is_exception = type == LogType::kException;
    if (type != LogType::kWarning && (message_.empty() || (is_exception && !is_exception_))) {
        SetVisible(message_, message);
        heading_ = IsFolderHeldElsewhere() ? WordsNow().open_already : WordsNow().fault;
        advice_ = IsAboutUnreadableSave(message) ? WordsNow().save_kept : "";
        is_exception_ = is_exception;
    }
}

void ErrorNotice::Dismiss() {
    if (IsFatal()) {
        has_stopped_ = true;
        device::Quit();
    }
    SetVisible(message_, {});
    is_exception_ = false;
}

void ErrorNotice::Draw(DrawList& list) {
    if (message_.empty()) {
        return;
    }
    const std::string text = "<size=40>" + heading_ + "</size>\n\n" + message_ + "\n\n" +
                             (advice_.empty() ? "" : advice_ + "\n\n") + "<color=#e0b0b8>" +
                             (IsFatal() ? WordsNow().quit : WordsNow().close) + "</color>";
    if (text != laid_out_) {
        layout_.emplace(text, TextStyle{.font = assets::Require<Font>(Font::kDefaultPath),
                                        .size = 26,
                                        .align = TextAlign::kLeft,
                                        .wrap_width = kWidth - 2 * kMargin});
        laid_out_ = text;
    }
    const Box view = VisibleWorld();
    const float scale = view.Size().x / kWidth;
    const Placement placement{{scale, 0}, {0, scale}, view.Center()};
    const Vec2 half(kWidth / 2, layout_->Size().y / 2 + kMargin);

    // A game that cannot go on has nothing to show around its note: a loading screen that shows through
    // would tell that it is still coming.
    if (IsFatal()) {
        list.Reset(kBlack);
    }
    list.Begin({.overlay = true, .sorting = {static_cast<int>(kSortingLayers.size())}});
    list.AddSprite(nullptr, {-half, half}, placement, kPanelColor);
    list.AddText(*layout_, Vec2(-half.x + kMargin, half.y - kMargin), placement, kWhite);
}

}  // namespace engine
