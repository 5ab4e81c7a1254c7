// Damages one asset file as someone who edits a copy of the assets might.
#pragma once

#include <optional>
#include <string>

#include "trust/soak.h"

namespace trust {

struct Damage {
    // "missing", "empty", "cut in half", "noise", "cut", "key dropped", "wrong type", "unknown name" or
    // "garbled".
    std::string kind;
    // Where and how, to replay it by hand: "/children/0/name: 1 in place of \"Card\"".
    std::string detail;
    // Empty for a missing file.
    std::optional<std::string> content;
    // The name that an object lost, if any. A file that looks for the object by that name may be the one that
    // an error names.
    std::string lost_name;
    // The name that nothing has, which the damage put in: an error may name it where it is looked for.
    std::string new_name;
    // A number that the damage put in place of a text. The tables take either for the other, so the game may
    // look it up as a text key, and the error then names that key.
    std::string new_text_key;
    // What the file held is gone, whole or from the middle on: a launch that looks for the file must say so.
    bool is_loss = false;
};

// Any file may go missing, be emptied, cut in half or replaced by noise, each of which loses what it held, or
// be cut at any byte. A JSON file may lose a key at any depth, get a value of the wrong type, or a name that
// nothing has: a component, a field, an object or an asset. One that is not JSON may be garbled.
Damage DamageFile(const std::string& content, bool is_json, Dice& dice);

// What someone who edits a template may do to one of its objects.
enum class ObjectDamage { kDropped, kRenamed, kComponentDropped };

// The template's text with the first description of an object of that name, depth first, taken out of its
// list, or renamed to "", or without its component `component`. Throws when there is none such.
std::string DamageObject(const std::string& content, const std::string& name, ObjectDamage damage,
                         const std::string& component = {});

}  // namespace trust
