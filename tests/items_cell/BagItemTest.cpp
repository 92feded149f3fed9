// The item records: kinds, the special currency ids, the per-item-id pool and the score.
#include <gtest/gtest.h>

#include <string>

#include "../world_scene/TableRows.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_fashion_uplevel.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_pet_changejob.h"
#include "features/fashion/FashionBagItem.h"
#include "items/BagItem.h"
#include "items/BaseItemInfo.h"
#include "items/ItemLinks.h"
#include "protocol/proto/equip_slot_records.pb.h"
#include "protocol/proto/fashion.pb.h"

namespace {

using scene_test::Store;

// Gives each test its own small tables, an empty item pool and a predictable name lookup, since
// tables, pool, texts and links are all shared state that outlives a test. SetUp fills them and
// saves the current links; TearDown puts the links back and clears the rest, so no test sees
// items, rows or callbacks left by another. Tests that need further tables store them on top of
// these.
class BagItemRecords : public ::testing::Test {
protected:
    void SetUp() override {
        LoadConfigManager::ResetTables();
        BagItemEntity::ClearPool();
        // Ids 1, 2 and 8 get rows of their own beside 142101, 142103 and 142108, so a test can
        // tell which of the two rows an item took. 6001 carries valid property pairs for the
        // score. 6002 has one value and one rate that are not numbers.
        std::vector<scene_test::Values> items = {
            {{"ITEM_ID", 1}}, {{"ITEM_ID", 2}}, {{"ITEM_ID", 8}}, {{"ITEM_ID", 142101}}, {{"ITEM_ID", 142103}},
            {{"ITEM_ID", 142108}}, {{"ITEM_ID", 5001}},
            {{"ITEM_ID", 6001}, {"TYPE", 6000}, {"SUB_TYPE", 100}, {"PRO", std::string("1,10;2,5")}},
            {{"ITEM_ID", 6002}, {"TYPE", 6000}, {"SUB_TYPE", 100}, {"PRO", std::string("1,x|9,4")}}};
        // Twelve plain rows give the pool test enough distinct ids to reach the ten entries at
        // which reuse across ids starts.
        for (int id = 7001; id <= 7012; ++id) items.push_back({{"ITEM_ID", id}});
        Store("ItemContainer", T_base_item::Desc(), items);
        // The rates turn a property pair into score: value times the BATTLE_RATE of its type. Type
        // 3 has rate 1, so its values enter the sums unchanged.
        Store("FighterPropertyContainer", T_base_fighter_property::Desc(),
              {{{"TYPE", 1}, {"BATTLE_RATE", std::string("1.5")}},
               {{"TYPE", 2}, {"BATTLE_RATE", std::string("0.3")}},
               {{"TYPE", 3}, {"BATTLE_RATE", std::string("1")}},
               {{"TYPE", 9}, {"BATTLE_RATE", std::string("fast")}}});
        // A name shows the id it was looked up by, and other text groups yield an empty string.
        common::GameTexts::SetLanguage([](std::string_view group, std::string_view key) {
            return group == "ItemName" ? "name " + std::string(key) : std::string();
        });
        links = ItemLinks::Get();
    }
    void TearDown() override {
        // The score test installs a callback that refers to a local variable of its body, so the
        // saved links must return before anything else calls it.
        ItemLinks::Get() = links;
        BagItemEntity::ClearPool();
        LoadConfigManager::ResetTables();
        common::GameTexts::SetLanguage(nullptr);
    }
    ItemLinks links;
};

TEST_F(BagItemRecords, KindsAndTheSpecialCurrencyIds) {
    struct Case {
        BagItemType kind;
        int32_t id;
        int32_t itemId;
        std::string name;
        int32_t rowId;  // 0: no row
        BagItemType type;
    };
    // For ids 1, 2 and 8 the item takes the id and row of the 1421xx item, but its name is still
    // looked up by the id asked for: id 1 gives ItemId 142101 and "name 1". An unknown kind such
    // as 42 becomes Generic.
    const Case cases[] = {
        {BagItemType::Generic, 1, 142101, "name 1", 142101, BagItemType::Generic},
        {BagItemType::Generic, 2, 142103, "name 2", 142103, BagItemType::Generic},
        {BagItemType::Equement, 8, 142108, "name 8", 142108, BagItemType::Equement},
        {BagItemType::Generic, 5001, 5001, "name 5001", 5001, BagItemType::Generic},
        {BagItemType::Skill, 5001, 0, "", 0, BagItemType::Skill},  // never filled from the table
        {BagItemType::Book, 5001, 5001, "name 5001", 5001, BagItemType::Book},
        {BagItemType::NONE_BAG_TYPE, 5001, 5001, "name 5001", 5001, BagItemType::NONE_BAG_TYPE},
        {BagItemType::Fashion, 5001, 5001, "name 5001", 5001, BagItemType::Fashion},
        {BagItemType(42), 5001, 5001, "name 5001", 5001, BagItemType::Generic},
        {BagItemType::Generic, 99999, 0, "", 0, BagItemType::Generic},  // no row: logged, left unset
        {BagItemType::Generic, 0, 0, "", 0, BagItemType::Generic},
    };
    for (const Case& c : cases) {
        // Id 5001 returns under six kinds, so each case starts without pooled objects that could
        // bring fields from an earlier one.
        BagItemEntity::ClearPool();
        BagItemPtr item = BagItem::Create(c.kind, c.id);
        ASSERT_TRUE(item) << c.id;
        EXPECT_EQ(item->type(), c.type) << c.id;
        EXPECT_EQ(item->ItemId, c.itemId) << c.id;
        EXPECT_EQ(item->ItemName, c.name) << c.id;
        EXPECT_EQ(item->ItemConfig ? item->ItemConfig->ITEM_ID : 0, c.rowId) << c.id;
    }
    EXPECT_NE(dynamic_cast<FashionBagItem*>(BagItem::Create(BagItemType::Fashion, 5001).get()), nullptr);

    // Clones share lists' contents but are plain copies outside the pool.
    BagItemPtr eq = BagItem::Create(BagItemType::Equement, 6001);
    eq->Num = 3;
    eq->PetId = 4;
    eq->PlayerBackpackID = 301;
    eq->StrongLevel = 9;
    BagItemPtr full = eq->Clone();
    EXPECT_NE(dynamic_cast<EquipmentItem*>(full.get()), nullptr);
    EXPECT_EQ(full->StrongLevel, 9);
    // The next-level copy keeps identity, count and row but not the class or the strength: an
    // equipment item of StrongLevel 9 yields a Generic one with 0, marked by IsNextLvEqp.
    BagItemPtr next = eq->CloneNextBagItem();
    EXPECT_EQ(next->type(), BagItemType::Generic);
    EXPECT_TRUE(next->IsNextLvEqp);
    EXPECT_EQ(next->StrongLevel, 0);
    EXPECT_EQ(std::tuple(next->ItemId, next->Num, next->PetId, next->PlayerBackpackID, next->ItemConfig),
              std::tuple(6001, 3, 4, 301, eq->ItemConfig));
    EXPECT_EQ(eq->GetBaseItemTempTpid(), 3);
}

TEST_F(BagItemRecords, ThePoolKeepsOneObjectPerIdAndReusesOthersFromTen) {
    BagItemPtr first = BagItem::Create(BagItemType::Generic, 5001);
    first->Num = 7;
    first->PlayerBackpackID = 12;
    BagItem* const firstAddress = first.get();
    BagItemEntity::Release(first);
    // The local share has to go as well, because a released object that someone still holds is not
    // handed out again.
    first.reset();
    BagItemPtr again = BagItem::Create(BagItemType::Generic, 5001);
    EXPECT_EQ(again.get(), firstAddress);
    EXPECT_EQ(again->Num, 7) << "an object taken again for its own id keeps its fields";
    EXPECT_EQ(again->PlayerBackpackID, 12);

    // Fewer than ten entries of other ids: a new object.
    BagItemEntity::Release(again);
    again.reset();
    BagItemPtr other = BagItem::Create(BagItemType::Generic, 7001);
    EXPECT_NE(other.get(), firstAddress);
    EXPECT_EQ(BagItemEntity::PooledCount(), 1u);

    // From ten entries on, an object of another id comes back cleared (rank and flags kept).
    for (int id = 7002; id <= 7010; ++id) {
        BagItemPtr b = BagItem::Create(BagItemType::Generic, id);
        b->Num = 5;
        b->RankIndex = id;
        BagItemEntity::Release(b);
    }
    ASSERT_EQ(BagItemEntity::PooledCount(), 10u);
    BagItemPtr reused = BagItem::Create(BagItemType::Generic, 7011);
    EXPECT_EQ(reused.get(), firstAddress) << "the first entry in pool order";
    EXPECT_EQ(reused->ItemId, 7011);
    EXPECT_EQ(reused->Num, 0);
    EXPECT_EQ(reused->PlayerBackpackID, 0);
    EXPECT_EQ(BagItemEntity::PooledCount(), 9u);

    // A pooled object of the wrong kind is dropped for a new one of the asked kind.
    BagItemPtr eq = BagItem::Create(BagItemType::Equement, 7002);
    EXPECT_NE(dynamic_cast<EquipmentItem*>(eq.get()), nullptr);
}

TEST_F(BagItemRecords, AnItemStillShownIsNeverHandedOutAgain) {
    BagItemPtr inBag = BagItem::Create(BagItemType::Generic, 5001);
    inBag->Num = 3;
    BagItemPtr shownByCell = inBag;  // a cell or tip keeps its share
    BagItemEntity::Release(inBag);
    inBag.reset();
    BagItemPtr replacement = BagItem::Create(BagItemType::Generic, 5001);
    // Had the same object come back, this write would change the count the cell shows from 3 to 9.
    replacement->Num = 9;
    EXPECT_NE(replacement.get(), shownByCell.get());
    EXPECT_EQ(shownByCell->Num, 3) << "the shown record is untouched";
    EXPECT_EQ(shownByCell->ItemId, 5001);

    // A caller's record on the stack is shared by copy.
    GenericItem local;
    local.Num = 4;
    // No shared pointer owns a stack object, so Share has to copy it; for a record that is already
    // shared it returns the existing owner.
    BagItemPtr kept = BagItem::Share(&local);
    EXPECT_NE(kept.get(), &local);
    EXPECT_EQ(kept->Num, 4);
    EXPECT_EQ(BagItem::Share(shownByCell.get()), shownByCell);
}

TEST_F(BagItemRecords, ScoresOfTheRowPairsAndExtras) {
    Store("FashionContainer", T_base_fashion::Desc(), {{{"ID", 77}, {"PRO", std::string("3,100")}}});
    Store("FashionUplevelContainer", T_base_fashion_uplevel::Desc(),
          {{{"FASHION_ID", 77}, {"CURRENT_LEVEL", 2}, {"MULTI_PRO", 2}}});
    Store("PetChangejobContainer", T_base_pet_changejob::Desc(),
          {{{"EQUIP_ID", 6001}, {"LEVEL", 1}, {"PRO", std::string("3,4")}},
           {{"EQUIP_ID", 6001}, {"LEVEL", 2}, {"PRO", std::string("3,6")}}});

    BagItemPtr eq = BagItem::Create(BagItemType::Equement, 6001);
    // Pair 1,10 gives 10 * 1.5 = 15 and pair 2,5 gives 5 * 0.3 = 1.5.
    EXPECT_EQ(eq->GetBaseEquipScore(), 16) << "15 + 1 (1.5 truncated)";
    eq->addProMapMsg = {{1, 0}, {3, 5}};  // a pair with value 0 adds nothing
    eq->gHuaProMsg = {{2, 10}};
    // The added pair 3,5 counts 5 * 1 = 5 and the gHuaProMsg pair 2,10 counts 10 * 0.3 = 3, for 24
    // in all.
    EXPECT_EQ(eq->GetBaseEquipScore(), 16 + 5 + 3);
    EXPECT_EQ(eq->EquipScore, 0) << "the base mode keeps EquipScore";

    // A value or a rate that is no number adds 0.
    EXPECT_EQ(BagItem::Create(BagItemType::Equement, 6002)->GetBaseEquipScore(), 0);

    // Extras: the fashion score 100 with a multiplier of 2 adds 300.
    const T_base_fashion* fashion = LoadConfigManager::FashionContainer->dict.Get(77);
    ASSERT_NE(fashion, nullptr);
    eq->fashionConfig = fashion;
    auto level = std::make_shared<Com::Message::PlayerFashionMsg>();
    level->set_level(2);
    eq->fashionData = level;
    // Level 2 selects the uplevel row with MULTI_PRO 2: 100 + 100 * 2 = 300. With both flags false
    // the 24 points of the item's own and added pairs stay out, and the result is stored in
    // EquipScore.
    EXPECT_EQ(eq->CollcetEquipScore(false, false), 300);
    EXPECT_EQ(eq->EquipScore, 300);
    // Without its fashion row the item has no fashion score, which leaves the job-change part
    // alone in the next sums.
    eq->fashionConfig = nullptr;

    // A job-change level past the item's rows counts the rows there are.
    eq->PetChangeJoblevel = 1;
    // Levels add up: level 1 counts its own row, 4, and level 5 counts both rows, 4 + 6 = 10.
    EXPECT_EQ(eq->CollcetEquipScore(false, false), 4);
    eq->PetChangeJoblevel = 5;
    EXPECT_EQ(eq->CollcetEquipScore(false, false), 10);
    eq->PetChangeJoblevel = 0;

    // Without a row: -1.
    GenericItem none;
    // The -1 sets an item without a row apart from one whose row scores 0, such as 6002.
    EXPECT_EQ(none.CollcetEquipScore(false, true), -1);
    EXPECT_EQ(none.GetBaseEquipScore(), -1);

    // The worn position's parts count only for an item the player wears.
    ItemLinks& l = ItemLinks::Get();
    // Sub type 100 of item 6001 leads to position 1, whose level 3 and refine pair 3,7 come from
    // posInfo.
    l.equipSvrPos = [](int32_t subType) { return subType == 100 ? 1 : 0; };
    l.posInfo = [](int32_t pos) {
        Com::Message::playerPosInfoMsg info;
        info.set_pos(pos);
        info.set_level(3);
        auto* refine = info.add_succinctpro();
        refine->set_pro(3);
        refine->set_value(7);
        return info;
    };
    // A wrong position or level costs 1000 points, so a mix-up shows in the total.
    l.upLevelScore = [](int32_t pos, int32_t lvl) { return pos == 1 && lvl == 3 ? 50 : -1000; };
    bool worn = false;
    l.isWorn = [&worn](int32_t id) { return worn && id == 301; };
    eq->PlayerBackpackID = 301;
    EXPECT_EQ(eq->GetTotalEquipScore(), 24) << "not worn: the base score only";
    worn = true;
    // The position's level adds 50 and its refine pair 7 * 1, giving 81.
    EXPECT_EQ(eq->GetTotalEquipScore(), 24 + 50 + 7);
}

TEST(BaseItemInfoPool, ReleaseResetsAndReuses) {
    BaseItemInfo* info = BaseItemInfo::Allocate();
    EXPECT_EQ(info->cnt, 1u);
    info->id = 3, info->tpid = 1001, info->cnt = 9, info->bnd = true, info->pick = true, info->qual = 4, info->index = 2;
    // This pool is not emptied beforehand, so counts are compared with the number found here while
    // the record is out.
    const size_t before = BaseItemInfo::PooledCount();
    BaseItemInfo::Release(info);
    EXPECT_EQ(BaseItemInfo::PooledCount(), before + 1);
    BaseItemInfo* back = BaseItemInfo::Allocate();
    EXPECT_EQ(back, info);
    // A reset record has count 1, not 0, just like a newly allocated one.
    EXPECT_EQ(std::tuple(back->id, back->tpid, back->cnt, back->bnd, back->pick, back->qual, back->index),
              std::tuple(0u, 0u, 1u, false, false, 0u, 0));
    std::vector<BaseItemInfo*> list = {back, BaseItemInfo::Allocate()};
    BaseItemInfo::Release(&list);
    // The cast picks the list overload, since a bare nullptr would fit the single-record one
    // equally well.
    BaseItemInfo::Release(static_cast<std::vector<BaseItemInfo*>*>(nullptr));
    EXPECT_EQ(BaseItemInfo::PooledCount(), before + 1);
}

}  // namespace
