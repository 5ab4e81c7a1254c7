/*
 * Templates are written as JSON assets, cloned into objects, and checked for what was built or for
 * the exact place that an error names. Two small components stand in for real ones: one reads
 * optional fields and references, the other insists on a field and a child. Asset names are used
 * again with new content, so unused assets are unloaded before the next clone; otherwise an
 * earlier template could still answer.
 */
#include "platform/assets/template.h"

#include <gmock/gmock.h>

#include "platform/assets/component_types.h"
#include "platform/assets/fields.h"
#include "platform/assets/required.h"
#include "platform/assets/text_asset.h"
#include "platform/base/error.h"
#include "platform/scene/scene.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The fields have defaults, so a description may leave out any of them. The two handles are
// written as object names and looked up among the objects being built.
struct Sample final : Component {
    void Read(Fields& fields) override {
        fields.Read("count", count);
        fields.Read("color", color);
        fields.Read("target", target);
        fields.Read("peer", peer);
    }

    int count = 0;
    Color color;
    Handle<Object> target;
    // A reference to a component also names an object, and that object must carry a Sample.
    Handle<Sample> peer;
};

// It cannot do without its child "Part", or without "count".
struct Needy final : Component {
    // The two needs are checked at different moments: the field while the description is read, the
    // child in OnCreate, when the object can be searched for it.
    void Read(Fields& fields) override { fields.ReadRequired("count", count); }
    void OnCreate() override { part = Require(GetObject()->Find("Part"), *GetObject(), "Part"); }

    int count = 0;
    Handle<Object> part;
};

class TemplateTest : public test::EngineTest {
protected:
    // The names used in the JSON below are known only once they are registered, so this comes
    // before any clone.
    TemplateTest() {
        RegisterComponent<Sample>("Sample");
        RegisterComponent<Needy>("Needy");
    }
};

TEST_F(TemplateTest, BuiltFromOthersWithOverridesAndItsOwnReferences) {
    AddAsset("Row.json", R"({"components": {"Sample": {"count": 1, "color": "#ff000080", "target": "Label"}},
                             "children": [{"name": "Label", "rect": {"size": [10, 10]}}]})");
    // The four rows differ in what they change: A nothing, B a field, a child and the label's
    // place, C drops the component, and D clears only its reference.
    Object* list = Build(R"({"children": [
        {"name": "A", "template": "Row"},
        {"name": "B", "template": "Row", "components": {"Sample": {"count": 2}}, "children": [{"name": "More"}]},
        {"name": "C", "template": "Row", "components": {"Sample": null}},
        {"name": "D", "template": "Row", "components": {"Sample": {"target": null}}}],
        "overrides": {"B/Label": {"rect": {"position": [5, 0]}}}})");

    const Sample* b = list->Find("B")->Get<Sample>();
    EXPECT_EQ(b->count, 2);
    // The color is not among B's own fields, so it still comes from Row. Its last two digits, 80,
    // are 128 of 255.
    EXPECT_EQ(b->color, Color(1, 0, 0, 128 / 255.0f));
    // Each copy resolves "Label" within itself, so B points to its own label and not to that of A.
    EXPECT_EQ(b->target, list->Find("B/Label"));
    // The label is 10 by 10 around its position: moved to x = 5, it spans 0 to 10 across and -5 to
    // 5 upwards.
    EXPECT_EQ(b->target->GetRect()->WorldBox(), (Box{{0, -5}, {10, 5}}));
    // A child added where a template is used follows those of the template: Label is 0, More is 1.
    EXPECT_EQ(list->Find("B/More")->SiblingIndex(), 1);
    EXPECT_EQ(list->Find("A/Label")->GetRect()->AnchoredPosition(), Vec2(0, 0));
    EXPECT_EQ(list->Find("C")->Get<Sample>(), nullptr);
    EXPECT_EQ(list->Find("D")->Get<Sample>()->target, nullptr);
    // Setting one field to null leaves the others as the template has them.
    EXPECT_EQ(list->Find("D")->Get<Sample>()->count, 1);
}

TEST_F(TemplateTest, FaultNamesTheFileAndTheSpotAndLeavesNothingBehind) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("components": {"Smaple": {}})", "Bad.json: X/Smaple: unknown component"},
        {R"("components": {"Sample": {"cuont": 1}})", "Bad.json: X/Sample/cuont: unknown field"},
        {R"("components": {"Sample": {"count": 1e12}})", "Bad.json: X/Sample/count: expected a whole"},
        {R"("components": {"Sample": {"color": "#12"}})", "Bad.json: X/Sample/color"},
        {R"("components": {"Sample": {"target": "Y"}})", "Bad.json: X/Sample/target: there is no object"},
        {R"("rect": {"size": [1, "2"]})", "Bad.json: X/rect/size[1]: expected a number"},
        {R"("overrides": {"Y": {}})", "Bad.json: X/overrides/Y: there is no such object"},
        {R"("template": "Missing")", "Bad.json: X/template: there is no asset Missing"},
        {R"("template": "Bad")", "Bad.json: is built from itself"},
        {R"("children": )" + std::string(100000, '['), "Bad.json: nested too deeply"},
        {R"(oops)", "Bad.json: [json.exception.parse_error"},
    };
    for (const auto& [members, message] : cases) {
        // Each case is spliced in after the name of X, so it must be written as members of an
        // object. The last is deliberately no JSON at all, and the one before it is never closed,
        // because the depth is refused first.
        AddAsset("Bad.json", R"({"children": [{"name": "X", )" + members + "}]}");
        assets::UnloadUnused();
        RunFrames();
        EXPECT_THAT([] { assets::Require<Template>("Bad")->Clone(); },
                    ThrowsMessage<Error>(HasSubstr(message)));
        // The clone stops halfway, and the part of X already built must not stay in the scene.
        EXPECT_EQ(scenes::Find("X"), nullptr) << message;
    }
}

// A fault in a part that came with a template names that template too, and what needs a part is named at
// once.
TEST_F(TemplateTest, FaultInATemplateNamesItAndWhereItIsUsed) {
    // Each row has a single fault, so that only one message can come: the second has its Part but
    // no count, the third a count but no Part.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"components": {"Sample": {"count": "1"}}})",
         "Outer.json: A (from Row.json)/Sample/count: expected a"},
        {R"({"components": {"Needy": {}}, "children": [{"name": "Part"}]})",
         "Outer.json: A (from Row.json)/Needy: count is missing"},
        {R"({"components": {"Needy": {"count": 1}}})", "Outer.json: A (from Row.json): Part is missing"},
        // The part was to come with a template below, which may have lost it.
        {R"({"components": {"Needy": {"count": 1}}, "children": [{"template": "Leaf"}]})",
         "Outer.json: A (from Row.json): Part is missing; the parts there came from Leaf.json"},
        {R"({"children": [{"name": "Trap", "components": {"Needy": {"count": 1}}}]})",
         "Outer.json: A (from Row.json)/Trap: Part is missing"},
    };
    AddAsset("Leaf.json", R"({"name": "Leaf"})");
    for (const auto& [row, message] : cases) {
        AddAsset("Row.json", row);
        // Outer stays the same throughout, so A is where the template is used and Row.json is
        // where the fault lies.
        AddAsset("Outer.json", R"({"children": [{"name": "A", "template": "Row"}]})");
        assets::UnloadUnused();
        RunFrames();
        EXPECT_THAT([] { assets::Require<Template>("Outer")->Clone(); },
                    ThrowsMessage<Error>(HasSubstr(message)));
        RunFrames();
        EXPECT_EQ(scenes::Find("A"), nullptr) << message;
    }
    // Row still holds the last case, with Trap. Cloned by itself it has no user to name, so the
    // message begins with its own file.
    EXPECT_THAT([] { assets::Require<Template>("Row")->Clone(); },
                ThrowsMessage<Error>("Row.json: Trap: Part is missing"));

    // A reference to an object that lacks its component because the template it is built from is damaged.
    AddAsset("Row.json", "{}");
    AddAsset("Pointer.json", R"({"children": [{"name": "A", "template": "Row"},
                                              {"name": "P", "components": {"Sample": {"peer": "A"}}}]})");
    assets::UnloadUnused();
    EXPECT_THAT([] { assets::Require<Template>("Pointer")->Clone(); },
                ThrowsMessage<Error>(HasSubstr("P/Sample/peer: Pointer.json: A (from Row.json) has no")));

    AddAsset("Plain.json", R"({"name": "Plain"})");
    // The object goes by the name A here, not by the Plain of its template, and the override path
    // starts below it.
    AddAsset("Over.json",
             R"({"children": [{"name": "A", "template": "Plain", "overrides": {"Label": {}}}]})");
    EXPECT_THAT(
        [] { assets::Require<Template>("Over")->Clone(); },
        ThrowsMessage<Error>("Over.json: A/overrides (from Plain.json)/Label: there is no such object"));

    // The object was to come from a template of a part, which has lost it: that file is named too.
    AddAsset("Framed.json", R"({"name": "Framed", "children": [{"template": "Plain"}]})");
    // The inner part is given no name, so it keeps Plain, and the override reaches for
    // Plain/Label.
    AddAsset("OverFramed.json",
             R"({"children": [{"name": "A", "template": "Framed", "overrides": {"Plain/Label": {}}}]})");
    EXPECT_THAT(
        [] { assets::Require<Template>("OverFramed")->Clone(); },
        ThrowsMessage<Error>("OverFramed.json: A/overrides (from Framed.json)/Plain/Label: there is no "
                             "such object; the parts there came from Plain.json"));
}

TEST_F(TemplateTest, ResourcePathCannotLeaveTheAssetFolders) {
    // The paths climb at the start, climb from the middle (one folder down, two up), and start at
    // the root.
    for (const char* path : {"../secret", "Tables/../../secret", "/etc/secret"}) {
        EXPECT_THAT([&] { assets::Load<TextAsset>(path); }, ThrowsMessage<Error>(HasSubstr("cannot leave")));
    }
}

}  // namespace
}  // namespace engine
