#include "platform/host/error_notice.h"

#include <cstdio>

#include "platform/base/redraw.h"
#include "platform/host/device.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/storage/folder_lock.h"

namespace engine {
namespace {

// The notice is laid out on a screen this wide.
constexpr float kWidth = 720;
constexpr float kMargin = 48;
constexpr Color kPanelColor{0.20f, 0.07f, 0.10f, 0.97f};

// A second copy of the game is an everyday case, not a fault. The game's own texts are not loaded yet, so it
// is told in the system's language.
std::string HeadingNow() {
    if (!IsFolderHeldElsewhere()) {
        return "Something went wrong";
    }
    switch (device::SystemLanguage()) {
        case Language::kKorean:
            return "게임이 이미 실행 중입니다";
        case Language::kThai:
            return "เกมเปิดอยู่แล้ว";
        default:
            return "The game is already open";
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
        heading_ = HeadingNow();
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
    const std::string text = "<size=40>" + heading_ + "</size>\n\n" + message_ + "\n\n<color=#e0b0b8>" +
                             (IsFatal() ? "The game cannot go on. Tap to quit." : "Tap to close this note.") +
                             "</color>";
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
