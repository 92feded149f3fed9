// The fashion data object on small tables: the rows that apply to the player, the full list
// with its worn slots and countdowns, the once-a-second expiry report until the server's answer
// removes the fashion, the wardrobe reply, the synchronisation, the fight value, the sort key
// and the red dots with the growth-guide entry; the worn wing and fashions in the main player's
// look.
#include <array>
#include <string>
#include <vector>

#include "WingFashionFixture.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_fashion_add.h"
#include "config/tables/T_base_fashion_store.h"
#include "config/tables/T_base_fashion_uplevel.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_wing_show.h"
#include "core/game/LookSourceLinks.h"
#include "features/wing/Pad_WingData.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "features/fashion/FashionHandlers.h"
#include "features/fashion/Pad_FasionShowData.h"
#include "features/fashion/StrongFashion.h"
#include "features/role/Pad_RoleInfoData.h"
#include "protocol/proto/fashion.pb.h"

namespace {

using config_tables_test::Store;
using wingfashion::UiRecorder;

struct Owned {
    int32_t playerFashionId, fashionId, level, state, avoidTime;
};

void Fill(Com::Message::PlayerFashionMsg* m, const Owned& o) {
    m->set_playerfashionid(o.playerFashionId);
    m->set_fashionid(o.fashionId);
    m->set_level(o.level);
    m->set_state(o.state);
    m->set_avoidtime(o.avoidTime);
}

Com::Message::S_SYN_PLAYER_FASHION Sync(std::initializer_list<Owned> owned) {
    Com::Message::S_SYN_PLAYER_FASHION msg;
    for (const Owned& o : owned) Fill(msg.add_fashionlist(), o);
    return msg;
}

Com::Message::S_FASHION_GET_LIST List(std::initializer_list<Owned> owned, std::initializer_list<std::pair<int, int>> slots = {}) {
    Com::Message::S_FASHION_GET_LIST msg;
    for (const Owned& o : owned) Fill(msg.add_playerfashionmsg(), o);
    for (auto [slot, id] : slots) {
        auto* s = msg.add_fashioncupboard();
        s->set_key(slot);
        s->set_value(id);
    }
    return msg;
}

template <class H, class M>
void Handle(const M& msg, int32_t id) {
    H handler;
    const std::string bytes = msg.SerializeAsString();
    handler.buildMessage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, id);
    handler.action();
}

class FashionData : public wingfashion::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        // 10 clothes for all, 11 hair for career 1, 12 wings for women, 13 a mount, 14 a type
        // past the worn slots, 15 weapons for all.
        Store<T_base_fashion>("FashionContainer",
                              "ID,TYPE,SEX,CAREER,COST_ITEM,STYLE,PRO,COST_MONEY,FASHION_SHOW\n"
                              "10,2,2,0,\"7001,2\",201,\"1,100\",50,0\n"
                              "11,3,2,1,\"7001,1\",301,\"2,10\",0,0\n"
                              "12,4,0,0,\"7001,1\",401,\"1,50\",0,0\n"
                              "13,5,2,0,\"7001,1\",501,\"1,1000\",0,0\n"
                              "14,13,2,0,,0,\"1,1\",0,0\n"
                              "15,1,2,2,\"7001,1\",101,\"9,100\",0,0\n");
        Store<T_base_fashion_uplevel>("FashionUplevelContainer",
                                      "FASHION_ID,CURRENT_LEVEL,NEED_ITEM,COMMON_ITEM,MULTI_PRO\n"
                                      "10,1,\"7002,3\",7003,0\n"
                                      "10,2,\"7002,3\",7003,500\n");
        Store<T_base_fashion_store>("FashionStoreContainer", "ID,LEVEL,COST_DIAMOND\n1,1,0\n2,40,100\n3,50,200\n");
        Store<T_base_fashion_add>("FashionAddContainer",
                                  "ID,TYPE,CAREER,SEX,CONDITION_VALUE\n1,1,0,2,3\n2,1,1,1,3\n3,1,2,2,3\n4,1,0,0,3\n");
        Store<T_base_fighter_property>("FighterPropertyContainer", "TYPE,NAME,BATTLE_RATE,IS_RATE\n1,hp,0.5,0\n2,atk,2,0\n");
        data = PadDataManager::Get<Pad_FasionShowData>("_fasionShow");
        ASSERT_NE(data, nullptr);
    }
    void FullList(const Com::Message::S_FASHION_GET_LIST& msg) {
        Handle<NetSocket::Handler::SFashionGetListHandler>(msg, 6502);
    }
    // Advances the virtual clock a little over a second at a time (so each step passes one
    // due time of a 1000 ms timer), running the application's timers after each.
    void Seconds(int n) {
        for (int i = 0; i < n; ++i) {
            rt.Frames(21, 0.05f);
            TimerManager::Main().update();
        }
    }
    Pad_FasionShowData* data = nullptr;
};

TEST_F(FashionData, RowsApplyByCareerAndSex) {
    data->InitFashionInfo();
    // Row 12 asks for sex 0, 15 for career 2: neither applies to career 1, sex 1.
    std::vector<int32_t> types, ids;
    for (const auto& [type, rows] : data->_dicAllFashion) {
        types.push_back(type);
        for (const T_base_fashion* r : rows) ids.push_back(r->ID);
    }
    EXPECT_EQ(types, (std::vector<int32_t>{2, 3, 5, 13}));
    EXPECT_EQ(ids, (std::vector<int32_t>{10, 11, 13, 14}));
    data->InitFashionAddInfo();
    std::vector<int32_t> adds;
    for (const T_base_fashion_add* r : data->fashion_addList) adds.push_back(r->ID);
    EXPECT_EQ(adds, (std::vector<int32_t>{1, 2}));
    // A woman sees the sex-0 row no more than the sex-2 rows change.
    role.sex = 0;
    data->InitFashionInfo();
    EXPECT_EQ(data->_dicAllFashion.Find(4)->size(), 1u);
}

TEST_F(FashionData, FullListFillsViewsWornSlotsAndStartsTheCheckOnce) {
    UiRecorder ui({39837});
    FullList(List({{1, 10, 1, 2, 0}, {2, 12, 1, 2, 0}, {3, 14, 1, 2, 0}, {4, 99, 1, 2, 0}, {5, 11, 1, 1, 2000000000}},
                  {{1, 5}, {2, 0}}));
    // Worn clothes and wings fill slots 2 and 4; type 13 and the unknown id (type 0) fill none.
    std::array<int32_t, 12> worn{};
    worn[1] = 10;
    worn[3] = 12;
    EXPECT_EQ(data->equipFashionId, worn);
    EXPECT_TRUE(Logged("！！！！not fashion id = 99"));
    EXPECT_EQ(data->PFdata.PFashionDic.Find(99)->get()->Type, 0);
    EXPECT_EQ(data->PFdata.PFashion.size(), 5u);
    ASSERT_EQ(data->playerFashionTime.size(), 1u);
    EXPECT_TRUE(data->playerFashionTime.ContainsKey(11));
    EXPECT_EQ(data->playerFashionTime.Find(11)->get(), data->PFdata.PFashionDic.Find(11)->get());
    EXPECT_TRUE(TimerManager::Main().hasTimer(data->CheckFashionDueAC));
    EXPECT_EQ(ui.posted, std::vector<uint16_t>{39837});
    // A later list keeps the one timer and merges the wardrobe.
    const common::Action first = data->CheckFashionDueAC;
    FullList(List({}, {{3, 0}}));
    EXPECT_TRUE(data->CheckFashionDueAC == first);
    EXPECT_EQ(data->_dicAllCupboard.Keys(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(data->equipFashionId, (std::array<int32_t, 12>{}));
}

TEST_F(FashionData, ExpiredFashionIsReportedEverySecondUntilTheAnswerRemovesIt) {
    UiRecorder ui({39225, 39139});
    constexpr int64_t kNowMs = 1767225600000LL;
    TimerManager::Main().SetServerTime(kNowMs);
    // 10 ran out an hour ago, 11 runs for years, 12 is permanent.
    FullList(List({{7, 10, 1, 2, int32_t(kNowMs / 1000 - 3600)}, {8, 11, 1, 1, 2000000000}, {9, 12, 1, 1, 0}}));
    Seconds(0);
    EXPECT_EQ(SentCount("C_FASHION_DUE"), 0u);  // the first check runs a second after the list
    EXPECT_EQ(data->equipFashionId[1], 10);
    Seconds(3);
    EXPECT_EQ(SentCount("C_FASHION_DUE"), 3u);
    EXPECT_EQ(SentCount("C_FASHION_DUE PlayerFashionID: 7"), 3u);  // the others never expire
    EXPECT_EQ(data->_dueId, std::vector<int32_t>{10});
    EXPECT_EQ(ui.posted, (std::vector<uint16_t>{39225, 39225, 39225}));

    Com::Message::S_FASHION_DUE due;
    due.add_playerfashionid(7);
    due.add_playerfashionid(77);  // no record has it: nothing else goes
    Handle<NetSocket::Handler::SFashionDueHandler>(due, 6508);
    EXPECT_FALSE(data->Owns(10));
    EXPECT_TRUE(data->playerFashionTime.ContainsKey(11));
    EXPECT_EQ(data->PFdata.PFashion.size(), 2u);
    EXPECT_EQ(data->equipFashionId[1], 0);
    Seconds(3);
    EXPECT_EQ(SentCount("C_FASHION_DUE"), 3u);
    EXPECT_EQ(ui.posted.back(), 39139);
    // The expired fashion's tip, in the holder the main screen reads.
    EXPECT_EQ(ui.bottomTips, (std::vector<std::pair<TipsIconType, int32_t>>{{TipsIconType::Fashion, 0}}));
}

TEST_F(FashionData, RenewedDataObjectLeavesNoCheckOfTheOldOne) {
    constexpr int64_t kNowMs = 1767225600000LL;
    TimerManager::Main().SetServerTime(kNowMs);
    FullList(List({{7, 10, 1, 2, int32_t(kNowMs / 1000 - 60)}}));
    const common::Action old = data->CheckFashionDueAC;
    PadDataManager::DisposAll();  // leaving the map step renews every data object
    Seconds(1);
    EXPECT_EQ(SentCount("C_FASHION_DUE"), 0u);  // the old object's check ended itself
    EXPECT_FALSE(TimerManager::Main().hasTimer(old));
    data = PadDataManager::Get<Pad_FasionShowData>("_fasionShow");
    FullList(List({{7, 10, 1, 2, int32_t(kNowMs / 1000 - 60)}}));
    Seconds(1);
    EXPECT_EQ(SentCount("C_FASHION_DUE"), 1u);
}

TEST_F(FashionData, WardrobeReplyStoresThePutState) {
    FullList(List({{1, 10, 1, 1, 0}}, {{1, 0}}));
    const struct {
        int32_t putState, slotValue;
    } cases[] = {{2, 1}, {1, 0}, {3, 1}};
    for (const auto& c : cases) {
        Com::Message::S_FASHION_CUPBOARD msg;
        msg.set_playerfashionid(1);
        msg.set_putstate(c.putState);
        msg.set_index(2);
        Handle<NetSocket::Handler::SFashionChuGuiHandler>(msg, 6510);
        EXPECT_EQ(*data->_dicAllCupboard.Find(2), c.slotValue) << c.putState;
        EXPECT_EQ(data->PFdata.PFashion[0]->State, c.putState);
    }
    EXPECT_TRUE(data->CheckIsInCapBoard(1));
    EXPECT_TRUE(data->CheckIsInCapBoard(2, 1));
    EXPECT_FALSE(data->CheckIsInCapBoard(1, 1));
    EXPECT_FALSE(data->CheckIsInCapBoard(0));  // empty slots hold 0
    EXPECT_EQ(data->GetEmptyCapBoard(), 1);
    FullList(List({}, {{1, 9}}));
    EXPECT_EQ(data->GetEmptyCapBoard(), -1);  // slot 3 is absent: locked
}

TEST_F(FashionData, SynchronisationUpdatesOwnedAndAddsNewFashions) {
    FullList(List({{1, 10, 1, 1, 2000000000}}));
    Com::Message::S_SYN_PLAYER_FASHION syn =
        Sync({{1, 10, 3, 2, 2000000100}, {2, 13, 1, 1, 0}, {3, 12, 1, 1, 0}, {4, 98, 1, 1, 0}});
    syn.add_fashionlist();  // an empty entry is skipped
    bool checked = false;
    data->CheckRedAction = [&checked] { checked = true; };
    Handle<NetSocket::Handler::SSynPlayerFashionHandler>(syn, 6505);
    EXPECT_TRUE(checked);
    EXPECT_FALSE(data->CheckRedAction);
    const auto& owned = *data->PFdata.PFashionDic.Find(10);
    EXPECT_EQ(owned->Level, 3);
    EXPECT_EQ(owned->AvoidTime, 2000000100);
    EXPECT_EQ(data->equipFashionId[1], 10);
    EXPECT_FALSE(data->Owns(13));  // a mount fashion is never added
    EXPECT_TRUE(data->Owns(12));
    EXPECT_FALSE(data->playerFashionTime.ContainsKey(12));  // permanent
    // A synchronised unknown id keeps type 0, logged.
    EXPECT_EQ(data->PFdata.PFashionDic.Find(98)->get()->Type, 0);
    EXPECT_TRUE(Logged("98"));
    EXPECT_EQ(data->PFdata.PFashion.size(), 3u);
}

// A fashion newly gained by synchronisation is one record in both views, as the full list gives
// it: what a later synchronisation changes (time left, dressing) is what the panel reads through
// the list.
TEST_F(FashionData, ANewlyGainedFashionIsOneRecordThatLaterChangesReach) {
    FullList(List({{1, 10, 1, 1, 0}}));
    Handle<NetSocket::Handler::SSynPlayerFashionHandler>(Sync({{7, 12, 1, 0, 2000000000}}), 6505);
    const std::shared_ptr<playerFashionMsg> listed = data->PFdata.GetFashionData(7);
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed.get(), data->PFdata.PFashionDic.Find(12)->get());
    EXPECT_EQ(listed.get(), data->playerFashionTime.Find(12)->get());
    EXPECT_TRUE(listed->timeleft.has_value());  // the countdown started on the record the list holds

    // Renewed and dressed later: the panel's reader sees both.
    Handle<NetSocket::Handler::SSynPlayerFashionHandler>(Sync({{7, 12, 2, 1, 2000000500}}), 6505);
    const std::shared_ptr<playerFashionMsg> again = data->PFdata.GetFashionData(7);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->AvoidTime, 2000000500);
    EXPECT_EQ(again->Level, 2);
    EXPECT_EQ(again->State, 1);
    EXPECT_EQ(data->PFdata.PFashion.size(), 2u);
}

TEST_F(FashionData, FightValueCountsTheFirstWornFashionAndTheWardrobe) {
    // 10 worn at level 2 (MULTI_PRO 500: 150 hp), 11 worn too but second, 15 in a slot with a key
    // no fighter-property row knows.
    FullList(List({{1, 10, 2, 2, 0}, {2, 11, 1, 2, 0}, {3, 15, 1, 1, 0}, {4, 12, 1, 1, 0}}, {{1, 3}, {2, 4}}));
    // 150 x 0.5 + (slot 2) 50 x 0.5; key 9 adds 0.
    EXPECT_EQ(data->GetFightValue(), 100);
    EXPECT_FLOAT_EQ(*data->_curAllAtt.Find(1), 200.0f);
    EXPECT_FALSE(data->_curAllAtt.ContainsKey(2));  // the second worn fashion is not counted
}

TEST_F(FashionData, SortKeyAndRedDots) {
    bag = {{7001, 2}, {7002, 2}, {7003, 1}};
    role.gold = 50;
    FullList(List({{1, 10, 1, 1, 0}}));
    auto* roleData = PadDataManager::Get<Pad_RoleInfoData>("RoleInfoData");
    ASSERT_NE(roleData, nullptr);
    // 10 can rise (2 + 1 common of 3), 11 can be activated; 13 is a mount, 12 and 15 do not apply,
    // 14 has no cost to pay.
    EXPECT_TRUE(data->CheckSingleRed());
    ASSERT_TRUE(data->RedFashion.ContainsKey(3) && data->RedFashion.ContainsKey(2));
    EXPECT_EQ(*data->RedFashion.Find(3), std::vector<int32_t>{11});
    EXPECT_EQ(*data->RedFashion.Find(2), std::vector<int32_t>{10});
    EXPECT_EQ(data->RedList, 3);
    EXPECT_TRUE(data->_strong->Get(StrongEnum::UPSTAR_FASHION));
    EXPECT_EQ(data->_strong->GetSortIndex(), 5);
    EXPECT_TRUE(data->_strong->IsWork());  // no growth-guide limit configured
    EXPECT_EQ(data->_strong->GetBtnName(), "StrongBtnName.5");
    data->_strong->LinkFun();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].first, "openui_fashion");
    EXPECT_EQ(roleData->StrongRed.Count(), 1u);

    const auto* rows = LoadConfigManager::FashionContainer;
    EXPECT_EQ(data->GetSort(*rows->dict.Get(10)), 0);    // activated: 10 / 100
    EXPECT_EQ(data->GetSort(*rows->dict.Get(11)), -1);   // red and not owned
    EXPECT_EQ(data->GetSort(*rows->dict.Get(12)), 12);
    data->PFdata.PFashion[0]->State = 2;
    EXPECT_EQ(data->GetSort(*rows->dict.Get(10)), -300);

    bag[7003] = 0;
    bag[7001] = 0;
    EXPECT_FALSE(data->CheckSingleRed());
    EXPECT_FALSE(data->_strong->Get(StrongEnum::UPSTAR_FASHION));
    // The per-type lists follow each pass: emptied with the dots, filled again as before.
    EXPECT_EQ(data->RedFashion.Count(), 0u);
    EXPECT_EQ(data->RedList, 0);
    bag = {{7001, 2}, {7002, 2}, {7003, 1}};
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_TRUE(data->CheckSingleRed());
        ASSERT_EQ(data->RedFashion.Count(), 2u);
        EXPECT_EQ(*data->RedFashion.Find(3), std::vector<int32_t>{11});
        EXPECT_EQ(*data->RedFashion.Find(2), std::vector<int32_t>{10});
        EXPECT_EQ(data->RedList, 3);
    }
}

TEST_F(FashionData, CollectionCounters) {
    FullList(List({{1, 10, 5, 1, 0}, {2, 11, 3, 2, 0}, {3, 12, 5, 0, 0}}));
    EXPECT_EQ(data->GetActivityFashionNum(), 2);
    EXPECT_EQ(data->GetActivtyStars(), 8);
    EXPECT_EQ(data->GetActivtyFullStarsNum(), 1);
    EXPECT_EQ(data->FindConditionFashion("10,12,x,11"), 2);
    // By type: owned ones only; with the star flag only those at full stars.
    const struct {
        int type;
        bool needStar;
        int count;
    } byType[] = {{2, false, 1}, {2, true, 1}, {3, false, 1}, {3, true, 0}, {4, false, 0}, {5, false, 0}};
    for (const auto& c : byType)
        EXPECT_EQ(data->GetFashionNumByType(c.type, c.needStar), c.count) << c.type << " " << c.needStar;
}

TEST_F(FashionData, MainPlayerLookTakesTheWornWingAndFashions) {
    Store<T_base_wing_show>("WingShowContainer", "ID,MODEL_ID,ICON,CONDITION,ITEM_ID\n2,3002,w2,1,1004\n");
    InstallLookSourceLinks();
    ASSERT_TRUE(EquipModelMgr::GetMainPlayerLookSources);
    FullList(List({{1, 10, 1, 2, 0}, {2, 12, 1, 2, 0}}));
    PadDataManager::Get<Pad_WingData>("WingData")->CurWingEquip = 2;
    const MainPlayerLookSources look = EquipModelMgr::GetMainPlayerLookSources();
    EXPECT_EQ(look.wingModelId, 3002);
    EXPECT_EQ(look.equipFashionId, data->equipFashionId);
    EXPECT_EQ(look.equipFashionId[1], 10);
    EXPECT_TRUE(Pad_WingData::RefreshMainEquips && Pad_FasionShowData::RefreshMainEquips);
    EXPECT_FALSE(Pad_FasionShowData::MainModelReady());  // no main player in this test
}

}  // namespace
