// Spoils sound input a little. Spoilt bytes mostly stop at the parser; a spoilt tree gets past it, to the
// code that gives the values their meaning.
#pragma once

#include <string>

#include "foundation/serialization/packed_val.h"
#include "trust/soak.h"

namespace trust {

std::string SpoilBytes(std::string bytes, Dice& dice);

// Each takes sound input of its format, and spoils either its tree or its bytes.
std::string SpoilMsgPack(const std::string& bytes, Dice& dice);
std::string SpoilJson(const std::string& text, Dice& dice);
// Of MessagePack.
std::string SpoilBase64(const std::string& text, Dice& dice);

}  // namespace trust
