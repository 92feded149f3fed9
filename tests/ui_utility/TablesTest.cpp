// The helpers that read config tables: attribute texts and combat power, model looks, reward
// strings and the owned-item checks, over tables built from hand-made bytes.
#include <gtest/gtest.h>

#include "../config/Fixture.h"
#include "common/GameTexts.h"
#include "common/ItemServices.h"
#include "common/RewardCell.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_mount_recombine_colour.h"
#include "hotfix/FillSlot.h"
#include "items/BagItem.h"
#include "items/BaseItemInfo.h"
#include "protocol/proto/new_server.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIUtilityHost.h"
#include "world/entity/ModelEquipInfo.h"
#include "ui/utility/baseSkillInfo.h"

using Values = std::map<std::string, std::variant<int32_t, std::string>>;

namespace {

// Finds a table's number in the config list by its container name. The macro expands to one
// comparison per table, with the name turned into text by #f; an unknown name gives 0.
int QueueNo(const char* field) {
#define CORV_QUEUE_NO(no, file, record, container, f) \
    if (std::string_view(#f) == field) return no;
    CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
    return 0;
}

// Builds a table's bytes, header first and then each row laid out by the record's description, and
// stores them as the loader would get them. A failed ASSERT leaves only this helper, so the
// calling test goes on.
void Store(const char* field, const config::RecordDesc& d, const std::vector<Values>& rows) {
    config_test::Bytes b = config_test::Table(1, static_cast<int32_t>(rows.size()));
    for (auto& r : rows) config_test::Fill(b, d, r);
    ASSERT_TRUE(LoadConfigManager::StoreTable(QueueNo(field), b.b, field)) << field;
}

// Holds the small tables the tests share. They live in statics of LoadConfigManager, as do the
// role, bag and glove hooks, so set-up begins from a reset and tear-down clears them again.
class TablesTest : public ::testing::Test {
protected:
    LoadConfigManager manager_;
    void SetUp() override {
        LoadConfigManager::ResetTables();
        // One row per rate kind: 0 is a plain number, 1 tenths of a percent, 2 hundredths of a
        // percent, and 7 a kind without a text. The last row has a weight that does not read as a
        // number.
        Store("FighterPropertyContainer", T_base_fighter_property::Desc(),
              {{{"TYPE", 1}, {"BATTLE_RATE", std::string("0.25")}, {"IS_RATE", 0}},
               {{"TYPE", 2}, {"BATTLE_RATE", std::string("0.5")}, {"IS_RATE", 1}},
               {{"TYPE", 3}, {"BATTLE_RATE", std::string("0.5")}, {"IS_RATE", 2}},
               {{"TYPE", 4}, {"BATTLE_RATE", std::string("2.55")}, {"IS_RATE", 7}},
               {{"TYPE", 5}, {"BATTLE_RATE", std::string("x")}, {"IS_RATE", 0}}});
        // The sub-type decides which part of the look an item's style goes to. The last row has
        // nothing but its id.
        Store("ItemContainer", T_base_item::Desc(),
              {{{"ITEM_ID", 1001}, {"NAME", std::string("Sword")}, {"SUB_TYPE", 100}, {"STYLE", 11}, {"QUALITY", 3}},
               {{"ITEM_ID", 1002}, {"SUB_TYPE", 200}, {"STYLE", 22}},
               {{"ITEM_ID", 1003}, {"SUB_TYPE", 400}, {"STYLE", 33}},
               {{"ITEM_ID", 142112}}});
        Store("FashionContainer", T_base_fashion::Desc(), {{{"ID", 5001}, {"TYPE", 2}, {"STYLE", 55}}});
        Store("ModelShowContainer", T_base_modelshow::Desc(), {{{"ID", 110005}}, {{"ID", 125000}}});
        // The field names are given as text and have to match the record's description letter for
        // letter, "REC_PRO_MMAX" included.
        Store("MountRecombineColourContainer", T_base_mount_recombine_colour::Desc(),
              {{{"ID", 1}, {"REC_PRO_GROUP", 2}, {"PRO", 7}, {"REC_PRO_MIN", 10}, {"REC_PRO_MMAX", 20},
                {"COLOUR", std::string("[00ff00]")}}});
    }
    void TearDown() override {
        // Stored rows would otherwise remain visible to tests outside this fixture.
        LoadConfigManager::ResetTables();
        common::ItemServices::SetRole(nullptr);
        RewardCell::SetServices({});
        UIUtilityHost::GloveModel = nullptr;
    }
};

TEST_F(TablesTest, AttributeTextsByRateKind) {
    EXPECT_EQ(UIUtility::GetAttStrByKey(1, 500), "500");
    // Kind 1 divides by ten, 125 giving 12.5, and kind 2 by a hundred, 1234 giving 12.34. Zero
    // still gets its percent sign.
    EXPECT_EQ(UIUtility::GetAttStrByKey(2, 125), "12.5%");
    EXPECT_EQ(UIUtility::GetAttStrByKey(3, 1234), "12.34%");
    EXPECT_EQ(UIUtility::GetAttStrByKey(2, 0), "0%");
    // An unhandled rate kind and a key without a row both end in an empty text.
    EXPECT_EQ(UIUtility::GetAttStrByKey(4, 10), "");
    EXPECT_EQ(UIUtility::GetAttStrByKey(99, 10), "");
    const auto* rate = LoadConfigManager::FighterPropertyContainer->dictInt.Get(2);
    // This form does not divide, although the row is of kind 1: 15 stays 15. A zero leaves the
    // number out and only the sign remains.
    EXPECT_EQ(UIUtility::GetAttStrForcePer(rate, 0), "%");
    EXPECT_EQ(UIUtility::GetAttStrForcePer(rate, 15), "15%");
}

TEST_F(TablesTest, RecombinationColourBoundsIncluded) {
    EXPECT_EQ(UIUtility::GetAttColor(2, 7, 20), "[00ff00]");
    EXPECT_EQ(UIUtility::GetAttColor(2, 7, 10), "[00ff00]");
    // One above the upper bound of 20, or a group without a row as in the next check, falls back
    // to the default colour.
    EXPECT_EQ(UIUtility::GetAttColor(2, 7, 21), "[2E5B90]");
    EXPECT_EQ(UIUtility::GetAttColor(3, 7, 15), "[2E5B90]");
}

TEST_F(TablesTest, CombatPowerTruncatesEachProduct) {
    UIUtility::AttMap one;
    one.Set(1, 1000);
    EXPECT_EQ(UIUtility::GetCpmbpt(&one), 250);
    // Each product is 3 * 0.5 = 1.5 and is cut to 1 before adding, so the sum is 2; adding first
    // would give 3.
    std::vector<std::pair<int32_t, int32_t>> twoOdd = {{2, 3}, {3, 3}};
    EXPECT_EQ(UIUtility::GetCpmbpt(&twoOdd), 2);
    // Three products of 0.5 are each cut to 0, so repeated small attributes never add up to a
    // point.
    std::vector<std::pair<int32_t, int32_t>> halves = {{2, 1}, {2, 1}, {2, 1}};
    EXPECT_EQ(UIUtility::GetCpmbpt(&halves), 0);
    UIUtility::AttIntMap eqp;
    // 10 * 2.55 = 25.5 is cut to 25. Key 77 has no row and adds nothing.
    eqp.Set(4, 10);
    eqp.Set(5, 100);  // an unreadable weight adds nothing
    eqp.Set(77, 100);
    EXPECT_EQ(UIUtility::GetEqpCpmbpt(&eqp), 25);
    // The cast picks the overload, since a bare null pointer would fit several of them.
    EXPECT_EQ(UIUtility::GetCpmbpt(static_cast<const UIUtility::AttMap*>(nullptr)), 0);
}

TEST_F(TablesTest, ModelLooks) {
    struct Case {
        const char* text;
        int32_t glove, level;
    };
    // The first field is the glove and the third its level. "5,1,1" keeps the glove but reports
    // level 0, and a text of two fields yields neither.
    for (const Case& c : {Case{"2,5,7", 2, 7}, Case{"5,1,1", 5, 0}, Case{"3,4", 0, 0}}) {
        SCOPED_TRACE(c.text);
        const auto g = UIUtility::ParseGloveExtra(c.text);
        EXPECT_EQ(g.gloveId, c.glove);
        EXPECT_EQ(g.level, c.level);
    }
    // Items 1002 and 1003 both set the body, to 22 and then 33, before the fashion row's 55
    // replaces them. Id 125000 has a model-show row, yet the mount style stays 0 in this form.
    Com::Message::PlayerFacadeMsg face;
    face.add_equipidlist(1002);
    face.add_equipidlist(1003);
    face.add_equipidlist(125000);
    face.add_fashionidlist(5001);
    const ModelEquipInfo m = UIUtility::GetModelEquipInfo(3, 1, face);
    EXPECT_EQ(m.Job, 3);
    EXPECT_EQ(m.ClothStyle, 55);  // the fashion comes later and wins
    EXPECT_EQ(m.MountStyle, 0);

    Com::Message::OpenActRankDataMsg rank;
    rank.mutable_firstmsg()->set_career(2);
    rank.mutable_firstmsg()->add_equipidlist(1001);
    rank.mutable_firstmsg()->add_equipidlist(1003);
    // The glove travels in the extra data under key 4, as the text parsed above.
    auto* e = rank.add_extraldatamap();
    e->set_key(4);
    e->set_strvalue("2,5,7");
    // The hook turns glove and level into a model and has to be set before the call: 2 * 1000 + 7
    // = 2007 shows that both numbers arrive in the right order.
    UIUtilityHost::GloveModel = [](int32_t id, int32_t lv) { return id * 1000 + lv; };
    const ModelEquipInfo r = UIUtility::GetModelEquipInfo(rank);
    EXPECT_EQ(r.RightWeaponStyle, 11);
    EXPECT_EQ(r.ClothStyle, 0);  // shoes do not dress the body in the ranking form
    EXPECT_EQ(r.GloveStyle, 2007);

    // The id-list form reads 110005 through the model-show table as a tail, and here the shoes do
    // dress the body, unlike in the ranking form.
    const std::vector<int32_t> eqps = {110005, 1003};
    const ModelEquipInfo l = UIUtility::GetModelEquipInfo(1, 2, &eqps, nullptr);
    EXPECT_EQ(l.TailStyle, 110005);
    EXPECT_EQ(l.ClothStyle, 33);
}

// The forms that read item ids alone differ in what they recognise: the id map resolves a
// fashion-show item through the first fashion row that shows it (basic four types only) and a
// kind-1 id only through the model-show table; the player record knows neither fashion-show items
// nor shoes.
TEST_F(TablesTest, ModelLooksOfTheIdMapAndThePlayerRecord) {
    // Storing again replaces the fixture's rows for this test, so item 1002 no longer exists here.
    Store("ItemContainer", T_base_item::Desc(),
          {{{"ITEM_ID", 1001}, {"SUB_TYPE", 100}, {"STYLE", 11}},
           {{"ITEM_ID", 1003}, {"SUB_TYPE", 400}, {"STYLE", 33}},
           {{"ITEM_ID", 8101}, {"SUB_TYPE", 8100}, {"STYLE", 1}},
           {{"ITEM_ID", 8102}, {"SUB_TYPE", 8100}, {"STYLE", 2}},
           {{"ITEM_ID", 110006}, {"SUB_TYPE", 200}, {"STYLE", 99}}});
    // Rows 5003 and 5004 show the same item with different types, so the outcome reveals which is
    // taken: type 2 with style 66 comes first in the table.
    Store("FashionContainer", T_base_fashion::Desc(),
          {{{"ID", 5002}, {"TYPE", 7}, {"STYLE", 77}, {"ITEM_SHOW", 8102}},
           {{"ID", 5003}, {"TYPE", 2}, {"STYLE", 66}, {"ITEM_SHOW", 8101}},
           {{"ID", 5004}, {"TYPE", 3}, {"STYLE", 44}, {"ITEM_SHOW", 8101}}});
    // Id 110006 has a row here and one in the item table, so only the kind given with it can
    // decide which is read.
    Store("ModelShowContainer", T_base_modelshow::Desc(), {{{"ID", 110005}}, {{"ID", 110006}}});
    // Gathers the five styles so that one comparison also catches a part that should have stayed
    // 0.
    struct Look {
        int32_t cloth, hair, left, right, tail;
        bool operator==(const Look&) const = default;
    };
    const auto look = [](const ModelEquipInfo& m) {
        return Look{m.ClothStyle, m.ToufaStyle, m.LeftWeaponStyle, m.RightWeaponStyle, m.TailStyle};
    };
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> ids;  // id, kind
        Look want;
        const char* why;
    };
    // The five numbers are cloth, hair, left weapon, right weapon and tail.
    const Case cases[] = {
        {{{8101, 0}}, {66, 0, 0, 0, 0}, "the first fashion row showing the item, type 2"},
        {{{8102, 0}}, {0, 0, 0, 0, 0}, "type 7 is not one of the basic four"},
        {{{110005, 1}}, {0, 0, 0, 0, 110005}, "a model-show id names the tail"},
        {{{1001, 1}}, {0, 0, 0, 0, 0}, "kind 1 reads the model-show table only"},
        {{{110006, 0}}, {99, 0, 0, 0, 0}, "kind 0 reads the item even when the model-show table has the id"},
        {{{1003, 0}}, {0, 0, 0, 0, 0}, "shoes do not dress the body here"},
        {{{1001, 2}}, {0, 0, 0, 0, 0}, "another kind reads nothing"},
    };
    for (const Case& c : cases) {
        common::OrderedMap<int32_t, int32_t> ids;
        for (auto [id, kind] : c.ids) ids.Set(id, kind);
        // The first argument is the sex and the second the job; different values expose a swap.
        const ModelEquipInfo m = UIUtility::GetModelEquipInfo(2, 4, &ids);
        EXPECT_EQ(m.Job, 4) << c.why;
        EXPECT_EQ(m.Sex, 2) << c.why;
        EXPECT_TRUE(look(m) == c.want) << c.why;
    }
    // Without a map the job is still filled in and the styles stay at zero. The cast selects the
    // id-map overload.
    const ModelEquipInfo none = UIUtility::GetModelEquipInfo(2, 4, static_cast<const common::OrderedMap<int32_t, int32_t>*>(nullptr));
    EXPECT_EQ(none.Job, 4);
    EXPECT_TRUE(look(none) == (Look{0, 0, 0, 0, 0}));

    Com::Message::BasePlayerMsg player;
    player.set_career(3);
    player.set_gender(1);
    // Of the four ids only 1001 leaves a mark, its style 11 as the right weapon.
    for (int32_t id : {1001, 1003, 8101, 110005}) player.add_equipidlist(id);
    const ModelEquipInfo p = UIUtility::GetModelEquipInfo(player);
    EXPECT_EQ(p.Job, 3);
    EXPECT_EQ(p.Sex, 1);
    EXPECT_TRUE(look(p) == (Look{0, 0, 0, 11, 0})) << "only the weapon: no shoes, fashion-show item or model-show id";

    // The id lists resolve a fashion-show item too, and its fashion pass takes the full set.
    const std::vector<int32_t> eqps = {8101};
    // Row 5002 has type 7, which the id map above ignored when reached through an item; listed
    // directly as fashion it sets the left weapon to 77.
    const std::vector<int32_t> fashion = {5002};
    const ModelEquipInfo l = UIUtility::GetModelEquipInfo(1, 2, &eqps, &fashion);
    EXPECT_EQ(l.ClothStyle, 66);
    EXPECT_EQ(l.LeftWeaponStyle, 77);
}

TEST_F(TablesTest, RewardStrings) {
    // Entries need exactly two fields, so "1001,5,1", the lone "1001" and the empty end are
    // dropped and two items remain.
    auto list = UIUtility::GetListItemByStr(std::string_view("1001,5;1002,1;1001,5,1;1001;"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0]->ItemId, 1001);
    EXPECT_EQ((*list)[0]->Num, 5);
    EXPECT_EQ((*list)[1]->ItemId, 1002);
    // The items of this list belong to the caller, who gives them back to the pool.
    for (BagItemPtr it : *list) BagItemEntity::Release(it);
    // "0" stands for no reward, so like an empty text it gives no list at all, not an empty one.
    EXPECT_FALSE(UIUtility::GetListItemByStr(std::string_view("0")));
    EXPECT_FALSE(UIUtility::GetListItemByStr(std::string_view("")));
    EXPECT_FALSE(UIUtility::GetItemByString(std::string_view("0")));

    auto arr = UIUtility::GetItemByString(std::string_view("1001,5;"));
    ASSERT_TRUE(arr);
    // This form keeps one slot per entry: the empty text after the semicolon becomes a null slot,
    // so callers have to test a slot before using it.
    ASSERT_EQ(arr->size(), 2u);
    EXPECT_EQ((*arr)[0]->cnt, 5u);
    EXPECT_FALSE((*arr)[1]);
    // A count that does not read skips its entry instead of failing the list.
    auto bad = UIUtility::GetItemByString(std::string_view("5,;1002,-1;1003,2"));
    ASSERT_TRUE(bad);
    EXPECT_FALSE((*bad)[0]);
    EXPECT_FALSE((*bad)[1]);
    EXPECT_EQ((*bad)[2]->tpid, 1003u);

    // One group holds numbers and the other, built with true, holds texts; both kinds must be read
    // within the same list.
    std::vector<ConfigStringDataBase> groups;
    groups.emplace_back(0);
    groups.back().data = {1001, 5};
    groups.emplace_back(1, true);
    groups.back().dataStr = {"1002", "1"};
    const auto* a = UIUtility::GetListItemByStr(&groups);
    ASSERT_EQ(a->size(), 2u);
    BagItemPtr firstItem = (*a)[0];
    const auto* b = UIUtility::GetListItemByStr(&groups);
    // The same groups give the same list and the same item records, so a repeated call creates
    // nothing new.
    EXPECT_EQ(a, b);
    EXPECT_EQ((*b)[0], firstItem);
    // The groups object is the same but a number in it has changed, so the list must be compared
    // by content and built anew.
    groups[0].data = {1001, 6};
    // The pool size is noted before the rebuild, to show that the replaced items are not handed
    // back.
    const size_t pooled = BagItemEntity::PooledCount();
    EXPECT_EQ((*UIUtility::GetListItemByStr(&groups))[0]->Num, 6);
    // A cell still holding an item of the previous list keeps a valid record of its own.
    EXPECT_EQ(BagItemEntity::PooledCount(), pooled) << "the previous items are not given back to the pool";
    EXPECT_EQ(firstItem->ItemId, 1001);
    EXPECT_EQ(firstItem->Num, 5);

    std::vector<ConfigStringDataBase> half;
    half.emplace_back(0, true);
    half.back().dataStr = {"1001", ""};
    // A missing count leaves a null slot in this form, while the temporary list below leaves the
    // entry out altogether.
    auto slots = UIUtility::GetItemByString(&half);
    ASSERT_EQ(slots->size(), 1u);
    EXPECT_FALSE((*slots)[0]);
    EXPECT_TRUE(UIUtility::GetTempBaseItemInfoList(&half)->empty());

    std::vector<ConfigStringDataBase> ids;
    ids.emplace_back(0, true);
    // Each field is an item id of its own with a count of 1; the unreadable "x" is left out.
    ids.back().dataStr = {"7", "8", "x"};
    auto idItems = UIUtility::GetItemIdByString(&ids);
    ASSERT_TRUE(idItems);
    ASSERT_EQ(idItems->size(), 2u);
    EXPECT_EQ((*idItems)[1]->tpid, 8u);
    EXPECT_EQ((*idItems)[1]->cnt, 1u);

    // The second field is the level; the base skill is not part of the text.
    const auto skills = UIUtility::GetSkillByString("1001,5;1002,1;7;");
    ASSERT_EQ(skills.size(), 4u);
    // The first two slots are tested together with an ASSERT because the lines below read through
    // them.
    ASSERT_TRUE(skills[0] && skills[1]);
    EXPECT_EQ(skills[0]->SkId, 1001u);
    EXPECT_EQ(skills[0]->SkLvl, 5u);
    EXPECT_EQ(skills[0]->BaseSkillId, 0);
    EXPECT_EQ(skills[1]->SkId, 1002u);
    EXPECT_EQ(skills[1]->SkLvl, 1u);
    EXPECT_FALSE(skills[2]) << "one field: an empty slot";
    EXPECT_FALSE(skills[3]);
    // An id without an item row is shown as its own number.
    EXPECT_EQ(UIUtility::GetItemNameByItemId(4242), "4242");
    EXPECT_EQ(UIUtility::GetItemNameByItemId(1001), "Sword");
}

// The kept list of a cost cell's groups reads its items' rows again once the item table is stored
// anew: the old table's rows are gone with it.
TEST_F(TablesTest, RewardListOfGroupsFollowsAStoredItemTable) {
    std::vector<ConfigStringDataBase> groups;
    groups.emplace_back(0);
    groups.back().data = {1001, 5};
    // The first call fills the kept list, with items that point straight at rows of the current
    // item table.
    const auto* before = UIUtility::GetListItemByStr(&groups);
    ASSERT_EQ(before->size(), 1u);
    EXPECT_EQ((*before)[0]->ItemConfig, LoadConfigManager::GetItemBaseConfig(config::DecKey(1001)));

    // Storing frees the old rows while the groups stay equal, so comparing the groups alone would
    // not notice the change.
    Store("ItemContainer", T_base_item::Desc(), {{{"ITEM_ID", 1001}, {"NAME", std::string("Axe")}}});
    const T_base_item* row = LoadConfigManager::GetItemBaseConfig(config::DecKey(1001));
    ASSERT_TRUE(row);
    const auto* after = UIUtility::GetListItemByStr(&groups);
    ASSERT_EQ(after->size(), 1u);
    // An ASSERT is needed here: with a stale pointer the next line would read freed memory.
    ASSERT_EQ((*after)[0]->ItemConfig, row) << "the list kept a record of the freed table";
    EXPECT_EQ((*after)[0]->ItemConfig->NAME, "Axe");
    EXPECT_EQ((*after)[0]->Num, 5);

    // Unchanged tables and groups keep the list's records.
    BagItemPtr kept = (*after)[0];
    EXPECT_EQ((*UIUtility::GetListItemByStr(&groups))[0], kept);
}

TEST_F(TablesTest, OwnershipAndAmountTexts) {
    common::ItemServices::SetRole([] {
        common::ItemServices::RoleFacts f;
        // 2147483648 is 2^31, one more than a signed 32-bit number can hold, so the two ways of
        // reading the amount give different answers.
        f.gold = 2147483648LL;
        f.yb = 1000;
        return std::optional<common::ItemServices::RoleFacts>(f);
    });
    // The bag reports 3 of item 1001 and 5 of whatever else is asked for.
    RewardCell::SetServices({.bagCount = [](int32_t id) -> int64_t { return id == 1001 ? 3 : 5; }});
    EXPECT_TRUE(UIUtility::HasEngouchItem(142101, 100)) << "the full 64-bit amount";
    // The 32-bit reading takes the low 32 bits, signed: 2^31 gold reads negative.
    EXPECT_FALSE(UIUtility::GetOwnItemBool(142101, 100));
    // For this currency only the needed amount is written and the colour tells whether it is
    // covered; the bag items below show owned and needed.
    EXPECT_EQ(UIUtility::GetOwnItemStr(142101, 100, "/"), "[E74444]100");
    EXPECT_EQ(UIUtility::GetOwnItemStr(1001, 5, "/"), "[E74444]3/5");
    EXPECT_EQ(UIUtility::GetOwnItemStr(1002, 5, "/"), "[198F4E]5/5");
    // The bag would report 5 for this id, so the green 300 shows that the amount is not taken from
    // there.
    EXPECT_EQ(UIUtility::GetOwnItemStr(142106, 300, "/"), "[198F4E]300");

    BagItemPtr xinfa = BagItem::Create(BagItemType::Generic, 142112);
    xinfa->Num = 99;
    std::vector<BagItemPtr> onlyXinfa = {xinfa};
    // The item list lets this id pass although only 5 of 99 are in the bag. The same id and count
    // as plain info, checked next, get no such exemption.
    EXPECT_TRUE(UIUtility::HasEngouchItem(&onlyXinfa));
    BaseItemInfo info;
    info.tpid = 142112;
    info.cnt = 99;
    std::vector<BaseItemInfo*> asInfo = {&info};
    EXPECT_FALSE(UIUtility::HasEngouchItem(&asInfo));
    BaseItemInfo a, b, c;
    a.tpid = 1002, a.cnt = 1;
    b.tpid = 1001, b.cnt = 4;
    c.tpid = 1003, c.cnt = 9;
    // The first cost is covered, 5 for 1. The other two are short, 3 for 4 and 5 for 9, and the id
    // reported is the first short one in list order.
    std::vector<BaseItemInfo*> costs = {&a, &b, &c};
    int32_t shortId = -1;
    EXPECT_FALSE(UIUtility::HasEngouchItem(&costs, &shortId));
    EXPECT_EQ(shortId, 1001);
    std::vector<BaseItemInfo*> none;
    // An empty cost list counts as paid.
    EXPECT_TRUE(UIUtility::HasEngouchItem(&none));
    // The bag-only check: the bag's count alone, no XinFa exemption, no role amount.
    EXPECT_FALSE(UIUtility::CheckGetEnoutgItem(&onlyXinfa)) << "the bag holds 5 of 99";
    BaseItemInfo gold;
    gold.tpid = 142101;
    gold.cnt = 100;
    std::vector<BaseItemInfo*> goldCost = {&gold}, enough = {&a};
    EXPECT_FALSE(UIUtility::CheckGetEnoutgItem(&goldCost)) << "the role's gold does not count";
    EXPECT_TRUE(UIUtility::CheckGetEnoutgItem(&enough));
    EXPECT_FALSE(UIUtility::CheckGetEnoutgItem(&costs));
    // A missing list counts as paid too; the casts choose between the two list types.
    EXPECT_TRUE(UIUtility::CheckGetEnoutgItem(static_cast<const std::vector<BaseItemInfo*>*>(nullptr)));
    EXPECT_TRUE(UIUtility::CheckGetEnoutgItem(static_cast<const std::vector<BagItemPtr>*>(nullptr)));
    BagItemEntity::Release(xinfa);
}

// A fix script reaches the cost checks through the plain list forms; the forms that also report
// the short item run as compiled.
TEST_F(TablesTest, ThePlainCostListChecksCarryTheirSlots) {
    // With 50 of every item the built-in checks would all pass for a need of 2, so a false can
    // only come from a filled slot.
    RewardCell::SetServices({.bagCount = [](int32_t) -> int64_t { return 50; }});
    BagItemPtr bagItem = BagItem::Create(BagItemType::Generic, 1001);
    bagItem->Num = 2;
    std::vector<BagItemPtr> bagList = {bagItem};
    BaseItemInfo info;
    info.tpid = 1001;
    info.cnt = 2;
    std::vector<BaseItemInfo*> infoList = {&info};
    constexpr const char* kList = "__UIUtility__HasEngouchItem_List_Boolean__Delegate";
    constexpr const char* kInfos = "__UIUtility__HasEngouchItem_IEnumerable_Boolean__Delegate";
    const void* seenList = nullptr;
    const void* seenInfos = nullptr;
    // The function returns false to differ from the built-in answer and notes the pointer it was
    // given. It refers to a local variable, so the slot must be emptied before the test ends.
    ASSERT_TRUE((hotfix::FillSlot<bool(void*, const std::vector<BagItemPtr>*)>(
        kList, [&seenList](void*, const std::vector<BagItemPtr>* l) { seenList = l; return false; })));
    ASSERT_TRUE((hotfix::FillSlot<bool(void*, const std::vector<BaseItemInfo*>*)>(
        kInfos, [&seenInfos](void*, const std::vector<BaseItemInfo*>* l) { seenInfos = l; return false; })));
    const bool patchedList = UIUtility::HasEngouchItem(&bagList);
    const bool patchedInfos = UIUtility::HasEngouchItem(&infoList);
    int32_t shortId = -1;
    // Called while both slots are still filled: a true here proves that the form with a second
    // argument does not go through them.
    const bool compiledList = UIUtility::HasEngouchItem(&bagList, &shortId);
    const bool compiledInfos = UIUtility::HasEngouchItem(&infoList, &shortId);
    // All four results are collected before this point, so no check runs while the slots are
    // filled.
    hotfix::ClearSlot(kList);
    hotfix::ClearSlot(kInfos);
    // The item-and-count form's slot takes the two whole numbers its name gives.
    std::vector<std::pair<int32_t, int32_t>> seenPair;
    constexpr const char* kPair = "__UIUtility__HasEngouchItem_Int32_Int32_Boolean__Delegate";
    ASSERT_TRUE((hotfix::FillSlot<bool(void*, int32_t, int32_t)>(
        kPair, [&seenPair](void*, int32_t id, int32_t cnt) { seenPair.emplace_back(id, cnt); return true; })));
    // 700 is more than the 50 in the bag, so the built-in check would say false and the true has
    // to come from the slot.
    const bool patchedPair = UIUtility::HasEngouchItem(1001, 700);
    hotfix::ClearSlot(kPair);
    EXPECT_TRUE(patchedPair);
    EXPECT_EQ(seenPair, (std::vector<std::pair<int32_t, int32_t>>{{1001, 700}}));
    EXPECT_FALSE(patchedList);
    EXPECT_FALSE(patchedInfos);
    // The slot receives the caller's own list by address, not a copy.
    EXPECT_EQ(seenList, &bagList);
    EXPECT_EQ(seenInfos, &infoList);
    EXPECT_TRUE(compiledList);
    EXPECT_TRUE(compiledInfos);
    // When nothing is short the id is overwritten with 0; it does not keep the -1 it held before.
    EXPECT_EQ(shortId, 0);
    EXPECT_TRUE(UIUtility::HasEngouchItem(&bagList)) << "as compiled once the slot is empty";
    // The item is given back last, because the check above still reads it through the list.
    BagItemEntity::Release(bagItem);
}

}  // namespace
