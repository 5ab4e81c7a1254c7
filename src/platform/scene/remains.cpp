#include "platform/scene/remains.h"

#include <functional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/base/lasting.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/spot.h"

namespace engine {
namespace {

// The names and sources that objects had, and the types of components, each kept once.
struct Name {
    std::string name;
    std::string source;
};

struct NameView {
    std::string_view name;
    std::string_view source;
};

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(const NameView& view) const {
        // Most objects have no source of their own.
        const std::size_t name = std::hash<std::string_view>()(view.name);
        return view.source.empty() ? name : name * 31 + std::hash<std::string_view>()(view.source);
    }
    std::size_t operator()(const Name& name) const { return (*this)(NameView{name.name, name.source}); }
};

struct NameEqual {
    using is_transparent = void;
    bool operator()(const auto& a, const auto& b) const { return a.name == b.name && a.source == b.source; }
};

// What is left in a slot: small, and the same size for objects and components.
struct Record {
    int id = 0;
    // The slot and ID of what held it: an object's parent, or a component's object. -1 for a root.
    int holder = -1;
    int holder_id = 0;
    // An object's index in `names`; for a component, the complement of its type's index in `types`.
    int what = 0;
};

struct Table {
    std::vector<Record> records;
    std::unordered_map<Name, int, NameHash, NameEqual> name_indices;
    std::vector<const Name*> names;
    // By address, which is quicker than by name; a type with two would be kept twice, and named the same.
    std::unordered_map<const std::type_info*, int> type_indices;
    std::vector<const std::type_info*> types;
};

int IndexOf(Table& table, const std::string& name, const std::string& source) {
    const auto found = table.name_indices.find(NameView{name, source});
    if (found != table.name_indices.end()) {
        return found->second;
    }
    const auto added =
        table.name_indices.emplace(Name{name, source}, static_cast<int>(table.names.size())).first;
    table.names.push_back(&added->first);
    return added->second;
}

int IndexOf(Table& table, const std::type_info& type) {
    const auto [found, is_new] = table.type_indices.try_emplace(&type, static_cast<int>(table.types.size()));
    if (is_new) {
        table.types.push_back(&type);
    }
    return found->second;
}

void Keep(Table& table, int slot, const Record& record) {
    auto& records = table.records;
    if (slot >= static_cast<int>(records.size())) {
        records.resize(slot + 1);
    }
    records[slot] = record;
}

const Record* Find(int slot, int id) {
    const auto& records = Lasting<Table>().records;
    return id != 0 && slot < static_cast<int>(records.size()) && records[slot].id == id ? &records[slot]
                                                                                        : nullptr;
}

// Where the object of that slot and ID stands, or stood; empty when that is no longer known.
std::string SpotOf(int slot, int id) {
    if (const Object* living = Lifecycle::Living(id)) {
        return DescribeSpot(*living);
    }
    const Record* record = Find(slot, id);
    if (!record || record->what < 0) {
        return "";
    }
    const Name& name = *Lasting<Table>().names[record->what];
    if (record->holder < 0) {
        return DescribeRootSpot(name.name, name.source);
    }
    const std::string above = SpotOf(record->holder, record->holder_id);
    return above.empty() ? "" : DescribeSpotBelow(above, name.name, name.source);
}

}  // namespace

void Remains::Leave(const Object& object) {
    Table& table = Lasting<Table>();
    const Object* parent = object.Parent();
    Keep(table, object.slot_,
         {.id = object.Id(),
          .holder = parent ? parent->slot_ : -1,
          .holder_id = parent ? parent->Id() : 0,
          .what = IndexOf(table, object.Name(), object.Source())});
}

void Remains::Leave(const Component& component) {
    Table& table = Lasting<Table>();
    const Object& object = *component.GetObject();
    Keep(table, component.slot_,
         {.id = component.Id(),
          .holder = object.slot_,
          .holder_id = object.Id(),
          .what = ~IndexOf(table, typeid(component))});
}

std::string Remains::Describe(int slot, int id) {
    const Record* record = Find(slot, id);
    if (!record) {
        return "";
    }
    if (record->what >= 0) {
        return SpotOf(slot, id);
    }
    const std::string spot = SpotOf(record->holder, record->holder_id);
    return spot.empty() ? "" : "the " + ComponentName(*Lasting<Table>().types[~record->what]) + " on " + spot;
}

}  // namespace engine
