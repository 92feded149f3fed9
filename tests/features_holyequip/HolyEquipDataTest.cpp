// The holy-equipment data object on small tables: piece queries with and without a record, the
// fight values in single precision, the page index, the red dots of the three tracks, the bag of
// location 9 and the four replies built from payload bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../config_tables/TableFixture.h"
#include "../features_role_page/RolePageFixture.h"
#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_shengqi.h"
#include "config/tables/T_base_shengqi_fuling.h"
#include "config/tables/T_base_shengqi_star.h"
#include "features/holyequip/Pad_HolyEquipData.h"
#include "items/BagItem.h"
#include "net/MessageHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/holy_equip.pb.h"
#include "protocol/proto/item_records.pb.h"

namespace {

using config_tables_test::Store;

// Weights: 1 -> 0.5, 2 -> 5, 3 -> "x" (not a number: weighs 0).
constexpr const char* kProps = "TYPE,NAME,BATTLE_RATE\n1,hp,0.5\n2,atk,5\n3,def,x\n";
// Piece 1 (page 2): hp and atk, breakthroughs at 5000 (2 stars, 2x item 903) and 10000.
// Piece 2 (page 1): a malformed entry between two attributes. Piece 3 (page 2): no costs.
constexpr const char* kFuling =
    "ID,PRO,COST_ITEM,TUPO_COST,MAX_VALUE,PAGE\n"
    "1,\"1,100;2,20\",\"902,1\",\"5000,2,903,2;10000,4,903,3\",10000,2\n"
    "2,\"1,200;7;2,10;999,5\",\"902\",,10000,1\n"
    "3,\"2,40\",,\"5000\",8000,2\n";
constexpr const char* kSteps =
    "ID,LEVEL,NEED_ID,NEED_LEVEL,NEED_STAR,COST_ITEM,PRO\n"
    "1,1,1,0,0,\"901,1\",\"1,50\"\n"
    "1,2,1,1,0,\"901,2\",\"1,100;2,20\"\n"
    "1,3,1,2,1,\"901,3\",\"1,150;2,30\"\n"
    "2,1,1,2,0,,\"3,10\"\n"
    "3,0,0,0,0,,\"2,1\"\n"
    "3,1,0,0,0,901,\"2,20\"\n";
constexpr const char* kStars =
    "ID,STAR,COST_ITEM,PRO\n"
    "1,1,\"904,1\",\"1,30\"\n"
    "1,2,\"904,5\",\"1,60\"\n"
    "3,0,,\"1,4\"\n";

class UiRecorder : public CorvEventFrame::KrellBase {
public:
    static constexpr uint16_t kIds[] = {40396};
    UiRecorder() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~UiRecorder() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override { posted.push_back(msg.msgId); }
    std::vector<uint16_t> posted;
};

class HolyEquipData : public rolepage::RolePageFixture {
protected:
    void SetUp() override {
        RolePageFixture::SetUp();
        Store<T_base_fighter_property>("FighterPropertyContainer", kProps);
        Store<T_base_shengqi_fuling>("ShengqiFulingContainer", kFuling);
        Store<T_base_shengqi>("ShengqiContainer", kSteps);
        Store<T_base_shengqi_star>("ShengqiStarContainer", kStars);
        Store<T_base_item>("ItemContainer", "ITEM_ID,NAME,ITEM_TIMES\n901,a,3\n");
        Pad_HolyEquipData::BagItemNum = [this](int32_t id) { return held[id]; };
        data = Pad_HolyEquipData::Instance();
        ASSERT_NE(data, nullptr);
    }
    void TearDown() override {
        Pad_HolyEquipData::BagItemNum = nullptr;
        RolePageFixture::TearDown();
    }
    // Runs the registered reply handler of the id on the payload bytes.
    static void Reply(int32_t id, std::vector<uint8_t> bytes) {
        auto h = NetSocket::MessageHandler::Handler(bytes, id);
        ASSERT_NE(h, nullptr) << id;
        h->action();
    }
    void State(int32_t id, int32_t level, int32_t star, std::vector<int32_t> fuling) {
        Com::Message::S_SHENGQI_GET_INFO all;
        for (const auto& e : known) *all.add_shengqilist() = e;
        Com::Message::ShengqiInfo& info = *all.add_shengqilist();
        info.set_id(id);
        info.set_level(level);
        info.set_star(star);
        for (int32_t v : fuling) info.add_fuling(v);
        known.push_back(info);
        data->HandleShengqiGetInfo(all);
    }
    Pad_HolyEquipData* data = nullptr;
    std::map<int32_t, int32_t> held;
    std::vector<Com::Message::ShengqiInfo> known;
};

TEST_F(HolyEquipData, PieceQueriesWithAndWithoutRecords) {
    State(1, 2, 1, {6000, 4000});
    State(2, 1, 0, {});
    struct Case {
        int32_t id;
        bool active;
        int32_t level, star, percent1, minValue;
        bool tupo4000, tupo0;
    } cases[] = {
        {1, true, 2, 1, 4000, 4000, false, false},
        {2, true, 1, 0, 0, 0, false, false},  // an empty enchant list
        {9, false, 0, 0, 0, 0, true, true},   // no record at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(data->IsActiveByID(c.id), c.active);
        EXPECT_EQ(data->GetUpgradeLvlByID(c.id), c.level);
        EXPECT_EQ(data->GetStarByID(c.id), c.star);
        EXPECT_EQ(data->GetFulingPercent(c.id, 1), c.percent1);
        EXPECT_EQ(data->GetFulingMinValue(c.id), c.minValue);
        EXPECT_EQ(data->IsFulingTupo(c.id, 4000), c.tupo4000);
        EXPECT_EQ(data->IsFulingTupo(c.id, 0), c.tupo0);
    }
    EXPECT_EQ(data->GetFulingPercent(1, 2), 0) << "past the end of the list";
    EXPECT_EQ(data->GetFulingPercent(1, -1), 0);
    State(4, 1, 0, {5000, 5000});
    EXPECT_TRUE(data->IsFulingTupo(4, 5000));

    ASSERT_NE(data->GetCurUpgradeData(1), nullptr);
    EXPECT_EQ(data->GetCurUpgradeData(1)->LEVEL, 2);
    EXPECT_EQ(data->GetNextUpgradeData(1)->LEVEL, 3);
    EXPECT_EQ(data->GetCurStarData(1)->STAR, 1);
    EXPECT_EQ(data->GetNextStarData(1)->STAR, 2);
    EXPECT_EQ(data->GetCurUpgradeData(9), nullptr) << "level 0 has no row";
    EXPECT_EQ(data->GetNextUpgradeData(9), nullptr);
}

TEST_F(HolyEquipData, FightValuesTruncateInSinglePrecision) {
    // Piece 1 at level 2, 1 star, enchant 10000 on hp and nothing on atk:
    //   upgrade 1,100;2,20 -> 50 + 100; star 1,30 -> 15; enchant hp 100 -> 150 -> 75, atk 0.
    State(1, 2, 1, {10000, 0});
    EXPECT_EQ(data->GetUpgradeFightValue(1), 150);
    EXPECT_EQ(data->GetStarFightValue(1), 15);
    EXPECT_EQ(data->GetFulingFightValue(1), 75);
    EXPECT_EQ(data->GetTotalFightValue(1), 240);

    // Piece 2: the malformed "7" still holds position 1, so "2,10" reads the value at 2; 999 has
    // no property row. 3333 on hp: x = 33.33 -> trunc(1.16665 * 200) = 233 -> 116.
    State(2, 1, 0, {3333, 9999, 200});
    EXPECT_EQ(data->GetFulingFightValue(2), 116 + int32_t(float(int32_t((2.0f * 0.005f + 1.0f) * 10.0f)) * 5.0f));
    EXPECT_EQ(data->GetUpgradeFightValue(2), 0) << "weight \"x\" counts 0";

    // A piece without a record reads its level-0 and star-0 rows where they exist.
    EXPECT_EQ(data->GetTotalFightValue(3), 5 + 2);
    EXPECT_EQ(data->GetTotalFightValue(77), 0);
}

TEST_F(HolyEquipData, PagesFollowFirstOccurrenceAndInitAsksForState) {
    std::vector<std::string> sent;
    NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [&](const google::protobuf::Message& m) {
        sent.push_back(m.GetTypeName());
    };
    data->InitData();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "Com.Message.C_SHENGQI_GET_INFO");
    std::vector<int32_t> pages;
    std::vector<std::vector<int32_t>> pieces;
    for (const auto& [page, rows] : data->PageData) {
        pages.push_back(page);
        pieces.emplace_back();
        for (const auto* row : rows) pieces.back().push_back(row->ID);
    }
    EXPECT_EQ(pages, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(pieces, (std::vector<std::vector<int32_t>>{{1, 3}, {2}}));
    data->InitFulingData();
    EXPECT_EQ(data->PageData.Find(2)->size(), 2u) << "rebuilt, not appended";
}

TEST_F(HolyEquipData, RedDotsOfTheThreeTracks) {
    // Piece 1 inactive: its activation row needs piece 1 at level 0 and one item 901.
    EXPECT_FALSE(data->CheckUpgradeRed(1));
    held[901] = 1;
    EXPECT_TRUE(data->CheckUpgradeRed(1));
    EXPECT_FALSE(data->CheckStarRed(1)) << "stars wait for activation";
    EXPECT_FALSE(data->CheckFulingRed(1));
    // Piece 2 needs piece 1 at level 2; its cost is empty.
    EXPECT_FALSE(data->CheckUpgradeRed(2));
    State(1, 2, 0, {5000, 5000});
    EXPECT_TRUE(data->CheckUpgradeRed(2));
    // Level 3 of piece 1 needs a star.
    held[901] = 9;
    EXPECT_FALSE(data->CheckUpgradeRed(1));
    // A cost text without its count part.
    State(3, 0, 0, {});
    EXPECT_FALSE(data->CheckUpgradeRed(3));

    // Enchant on a breakthrough value: the entry's stars and item decide, not COST_ITEM.
    held[902] = 5;
    EXPECT_FALSE(data->CheckFulingRed(1)) << "2 stars needed";
    State(1, 2, 2, {5000, 5000});
    EXPECT_FALSE(data->CheckFulingRed(1)) << "two items 903 needed";
    held[903] = 2;
    EXPECT_TRUE(data->CheckFulingRed(1));
    State(1, 2, 2, {6000, 5000});
    held[902] = 0;
    EXPECT_FALSE(data->CheckFulingRed(1)) << "off the breakthrough: the plain cost";
    held[902] = 1;
    EXPECT_TRUE(data->CheckFulingRed(1));
    State(1, 2, 2, {10000, 10000});
    EXPECT_FALSE(data->CheckFulingRed(1)) << "at the cap";

    // Stars: the next star's cost.
    held[904] = 4;
    EXPECT_FALSE(data->CheckStarRed(1)) << "2 -> 3 has no row";
    State(1, 2, 1, {});
    EXPECT_FALSE(data->CheckStarRed(1));
    held[904] = 5;
    EXPECT_TRUE(data->CheckStarRed(1));
}

TEST_F(HolyEquipData, FullCheckWaitsForLevel15AndKeepsItsCache) {
    held[901] = 1;
    EXPECT_TRUE(data->CheckSingleRed());
    EXPECT_TRUE(data->HolyEquipRed);
    EXPECT_TRUE(data->EquipIsRed(1));
    EXPECT_FALSE(data->EquipIsRed(2));
    role.level = 14;
    held[901] = 0;
    EXPECT_FALSE(data->CheckSingleRed());
    EXPECT_TRUE(data->EquipIsRed(1)) << "the earlier cache stays";
    EXPECT_TRUE(data->HolyEquipRed);
    role.level = 15;
    EXPECT_FALSE(data->CheckSingleRed());
    EXPECT_FALSE(data->EquipIsRed(1));
    EXPECT_FALSE(data->HolyEquipRed);
}

TEST_F(HolyEquipData, RepliesFromPayloadBytes) {
    UiRecorder ui;
    Reply(11602, {0x08, 0x03, 0x10, 0x05});  // piece 3 to level 5
    EXPECT_EQ(data->GetUpgradeLvlByID(3), 5);
    Reply(11604, {0x08, 0x04, 0x10, 0x02});  // stars of a piece never reported
    EXPECT_EQ(data->GetStarByID(4), 2);
    EXPECT_FALSE(data->IsActiveByID(4));
    Reply(11608, {0x08, 0x03, 0x12, 0x02, 0x64, 0x0A});  // piece 3 enchant [100, 10]
    EXPECT_EQ(data->GetFulingPercent(3, 0), 100);
    EXPECT_EQ(data->GetFulingPercent(3, 1), 10);
    EXPECT_EQ(data->GetUpgradeLvlByID(3), 5) << "the level stays";
    Reply(11608, {0x08, 0x03, 0x12, 0x01, 0x07});
    EXPECT_EQ(data->GetFulingPercent(3, 1), 0) << "the list is replaced";
    EXPECT_EQ(ui.posted, (std::vector<uint16_t>{40396, 40396, 40396, 40396}));

    // Every piece's state: a later element of one id wins; nothing posted.
    Reply(11606, {0x0A, 0x04, 0x08, 0x01, 0x10, 0x02, 0x0A, 0x04, 0x08, 0x01, 0x10, 0x07});
    EXPECT_EQ(data->GetUpgradeLvlByID(1), 7);
    EXPECT_EQ(data->GetUpgradeLvlByID(3), 0) << "replaced as a whole";
    EXPECT_EQ(ui.posted.size(), 4u);
    Reply(11606, {});
    EXPECT_FALSE(data->IsActiveByID(1));
}

TEST_F(HolyEquipData, BagOfLocationNine) {
    Com::Message::PlayerBackpackMsg rec;
    rec.set_playerbackpackid(50);
    rec.set_itemid(901);
    rec.set_num(4);
    rec.set_newpetid(8);
    data->SetHolyEquipItem(rec);
    rec.set_num(6);
    data->SetHolyEquipItem(rec);
    ASSERT_EQ(data->HolyEquipBagItems.Count(), 1u);
    const auto& item = **data->HolyEquipBagItems.Find(50);
    EXPECT_EQ(item.Num, 6);
    EXPECT_EQ(item.UseNum, 3);
    EXPECT_EQ(item.PetId, 8);
    EXPECT_EQ(item.posType, PositionType::SuitBag);
    rec.set_playerbackpackid(51);
    rec.set_itemid(12345);  // no item row
    data->SetHolyEquipItem(rec);
    EXPECT_EQ(data->HolyEquipBagItems.Find(51), nullptr);
    data->DeleteHolyEquipItem(99);
    data->DeleteHolyEquipItem(50);
    EXPECT_EQ(data->HolyEquipBagItems.Count(), 0u);
}

}  // namespace
