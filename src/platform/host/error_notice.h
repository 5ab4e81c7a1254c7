// An error that nothing caught is shown over the game until it is dismissed, so that a boot which has stopped
// is never a dead black screen. It needs no scene, only the default font.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "platform/base/event.h"
#include "platform/render/text_layout.h"

namespace engine {

class DrawList;

// Also writes warnings and errors to standard error.
class ErrorNotice {
public:
    ErrorNotice();
    ErrorNotice(const ErrorNotice&) = delete;
    ErrorNotice& operator=(const ErrorNotice&) = delete;
    ~ErrorNotice();

    // The first error since the last was dismissed, or empty.
    const std::string& Message() const { return message_; }
    void Dismiss();

    // Throws when the font cannot be loaded.
    void Draw(DrawList& list);

private:
    ListenerId listener_;
    std::string message_;
    // An error that comes every frame is told once.
    std::set<std::string> told_;
    std::optional<TextLayout> layout_;
};

}  // namespace engine
