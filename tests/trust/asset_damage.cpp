/*
 * Makes damaged versions of an asset's text. DamageFile rolls the dice for a kind of damage: bytes
 * lost or changed for any file, and for JSON also one change in the parsed tree, which is listed
 * as nodes, altered at one of them and written out again. DamageObject instead makes a requested
 * change to the first object with a given name, and throws if it cannot.
 */
#include "trust/asset_damage.h"

#include <optional>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/base/error.h"
#include "trust/mutator.h"

namespace trust {
namespace {

using Json = nlohmann::ordered_json;

// A value of the tree, with its parent and what the parent calls it.
struct Node {
    // Points into the parsed tree. Adding or erasing a member of an ordered object can move its
    // siblings, so a list of nodes serves for one change only.
    Json* json;
    // Null for the root.
    Json* parent;
    // Empty for the root and for the elements of an array.
    std::string key;
    std::string pointer;
};

// Lists a value before its children, so the root is always the first node; GiveWrongType relies on
// that. A pointer looks like "/children/0/name".
void ListNodes(Json& json, Json* parent, const std::string& key, const std::string& pointer,
               std::vector<Node>& nodes) {
    nodes.push_back({&json, parent, key, pointer});
    if (json.is_object()) {
        for (auto& [member, value] : json.items()) {
            ListNodes(value, &json, member, pointer + '/' + member, nodes);
        }
    } else if (json.is_array()) {
        for (std::size_t i = 0; i < json.size(); ++i) {
            ListNodes(json[i], &json, {}, fmt::format("{}/{}", pointer, i), nodes);
        }
    }
}

std::string Shown(const Json& json) {
    std::string text = json.dump();
    // 57 bytes and three dots make 60, the longest text that is shown whole.
    return text.size() > 60 ? text.substr(0, 57) + "..." : text;
}

// The result is never of the type it replaces. Numbers and booleans are treated as one kind, and
// objects and null reach the last line.
Json OtherType(const Json& json, Dice& dice) {
    if (json.is_string()) {
        return dice.OneIn(2) ? Json(7) : Json::array();
    }
    if (json.is_number() || json.is_boolean()) {
        return dice.OneIn(2) ? Json("seven") : Json::object();
    }
    if (json.is_array()) {
        return dice.OneIn(2) ? Json::object() : Json("list");
    }
    return dice.OneIn(2) ? Json::array() : Json(1);
}

// "Images/UI/UI_Star" becomes "Images/UI/NoSuch_UI_Star"; "Contents" becomes "NoSuch_Contents".
std::string UnknownName(const std::string& name) {
    // In "Images/UI/UI_Star" the last slash is at 9, so the cut is at 10. Without a slash rfind
    // gives npos, and adding 1 wraps it to 0, which puts the prefix before the whole name.
    const std::size_t cut = name.rfind('/') + 1;
    return name.substr(0, cut) + "NoSuch_" + name.substr(cut);
}

// An object's name, which other files may use to find the object.
std::string NameIn(const Node& node) {
    return node.key == "name" && node.json->is_string() ? node.json->get<std::string>() : "";
}

std::string DropKey(std::vector<Node>& nodes, Dice& dice, std::string& lost_name) {
    // Only members of objects have a key to drop, so the root and array elements go. If nothing is
    // left, the empty result tells DamageTree that no change was made.
    std::erase_if(nodes, [](const Node& node) { return !node.parent || !node.parent->is_object(); });
    if (nodes.empty()) {
        return {};
    }
    const Node& node = dice.Pick(nodes);
    // Read before the erase, which destroys the value that the node points to.
    lost_name = NameIn(node);
    node.parent->erase(node.key);
    return node.pointer;
}

std::string GiveWrongType(std::vector<Node>& nodes, Dice& dice, Damage& damage) {
    // The root is picked only when it is the sole node: five nodes give the bounds 1 and 4, a lone
    // one gives 0 and 0.
    const Node& node = nodes[dice.Between(nodes.size() > 1 ? 1 : 0, nodes.size() - 1)];
    damage.lost_name = NameIn(node);
    Json other = OtherType(*node.json, dice);
    if (node.json->is_string() && other.is_number()) {
        damage.new_text_key = other.dump();
    }
    // Described before the assignment, while both the old and the new value are still there.
    const std::string detail =
        fmt::format("{}: {} in place of {}", node.pointer, Shown(other), Shown(*node.json));
    *node.json = std::move(other);
    return detail;
}

// A new member of an object, or another text in place of one.
std::string GiveUnknownName(std::vector<Node>& nodes, Dice& dice, std::string& lost_name,
                            std::string& new_name) {
    // Objects can gain a member and strings can be replaced; other values have no name to change.
    std::erase_if(nodes, [](const Node& node) { return !node.json->is_object() && !node.json->is_string(); });
    if (nodes.empty()) {
        return {};
    }
    const Node& node = dice.Pick(nodes);
    if (node.json->is_object()) {
        const std::string name = node.key == "components" ? "CNoSuchComponent" : "noSuchField";
        (*node.json)[name] = node.key == "components" ? Json::object() : Json(1);
        return fmt::format("{}/{} added", node.pointer, name);
    }
    lost_name = NameIn(node);
    const std::string name = new_name = UnknownName(node.json->get<std::string>());
    const std::string detail =
        fmt::format("{}: \"{}\" in place of {}", node.pointer, name, Shown(*node.json));
    *node.json = name;
    return detail;
}

std::optional<Damage> DamageTree(const std::string& content, Dice& dice) {
    // Bad JSON gives a discarded value here instead of an exception. Comments are skipped, so they
    // are missing from the damaged text.
    Json root = Json::parse(content, nullptr, false, true);
    if (root.is_discarded()) {
        return std::nullopt;
    }
    std::vector<Node> nodes;
    ListNodes(root, nullptr, {}, {}, nodes);
    Damage damage;
    switch (dice.Below(3)) {
        case 0:
            damage.kind = "key dropped";
            damage.detail = DropKey(nodes, dice, damage.lost_name);
            break;
        case 1:
            damage.kind = "wrong type";
            damage.detail = GiveWrongType(nodes, dice, damage);
            break;
        default:
            damage.kind = "unknown name";
            damage.detail = GiveUnknownName(nodes, dice, damage.lost_name, damage.new_name);
    }
    // An empty detail means that no node was fit for the change, as when a key is to be dropped
    // from [1].
    if (damage.detail.empty()) {
        return std::nullopt;
    }
    damage.content = root.dump(2);
    return damage;
}

// As many random bytes.
std::string Noise(std::size_t size, Dice& dice) {
    std::string noise(size, '\0');
    for (char& byte : noise) {
        byte = static_cast<char>(dice.Below(256));
    }
    return noise;
}

// The description of an object, and the list of children that holds it, if one does.
struct FoundObject {
    Json* object;
    // Null unless the object is an element of an array; the index has a meaning only with it.
    Json* list;
    std::size_t index;
};

// Searches depth first and returns the first match, so of two objects with the same name the
// earlier outer one wins.
std::optional<FoundObject> FindObject(Json& json, const std::string& name, Json* list = nullptr,
                                      std::size_t index = 0) {
    if (json.is_object() && json.contains("name") && json["name"] == name) {
        return FoundObject{&json, list, index};
    }
    if (json.is_array()) {
        for (std::size_t i = 0; i < json.size(); ++i) {
            if (auto found = FindObject(json[i], name, &json, i)) {
                return found;
            }
        }
    } else if (json.is_object()) {
        for (auto& [key, value] : json.items()) {
            // The list is not passed on here: an object held directly by a key has none.
            if (auto found = FindObject(value, name)) {
                return found;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::string DamageObject(const std::string& content, const std::string& name, ObjectDamage damage,
                         const std::string& component) {
    // Unlike DamageTree, this throws on text that is not JSON.
    Json root = Json::parse(content, nullptr, true, true);
    const auto found = FindObject(root, name);
    if (!found) {
        throw engine::Error("there is no object " + name + " to damage");
    }
    Json& object = *found->object;
    // An object without a list cannot be dropped, and ends in the throw below like a component
    // that is not there.
    if (damage == ObjectDamage::kDropped && found->list) {
        found->list->erase(found->index);
    } else if (damage == ObjectDamage::kRenamed) {
        object["name"] = "";
    } else if (damage == ObjectDamage::kComponentDropped && object.contains("components") &&
               object["components"].contains(component)) {
        object["components"].erase(component);
    } else {
        throw engine::Error("the object " + name + " cannot be damaged so");
    }
    return root.dump(2);
}

Damage DamageFile(const std::string& content, bool is_json, Dice& dice) {
    // The first five cases are shared. The default gets 2 rolls of 7 for other files, and 5 of 10
    // for JSON, so half of the JSON damage is tried in the tree.
    switch (dice.Below(is_json ? 10 : 7)) {
        case 0:
            return {.kind = "missing", .is_loss = true};
        case 1:
            return {.kind = "empty", .content = "", .is_loss = true};
        case 2:
            return {.kind = "cut in half", .content = content.substr(0, content.size() / 2), .is_loss = true};
        case 3:
            return {.kind = "noise", .content = Noise(content.size(), dice), .is_loss = true};
        case 4:
            break;
        default:
            if (!is_json) {
                return {"garbled", {}, SpoilBytes(content, dice), {}};
            }
            // If the tree cannot be damaged, control leaves the switch and the file is cut as in
            // case 4, so the caller still gets a Damage.
            if (auto damage = DamageTree(content, dice)) {
                return *damage;
            }
    }
    // For empty content the bound is 1, so the cut is at 0.
    const std::size_t at = dice.Below(content.size() + 1);
    return {"cut", fmt::format("at byte {} of {}", at, content.size()), content.substr(0, at), {}};
}

}  // namespace trust
