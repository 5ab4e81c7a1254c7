#pragma once

#include <string>

namespace app {

// Hands the game to a running engine: its components, and the services that it talks to.
void Install();

// Keeps every other copy of the game off the saves' folder for the rest of the run. Throws an Error that
// names the folder when another copy has it: then nothing of the folder has been read or changed.
void HoldDataFolder();

// Installs the game, clears away what a killed launch left half written, and loads the first scene. The
// saves' folder must be held.
void Launch(const std::string& first_scene);

// Both.
void Start(const std::string& first_scene);

// The title or a level is up and takes touches, or the consent before the title is asked: the game is not
// starting, loading or busy.
bool IsPlayable();

}  // namespace app
