/*
 * Drives a recycled list that sits inside two nested pagers, and checks which view follows the
 * finger, where it comes to rest and which rows are clicked. Rows feeds the list and writes down
 * the index of a clicked row. The fixture adds the templates before Show, which names them, and
 * sets the source before Reload asks it for cells. A swipe that rests before the release ends
 * without speed; one that does not is a flick.
 */
#include "platform/assets/component_types.h"
#include "platform/assets/template.h"
#include "platform/base/redraw.h"
#include "platform/render/draw_list.h"
#include "platform/ui/list_view.h"
#include "platform/ui/pager.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_system.h"
#include "ui_test.h"

namespace engine {
namespace {

constexpr float kRowHeight = 200;

// A hundred rows, each a button named by its number.
struct Rows final : Component, ListSource {
    int GetNumberOfCells(ListView*) override { return 100; }
    float GetCellViewSize(ListView*, int) override { return kRowHeight; }
    ListCell* GetCellView(ListView* list, int index, int) override {
        ListCell* cell = list->TakeCell(*assets::Require<Template>("Row"));
        cell->GetObject()->SetName("Row" + std::to_string(index));
        Event<>& event = cell->GetObject()->Get<Button>()->Clicked();
        // A cell that is used again still has the listener of its former row. Without this, one
        // click would report both indices.
        event.Clear();
        event.Add([this, index] { clicked.push_back(index); });
        return cell;
    }

    std::vector<int> clicked;
};

// A list on the first of three pages of a pager, which is on the first of two pages of another.
class ScrollingTest : public test::UiTest {
protected:
    ScrollingTest() {
        RegisterComponent<ListCell>("ListCell");
        AddAsset(
            "Row.json",
            R"({"rect": {"size": [720, 200]}, "components": {"Image": {}, "Button": {}, "ListCell": {}}})");
        AddAsset("Page.json",
                 R"({"components": {"Image": {}}, "children": [{"components": {"Image": {}}}]})");
        Show(
            R"({"name": "Outer", "template": "Prefabs/Utility/UI/ScrollView/U_PageView", "overrides": {"Content": {
            "children": [
              {"name": "Inner", "template": "Prefabs/Utility/UI/ScrollView/U_PageView", "overrides": {"Content": {
                "children": [
                  {"name": "List", "template": "Prefabs/Utility/UI/ScrollView/U_RecycleView",
                   "components": {"ListView": {"spacing": 0}}},
                  {"template": "Page"}, {"template": "Page"}]}}},
              {"template": "Page"}]}}})");
        rows_ = canvas_->Add<Rows>();
        Find<ListView>("List")->SetSource(rows_);
        Find<ListView>("List")->Reload();
    }

    float Offset(const std::string& name) const { return Find<ScrollView>(name)->Offset(); }

    Rows* rows_;
};

TEST_F(ScrollingTest, ASwipeOnARowGoesToTheNearestViewOfItsDirectionAndDoesNotClick) {
    // The list follows the finger, so the same row is under it at the release; it is the drag that
    // keeps the row from being clicked. The rest of half a second keeps the list from coasting
    // past 300.
    Swipe(kMiddle, {20, 300}, 10, 0.5);
    EXPECT_NEAR(Offset("List"), 300, 1);
    EXPECT_EQ(Offset("Inner"), 0);

    Swipe(kMiddle, {-300, 20}, 10, 0.5);
    RunFor(1);
    EXPECT_NEAR(Offset("List"), 300, 1);
    EXPECT_FLOAT_EQ(Offset("Inner"), 720);
    EXPECT_EQ(Offset("Outer"), 0);
    EXPECT_TRUE(rows_->clicked.empty());
}

TEST_F(ScrollingTest, AShakyTapStillClicks) {
    // The point is 80 below the top of a screen 1280 high, inside row 0, and the finger strays by
    // just 3 each way.
    Swipe({360, 1200}, {3, 3}, 2);
    EXPECT_EQ(rows_->clicked, std::vector{0});
}

TEST_F(ScrollingTest, APageTurnsOnAFlickOrALongDragAndNeverPastTheEnds) {
    // A drag of 80 turns the page when let go at once, but not after a rest. A drag of 300 turns
    // it even after a rest, though that is less than half of the 720 of a page. The last two cases
    // pull outwards at the first and the last page.
    const struct {
        int from;
        float by;
        double rest;
        int to;
    } cases[] = {{0, -80, 0, 1}, {0, -80, 0.5, 0}, {0, -300, 0.5, 1},
                 {2, 80, 0, 1},  {0, 300, 0, 0},   {2, -300, 0, 2}};
    for (const auto& [from, by, rest, to] : cases) {
        Find<Pager>("Inner")->GoToPage(from);
        RunFor(1);
        Swipe(kMiddle, {by, 0}, 4, rest);
        RunFor(1);
        EXPECT_EQ(Find<Pager>("Inner")->CurrentPage(), to) << from << ' ' << by << ' ' << rest;
        EXPECT_FLOAT_EQ(Offset("Inner"), 720.0f * static_cast<float>(to));
    }
}

TEST_F(ScrollingTest, APressStopsACoastingListWithoutChoosingARow) {
    Swipe({360, 300}, {0, 300}, 6);
    RunFor(0.2);
    // The finger moved the list by 300, so anything beyond that is coasting.
    EXPECT_GT(Offset("List"), 400);
    Down(kMiddle);
    const float stopped = Offset("List");
    Up(kMiddle);
    RunFor(0.5);
    EXPECT_EQ(Offset("List"), stopped);
    EXPECT_TRUE(rows_->clicked.empty());

    // The list is at rest now, so the same press does choose a row.
    Down(kMiddle);
    Up(kMiddle);
    EXPECT_EQ(rows_->clicked.size(), 1u);
}

TEST_F(ScrollingTest, AnEndGivesWayIsCaughtWithoutAJumpAndSpringsBackToRest) {
    Swipe({360, 1000}, {0, -800}, 10, 0.5);
    Down(kMiddle);
    const float caught = Offset("List");
    // The finger went 800 past the start, but the list gives way by less than half of that. It is
    // caught while still out of place, and a further 30 of the finger may move it by 30 at most.
    EXPECT_LT(caught, -100);
    EXPECT_GT(caught, -400);
    Move(kMiddle - Vec2(0, 30));
    EXPECT_NEAR(Offset("List"), caught, 30);
    Up(kMiddle - Vec2(0, 30));
    RunFor(1.5);
    EXPECT_EQ(Offset("List"), 0);

    TakeRedrawRequest();
    RunFrames(3);
    EXPECT_FALSE(TakeRedrawRequest());
}

TEST_F(ScrollingTest, RowsAreUsedAgainAndWhatIsOutOfSightIsNotDrawn) {
    Find<ScrollView>("List")->JumpTo(50 * kRowHeight);
    // A height of 1280 holds 6.4 rows of 200, so rows 50 to 56 are in sight, and one spare cell is
    // allowed.
    EXPECT_LE(Find("List/Content")->Children().size(), 8u);
    Tap(Find("Row52"));
    EXPECT_EQ(rows_->clicked, std::vector{52});

    DrawList list;
    list.Reset(kBlack);
    ui::Draw(list);
    // The seven rows in sight are all that is drawn; the images on the other pages add nothing.
    EXPECT_EQ(list.Sorted().size(), 7u);
}

TEST_F(ScrollingTest, AHiddenPagerTakesPagesAndOpensOnTheOneChosen) {
    auto* pager = Find<Pager>("Inner");
    int changes = 0;
    pager->PageChanged().Add([&] { ++changes; });
    Find("Inner")->SetActive(false);
    pager->AddPage(*assets::Require<Template>("Page"));
    // With the added page there are four, so 9 is cut down to the last index, 3.
    pager->GoToPage(9);
    Find("Inner")->SetActive(true);
    RunFrames();
    EXPECT_EQ(changes, 1);
    EXPECT_FLOAT_EQ(Offset("Inner"), 3 * 720);

    pager->RemoveLastPage();
    // The page that was current is gone, so the pager falls back to the new last one, and its
    // offset follows without a frame in between.
    EXPECT_EQ(pager->CurrentPage(), 2);
    EXPECT_FLOAT_EQ(Offset("Inner"), 2 * 720);
}

}  // namespace
}  // namespace engine
