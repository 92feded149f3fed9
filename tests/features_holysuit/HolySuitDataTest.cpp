// The holy-suit data object on small tables: distinct suit pieces worn and bagged, the signet
// suit bonuses active for the worn count, the holy-soul counts and attributes, the holy-soul
// fashion state and the signet score.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../config_tables/TableFixture.h"
#include "../features_role_page/RolePageFixture.h"
#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_suit.h"
#include "features/bag/BagPacks.h"
#include "features/holysuit/Pad_ShengZhuangData.h"
#include "items/BagItem.h"
#include "net/MessageHandler.h"
#include "protocol/proto/equip_signet.pb.h"
#include "ui/PadDataManager.h"

namespace {

using config_tables_test::Store;

// Signets 5001-5003 of suit 30 (type 3), 5004 of suit 31 (type 1, a holy suit), 5005 a signet of
// suit 31, holy souls 6001/6002.
constexpr const char* kItems =
    "ITEM_ID,TYPE,SUB_TYPE,QUALITY,PRO,SUIT_ID\n"
    "5001,11000,11001,4,\"1,100\",30\n"
    "5002,11000,11002,4,\"1,100\",30\n"
    "5003,11000,11003,4,\"1,100\",30\n"
    "5004,6000,200,4,\"1,100\",31\n"
    "5005,11000,11004,4,\"1,100\",31\n"
    "6001,13000,0,4,\"1,10;2,5\",0\n"
    "6002,13000,0,4,\"2,7\",0\n"
    "7001,1000,0,4,,0\n";
constexpr const char* kSuits =
    "SUIT_ID,SUIT_TYPE,NAME,STARS,UNIT_ID,PRO,SHENG_HUN\n"
    "30,3,s,0,\"5001,5002,5003\",\"2,1,50,0;3,2,20,0;3,1,500,1;4,1,999,0\",0\n"
    "31,1,h,0,\"5004\",\"1,1,7,0\",7001\n";

// The holy-suit messages the data object posts.
class UiRecorder : public CorvEventFrame::KrellBase {
public:
    static constexpr uint16_t kIds[] = {40367, 40368};
    UiRecorder() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~UiRecorder() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override { posted.push_back(msg.msgId); }
    std::vector<uint16_t> posted;
};

class HolySuitData : public rolepage::RolePageFixture {
protected:
    void SetUp() override {
        RolePageFixture::SetUp();
        BagPacks::Renew();
        Properties({1, 2});
        Store<T_base_item>("ItemContainer", kItems);
        Store<T_base_suit>("SuitContainer", kSuits);
        Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n94,\"6001,5;6002,3\"\n");
        data = PadDataManager::Get<Pad_ShengZhuangData>("_ShengZhuangData");
        ASSERT_NE(data, nullptr);
    }
    void TearDown() override {
        BagPacks::Renew();
        RolePageFixture::TearDown();
    }
    static BagItemPtr Make(int32_t itemId, int32_t bagId) {
        BagItemPtr item = BagItem::Create(BagItemType::Equement, itemId);
        item->PlayerBackpackID = bagId;
        return item;
    }
    static void WearSignet(int32_t itemId, int32_t bagId) {
        BagPacks::Instance().SignetEquipmentPackIndexs.Set(
            bagId, std::dynamic_pointer_cast<EquipmentItem>(Make(itemId, bagId)));
    }
    Pad_ShengZhuangData* data = nullptr;
};

TEST_F(HolySuitData, LayoutAndSuitTypes) {
    EXPECT_EQ(Pad_ShengZhuangData::LeftSignetEqpsPosInt, (std::array<int32_t, 6>{120, 121, 122, 123, 124, 125}));
    EXPECT_EQ(Pad_ShengZhuangData::CnterSignetEqpsPos, (std::array<int32_t, 5>{130, 126, 127, 128, 129}));
    for (size_t i = 0; i < Pad_ShengZhuangData::LeftSignetEqpsPos.size(); ++i)
        EXPECT_EQ(std::stoi(Pad_ShengZhuangData::LeftSignetEqpsPos[i]), Pad_ShengZhuangData::LeftSignetEqpsPosInt[i]);
    EXPECT_EQ(Pad_ShengZhuangData::FUYIN_SUIT_TYPE, (std::array<int32_t, 2>{3, 4}));
    EXPECT_EQ(Pad_ShengZhuangData::SHENGZHUANG_SUIT_TYPE, (std::array<int32_t, 2>{1, 2}));
}

using Sums = std::vector<std::pair<int32_t, int64_t>>;
// A bonus map's entries in its own order.
Sums Entries(const Pad_ShengZhuangData::ProSums& sums) {
    Sums out;
    for (const auto& [id, value] : sums) out.emplace_back(id, value);
    return out;
}

TEST_F(HolySuitData, SuitBonusesFollowTheDistinctWornPieces) {
    struct Case {
        std::vector<int32_t> worn;  // item ids, each under its own bag id
        int32_t pieces;
        Sums values, rates;
    };
    const Case cases[] = {
        {{}, 0, {}, {}},
        {{5001}, 1, {}, {}},
        {{5001, 5001}, 1, {}, {}},  // the same id twice is one piece
        {{5001, 5002}, 2, {{1, 50}}, {}},
        {{5001, 5002, 5003}, 3, {{1, 50}, {2, 20}}, {{1, 500}}},
        // Every suit of a worn piece counts, whatever the suit's type.
        {{5004}, 0, {{1, 7}}, {}},
        {{5005}, 0, {{1, 7}}, {}},  // a signet of a type-1 suit
    };
    for (const Case& c : cases) {
        BagPacks::Renew();
        int32_t bagId = 1;
        for (int32_t id : c.worn) WearSignet(id, bagId++);
        EXPECT_EQ(data->GetEquipmentSignetNum(30), c.pieces) << c.worn.size();
        Pad_ShengZhuangData::ProSums values, rates;
        data->SaveHaveAllEquipmentSignetSuitPro(values, rates);
        EXPECT_EQ(Entries(values), c.values) << c.worn.size();
        EXPECT_EQ(Entries(rates), c.rates) << c.worn.size();
    }
}

// The tips list suit bonuses as the suit rows first name their attributes, not by attribute id:
// signet suits and holy suits alike, summing an attribute that comes again in its first place.
TEST_F(HolySuitData, SuitBonusesKeepTheOrderTheirAttributesFirstCameIn) {
    Store<T_base_suit>("SuitContainer",
                       "SUIT_ID,SUIT_TYPE,NAME,STARS,UNIT_ID,PRO,SHENG_HUN\n"
                       "30,3,s,0,\"5001,5002\",\"1,9,5,0;1,4,6,0;2,9,1,0;1,8,30,1;2,2,40,1;1,8,2,1\",0\n"
                       "31,1,h,0,\"5004\",\"1,6,7,0;1,3,2,0;1,5,9,1;1,1,4,1\",7001\n");
    WearSignet(5001, 1);
    WearSignet(5002, 2);
    Pad_ShengZhuangData::ProSums values, rates;
    data->SaveHaveAllEquipmentSignetSuitPro(values, rates);
    EXPECT_EQ(Entries(values), (Sums{{9, 6}, {4, 6}}));
    EXPECT_EQ(Entries(rates), (Sums{{8, 32}, {2, 40}}));

    BagPacks::Instance().SuitEquipmentPackIndexs.Set(3, std::dynamic_pointer_cast<EquipmentItem>(Make(5004, 3)));
    Pad_ShengZhuangData::ProSums suitValues, suitRates;
    data->SaveHaveAllSuitPro(suitValues, suitRates);
    EXPECT_EQ(Entries(suitValues), (Sums{{6, 7}, {3, 2}}));
    EXPECT_EQ(Entries(suitRates), (Sums{{5, 9}, {1, 4}}));
}

TEST_F(HolySuitData, AllSuitNumCountsTheSuitBagAndTheWornSuitOnce) {
    BagPacks& bag = BagPacks::Instance();
    EXPECT_EQ(data->GetAllSuitNum(31), 0);
    bag.SuitBagItemPackIndexs.Set(1, Make(5004, 1));
    bag.SuitEquipmentPackIndexs.Set(2, std::dynamic_pointer_cast<EquipmentItem>(Make(5004, 2)));
    bag.SuitBagItemPackIndexs.Set(3, Make(5001, 3));
    EXPECT_EQ(data->GetAllSuitNum(31), 1);
    EXPECT_EQ(data->GetAllSuitNum(30), 1);
    // Ten pieces are needed for the holy-soul fashion; a suit without one, or a missing suit, is 0.
    EXPECT_EQ(data->GetFasionState(31), 0);
    EXPECT_FALSE(data->CheckZhanHunById(31));
    EXPECT_EQ(data->GetFasionState(30), 0);
    EXPECT_EQ(data->GetFasionState(99), 0);
}

TEST_F(HolySuitData, HolySoulCountsAndAttributes) {
    UiRecorder ui;
    data->UpdateShengHunNum("6001,2;6002,1;9999,4");
    EXPECT_EQ(ui.posted, (std::vector<uint16_t>{40368}));
    EXPECT_EQ(data->ShengHunNum, (std::map<int32_t, int32_t>{{6001, 2}, {6002, 1}, {9999, 4}}));
    EXPECT_EQ(data->GetShengHunbBaseProByItemId(6001), (std::map<int32_t, int32_t>{{1, 10}, {2, 5}}));
    EXPECT_FALSE(data->GetShengHunbBaseProByItemId(9999));  // not in the list
    std::map<int32_t, int64_t> pro;
    data->GetShengHunAllPro(pro);
    EXPECT_EQ(pro, (std::map<int32_t, int64_t>{{1, 20}, {2, 17}}));
    data->UpdateShengHunNum("");
    EXPECT_TRUE(data->ShengHunNum.empty());
}

// An attribute listed twice in a holy soul's record counts as its last entry; a holy soul used 0
// times still lists its attributes, at 0 on top of what the caller held.
TEST_F(HolySuitData, HolySoulAttributesTakeTheLastEntryAndAZeroCountListsThem) {
    Store<T_base_item>("ItemContainer", "ITEM_ID,TYPE,SUB_TYPE,QUALITY,PRO,SUIT_ID\n"
                                        "6001,13000,0,4,\"1,10;2,5;1,30\",0\n"
                                        "6002,13000,0,4,\"3,7\",0\n");
    EXPECT_EQ(data->GetShengHunbBaseProByItemId(6001), (std::map<int32_t, int32_t>{{1, 30}, {2, 5}}));
    data->UpdateShengHunNum("6001,2;6002,0");
    std::map<int32_t, int64_t> pro{{3, 4}};
    data->GetShengHunAllPro(pro);
    EXPECT_EQ(pro, (std::map<int32_t, int64_t>{{1, 60}, {2, 10}, {3, 4}}));
    std::map<int32_t, int64_t> fresh;
    data->GetShengHunAllPro(fresh);
    EXPECT_EQ(fresh, (std::map<int32_t, int64_t>{{1, 60}, {2, 10}, {3, 0}}));
}

// The holy-soul list (constant 94) arriving after a first look is read on the next call.
TEST_F(HolySuitData, AMissingHolySoulListIsLookedUpAgain) {
    Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n95,x\n");
    EXPECT_FALSE(data->GetShengHunbBaseProByItemId(6001));
    data->UpdateShengHunNum("6001,1");
    EXPECT_EQ(data->GetShengHunCpmbpt(), 0);
    Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n94,\"6001,5\"\n");
    EXPECT_EQ(data->GetShengHunbBaseProByItemId(6001), (std::map<int32_t, int32_t>{{1, 10}, {2, 5}}));
    std::map<int32_t, int64_t> pro;
    data->GetShengHunAllPro(pro);
    EXPECT_EQ(pro, (std::map<int32_t, int64_t>{{1, 10}, {2, 5}}));
}

TEST_F(HolySuitData, TheBreakdownReplyTellsTheSignetPage) {
    UiRecorder ui;
    Com::Message::S_FUYIN_DESCOMPOSE m;
    m.set_result(1);
    const std::string bytes = m.SerializeAsString();
    auto h = NetSocket::MessageHandler::Handler(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 5515);
    ASSERT_TRUE(h);
    h->action();
    EXPECT_EQ(ui.posted, (std::vector<uint16_t>{40367}));
}

}  // namespace
