// The stand-ins speak the system's language, not the game's: their words are in Settings/ServiceWords.json.
#pragma once

#include <string>

namespace engine {
class Object;
}

namespace engine::local {

// In English where there is no translation. Throws for a key that is not there.
std::string Word(const std::string& key);

// Replaces every text of the form "$key" on and below the object with that word.
void Translate(Object* object);

}  // namespace engine::local
