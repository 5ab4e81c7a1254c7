// A save that cannot be read stops the start, and is kept as it is for the player to move away. The note that
// stops the start tells what that does, so it must know that the error before it is that save's.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// For the rest of the run.
void MarkSaveUnreadable(const std::string& path);
// Whether the message is the error of a save that could not be read, which begins with its path.
bool IsAboutUnreadableSave(std::string_view message);

}  // namespace engine
