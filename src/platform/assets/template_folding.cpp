/*
 * Carries out `template` and `overrides` in an object's description and leaves plain JSON. Merge
 * lays down the template first, then the description's own members, then the overrides, so that
 * the later ones win. New children are folded on their own and appended, while an override finds a
 * child by its path and is merged into it in place. On the way `template` changes its meaning,
 * from the path to start from to a list of the files used, which error messages quote.
 */
#include "platform/assets/template_folding.h"

#include <algorithm>
#include <ranges>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/assets/template.h"
#include "platform/scene/object_path.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

void Merge(Json& target, const Value& description);

const Json::object_t& Members(const Value& value) {
    if (!value.json.is_object()) {
        value.spot.Fail("expected an object");
    }
    return value.json.get_ref<const Json::object_t&>();
}

// `emplace` leaves a member that exists as it is, so what a template brought stays there to be
// merged into.
Json& ObjectAt(Json& target, const std::string& key) {
    return *target.emplace(key, Json::object()).first;
}

void MergeRect(Json& rect, const Value& changes) {
    // ReadRect lets `anchorMin` and `anchorMax` win over `anchor`, so inherited ones would hide
    // the new value. They go before the loop, so that ones given beside `anchor` in the same
    // changes still count.
    if (changes.json.contains("anchor")) {
        rect.erase("anchorMin");
        rect.erase("anchorMax");
    }
    for (const auto& [key, field] : Members(changes)) {
        if (field.is_null()) {
            rect.erase(key);
        } else {
            rect[key] = field;
        }
    }
}

// A null takes away what was inherited, be it a whole component or one field. Over {"volume": 1,
// "loops": true}, the changes {"volume": null, "loops": false} leave {"loops": false}. A field's
// value is replaced whole, even where it is an object itself.
void MergeComponents(Json& components, const Value& changes) {
    for (const auto& [name, fields] : Members(changes)) {
        if (fields.is_null()) {
            components.erase(name);
            continue;
        }
        Json& component = ObjectAt(components, name);
        for (const auto& [key, field] : Members({fields, changes.spot.Inner(name)})) {
            if (field.is_null()) {
                component.erase(key);
            } else {
                component[key] = field;
            }
        }
    }
}

// Children are not matched by name: one with the name of an inherited child becomes a second child
// after it. Only an override changes a child that is there.
void AppendChildren(Json& children, const Value& more, const Spot& parent) {
    for (std::size_t i = 0; i < more.ListSize(); ++i) {
        const Json& child = more.json[i];
        children.push_back(FoldTemplates({child, parent.Inner(DescribedName(child))}));
    }
}

// The pointers lead into the JSON itself, so that an override can change the child in place. They
// hold only until the array grows.
std::vector<Json*> ChildrenOf(Json* description) {
    std::vector<Json*> children;
    if (const auto list = description->find("children"); list != description->end()) {
        for (Json& child : *list) {
            children.push_back(&child);
        }
    }
    return children;
}

// The files that the parts below `description` came from, each once.
void AddPartFiles(const Json& description, std::vector<std::string>& files) {
    const auto children = description.find("children");
    if (children == description.end() || !children->is_array()) {
        return;
    }
    for (const Json& child : *children) {
        AddListedFiles(DescribedOrigin(child), files);
        AddPartFiles(child, files);
    }
}

void ApplyOverrides(Json& target, const Value& overrides) {
    for (const auto& [path, changes] : Members(overrides)) {
        const Spot spot = overrides.spot.Inner(path);
        Json* object = FindByPath(ChildrenOf(&target), path, ChildrenOf,
                                  [](const Json* description) { return DescribedName(*description); });
        if (!object) {
            std::vector<std::string> files;
            AddPartFiles(target, files);
            spot.Fail(files.empty() ? "there is no such object"
                                    : fmt::format("there is no such object; the parts there came from {}",
                                                  fmt::join(files, ", ")));
        }
        // A full Merge, so an override can bring components, children, a template or overrides of
        // its own. The paths are taken in the order of the file, so a later one can reach a child
        // that an earlier one added.
        Merge(*object, {changes, spot});
    }
}

// An object that has a name already keeps it.
void StartFromTemplate(Json& target, const Value& path) {
    std::shared_ptr<Template> origin;
    ReadValue(path, origin);
    if (!origin) {
        return;
    }
    // The origin is folded already, so its `template` is the list of the files that it was built
    // from; its own file goes in front of them.
    std::string files = origin->FileName();
    if (const std::string_view more = DescribedOrigin(origin->Json()); !more.empty()) {
        files.append(", ").append(more);
    }
    if (target.empty()) {
        target = origin->Json();
    } else {
        // Works on a copy, since the loaded template must stay as it is for its other users.
        // `template` has to go because it is a list of files by now, which Merge would take for a
        // path to load.
        Json unnamed = origin->Json();
        unnamed.erase("name");
        unnamed.erase("template");
        Merge(target, {unnamed, path.spot});
    }
    // Set after both branches, because a target taken over whole still carries the origin's own
    // list.
    target["template"] = files;
}

void Merge(Json& target, const Value& description) {
    Fields fields(description);
    if (const auto path = fields.Take("template")) {
        StartFromTemplate(target, *path);
    }
    for (const auto& [key, json] : Members(description)) {
        const Value value{json, description.spot.Inner(key)};
        if (key == "rect") {
            MergeRect(ObjectAt(target, key), value);
        } else if (key == "components") {
            MergeComponents(ObjectAt(target, key), value);
        } else if (key == "children") {
            AppendChildren(*target.emplace(key, Json::array()).first, value, description.spot);
        } else if (key != "template" && key != "overrides") {
            // Unknown members are copied too; they are rejected when Assemble reads the folded
            // result.
            target[key] = json;
        }
    }
    // Comes last, so that a path can reach the children just appended as well as those from the
    // template.
    if (auto overrides = fields.Take("overrides")) {
        // What they change may have come with the templates.
        const std::string origin(DescribedOrigin(target));
        overrides->spot.origin = origin;
        ApplyOverrides(target, *overrides);
    }
}

}  // namespace

// Merge starts on an empty object, which is what makes StartFromTemplate take over a template
// whole, with its name.
Json FoldTemplates(const Value& description) {
    Json folded = Json::object();
    Merge(folded, description);
    return folded;
}

// The view points into the description and is valid only as long as the name there is left alone.
std::string_view DescribedName(const Json& description) {
    const auto name = description.find("name");
    return name != description.end() && name->is_string() ? name->get_ref<const std::string&>()
                                                          : std::string_view();
}

void AddListedFiles(std::string_view list, std::vector<std::string>& files, std::string_view named) {
    for (const auto& part : std::views::split(list, std::string_view(", "))) {
        std::string file(part.begin(), part.end());
        // `named` is searched as plain text, so a file counts as mentioned wherever its name
        // occurs in it, as in the middle of a message.
        if (!file.empty() && named.find(file) == named.npos &&
            std::ranges::find(files, file) == files.end()) {
            files.push_back(std::move(file));
        }
    }
}

std::string_view DescribedOrigin(const Json& description) {
    const auto origin = description.find("template");
    return origin != description.end() && origin->is_string() ? origin->get_ref<const std::string&>()
                                                              : std::string_view();
}

}  // namespace engine
