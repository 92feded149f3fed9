// The holy-suit data object on small tables: pieces counted once and kept after they leave,
// the fashion state at exactly ten, percent bonuses in single precision, the five-element check,
// and the red-dot checks with the growth-guide entry.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../config_tables/TableFixture.h"
#include "../features_role_page/RolePageFixture.h"
#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/RewardCell.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_strong_cost.h"
#include "config/tables/T_base_suit.h"
#include "features/bag/BagPacks.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "features/fashion/Pad_FasionShowData.h"
#include "features/holysuit/Pad_ShengZhuangData.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/stronger/StrongShengzhuang.h"
#include "items/BagItem.h"
#include "net/MessageHandler.h"
#include "protocol/proto/equip_signet.pb.h"
#include "ui/PadDataManager.h"

namespace {

using config_tables_test::Store;

// Suit 40: ten holy-suit pieces 6101-6110 and an eleventh 6111, fashion 9001. Suit 41: no
// fashion. Suit 42: 50 thousandths of attribute 1 per piece count 1; 6301 holds base 1000 of it
// (and 7 more after the "|"); suit 43 the same bonus over 6302's base 9. 7101-7104: sub type
// 20001 of scores 10, 30, 50, 40. 5001, 5002: signets of a type-2 and a type-3 strengthen slot.
// 6001: a holy soul. 9101, 9102: strengthen materials.
std::string Items() {
    // The sub type runs from 20001 to 20010 and starts again at the eleventh piece: 6111 gives 10
    // % 10 = 0 and so shares 20001 with 6101. It has an id of its own, though, and therefore
    // counts as another piece of suit 40.
    std::string csv = "ITEM_ID,TYPE,SUB_TYPE,QUALITY,PRO,SUIT_ID\n";
    for (int id = 6101; id <= 6111; ++id)
        csv += std::to_string(id) + ",20000," + std::to_string(20001 + (id - 6101) % 10) + ",4,\"1,1\",40\n";
    csv +=
        "6201,20000,20001,4,\"1,1\",41\n"
        "6301,20000,20002,4,\"1,1000;2,5|1,7\",42\n"
        "6302,20000,20003,4,\"1,9\",43\n"
        "7101,20000,20001,4,\"1,10\",0\n"
        "7102,20000,20001,4,\"1,30\",0\n"
        "7103,20000,20001,4,\"1,50\",0\n"
        "7104,20000,20001,4,\"1,40\",0\n"
        "5001,11000,11001,4,\"1,1\",0\n"
        "5002,11000,11002,4,\"1,1\",0\n"
        "9101,1000,0,1,,0\n"
        "9102,1000,0,1,,0\n"
        "6001,13000,13001,4,\"1,10\",0\n"
        "9001,30000,0,4,,0\n";
    return csv;
}
// The last column holds the id of the suit's fashion, 0 for none; it is not the holy soul 6001 of
// the item table.
constexpr const char* kSuits =
    "SUIT_ID,SUIT_TYPE,NAME,STARS,UNIT_ID,PRO,SHENG_HUN\n"
    "40,1,a,0,,,9001\n"
    "41,1,b,0,,,0\n"
    "42,2,c,0,,\"1,1,50,1\",0\n"
    "43,2,d,0,,\"1,1,50,1\",0\n";

// Listens for the listed interface messages for as long as it lives and keeps their ids in order.
// It must exist before the code under test runs, or the post is missed.
class UiRecorder : public CorvEventFrame::KrellBase {
public:
    // Registering and unregistering use this one list, so nothing stays registered after the
    // destructor.
    static constexpr uint16_t kIds[] = {40367};
    UiRecorder() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~UiRecorder() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override { posted.push_back(msg.msgId); }
    std::vector<uint16_t> posted;
};

// The holy-suit data reads its pieces from the BagPacks singleton, so a test sets up a situation
// by filling the packs and then asks the data object. Both keep state between calls and are
// renewed for each test.
class HolySuitChecks : public rolepage::RolePageFixture {
protected:
    void SetUp() override {
        RolePageFixture::SetUp();
        BagPacks::Renew();
        Store<T_base_fighter_property>("FighterPropertyContainer",
                                       "TYPE,NAME,BATTLE_RATE,IS_RATE\n1,a,1,0\n2,b,1,0\n");
        Store<T_base_item>("ItemContainer", Items());
        Store<T_base_suit>("SuitContainer", kSuits);
        Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n94,\"6001,5\"\n");
        // Data objects are dropped after the tables are stored and before the one under test is
        // fetched, so it starts on these tables without pieces remembered from an earlier test.
        // Pointers taken before Dispos must be fetched again.
        PadDataManager::Dispos();
        data = PadDataManager::Get<Pad_ShengZhuangData>("_ShengZhuangData");
        ASSERT_NE(data, nullptr);
    }
    void TearDown() override {
        BagPacks::Renew();
        RolePageFixture::TearDown();
    }
    // Every item is made as equipment, the materials and the holy soul included; the packs they
    // are put into decide how they are used here.
    static BagItemPtr Make(int32_t itemId, int32_t bagId, int32_t num = 1) {
        BagItemPtr item = BagItem::Create(BagItemType::Equement, itemId);
        item->PlayerBackpackID = bagId;
        item->Num = num;
        return item;
    }
    // The cast gives null if the created item is not an EquipmentItem, so this suits only ids that
    // can be worn.
    static BagPacks::EquipRef Worn(int32_t itemId, int32_t bagId) {
        return std::dynamic_pointer_cast<EquipmentItem>(Make(itemId, bagId));
    }
    // Not owned; a test that calls Dispos must set it again.
    Pad_ShengZhuangData* data = nullptr;
};

// Compares the two counts: GetAllSuitNum takes worn and bagged pieces and remembers them,
// GetSuitNum looks only at what is worn now.
TEST_F(HolySuitChecks, PiecesCountOnceAndHolySuitPiecesKeepCountingAfterTheyLeave) {
    BagPacks& bag = BagPacks::Instance();
    EXPECT_EQ(data->GetAllSuitNum(40), 0);
    EXPECT_EQ(data->GetSuitNum(40), 0);
    // One piece worn; in the bag another piece and a second copy of the worn one.
    bag.SuitEquipmentPackIndexs.Set(1, Worn(6101, 1));
    bag.SuitBagItemPackIndexs.Set(2, Make(6102, 2));
    bag.SuitBagItemPackIndexs.Set(3, Make(6101, 3));
    // Three items but two different ids, 6101 and 6102, so the count is 2; only the worn 6101
    // enters the second count.
    EXPECT_EQ(data->GetAllSuitNum(40), 2);
    EXPECT_EQ(data->GetSuitNum(40), 1);
    bag.SuitEquipmentPackIndexs.Clear();
    bag.SuitBagItemPackIndexs.Clear();
    // Both packs are empty, yet the two pieces found before still count.
    EXPECT_EQ(data->GetAllSuitNum(40), 2);
    EXPECT_EQ(data->GetSuitNum(40), 0);
    // A signet counts only while worn.
    bag.SignetEquipmentPackIndexs.Set(4, Worn(5001, 4));
    // The argument is the suit id, which is 0 for the signet 5001 in the item table.
    EXPECT_EQ(data->GetEquipmentSignetNum(0), 1);
    bag.SignetEquipmentPackIndexs.Clear();
    EXPECT_EQ(data->GetEquipmentSignetNum(0), 0);
}

// The piece count is compared for equality: 9 and 11 both give state 0. An owned fashion comes
// before the count, so it gives 2 even without a single piece, and the CheckZhanHun dot lights for
// state 1 alone.
TEST_F(HolySuitChecks, FashionStateIsOneAtExactlyTenPiecesAndTwoOnceTheFashionIsOwned) {
    struct Case {
        int pieces;
        bool fashionOwned;
        int32_t state;
    };
    const Case cases[] = {{9, false, 0}, {10, false, 1}, {11, false, 0}, {10, true, 2}, {0, true, 2}};
    for (const Case& c : cases) {
        BagPacks::Renew();
        // Drops both the pieces remembered and the fashion owned in the case before; otherwise the
        // cases would add up.
        PadDataManager::Dispos();
        data = PadDataManager::Get<Pad_ShengZhuangData>("_ShengZhuangData");
        BagPacks& bag = BagPacks::Instance();
        // Consecutive ids make every piece a different one, since copies would not raise the
        // count; the eleventh is 6111.
        for (int i = 0; i < c.pieces; ++i) bag.SuitBagItemPackIndexs.Set(100 + i, Make(6101 + i, 100 + i));
        if (c.fashionOwned)
            PadDataManager::Get<Pad_FasionShowData>("_fasionShow")
                ->PFdata.PFashionDic.Set(9001, std::make_shared<playerFashionMsg>());
        EXPECT_EQ(data->GetFasionState(40), c.state) << c.pieces << " " << c.fashionOwned;
        EXPECT_EQ(data->CheckZhanHun(), c.state == 1) << c.pieces << " " << c.fashionOwned;
    }
    EXPECT_EQ(data->GetFasionState(41), 0);  // no fashion
    EXPECT_EQ(data->GetFasionState(99), 0);  // no suit
}

// Follows a suit bonus from the base attributes to the score. The pieces' own scores are taken off
// the total, so that what is left is the bonus alone.
TEST_F(HolySuitChecks, PercentBonusesReadThousandthsOfTheBaseInSinglePrecision) {
    BagPacks& bag = BagPacks::Instance();
    // Only the base attributes before the "|" count, and the same id worn and bagged adds once.
    bag.SuitEquipmentPackIndexs.Set(1, Worn(6301, 1));
    bag.SuitBagItemPackIndexs.Set(2, Make(6301, 2));
    // The result is 1000: the bagged copy does not make it 2000, and the 7 behind the bar does not
    // make it 1007.
    EXPECT_EQ(data->EqpBaseProNum(42, 1), 1000);
    EXPECT_EQ(data->EqpBaseProNum(42, 2), 5);
    // Sums the scores of the pieces worn at the time of the call, so it stays right after the pack
    // is refilled further down.
    const auto scoreOfWorn = [&] {
        int32_t s = 0;
        for (const auto& [k, item] : bag.SuitEquipmentPackIndexs) s += item->GetTotalEquipScore();
        return s;
    };
    // 50 thousandths of 1000 is 50 of attribute 1, at battle rate 1.
    EXPECT_EQ(data->GetAllEqpScore() - scoreOfWorn(), 50);
    Pad_ShengZhuangData::ProSums values, rates;
    // Percent bonuses go into the second map as the raw 50 thousandths, not as the computed 50
    // points. That the numbers agree comes from the base of 1000; the first map is for plain
    // values, and suit 42 has none.
    data->SaveHaveAllSuitPro(values, rates);
    ASSERT_EQ(rates.size(), 1u);
    EXPECT_EQ(rates.GetOr(1), 50);
    EXPECT_TRUE(values.empty());
    // Of a base of 9 the bonus truncates to nothing.
    bag.SuitEquipmentPackIndexs.Clear();
    bag.SuitBagItemPackIndexs.Clear();
    // Clearing the packs is not enough, because pieces go on counting after they leave. A new data
    // object forgets 6301, so its 50 points cannot hide the result for 6302.
    PadDataManager::Dispos();
    data = PadDataManager::Get<Pad_ShengZhuangData>("_ShengZhuangData");
    bag.SuitEquipmentPackIndexs.Set(3, Worn(6302, 3));
    // 50 thousandths of 9 are 0.45, which is cut off to 0.
    EXPECT_EQ(data->GetAllEqpScore() - scoreOfWorn(), 0);
}

TEST_F(HolySuitChecks, FiveElementsMeetTheMonstersPositiveDemands) {
    BagPacks& bag = BagPacks::Instance();
    Store<T_base_monster>("MonsterContainer", "MONSTER_ID,WIND,RAIN\n1,30,0\n");
    const T_base_monster* mon = LoadConfigManager::MonsterContainer->dict.Get(config::DecKey(1));
    ASSERT_NE(mon, nullptr);
    // The cast picks the overload for a monster row, as a bare nullptr does not name its type. No
    // monster means no demand, so the check passes.
    EXPECT_TRUE(data->IsSuitFiveAtt(static_cast<const T_base_monster*>(nullptr)));
    EXPECT_FALSE(data->IsSuitFiveAtt(mon));  // no worn wind
    // Key 243 is the one the monster's WIND demand of 30 is held against: 29 fails and 30, an
    // equal value, passes.
    bag.EqpFiveAttDic.GetOrAdd(243) = 29;
    EXPECT_FALSE(data->IsSuitFiveAtt(mon));
    bag.EqpFiveAttDic.GetOrAdd(243) = 30;
    EXPECT_TRUE(data->IsSuitFiveAtt(mon));
    Pad_ShengZhuangData::AttIntMap req;
    // Nothing is worn for key 244, so the check would fail if a demand of 0 were treated as one to
    // be met.
    req.GetOrAdd(244) = 0;  // a demand of 0 is none
    req.GetOrAdd(243) = 30;
    EXPECT_TRUE(data->IsSuitFiveAtt(req));
    EXPECT_TRUE(data->IsSuitFiveAtt(Pad_ShengZhuangData::AttIntMap{}));
}

// Constant 94 allows five uses of soul 6001. With four used and one owned the dot lights; at five
// used, or with none owned, it does not.
TEST_F(HolySuitChecks, HolySoulDotNeedsOneOwnedAndUsesBelowTheLimit) {
    struct Case {
        int owned;
        std::string used;
        bool dot;
    };
    const Case cases[] = {{1, "6001,4", true}, {1, "6001,5", false}, {0, "6001,4", false}, {1, "", true}};
    // The owned count is asked for through this service. The function fetches the singleton on
    // each call, so it keeps working after Renew in the loop.
    RewardCell::SetServices({.bagCount = [](int32_t id) -> int64_t { return BagPacks::Instance().GetItemCount(id); }});
    for (const Case& c : cases) {
        BagPacks::Renew();
        if (c.owned) BagPacks::Instance().BagItemPackIndexs.Set(1, Make(6001, 1, c.owned));
        data->UpdateShengHunNum(c.used);
        EXPECT_EQ(data->CheckShengHun(), c.dot) << c.owned << " " << c.used;
    }
    // The services are shared by all cells, so they are emptied again for the tests that follow.
    RewardCell::SetServices({});
}

TEST_F(HolySuitChecks, SignetBagOverflowsPastOneHundred) {
    BagPacks& bag = BagPacks::Instance();
    // A hundred copies of one signet under different keys fill the bag: it is entries that count
    // here, not different items.
    for (int i = 1; i <= 100; ++i) bag.SignetBagItemPackIndexs.Set(i, Make(5001, i));
    EXPECT_FALSE(data->CheckSignetBagOut());
    bag.SignetBagItemPackIndexs.Set(101, Make(5001, 101));
    EXPECT_TRUE(data->CheckSignetBagOut());
    // The overflow alone still makes the red-dot check report something.
    EXPECT_TRUE(data->CheckSingleRed());
    // CheckSingleRed stores each partial result in its own flag. The next line shows the others
    // off, so the true result above came from the overflow.
    EXPECT_TRUE(data->checkSignetBagOut);
    EXPECT_FALSE(data->checkBagEqp || data->checkEqpStrengthen || data->checkShengHun || data->checkZhanHun);
}

// All four pieces share sub type 20001, and two of them can be worn at once. The bagged piece is
// then measured against the weaker one, because that is the one it would replace.
TEST_F(HolySuitChecks, ABagPieceMustBeatTheLowestWornOfItsSubType) {
    struct Case {
        std::vector<int32_t> worn;
        int32_t bagged;
        bool dot;
    };
    const Case cases[] = {
        {{}, 7101, true},            // score 10 against nothing worn
        {{7101}, 7101, false},       // 10 against 10: strictly above is needed
        {{7102, 7103}, 7104, true},  // 40 beats the lower of 30 and 50
        {{7103}, 7104, false},
    };
    for (const Case& c : cases) {
        BagPacks::Renew();
        BagPacks& bag = BagPacks::Instance();
        // Worn pieces get keys from 1 upwards, clear of the bagged piece's key 50.
        int32_t bagId = 1;
        for (int32_t id : c.worn) {
            bag.SuitEquipmentPackIndexs.Set(bagId, Worn(id, bagId));
            ++bagId;
        }
        bag.SuitBagItemPackIndexs.Set(50, Make(c.bagged, 50));
        EXPECT_EQ(data->CheckEqpBag(), c.dot) << c.bagged;
        // The direct check only returns its answer; this call also writes it to the flag and to
        // the growth-guide entry, which are tested next.
        data->CheckSingleRed();
        EXPECT_EQ(data->checkBagEqp, c.dot) << c.bagged;
        EXPECT_EQ(data->Strong()->Get(StrongEnum::SHENGZHUANG_REPLACE), c.dot) << c.bagged;
    }
    // Checked again and again, the growth guide lists the holy suit once.
    auto* role = PadDataManager::Get<Pad_RoleInfoData>("RoleInfoData");
    ASSERT_NE(role, nullptr);
    data->CheckSingleRed();
    // The count is taken after one check has brought the list up to date, so a difference after
    // the next could only be a repeated entry.
    const size_t listed = role->StrongRed.Count();
    data->CheckSingleRed();
    EXPECT_EQ(role->StrongRed.Count(), listed);
    EXPECT_EQ(data->Strong()->GetSortIndex(), 12);
}

// Strengthen costs: holy-suit rows (type 1) for levels 1, 2 and 4 only, each asking 2 of 9101
// or 3 of 9102; signet rows of type 2 for levels 1 and 2 (500 and 800 ShengYuan) and of type 3
// for level 1 (50).
class HolySuitStrengthenDots : public HolySuitChecks {
protected:
    // The base SetUp has to run first: it drops all data objects, so a forge pointer fetched
    // before it would no longer be the one in use.
    void SetUp() override {
        HolySuitChecks::SetUp();
        Store<T_base_strong_cost>("StrongCostContainer",
                                  "STRONG_ID,STRONG_LEVEL,COST_MONEY,RATE,COST_ITEM,LIMINT_NUM,TYPE\n"
                                  "101,1,100,0,\"9101,2;9102,3\",0,1\n"
                                  "102,2,100,0,\"9101,2;9102,3\",0,1\n"
                                  "104,4,100,0,\"9101,2;9102,3\",0,1\n"
                                  "201,1,500,0,,0,2\n"
                                  "202,2,800,0,,0,2\n"
                                  "301,1,50,0,,0,3\n");
        forge = PadDataManager::Get<Pad_BuildEquipData>("BuildEquip");
        ASSERT_NE(forge, nullptr);
        // The earlier services are kept before they are replaced, so that TearDown can put them
        // back.
        saved = RewardCell::services();
        RewardCell::SetServices({.bagCount = [](int32_t id) -> int64_t { return BagPacks::Instance().GetItemCount(id); }});
    }
    void TearDown() override {
        RewardCell::SetServices(saved);
        HolySuitChecks::TearDown();
    }
    // Sets the strengthen level of a slot position; a second call for the same position replaces
    // the first.
    void Slot(int32_t pos, int32_t level) {
        Com::Message::playerPosInfoMsg r;
        r.set_pos(pos);
        r.set_stronglevel(level);
        forge->_equipPosData.Set(pos, r);
    }
    Pad_BuildEquipData* forge = nullptr;
    RewardCell::Services saved;
};

// The next level must pass two tests: the present level is below the number of type-1 rows, which
// is three, and a row for the level above exists. The gap at level 3 makes them disagree. After
// that, one cost entry owned in full is enough, 2 of 9101 or 3 of 9102.
TEST_F(HolySuitStrengthenDots, AWornPieceLightsWhenItsNextLevelRowExistsAndOneCostIsOwned) {
    struct Case {
        int32_t level;  // of slot 40, where the worn weapon piece (sub type 20001) sits
        int32_t own9101, own9102;
        bool dot;
        const char* why;
    };
    const Case cases[] = {
        {0, 2, 0, true, "the first cost entry owned"},
        {0, 1, 3, true, "the second cost entry owned, the first short"},
        {0, 1, 2, false, "neither entry owned in its count"},
        {1, 2, 0, true, "row 2 exists"},
        {2, 9, 9, false, "no row for level 3, though 2 is below the three rows"},
        {3, 9, 9, false, "level 3 is not below the three rows, though row 4 exists"},
    };
    for (const Case& c : cases) {
        BagPacks::Renew();
        BagPacks& bag = BagPacks::Instance();
        bag.SuitEquipmentPackIndexs.Set(1, Worn(7101, 1));
        // A count of 0 leaves the stack out altogether instead of adding an empty one.
        if (c.own9101) bag.BagItemPackIndexs.Set(10, Make(9101, 10, c.own9101));
        if (c.own9102) bag.BagItemPackIndexs.Set(11, Make(9102, 11, c.own9102));
        // 40 is a slot position here and has nothing to do with suit 40; piece 7101 belongs to no
        // suit.
        Slot(40, c.level);
        EXPECT_EQ(data->CheckEqpStrengthen(), c.dot) << c.why;
        data->CheckSingleRed();
        EXPECT_EQ(data->checkEqpStrengthen, c.dot) << c.why;
        EXPECT_EQ(data->Strong()->Get(StrongEnum::SHENGZHUANG_UP), c.dot) << c.why;
    }
    // Nothing worn: the materials alone light nothing.
    BagPacks::Renew();
    BagPacks::Instance().BagItemPackIndexs.Set(10, Make(9101, 10, 9));
    Slot(40, 0);
    EXPECT_FALSE(data->CheckEqpStrengthen());
}

// The signet's sub type chooses the cost rows: 11001 reads type 2 and 11002 type 3. At level 0 the
// first therefore needs 500 and the second only 50, and owning exactly the price is enough.
TEST_F(HolySuitStrengthenDots, AWornSignetLightsWhenShengYuanPaysItsOwnTypesNextRow) {
    struct Case {
        int32_t itemId, pos, level;
        int32_t shengYuan;
        bool dot;
        const char* why;
    };
    const Case cases[] = {
        {5001, 120, 0, 500, true, "type 2 row 1 costs 500"},
        {5001, 120, 0, 499, false, "one short"},
        {5001, 120, 1, 800, true, "row 2 costs 800"},
        {5001, 120, 1, 799, false, "row 2 is not priced like row 1"},
        {5001, 120, 2, 1000000, false, "the top level"},
        {5002, 121, 0, 50, true, "its sub type strengthens by the type-3 rows"},
        {5002, 121, 1, 1000000, false, "type 3 has one row"},
    };
    for (const Case& c : cases) {
        BagPacks::Renew();
        BagPacks::Instance().SignetEquipmentPackIndexs.Set(1, Worn(c.itemId, 1));
        // The cases use two positions, so the levels are cleared to keep one case's slot from
        // reaching the next.
        forge->_equipPosData.Clear();
        Slot(c.pos, c.level);
        data->ShengYuanNum = c.shengYuan;
        EXPECT_EQ(data->CheckSignetEqpStrengthen(), c.dot) << c.why;
        data->CheckSingleRed();
        EXPECT_EQ(data->checkSignetEqpStrengthen, c.dot) << c.why;
        // No holy-suit piece is worn after Renew, so the holy-suit strengthen mark must stay off
        // even when the signet dot is lit.
        EXPECT_FALSE(data->Strong()->Get(StrongEnum::SHENGZHUANG_UP)) << c.why;  // a holy-suit mark only
    }
}

// Sends the answer through the message table, as one from the server would go, instead of calling
// the data object.
TEST_F(HolySuitChecks, ABreakdownOfNothingStillReloadsTheView) {
    UiRecorder ui;
    Com::Message::S_FUYIN_DESCOMPOSE m;
    m.set_result(0);
    const std::string bytes = m.SerializeAsString();
    // The span only points into bytes, so that string has to stay alive while the handler reads
    // it.
    auto h = NetSocket::MessageHandler::Handler(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 5515);
    ASSERT_TRUE(h);
    h->action();
    // The whole list is compared: the reload is posted once, and a second post would fail the
    // test.
    EXPECT_EQ(ui.posted, (std::vector<uint16_t>{40367}));
}

}  // namespace
