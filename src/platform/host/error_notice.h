// An error that nothing caught is shown over the game until it is dismissed, so that a boot which has stopped
// is never a dead black screen. It needs no scene, only the default font.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "platform/base/event.h"
#include "platform/base/log.h"
#include "platform/render/text_layout.h"

namespace engine {

class DrawList;

// Also writes warnings and errors to standard error.
class ErrorNotice {
public:
    // `is_playable` tells whether the player has anything to go back to.
    explicit ErrorNotice(std::function<bool()> is_playable);
    ErrorNotice(const ErrorNotice&) = delete;
    ErrorNotice& operator=(const ErrorNotice&) = delete;
    ~ErrorNotice();

    // The first error since the last was dismissed, or empty. An exception goes before a plain error.
    const std::string& Message() const { return message_; }
    // What is the matter, above it.
    const std::string& Heading() const { return heading_; }
    // What the player can do about it, below it, or empty.
    const std::string& Advice() const { return advice_; }
    // Quits when an exception has left the game unplayable.
    void Dismiss();
    // Whether that is how the game ended: it could not go on.
    bool HasStoppedTheGame() const { return has_stopped_; }

    // Over what the list holds, or alone when the game cannot go on. Throws when the font cannot be loaded.
    void Draw(DrawList& list);

private:
    void OnLog(const std::string& message, LogType type);
    bool IsFatal() const { return is_exception_ && !is_playable_(); }

    std::function<bool()> is_playable_;
    ListenerId listener_;
    std::string message_;
    std::string heading_;
    std::string advice_;
    bool is_exception_ = false;
    bool has_stopped_ = false;
    // An error that comes every frame is told once.
    std::set<std::string> told_;
    std::string laid_out_;
    std::optional<TextLayout> layout_;
};

}  // namespace engine
