#pragma once

#include <string>

namespace app {

// Hands the game to a running engine: its components, and the services that it talks to.
void Install();

// That, then clears away what a killed launch left half written, and loads the first scene.
void Start(const std::string& first_scene);

// The title or a level is up and takes touches, or the consent before the title is asked: the game is not
// starting, loading or busy.
bool IsPlayable();

}  // namespace app
