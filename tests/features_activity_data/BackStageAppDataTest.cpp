// The operator activities' data object: the registry and its requests, the double-drop question,
// the once-a-day panel report, the flash sale, the luck draw, the eggs' log, the rich-man text,
// the festival's current day, its reward and info replies, and the request bytes of the senders.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "../config_tables/TableFixture.h"
#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameEvents.h"
#include "common/TimerManager.h"
#include "config/tables/T_base_item.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/Paths.h"
#include "engine/io/Settings.h"
#include "features/activity/BackStageAppData.h"
#include "features/activity/CServicesBackStageApp.h"
#include "features/activity/OperatorActivityHandlers.h"
#include "features/guild/ClanData.h"
#include "features/role/RoleInfo.h"
#include "items/BagItem.h"
#include "net/ClientHandler.h"
#include "net/FrameFormat.h"
#include "net/NetworkManager.h"
#include "session/LoginSession.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/ToolShowRewardTip.h"
#include "ui/utility/UIUtilityHost.h"
#include "world/entity/PlayerManager.h"

namespace backstage_data_test {
namespace {

namespace M = Com::Message;
using config_tables_test::Store;

// Noon UTC in milliseconds. The offsets of up to 100 seconds used for the windows below therefore
// never cross a UTC day.
constexpr int64_t kNowMs = 1767614400000LL;
// Entry windows are in whole seconds while the server clock is set in milliseconds. The value
// still fits int32, but multiplying it by 1000 does not, so code going back to milliseconds must
// widen first.
constexpr int32_t kNow = int32_t(kNowMs / 1000);

// Two upper-case digits and a space for each byte, the last one included, so every expected string
// in the tests must end in a space.
std::string Hex(const std::vector<uint8_t>& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
        out += ' ';
    }
    return out;
}

M::AppTimesMsg App(int32_t app, int32_t start, int32_t end, const std::string& params = "") {
    M::AppTimesMsg e;
    e.set_appid(app);
    e.set_start(start);
    e.set_end(end);
    e.set_params(params);
    return e;
}

// UI messages by id, with the ids in order.
class UiRecorder : public CorvEventFrame::KrellBase {
public:
    explicit UiRecorder(std::vector<uint16_t> ids) : ids_(std::move(ids)) {
        // Registers with the member, since the parameter has just been moved from and is empty.
        // The frame is given this object's address, so a recorder must stay where it was built
        // until its destructor unregisters it.
        CorvEventFrame::UIBase::RegistSelf(this, ids_);
    }
    ~UiRecorder() override {
        CorvEventFrame::UIBase::UnRegistSelf(this, ids_);
    }
    // Keeps each message's id in order of arrival and drops the payload.
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override { got.push_back(msg.msgId); }
    std::vector<uint16_t> got;

private:
    std::vector<uint16_t> ids_;
};

// Runs the activity data object against a fixed server time, a private settings folder and a send
// hook that captures frames, so that replies go in as messages and requests come out as bytes.
class BackStageApp : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        StoredTables::SetUp();
        PadDataManager::DisposAll();
        // The process id in the name keeps test processes running at the same time out of each
        // other's folders.
        dir_ = std::filesystem::temp_directory_path() / ("backstage_app_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        // The old folder must be read before the switch, as TearDown puts it back from here.
        saved_ = engine::paths::DataFolder();
        engine::paths::SetDataFolder(dir_);
        // Called after the folder switch, so that the clearing happens with the test's own folder
        // in place. The once-a-day report depends on starting without a stored value.
        engine::Settings::DeleteAll();
        TimerManager::Main().SetServerTime(kNowMs);
        // Frame() looks up message ids by name, so the id maps must be filled before the first
        // message is sent.
        NetSocket::ClientHandler::InitMsgIdMaps();
        // Takes the place of the network: each message is encoded at once and kept as bytes, so
        // later changes to the message cannot alter what was recorded.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(Frame(m));
        };
        UIUtilityHost::GetBagItem = [](const std::vector<std::string>& f, bool s) { return ClanData::GetBagItem(f, s); };
        // The four items that the reward texts in the tests name. A reward such as "1,1001,2"
        // means two of item 1001.
        Store<T_base_item>("ItemContainer", "ITEM_ID,TYPE,SUB_TYPE,QUALITY\n1001,1000,0,1\n1002,1000,0,1\n1003,1000,0,1\n1004,1000,0,1\n");
        role.cid = 77;
        // The role and the tip manager are fixture members lent out by address to global pointers,
        // so TearDown must reset both before the fixture goes away.
        PlayerManager::characterInfo = &role;
        LoginSession::sid = 5;
        UIToolTipManager::SetInstance(&tips);
        // Fetched after DisposAll, so each test starts with an empty registry and no marks from
        // the test before.
        data = BackStageAppData::Get();
        ASSERT_NE(data, nullptr);
    }
    // Hooks and global pointers into the fixture go first. The settings are cleared while the test
    // folder is still in place, and only then is the old folder restored and the temporary one
    // removed.
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        UIUtilityHost::GetBagItem = nullptr;
        PlayerManager::characterInfo = nullptr;
        UIToolTipManager::SetInstance(nullptr);
        engine::Settings::DeleteAll();
        engine::paths::SetDataFolder(saved_);
        std::filesystem::remove_all(dir_);
        PadDataManager::DisposAll();
        StoredTables::TearDown();
    }
    // Encodes a message as it goes on the wire: a big-endian length, a big-endian message id, then
    // the body. For the bytes "00 00 00 06 00 00 0C 02 08 01" the length 6 is 4 for the id plus 2
    // for the body, and the id is 0x0C02, or 3074.
    static std::vector<uint8_t> Frame(const google::protobuf::Message& m) {
        namespace F = NetSocket::FrameFormat;
        const std::string body = m.SerializeAsString();
        std::vector<uint8_t> out(F::kHeaderSize + body.size());
        // The length counts the id and the body but not itself, so an empty body gives 4.
        F::PutInt32BE(out.data(), int32_t(body.size() + F::kIdWidth));
        F::PutInt32BE(out.data() + F::kLengthWidth, NetSocket::ClientHandler::GetMsgId(m.GetDescriptor()->name()));
        std::copy(body.begin(), body.end(), out.begin() + F::kHeaderSize);
        // Only the body is scrambled, after it has been copied in, so the length and the id stay
        // readable. The two-byte and four-byte bodies expected below come out as plain protobuf.
        F::Scramble(out.data() + F::kHeaderSize, body.size());
        return out;
    }
    std::vector<std::string> SentHex() const {
        std::vector<std::string> out;
        for (const auto& f : sent) out.push_back(Hex(f));
        return out;
    }
    // Feeds a server list into the registry. Each call replaces the list before it, and an empty
    // one clears it.
    void List(std::initializer_list<M::AppTimesMsg> entries) {
        M::S_GET_APP_TIMES msg;
        for (const M::AppTimesMsg& e : entries) *msg.add_apptimesarray() = e;
        data->SetData(&msg);
    }

    std::filesystem::path dir_, saved_;
    RoleInfo role;
    UIToolTipManager tips;
    BackStageAppData* data = nullptr;
    std::vector<std::vector<uint8_t>> sent;
};

TEST_F(BackStageApp, AListKeepsRunningAndComingEntriesInOrderAndAsksForTheirData) {
    std::vector<std::vector<int32_t>> lists;
    GameCallBack<const BackStageAppData::AppList*> listener(
        [&lists](const BackStageAppData::AppList* l) {
            // The ids are copied inside the callback, so the checks below do not rely on the list
            // still being there or unchanged.
            std::vector<int32_t> ids;
            for (const auto& e : *l) ids.push_back(e->appid());
            lists.push_back(ids);
        });
    GameEvents::AddGameEvent(eGameEventTypes::SetBackStageApp, listener);
    // Running 3, coming 17, ended 4, two of 7, one whose start lies after its end (kept while coming).
    List({App(3, kNow - 10, kNow + 10), App(17, kNow + 30, kNow + 90), App(4, kNow - 20, kNow),
          App(7, kNow - 5, kNow + 5), App(7, kNow - 5, kNow + 50), App(2, kNow + 100, kNow + 50)});
    // The listener holds a reference to a local vector, so it must be removed before this test
    // returns.
    GameEvents::RemoveGameEvent(eGameEventTypes::SetBackStageApp, listener);
    ASSERT_EQ(lists.size(), 1u);
    // App 4 ends exactly at the current second and is dropped, so here the end is not part of the
    // window. The two entries of app 7 both stay, and the order is the order of the list, not of
    // ids or start times.
    EXPECT_EQ(lists[0], (std::vector<int32_t>{3, 17, 7, 7, 2}));
    // 3084 none, 3230 app 17, 3109 app 7 twice, 3082 types 1 and 2 (no IsShow); nothing for app 4.
    EXPECT_EQ(SentHex(), (std::vector<std::string>{
                             "00 00 00 04 00 00 0C 0C ", "00 00 00 06 00 00 0C 9E 08 11 ", "00 00 00 06 00 00 0C 25 08 07 ",
                             "00 00 00 06 00 00 0C 25 08 07 ", "00 00 00 06 00 00 0C 0A 08 01 ",
                             "00 00 00 06 00 00 0C 0A 08 02 "}));
    // The last entry is app 2, which starts 100 seconds from now: it is kept in the registry but
    // may not be shown yet.
    EXPECT_FALSE(BackStageAppData::CanShow(*data->cacheAppMsg.back()));

    // A list of the festival point app and the double events asks for nothing.
    sent.clear();
    List({App(9, kNow - 1, kNow + 1), App(21, kNow - 1, kNow + 1), App(27, kNow - 1, kNow + 1),
          App(28, kNow - 1, kNow + 60, "15;25"), App(34, kNow - 1, kNow + 1, "3;5")});
    EXPECT_TRUE(sent.empty());
    // The entries are stored all the same; only the requests are left out.
    EXPECT_EQ(data->cacheAppMsg.size(), 5u);
}

// The lucky maximum is the first running golden-egg entry's value, read when asked: it follows
// the entry's window without waiting for another list or reply.
TEST_F(BackStageApp, TheLuckyMaximumFollowsTheRunningEggEntry) {
    // Listed second in the reply although it has the larger value, so the 500 below shows that the
    // running window decides and not the maximum.
    M::AppTimesMsg later = App(3, kNow + 20, kNow + 60);
    later.set_value(700);
    M::AppTimesMsg now = App(3, kNow - 10, kNow + 10);
    now.set_value(500);
    List({now, later});
    EXPECT_EQ(data->MaxLuckyValue(), 500);
    // Widened before the multiplication, as seconds times 1000 overflow int32. At +30 the window
    // of -10 to +10 is over and the one of +20 to +60 is running, hence 700; at +90 both are over,
    // hence 0.
    TimerManager::Main().SetServerTime(int64_t(kNow + 30) * 1000);  // the first ended, the second runs
    EXPECT_EQ(data->MaxLuckyValue(), 700);
    TimerManager::Main().SetServerTime(int64_t(kNow + 90) * 1000);  // none runs
    EXPECT_EQ(data->MaxLuckyValue(), 0);
    TimerManager::Main().SetServerTime(kNowMs);
}

// The params are a list of types separated by semicolons and compared as whole numbers: "15;25"
// contains the digit 5 but not type 5, while "3;5" does contain it. Among the apps tried, 28 and
// 34 count as drop entries and 27 does not, and an entry that ends now no longer counts.
TEST_F(BackStageApp, DoubleDropMatchesWholeTypesOfRunningDropEntries) {
    struct Case {
        const char* params;
        int32_t app, end, type;
        bool want;
    } cases[] = {
        {"15;25", 28, kNow + 60, 5, false}, {"3;5", 28, kNow + 60, 5, true}, {"", 28, kNow + 60, 5, false},
        {"3;5", 28, kNow, 5, false},        {"3;5", 27, kNow + 60, 5, false}, {"15;25", 34, kNow + 60, 25, true},
        {"15;25", 29, kNow + 60, 1, false},
    };
    for (const Case& c : cases) {
        // Each list replaces the one before, so a case sees only its own entry.
        List({App(c.app, kNow - 60, c.end, c.params)});
        EXPECT_EQ(data->IsDoubleDrop(c.type), c.want) << c.params << " app " << c.app << " type " << c.type;
    }
}

TEST_F(BackStageApp, ThePanelOpeningIsReportedOncePerServerDay) {
    // The second call on the same day must send nothing. The plain body is 08 98 01 10 05 18 01;
    // swapping bytes 1 and 5 and complementing the new byte 1 (18 becomes E7) gives the expected
    // 08 E7 01 10 05 98 01.
    data->DailyFirstOpen(5);
    data->DailyFirstOpen(5);
    // Type 152, param 5, count 1, empty text (scrambled: bytes 1 and 5 swapped, one complemented).
    EXPECT_EQ(SentHex(), std::vector<std::string>{"00 00 00 0B 00 00 0C 14 08 E7 01 10 05 98 01 "});
    // The key joins the type 152 and the panel 5. The value includes the role's cid 77 and the day
    // of the year, so on the next day it no longer matches and the report goes out again.
    EXPECT_EQ(engine::Settings::GetString("CountPanelInfo_1525"),
              "5_77_" + std::to_string(TimerManager::Main().ConvertIntDateTime(kNow).DayOfYear()));
    // 86400000 ms is one full day. The count of 2 below is one report for each day.
    TimerManager::Main().SetServerTime(kNowMs + 86400000LL);
    data->DailyFirstOpen(5);
    EXPECT_EQ(sent.size(), 2u);
}

TEST_F(BackStageApp, SendersWriteTheFieldsTheServerReads) {
    // C++ has no arrays of length zero, so an array of one is declared and passed as a span of
    // length 0.
    const int32_t noIndex[] = {0};
    CServicesBackStageApp::SendGetAppMsg(1, 9);
    CServicesBackStageApp::SendGetAppMsg(1, 0);
    // This call and the next differ only in the type. Type 5 also writes field 4, while type 1
    // leaves it out.
    CServicesBackStageApp::SendDoLuckDraw(5, 0, 0, false);
    CServicesBackStageApp::SendDoLuckDraw(1, 0, 0, false);
    CServicesBackStageApp::GetRichManInfo(1, false);
    CServicesBackStageApp::GetRichManInfo(3, false);
    CServicesBackStageApp::SendDoGoldenEggs(3, std::span<const int32_t>(noIndex, 0), 20);
    CServicesBackStageApp::SendGetTotalConsumeAwd(5, 8);
    CServicesBackStageApp::SendDoCommonCompose(4);
    // In these bodies 08 is the tag of field 1, 10 of field 2, 18 of field 3 and 20 of field 4,
    // each followed by its value. "08 05 20 01" therefore reads field 1 = 5, field 4 = 1, and
    // fields not set take no bytes at all.
    EXPECT_EQ(SentHex(), (std::vector<std::string>{
                             "00 00 00 06 00 00 0C 02 08 01 ",           // type only, whatever the app id
                             "00 00 00 06 00 00 0C 02 08 01 ",           // the main screen's
                             "00 00 00 08 00 00 0C 08 08 05 20 01 ",     // IsShow 1 for type 5
                             "00 00 00 06 00 00 0C 08 08 01 ",           // no IsShow for type 1
                             "00 00 00 06 00 00 0C 0A 08 01 ",           // no IsShow for type 1
                             "00 00 00 08 00 00 0C 0A 08 03 10 01 ",     // IsShow 1 for type 3
                             "00 00 00 08 00 00 0C 0E 08 03 18 14 ",     // empty Index, Cnt 20
                             "00 00 00 08 00 00 0C 2B 08 05 10 08 ",     // Id 5, AppID 8
                             "00 00 00 08 00 00 0C 2F 08 04 10 01 "}));  // Cnt always 1
}

TEST_F(BackStageApp, FlashSaleCountsAndPurchaseRewards) {
    // Counts the posts of 40407, which the last check of this test compares with the number of
    // replies.
    UiRecorder ui({40407});
    M::S_GET_BUY_ITEM_INFO info;
    info.set_appid(18);
    M::BuyItemMsg* good = info.add_buyitemawdlist();
    good->set_id(7);
    // Two rewards separated by a semicolon: two of item 1001 and one of item 1004. A popup
    // multiplies both counts by the number newly bought.
    good->set_reward("1,1001,2;1,1004,1");
    for (auto [k, v] : {std::pair{7, 1}, std::pair{7, 3}}) {
        M::IntIntMapMsg* kv = info.add_buyitemawdmap();
        kv->set_key(k);
        kv->set_value(v);
    }
    // Counts are kept by app and good, so good 7 of app 18 says nothing about good 7 of app 19.
    data->GetFlashSaleInfo(info);
    EXPECT_EQ(data->FlashSaleBought(18, 7), 3);  // the later duplicate key wins
    EXPECT_EQ(data->FlashSaleBought(18, 8), 0);  // no stored count reads 0
    EXPECT_EQ(data->FlashSaleBought(19, 7), 0);

    // The cases build on each other and must keep their order. Good 7 starts at 3: going to 5 is
    // two more, so 2 and 1 become 4 and 2; then 5 to 5 and 5 to 4 give no popup. Good 9 starts
    // with no count and has no reward row.
    struct Case {
        int32_t id, cnt;
        std::vector<int32_t> shown;  // item counts of the popup, none when empty
    } cases[] = {
        {7, 5, {4, 2}},  // bought 2 more: every count doubled
        {7, 5, {}},      // no difference: no popup
        {7, 4, {}},      // a lower count: no popup, count stored
        {9, 2, {}},      // a good not listed: count stored, no popup
    };
    for (const Case& c : cases) {
        tips.ToolShowReward = {};
        auto holder = engine::GameObject::Create("reward");
        // A new tip for each case, so that rewards left from an earlier popup cannot be taken for
        // this one's.
        tips.ToolShowReward = holder->AddComponent<ToolShowRewardTip>();
        M::S_BUY_ITEM_AWD awd;
        awd.set_appid(18);
        awd.set_id(c.id);
        awd.set_cnt(c.cnt);
        data->GetFlashSaleAwd(awd);
        // The count in the reply is a total and is stored as it is, even when it is lower than the
        // one before.
        EXPECT_EQ(data->FlashSaleBought(18, c.id), c.cnt);
        std::vector<int32_t> shown;
        for (const BagItemPtr& item : tips.ToolShowReward->reward) shown.push_back(item->Num);
        EXPECT_EQ(shown, c.shown) << "good " << c.id << " to " << c.cnt;
        engine::DestroyImmediate(engine::Ref<engine::Object>(holder));
    }
    // One for the info reply and one for each of the four award replies: the message is posted
    // even when no popup is shown.
    EXPECT_EQ(ui.got.size(), 5u);
}

TEST_F(BackStageApp, LuckDrawRedDotAndEntryText) {
    M::S_GET_APP_LUCK_DRAW_INFO wheel;
    wheel.set_type(1);
    // Slots arrive out of order and 3 comes twice. The idx counts from 1 but the stored key from
    // 0, so idx 3 is found under key 2 and its repeat adds nothing. Idx 2 holds two items and gets
    // no entry, which leaves keys 0 and 2.
    for (int idx : {3, 1, 2, 3}) {
        M::LuckDrawMsg* slot = wheel.add_luckdrawmsgarray();
        slot->set_idx(idx);
        slot->set_item(idx == 2 ? "1,1001,1;1,1002,1" : "1,100" + std::to_string(idx) + ",1");
    }
    // Two count rewards: the one at 10 draws is already taken, the one at 20 is still open.
    for (auto [cnt, got] : {std::pair{10, 1}, std::pair{20, 0}}) {
        M::LuckDrawCntAwdMsg* c = wheel.add_luckdrawcntawdmsgarray();
        c->set_cnt(cnt);
        c->set_reward("1,1004,1");
        c->set_isget(got);
    }
    // 25 draws reach both count rewards, so only the untaken one at 20 can light the red dot
    // through them.
    wheel.set_allluckdrawcnt(25);
    wheel.set_luckdrawfree(1);
    data->FirstLoginLotteryRed = false;
    data->GetAppLuckDrawInfo(wheel);
    EXPECT_EQ(data->GetLotteryAwdData().size(), 2u);  // slot 1 (two items) left out
    EXPECT_EQ(data->GetLotteryAwdData().at(2)->ItemId, 1003);
    EXPECT_TRUE(data->CheckLotterySingleRed());  // 20 reached and open
    // The reply of type 3 marks the reward at 20 as taken. No further info reply is needed for the
    // dot to go out.
    M::S_DO_LUCK_DRAW claim;
    claim.set_type(3);
    claim.mutable_luckdrawcntawd()->set_cnt(20);
    claim.mutable_luckdrawcntawd()->set_isget(1);
    data->GetLotteryRes(claim);
    EXPECT_FALSE(data->CheckLotterySingleRed());

    // "3,20;5,1": highlights {3: 20, 5: 1} and 20 rank rows; "3": no highlight, no row count.
    List({App(1, kNow - 1, kNow + 60, "3,20;5,1")});
    EXPECT_EQ(data->GetLotteryPos(), (std::map<int32_t, int32_t>{{3, 20}, {5, 1}}));
    EXPECT_EQ(data->GetShowRankCnt(), 20);
    // Set back by hand so that the check after the next list does not meet the 20 of the list
    // before; the text "3" has no second number to store.
    data->_showRankCnt = 0;
    List({App(1, kNow - 1, kNow + 60, "3")});
    EXPECT_EQ(data->GetLotteryPos(), (std::map<int32_t, int32_t>{}));
    EXPECT_EQ(data->GetShowRankCnt(), 0);
    // With no entry for app 1 the result is nullopt, which differs from the empty map given by an
    // entry whose text names no highlight. Callers have to tell the two apart.
    List({});
    EXPECT_EQ(data->GetLotteryPos(), std::nullopt);
}

TEST_F(BackStageApp, EggsLogKeepsTheFiftyNewest) {
    M::S_GET_APP_GOLDEN_EGGS_INFO info;
    // Times 1001 to 1060, oldest first. The log is kept newest first, so it runs from 1060 down to
    // 1011 and the ten oldest are cut.
    for (int i = 1; i <= 60; ++i) info.add_goldeneggsloglist()->set_time(1000 + i);
    data->GetAppGoldenEggsInfo(info);
    ASSERT_EQ(data->GetEggsLogList().size(), 50u);
    EXPECT_EQ(data->GetEggsLogList().front().time(), 1060);
    EXPECT_EQ(data->GetEggsLogList().back().time(), 1011);
    data->GetAppGoldenEggsInfo(info);  // the same logs again are added, then cut to 50
    ASSERT_EQ(data->GetEggsLogList().size(), 50u);
    // Equal logs are not merged: after the second reply each recent time is there twice, so 50
    // places hold only 25 different times, 1060 down to 1036.
    EXPECT_EQ(data->GetEggsLogList()[1].time(), 1060);
    EXPECT_EQ(data->GetEggsLogList().back().time(), 1036);
}

TEST_F(BackStageApp, RichManTextGivesRewardsAndRowCounts) {
    // The part before "&&" lists the rewards as item and count. The part after it gives the row
    // counts, 20 for the first ranking and 30 for the all-world one.
    List({App(2, kNow - 1, kNow + 60, "1001,2;1002,1&&20,30")});
    M::S_GET_APP_RICHEST_WORLD_INFO reply;
    reply.set_type(2);
    // The ranks come in as 2, 1, and the check on Rank[0] expects them sorted by idx.
    for (int idx : {2, 1}) reply.add_richestworldrankmsgarray()->set_idx(idx);
    data->GetRichmanInfoRes(reply);
    EXPECT_EQ(data->GetRichData().ShowCnt, 20);
    EXPECT_EQ(data->GetRichAllWorldData().ShowCnt, 30);
    EXPECT_EQ(data->GetRichData().Rank[0].idx(), 1);
    EXPECT_EQ(data->GetRichAllWorldData().AllServerShowName, -1);
    const auto& awds = data->GetShowRichmanAwds();
    // The rewards are optional, so their presence is asserted before the size is read.
    ASSERT_TRUE(awds.has_value());
    EXPECT_EQ(awds->size(), 2u);
}

TEST_F(BackStageApp, ContinuousCurrentDayFollowsTheStoredOrder) {
    auto day = [](int32_t id, int32_t start, int32_t end) {
        M::ContinuousRechargeStateMsg d;
        d.set_id(id);
        d.set_start(start);
        d.set_end(end);
        return d;
    };
    // Days are looked at by rising id, not in the order they came, and the first match wins; 9999
    // means no match. A day with the window 0 to 0 matches as soon as it is reached: with days 3
    // and 2 the running day 2 comes first, but with days 1 and 2 the empty window of day 1 wins.
    struct Case {
        std::vector<M::ContinuousRechargeStateMsg> days;
        int32_t want;
    } cases[] = {
        {{}, 9999},
        {{day(1, kNow - 100, kNow - 50), day(2, kNow - 50, kNow - 1)}, 9999},
        {{day(3, 0, 0), day(2, kNow - 10, kNow + 10)}, 2},
        {{day(1, 0, 0), day(2, kNow - 10, kNow + 10)}, 1},
        {{day(4, kNow - 10, kNow)}, 4},  // the window's end is still today
    };
    for (const Case& c : cases) {
        // Days stay stored in the data object, so each case needs a new one. The old pointer must
        // not be used after DisposAll, hence the new Get.
        PadDataManager::DisposAll();
        data = BackStageAppData::Get();
        for (const auto& d : c.days) data->UpdateContinuousRechargeState(d);
        EXPECT_EQ(data->ContinuousCurrDay(), c.want) << c.days.size();
    }
}

TEST_F(BackStageApp, TheListHandlerReplacesTheRegistry) {
    M::S_GET_APP_TIMES msg;
    *msg.add_apptimesarray() = App(17, kNow - 1, kNow + 60);
    // Must outlive the span made from it below. The handler gets the bare body, with no header and
    // no scrambling.
    const std::string bytes = msg.SerializeAsString();
    NetSocket::Handler::SBackStageAppHandler handler;
    handler.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 3075);
    handler.action();
    ASSERT_EQ(data->cacheAppMsg.size(), 1u);
    // Compares addresses: the lookup returns the registry's own entry and not a copy.
    EXPECT_EQ(data->GetFestivalAct(17), data->cacheAppMsg[0].get());
}

// The festival's reward replies: a flag of 0 changes nothing; any other flag is stored, the first
// stored row of that id shows its reward, and the kind's state message comes before the red dot's
// question naming the app. A recharge or consumption reply for an app whose info never came, and a
// day never stored, are ignored; an id no row holds is still marked, with no tip.
TEST_F(BackStageApp, FestivalRewardRepliesMarkTheRewardShowItsRowAndAskForTheRedDot) {
    // Records each post as its id, followed by the value if the message carries a single int32, so
    // "40392 5" is the red dot's question for app 5. A message with another payload leaves just
    // its id.
    struct Posts : CorvEventFrame::KrellBase {
        std::vector<uint16_t> ids{40385, 40386, 40389, 40390, 40392};
        // The id list is a member with an initializer, so it is already filled when the
        // constructor body registers it.
        Posts() { CorvEventFrame::UIBase::RegistSelf(this, ids); }
        ~Posts() override { CorvEventFrame::UIBase::UnRegistSelf(this, ids); }
        void ProcessEvent(CorvEventFrame::MsgBase& m) override {
            std::string line = std::to_string(m.msgId);
            if (auto* one = dynamic_cast<MsgOneParam<int32_t>*>(&m)) line += " " + std::to_string(one->Data());
            got.push_back(std::move(line));
        }
        std::vector<std::string> got;
    } posts;

    M::S_GET_LOGIN_AWD_INFO login;
    // Two rows share id 3 with different rewards, to show which one the tip takes, and id 4 is
    // never claimed.
    for (auto [id, reward] : {std::pair{3, "1,1001,2"}, std::pair{3, "1,1002,9"}, std::pair{4, "1,1003,1"}}) {
        M::LoginAwdMsg* row = login.add_loginawdlist();
        row->set_id(id);
        row->set_start(kNow - 10);
        row->set_end(kNow + 10);
        row->set_reward(reward);
    }
    data->GetLoginAwdInfo(login);
    M::S_GET_TOTAL_RECHARGE_INFO recharge;
    recharge.set_appid(11);
    // 50 recharged against the 30 needed: the reward is reached, so at the end of the test only
    // the taken mark can keep its red dot off.
    recharge.set_rechargecnt(50);
    M::TotalRechargeMsg* tier = recharge.add_totalrechargelist();
    tier->set_id(21);
    tier->set_needcnt(30);
    tier->set_reward("1,1004,3");
    data->GetTotalRechargeInfo(recharge);
    M::S_GET_CONTINUOUS_RECHARGE_INFO cont;
    M::ContinuousRechargeMsg* day = cont.add_continuousrechargelist();
    day->set_id(2);
    day->set_reward("1,1002,1");
    // Only a day with a stored state accepts a reward reply. Day 2 gets one here and day 5 does
    // not.
    M::ContinuousRechargeStateMsg* dayState = cont.add_continuousrechargestatelist();
    dayState->set_id(2);
    data->UpdateContinuousRechargeInfo(cont);
    // Drops whatever the info replies posted, so the cases see only the posts of their own reply.
    posts.got.clear();

    const auto loginAwd = [&](int32_t id, int32_t flag) {
        M::S_GET_LOGIN_AWD m;
        m.set_id(id);
        m.set_flag(flag);
        data->GetLoginAwd(m);
    };
    const auto rechargeAwd = [&](int32_t app, int32_t id, int32_t flag) {
        M::S_GET_TOTAL_RECHARGE_AWD m;
        m.set_appid(app);
        m.set_id(id);
        m.set_flag(flag);
        data->GetTotalRechargeAwd(m);
    };
    // No consumption info is ever given in this test, so each call of this one goes to an unknown
    // app.
    const auto consumeAwd = [&](int32_t app, int32_t id, int32_t flag) {
        M::S_GET_COMMON_COST_AWD m;
        m.set_appid(app);
        m.set_id(id);
        m.set_flag(flag);
        data->GetTotalConsumeAwd(m);
    };
    const auto dayAwd = [&](int32_t id, int32_t flag) {
        M::S_GET_CONTINUOUS_RECHARGE_AWD m;
        m.set_id(id);
        m.set_flag(flag);
        data->GetContinuousRechargeAwd(m);
    };
    struct Case {
        const char* name;
        std::function<void()> reply;
        std::vector<std::string> posts;
        std::vector<std::pair<int32_t, int32_t>> shown;  // item id and count of the tip
    } cases[] = {
        {"login flag 0", [&] { loginAwd(3, 0); }, {}, {}},
        {"login, two rows of one id", [&] { loginAwd(3, 2); }, {"40385", "40392 5"}, {{1001, 2}}},
        {"login id no row holds", [&] { loginAwd(9, 1); }, {"40385", "40392 5"}, {}},
        {"recharge app 11", [&] { rechargeAwd(11, 21, 1); }, {"40386", "40392 11"}, {{1004, 3}}},
        {"recharge app without info", [&] { rechargeAwd(12, 21, 1); }, {}, {}},
        {"consumption app without info", [&] { consumeAwd(8, 21, 1); }, {}, {}},
        {"continuous day stored", [&] { dayAwd(2, 3); }, {"40389", "40392 6"}, {{1002, 1}}},
        {"continuous day never stored", [&] { dayAwd(5, 1); }, {}, {}},
    };
    // All cases work on the same data object and their marks add up; the checks after the loop
    // read the sum.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto holder = engine::GameObject::Create("reward");
        tips.ToolShowReward = holder->AddComponent<ToolShowRewardTip>();
        posts.got.clear();
        c.reply();
        EXPECT_EQ(posts.got, c.posts);
        std::vector<std::pair<int32_t, int32_t>> shown;
        for (const BagItemPtr& item : tips.ToolShowReward->reward) shown.emplace_back(item->ItemId, item->Num);
        EXPECT_EQ(shown, c.shown);
        // The reference is let go before its holder is destroyed, so the manager is not left with
        // a dead tip.
        tips.ToolShowReward = {};
        engine::DestroyImmediate(engine::Ref<engine::Object>(holder));
    }
    // The flag itself is stored and not just a yes: id 3 keeps 2 and id 9 keeps 1, though no row
    // has id 9. Id 4 has no entry.
    EXPECT_EQ(data->loginAwdState, (std::map<int32_t, int32_t>{{3, 2}, {9, 1}}));
    EXPECT_EQ(data->totalRechargeStateByAppid.at(11), (std::map<int32_t, int32_t>{{21, 1}}));
    // The ignored reply must not even leave an empty entry for app 12 behind.
    EXPECT_EQ(data->totalRechargeStateByAppid.count(12), 0u);
    // Day 2 is the only stored state, so the first entry is the one the reply marked; the ignored
    // reply for day 5 added none.
    EXPECT_EQ(data->continuousRechargeState.begin()->second.awardstate(), 3);
    EXPECT_FALSE(data->CheckContinuousRechargeRed()) << "any flag but 0 is taken";
    EXPECT_TRUE(data->CheckLoginAwdRed()) << "row 4 is open and untaken";
    EXPECT_FALSE(data->CheckTotalRechargeRed(11));
}

// The taken marks are merged, the per-app entries replaced app by app; a login window is open up
// to its end, excluded; the sort puts untaken ids first.
TEST_F(BackStageApp, FestivalInfoRepliesMergeTakenMarksAndKeepOtherApps) {
    // Sends the same three rows each time, with the chosen ids marked as taken and the chosen end
    // of the window.
    const auto login = [&](std::vector<int32_t> taken, int32_t end) {
        M::S_GET_LOGIN_AWD_INFO m;
        for (int32_t id : {3, 5, 7}) {
            M::LoginAwdMsg* row = m.add_loginawdlist();
            row->set_id(id);
            row->set_start(kNow - 10);
            row->set_end(end);
        }
        for (int32_t id : taken) {
            M::IntIntMapMsg* kv = m.add_loginawdmap();
            kv->set_key(id);
            kv->set_value(1);
        }
        data->GetLoginAwdInfo(m);
    };
    login({3, 5, 7}, kNow + 10);
    EXPECT_FALSE(data->CheckLoginAwdRed());
    login({5}, kNow + 10);
    EXPECT_EQ(data->loginAwdState.size(), 3u) << "a shorter list took back taken rewards";
    // No reply can take a mark back, so the two are removed by hand to make 3 and 7 claimable
    // again.
    data->loginAwdState.erase(3);
    data->loginAwdState.erase(7);
    // Nothing but the end of the window differs between this reply and the next: kNow is closed
    // and kNow + 1 is open.
    login({5}, kNow);
    EXPECT_FALSE(data->CheckLoginAwdRed()) << "a window ending now is closed";
    login({5}, kNow + 1);
    EXPECT_TRUE(data->CheckLoginAwdRed());
    // Only 5 is taken, so it moves behind 3 and 7, which stay in rising order.
    data->SortLoginAwd();
    std::vector<int32_t> order;
    for (const auto& row : data->loginAwdList) order.push_back(row.id());
    EXPECT_EQ(order, (std::vector<int32_t>{3, 7, 5}));

    // Each app gets a count of ten times its id against a need of 100: 70 falls short, while 110,
    // 120 and 130 reach it.
    for (int32_t app : {7, 11, 12, 13}) {
        M::S_GET_TOTAL_RECHARGE_INFO m;
        m.set_appid(app);
        m.set_rechargecnt(app * 10);
        M::TotalRechargeMsg* row = m.add_totalrechargelist();
        row->set_id(app);
        row->set_needcnt(100);
        data->GetTotalRechargeInfo(m);
    }
    // The second reply for app 11 replaces both its count and its rows: 200 now stands against a
    // need of 150 in row 111, and the old row 11 is gone.
    M::S_GET_TOTAL_RECHARGE_INFO again;
    again.set_appid(11);
    again.set_rechargecnt(200);
    M::TotalRechargeMsg* row = again.add_totalrechargelist();
    row->set_id(111);
    row->set_needcnt(150);
    data->GetTotalRechargeInfo(again);
    EXPECT_TRUE(data->CheckTotalRechargeRed(11));
    EXPECT_TRUE(data->CheckTotalRechargeRed(12)) << "120 reaches 100";
    EXPECT_FALSE(data->CheckTotalRechargeRed(7));
    // The second reply for app 11 must have left the counts and rows of the other three as they
    // were.
    for (int32_t app : {7, 12, 13}) {
        SCOPED_TRACE(app);
        EXPECT_EQ(data->rechargeCntByAppid.at(app), app * 10);
        ASSERT_EQ(data->totalRechargeListByAppid.at(app).size(), 1u);
        EXPECT_EQ(data->totalRechargeListByAppid.at(app)[0].id(), app);
    }

    M::S_DO_COMMON_COMPOSE done;
    done.set_id(4);
    // The count is taken from the reply without being cut to a limit, so code that shows it must
    // be ready for values above one.
    done.set_cnt(99);
    data->UpdateCommonComposeState(done);
    EXPECT_EQ(data->composeState.at(4), 99) << "stored as sent, above any limit";
}

}  // namespace
}  // namespace backstage_data_test
