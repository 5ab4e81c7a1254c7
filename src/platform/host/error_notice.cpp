#include "platform/host/error_notice.h"

#include <cstdio>

#include "platform/base/log.h"
#include "platform/base/redraw.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"

namespace engine {
namespace {

// The notice is laid out on a screen this wide.
constexpr float kWidth = 720;
constexpr float kMargin = 48;
constexpr Color kPanelColor{0.20f, 0.07f, 0.10f, 0.97f};

}  // namespace

ErrorNotice::ErrorNotice()
    : listener_(LogEvent().Add([this](const std::string& message, const std::string&, LogType type) {
          if (type == LogType::kMessage || !told_.insert(message).second) {
              return;
          }
          std::fprintf(stderr, "%s: %s\n", type == LogType::kWarning ? "warning" : "error", message.c_str());
          if (type != LogType::kWarning && message_.empty()) {
              SetVisible(message_, message);
          }
      })) {}

ErrorNotice::~ErrorNotice() {
    LogEvent().Remove(listener_);
}

void ErrorNotice::Dismiss() {
    SetVisible(message_, {});
    layout_.reset();
}

void ErrorNotice::Draw(DrawList& list) {
    if (message_.empty()) {
        return;
    }
    if (!layout_) {
        layout_.emplace("<size=40>Something went wrong</size>\n\n" + message_ +
                            "\n\n<color=#e0b0b8>Tap to close this note.</color>",
                        TextStyle{.font = assets::Require<Font>(Font::kDefaultPath),
                                  .size = 26,
                                  .align = TextAlign::kLeft,
                                  .wrap_width = kWidth - 2 * kMargin});
    }
    const Box view = VisibleWorld();
    const float scale = view.Size().x / kWidth;
    const Placement placement{{scale, 0}, {0, scale}, view.Center()};
    const Vec2 half(kWidth / 2, layout_->Size().y / 2 + kMargin);

    list.Begin({.overlay = true, .sorting = {static_cast<int>(kSortingLayers.size())}});
    list.AddSprite(nullptr, {-half, half}, placement, kPanelColor);
    list.AddText(*layout_, Vec2(-half.x + kMargin, half.y - kMargin), placement, kWhite);
}

}  // namespace engine
