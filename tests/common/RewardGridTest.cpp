/*
 * Checks how UtilityTools::AddRewardToGrid fills a grid with reward cells, from text such as
 * "1,1001,2;10,1002,1" or from ready items. It reuses the cells already under the grid, clones the
 * template when there are too few and hides those left over. The fixture supplies parsing, bag
 * counts and the role through lambdas that read its fields, and TestCell records what it is given
 * so that tests can compare it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/ExtensionMethods.h"
#include "common/ItemServices.h"
#include "common/RewardCell.h"
#include "common/UtilityTools.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/TypeRegistry.h"
#include "uikit/UIGrid.h"

namespace {

struct TestCell : engine::Behaviour, RewardCell {
    std::optional<RewardItem> shown;
    std::string num;
    // Stay without a value when the cell is given no text, which the tests tell apart from empty
    // text.
    std::optional<std::string> name, owned;
    void ShowRewardItem(const RewardItem& item) override { shown = item; }
    void SetNumText(const std::string& t) override { num = t; }
    void SetNameText(const std::optional<std::string>& t) override { name = t; }
    void SetOwnedText(const std::optional<std::string>& t) override { owned = t; }
    void SetClickAction(std::function<void(RewardCell&)> a) override { click = std::move(a); }
    std::function<void(RewardCell&)> click;
};

}  // namespace

CORV_TYPE(TestCell, engine::Behaviour);

namespace {

using common::ItemServices;

class RewardGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stands in for the real parser: the fields are kind, id and count. Fewer than three give
        // no item, and kind "0" marks the entry as a currency.
        RewardCell::SetServices({[](const std::vector<std::string>& f, bool) -> std::optional<RewardItem> {
                                     if (f.size() < 3) return std::nullopt;
                                     return RewardItem{ExtensionMethods::ToInt(f[1]), ExtensionMethods::ToInt(f[2]),
                                                       f[0] == "0"};
                                 },
                                 [this](int32_t) { return bag; }, nullptr});
        ItemServices::SetRole([this] { return role; });
        gridGo = engine::GameObject::Create("Grid");
        grid = gridGo->AddComponent<UIGrid>();
        cellTemplate = engine::GameObject::Create("Cell");
        cellTemplate->AddComponent<TestCell>();
    }
    void TearDown() override {
        // The services hold this fixture's address, so they are cleared before it is destroyed.
        RewardCell::SetServices({});
        ItemServices::SetRole(nullptr);
    }
    std::vector<engine::Ref<engine::GameObject>> ActiveCells() {
        std::vector<engine::Ref<engine::GameObject>> out;
        // Spare cells are hidden but stay children of the grid, so the child count alone does not
        // tell how many are in use.
        for (engine::Transform* t : gridGo->transformRef().children())
            if (t->gameObject()->activeSelf()) out.push_back(t->gameObject());
        return out;
    }
    // Declared before the object references: members are destroyed in reverse order, so the
    // references go while the runtime still exists.
    engine::testing::RuntimeFixture rt;
    ItemServices::RoleFacts role{.CAREER = 1};
    int64_t bag = 0;
    engine::Ref<engine::GameObject> gridGo, cellTemplate;
    engine::Ref<UIGrid> grid;
};

}  // namespace

TEST_F(RewardGridTest, DropsKindsByCareerAndHidesSpareCells) {
    const char* res = "1,1001,2;10,1002,1;16,1003,1";
    // With three cells in place for three entries nothing needs cloning, and the child count is
    // still 3 after both calls.
    for (int i = 0; i < 3; ++i) engine::GameObject::Create("Old", gridGo->transform())->AddComponent<TestCell>();
    // The first flag turns on the count text and the second the owned text; here the cell gets "2"
    // and no owned text. Career 1 leaves one of the three entries, career 2 leaves two.
    UtilityTools::AddRewardToGrid(cellTemplate, res, grid, true, false, "", false);
    ASSERT_EQ(ActiveCells().size(), 1u);
    auto* cell = ActiveCells()[0]->GetComponent<TestCell>().get();
    EXPECT_EQ(cell->shown->id, 1001);
    EXPECT_EQ(cell->num, "2");
    EXPECT_FALSE(cell->owned);

    role.CAREER = 2;
    UtilityTools::AddRewardToGrid(cellTemplate, res, grid, true, false, "", false);
    EXPECT_EQ(ActiveCells().size(), 2u);
    EXPECT_EQ(gridGo->transformRef().childCount(), 3);
}

TEST_F(RewardGridTest, ClonesCellsAndColoursOwnedOverNeeded) {
    struct Case {
        int64_t inBag;
        const char* owned;
    };
    // Owning 3 of 5 needed gives the first colour, owning 7 of 5 the second. The second round
    // reuses the cells of the first, so the grid still has two children.
    for (const Case& c : {Case{3, "[E74444]3/5"}, Case{7, "[198F4E]7/5"}}) {
        SCOPED_TRACE(c.inBag);
        bag = c.inBag;
        UtilityTools::AddRewardToGrid(cellTemplate, "1,1001,5;1,1002,5", grid, false, true, "", false);
        ASSERT_EQ(gridGo->transformRef().childCount(), 2);
        auto* cell = gridGo->transformRef().GetChild(0)->gameObject()->GetComponent<TestCell>().get();
        EXPECT_EQ(cell->owned, std::optional<std::string>(c.owned));
        EXPECT_EQ(cell->num, "");
    }
    role.gold = 9;  // a currency entry counts the player's gold
    // Kind 0 makes the owned number come from the role and not the bag: id 1 reads gold, so 9 of
    // 10 falls short. One entry for two cells also hides the second.
    UtilityTools::AddRewardToGrid(cellTemplate, "0,1,10", grid, false, true, "", false);
    auto* cell = gridGo->transformRef().GetChild(0)->gameObject()->GetComponent<TestCell>().get();
    EXPECT_EQ(cell->owned, std::optional<std::string>("[E74444]9/10"));
    EXPECT_FALSE(gridGo->transformRef().GetChild(1)->gameObject()->activeSelf());
}

TEST_F(RewardGridTest, ListFormKeepsQuickBuyEntriesAndGrowsTheList) {
    std::vector<engine::Ref<engine::GameObject>> cells;
    UtilityTools::AddRewardToGrid(cellTemplate, "16,1,1;1,2,1", grid, cells);
    // This form keeps the entry of kind 16 and puts the cells it creates into the caller's list.
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->GetComponent<TestCell>()->shown->id, 1);
    UtilityTools::AddRewardToGrid(cellTemplate, "1,3,1", grid, cells);
    EXPECT_TRUE(cells[0]->activeSelf());
    // The list keeps its second cell, now hidden, ready for a longer reward later.
    EXPECT_FALSE(cells[1]->activeSelf());
}

TEST_F(RewardGridTest, ItemListFormSetsTextsColoursAndClicks) {
    bag = 20000;
    // No parser is needed because the items are passed ready made. The last function shortens
    // numbers, so 20000 becomes "2w".
    RewardCell::SetServices({nullptr, [this](int32_t) { return bag; },
                             [](int64_t n) { return n >= 10000 ? std::to_string(n / 10000) + "w" : std::to_string(n); }});
    std::vector<std::optional<RewardItem>> items{RewardItem{1, 30000, false, true}, std::nullopt};
    int clicks = 0;
    UtilityTools::AddRewardToGrid(cellTemplate, items, grid, true, true, "", "[red]", "", [&](RewardCell&) { ++clicks; });
    ASSERT_EQ(gridGo->transformRef().childCount(), 2);
    auto* cell = gridGo->transformRef().GetChild(0)->gameObject()->GetComponent<TestCell>().get();
    EXPECT_TRUE(cell->shown->quickToBuy);  // kept in this form
    EXPECT_EQ(cell->num, "3w");
    // The bag holds 20000 of the 30000 needed, so the given "[red]" prefix marks the shortage, and
    // both numbers go through the shortening function.
    EXPECT_EQ(cell->owned, std::optional<std::string>("[red]2w/3w"));
    ASSERT_TRUE(cell->click);
    // Calls the stored action as a click would, to show that the caller's function was handed to
    // the cell.
    cell->click(*cell);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(gridGo->transformRef().GetChild(1)->gameObject()->activeSelf());  // a null item: shown, untouched
    EXPECT_FALSE(gridGo->transformRef().GetChild(1)->gameObject()->GetComponent<TestCell>()->shown);
}
