/*
 * Turns a folded JSON description into a tree of dormant objects in two passes: Assemble makes the
 * objects and components, then ReadComponents fills in the components' fields. BuildDormant runs
 * both and destroys the tree if either throws. Clone then brings the tree to life in the active
 * scene, while BuildScene dissolves the root and leaves its children to the given scene. Folding
 * happens once, in the constructor, so the passes meet no template that is still to be looked up.
 */
#include "platform/assets/template.h"

#include <set>

#include <nlohmann/json.hpp>

#include "platform/assets/component_types.h"
#include "platform/assets/template_folding.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene.h"

namespace engine {
namespace {

// Marks a template as being folded, to catch one that is built from itself.
class FoldingMark {
public:
    // The insert fails while another mark for the same path is alive, which means that folding
    // this template has led back to it. The mark that fails never finishes its construction, so
    // its destructor does not run and the outer mark's entry stays in place.
    FoldingMark(const std::string& path, const Spot& spot) : path_(path) {
        if (!paths_.insert(path).second) {
            spot.Fail("is built from itself");
        }
    }
    ~FoldingMark() { paths_.erase(path_); }

private:
    static inline std::set<std::string> paths_;
    // A reference and not a copy: the string handed in must outlive the mark, since the destructor
    // erases by it.
    const std::string& path_;
};

struct RectFields {
    Vec2 anchor_min{0.5f, 0.5f};
    Vec2 anchor_max{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0, 0};
    Vec2 size{100, 100};
};

// With the anchors at the parent's corners, the size is what is added to the parent's own. Margins
// of 10 left, 20 right, 5 bottom and 15 top give a size of (-30, -20). The position is the
// pivot's, so a pivot of (0.5, 0.5) puts it at (10, 5) + (-15, -10) = (-5, -5).
void Stretch(RectFields& rect, const Value& margins) {
    Insets sides;
    ReadValue(margins, sides);
    const Vec2 lower_left(sides.left, sides.bottom);
    rect.anchor_min = {0, 0};
    rect.anchor_max = {1, 1};
    rect.size = -lower_left - Vec2(sides.right, sides.top);
    rect.position = lower_left + rect.size * rect.pivot;
}

RectFields ReadRect(const Value& value) {
    RectFields rect;
    Fields fields(value);
    // One `anchor` sets both corners to the same point; `anchorMin` and `anchorMax` are read after
    // it, so they win over it.
    fields.Read("anchor", rect.anchor_min);
    fields.Read("anchor", rect.anchor_max);
    fields.Read("anchorMin", rect.anchor_min);
    fields.Read("anchorMax", rect.anchor_max);
    fields.Read("pivot", rect.pivot);
    fields.Read("position", rect.position);
    fields.Read("size", rect.size);
    // Comes last because it needs the final pivot, and because it replaces any anchors, position
    // and size given beside it.
    if (const auto margins = fields.Take("stretch")) {
        Stretch(rect, *margins);
    }
    fields.RejectUnread();
    return rect;
}

void Place(Object& object, Fields& fields) {
    if (const auto value = fields.Take("rect")) {
        const RectFields described = ReadRect(*value);
        Rect& rect = object.EnsureRect();
        rect.SetAnchors(described.anchor_min, described.anchor_max);
        rect.SetPivot(described.pivot);
        rect.SetSizeDelta(described.size);
        rect.SetAnchoredPosition(described.position);
    }
    Transform& transform = object.GetTransform();
    if (Vec3 position{0, 0, 0}; fields.Read("position", position)) {
        transform.SetLocalPosition(position);
    }
    if (Vec3 scale{1, 1, 1}; fields.Read("scale", scale)) {
        transform.SetLocalScale(scale);
    }
    if (float degrees = 0; fields.Read("rotation", degrees)) {
        transform.SetLocalAngles({0, 0, degrees});
    }
}

// Calls `visit(index, value)` for each member or element of the description's `key`, named for its spot.
template <class Visit>
void ForEach(const Value& description, std::string_view key, Visit visit) {
    const auto list = description.json.find(key);
    if (list == description.json.end()) {
        return;
    }
    std::size_t index = 0;
    for (auto each = list->begin(); each != list->end(); ++each, ++index) {
        // Members of an object, such as components, go by their key; elements of an array, such as
        // children, go by their own `name`.
        Spot spot = description.spot.Inner(list->is_object() ? each.key() : DescribedName(*each));
        spot.index = index;
        if (key == "children") {
            spot.origin = DescribedOrigin(*each);
        }
        visit(index, Value{*each, spot});
    }
}

// The first pass: objects and components, without the components' fields.
void Assemble(Object& object, const Value& description) {
    Fields fields(description);
    if (std::string name; fields.Read("name", name)) {
        object.SetName(std::move(name));
    }
    if (bool active = true; fields.Read("active", active)) {
        object.SetActive(active);
    }
    Place(object, fields);
    if (const auto origin = fields.Take("template")) {
        object.SetSource(std::string(origin->Text()));
    }
    // Taken only so that RejectUnread lets them pass; the ForEach calls below read both from the
    // description itself.
    fields.Take("components");
    fields.Take("children");
    fields.RejectUnread();

    ForEach(description, "components", [&](std::size_t, const Value& value) {
        auto component = MakeComponent(value.spot.name);
        if (!component) {
            value.spot.Fail("unknown component");
        }
        object.Add(std::move(component));
    });
    ForEach(description, "children", [&](std::size_t, const Value& child) {
        Assemble(*Lifecycle::CreateDormant("Object", &object, nullptr), child);
    });
}

// The second pass, when every object that a field may refer to exists.
void ReadComponents(Object& object, Value description) {
    description.spot.object = &object;
    ForEach(description, "components", [&](std::size_t index, const Value& value) {
        // Assemble added the components and children in the order of the description, so the same
        // index finds each again. Anything that changes their order or number between the two
        // passes breaks this.
        Component& component = *object.Components()[index];
        Fields fields(value);
        if (bool enabled = true; fields.Read("enabled", enabled)) {
            component.SetEnabled(enabled);
        }
        // A component has to read each field that it knows here, since whatever is left unread is
        // rejected.
        component.Read(fields);
        fields.RejectUnread();
    });
    ForEach(description, "children",
            [&](std::size_t index, const Value& child) { ReadComponents(*object.Children()[index], child); });
}

// "Prefabs/Global/G_X.json (from Prefabs/Kit/Popup.json)"
std::string Sourced(const std::string& file, std::string_view origin) {
    return origin.empty() ? file : file + " (from " + std::string(origin) + ")";
}

Object& BuildDormant(const Template& origin, Scene& scene) {
    Object& root = *Lifecycle::CreateDormant(origin.Name(), nullptr, &scene);
    try {
        const Value description{origin.Json(),
                                {.name = origin.FileName(), .origin = DescribedOrigin(origin.Json())}};
        Assemble(root, description);
        // Has to follow Assemble, which sets the source to the bare list in `template` and would
        // overwrite this.
        root.SetSource(Sourced(origin.FileName(), DescribedOrigin(origin.Json())));
        ReadComponents(root, description);
    } catch (...) {
        Lifecycle::DestroyNow({&root});
        throw;
    }
    return root;
}

}  // namespace

Template::Template(std::string path, const resources::File& file) : DataAsset(std::move(path), file) {
    const Spot spot{.name = file_name_};
    // Folding can load other templates, whose constructors then run inside this one, so the mark
    // must be in place before it starts.
    const FoldingMark mark(Path(), spot);
    *json_ = FoldTemplates({*json_, spot});
}

Object* Template::Clone() const {
    Object& root = BuildDormant(*this, *scenes::Active());
    Lifecycle::CreateWhole(root);
    return &root;
}

void Template::BuildScene(Scene& scene) const {
    Object& root = BuildDormant(*this, scene);
    // A root that the scene's own template gave it is named as coming from that template.
    for (Object* child : root.Children()) {
        // Needs the root's source, so it comes before Dissolve. A child without a source takes
        // over the root's; one from `B.json` in the scene file `A.json` becomes `A.json (from
        // B.json)`.
        child->SetSource(child->Source().empty() ? root.Source() : Sourced(file_name_, child->Source()));
    }
    Lifecycle::Dissolve(root);
}

Vec2 Template::Size() const {
    const Spot file{.name = file_name_};
    // Read from the JSON without building an object. No `rect` gives (0, 0), whereas a `rect` that
    // is silent about its size gives the default of (100, 100), and a stretched one the negative
    // sum of its margins.
    const auto rect = json_->find("rect");
    return rect == json_->end() ? Vec2(0, 0) : ReadRect({*rect, file.Inner("rect")}).size;
}

}  // namespace engine
