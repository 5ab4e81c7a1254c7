// Damages one asset file as someone who edits a copy of the assets might.
#pragma once

#include <optional>
#include <string>

#include "trust/soak.h"

namespace trust {

struct Damage {
    // "cut", "key dropped", "wrong type", "unknown name", "garbled" or "missing".
    std::string kind;
    // Where and how, to replay it by hand: "/children/0/name: 1 in place of \"Card\"".
    std::string detail;
    // Empty for a missing file.
    std::optional<std::string> content;
    // The name that an object lost, if any. A file that looks for the object by that name may be the one that
    // an error names.
    std::string lost_name;
};

// A JSON file may lose a key at any depth, get a value of the wrong type, or a name that nothing has: a
// component, a field, an object or an asset. Any file may be cut, and one that is not JSON garbled.
Damage DamageFile(const std::string& content, bool is_json, Dice& dice);

}  // namespace trust
