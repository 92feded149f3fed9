// The mini-games' data objects on small tables: what each server answer stores, posts and sends.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_fish_event.h"
#include "config/tables/T_base_tiku.h"
#include "config_tables/TableFixture.h"
#include "engine/object/RuntimeFixture.h"
#include "features/fish/FishHandlers.h"
#include "features/fish/Pad_FishData.h"
#include "features/minigame/Pad_PlayCrapsData.h"
#include "features/minigame/QuestionData.h"
#include "features/role/RoleInfo.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

using config_tables_test::Store;
using Bytes = std::vector<uint8_t>;

// Keeps every UI message id of the ids it is given.
class Recorder : public CorvEventFrame::UIBase {
public:
    // Registering in the constructor means that messages posted before a recorder exists are not
    // seen; tests create it just before the call they observe.
    explicit Recorder(std::vector<uint16_t> ids) { RegistMsgId(std::move(ids)); }
    // Unregisters, so that no message is delivered to a recorder that has gone out of scope.
    ~Recorder() override { HandleDisable(); }
    // Keeps the ids in the order they arrive, which lets a test check the order of the posts as
    // well.
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override { got.push_back(msg.msgId); }
    std::vector<uint16_t> got;
};

// One outgoing message with its encoded bytes, so that a test can check field numbers and unset
// fields and not just the message type.
struct Sent {
    std::string name;
    Bytes bytes;
};

// Feeds server answers straight to the fishing, dice and quiz data objects and looks at three
// results: the stored fields, the UI messages posted and the messages sent. The objects are shared
// for the whole process, so each test starts from disposed ones and a role of its own.
class MiniGameData : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        StoredTables::SetUp();
        PadDataManager::DisposAll();
        role.fighterId = "f_7";
        role.level = 10;
        // The data objects read the player through this global pointer. It refers to a member of
        // the fixture and is cleared in teardown.
        PlayerManager::characterInfo = &role;
        NetSocket::ClientHandler::InitMsgIdMaps();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            const std::string s = m.SerializeAsString();
            sent.push_back({m.GetDescriptor()->name(), Bytes(s.begin(), s.end())});
        };
        // Row 2 is the instance event, with 3005 as its parameter; row 1 is an event of another
        // type that enters nothing.
        Store<T_base_fish_event>("FishEventContainer",
                                 "EVENT_ID,FISH_TYPE,EVENT_TYPE,EVENT_PARAM,NPC_ID\n1,1,1,0,1001\n2,5,2,3005,1001\n");
    }
    void TearDown() override {
        // The send hook and the fishing link capture locals or the fixture itself, so they are
        // dropped before those end.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        NetSocket::Handler::FishingLinks::remoteFishing = nullptr;
        PlayerManager::characterInfo = nullptr;
        PadDataManager::DisposAll();
        StoredTables::TearDown();
    }
    // The object is looked up on every call, so a test can dispose the data midway and get a new
    // one without keeping a dangling reference.
    static Pad_FishData& Fish() { return *Pad_FishData::Get(); }
    static Pad_PlayCrapsData& Craps() { return *Pad_PlayCrapsData::Get(); }
    static QuestionData& Quiz() { return *QuestionData::Get(); }
    static Com::Message::S_FISHING_EVENT Event(int32_t id) {
        Com::Message::S_FISHING_EVENT e;
        e.set_fisheventid(id);
        return e;
    }
    RoleInfo role;
    std::vector<Sent> sent;
};

TEST_F(MiniGameData, FishingResultReachesThePanelOnlyForTheOwnFighterAndTheWorldAlways) {
    std::vector<std::string> world;
    NetSocket::Handler::FishingLinks::remoteFishing = [&](const Com::Message::S_DO_FISHING& m) {
        world.push_back(m.fighterid());
    };
    for (const char* fighter : {"f_7", "f_8"}) {
        // A new recorder for each fighter keeps the two counts apart.
        Recorder panel({uint16_t(PadFishEvents::UpdateFish)});
        Com::Message::S_DO_FISHING msg;
        msg.set_fishing(1);
        msg.set_fighterid(fighter);
        NetSocket::Handler::SGetFinishFishHandler h;
        const std::string payload = msg.SerializeAsString();
        // The message takes the same way as a received one: encoded, decoded by the handler, then
        // acted on.
        h.buildMessage(Bytes(payload.begin(), payload.end()), 3054);
        h.action();
        EXPECT_EQ(panel.got.size(), std::string(fighter) == "f_7" ? 1u : 0u) << fighter;
    }
    EXPECT_EQ(world, (std::vector<std::string>{"f_7", "f_8"}));
}

TEST_F(MiniGameData, FishingEventsOpenTheirDialogAndTheChoiceGoesOutForTheLastEvent) {
    Recorder dialog({39009, 39288, 39008});
    Fish().GetFishEventAWD(2);
    EXPECT_TRUE(sent.empty()) << "no event announced yet";
    Fish().SetFishEvent(Event(1));
    EXPECT_EQ(dialog.got, (std::vector<uint16_t>{39009, 39288}));
    const T_base_fish_event* first = Fish().fishConfig();
    ASSERT_NE(first, nullptr);
    // An event the table lacks is kept, opens nothing, and leaves the earlier row.
    dialog.got.clear();
    Fish().SetFishEvent(Event(9));
    EXPECT_TRUE(dialog.got.empty());
    EXPECT_EQ(Fish().fishConfig(), first);
    Fish().GetFishEventAWD(2);
    // Choosing does not use up the event, so the same choice can be sent twice.
    Fish().GetFishEventAWD(2);
    ASSERT_EQ(sent.size(), 2u);
    // Field 1 is 9 and field 2 is 2, each one key byte and one value byte. The id comes from the
    // last event announced, although the stored row is still that of event 1.
    EXPECT_EQ(sent[1].bytes, (Bytes{0x08, 0x09, 0x10, 0x02})) << "event 9, choice 2, again";
    // The reply closes the dialog; an instance event enters its instance with NPC 0.
    const struct {
        int32_t event;
        std::vector<std::string> sends;
    } replies[] = {{2, {"C_ENTER_INSTANCE"}}, {1, {}}, {7, {}}};
    for (const auto& r : replies) {
        sent.clear();
        dialog.got.clear();
        Com::Message::S_GET_FISH_EVENT_AWD awd;
        awd.set_fisheventid(r.event);
        Fish().HandleGetFishEventAwd(awd);
        EXPECT_EQ(dialog.got, (std::vector<uint16_t>{39008})) << r.event;
        std::vector<std::string> names;
        for (const Sent& s : sent) names.push_back(s.name);
        EXPECT_EQ(names, r.sends) << r.event;
        // 3005 as a varint is BD 17: 0x3D + 0x17 * 128 = 61 + 2944. An NPC of 0 is a default value
        // and takes no bytes.
        if (!sent.empty()) EXPECT_EQ(sent[0].bytes, (Bytes{0x08, 0xBD, 0x17})) << "instance 3005, NPC unset";
    }
}

TEST_F(MiniGameData, AutoFishingPrivilegeByLevelOrVip) {
    // The role stays at level 10, so a 181 of 60 fails on level and leaves the VIP level to
    // decide, where 4 reaches the bound and 3 does not. A negative 181 passes by level even with
    // an unreachable VIP bound.
    const struct {
        const char* constants;  // rows of 181 and 182
        int32_t vip;
        bool granted;
    } cases[] = {{"", 0, true},  // a missing 181 reads 0: every level passes
                 {"181,60,\n182,4,\n", 4, true},
                 {"181,60,\n182,4,\n", 3, false},
                 {"181,-5,\n182,99,\n", 0, true}};
    for (const auto& c : cases) {
        // A new data object for each case, so that a privilege granted before cannot carry over.
        PadDataManager::DisposAll();
        Store<T_base_common_constant>("CommonConstantContainer", std::string("KEY,VALUE,DESC\n") + c.constants);
        role.viplvl = c.vip;
        Fish().CheckAutoFish();
        EXPECT_EQ(Fish().AutoFish, c.granted) << c.constants << " vip " << c.vip;
    }
}

TEST_F(MiniGameData, DiceRowsRepliesAndRedDot) {
    // Entries are split at semicolons and need five numbers. The first has four and is dropped,
    // the second gives the price 30, and the last number of entry 4 gives the free throws.
    Store<T_base_common_constant_ext>("CommonConstantExtContainer",
                                      "KEY,VALUE,DESC\n113,\"1,1,20,0;2,2,30,0,10;4,4,0,0,3\",\n");
    Craps().GetLocalData();
    EXPECT_EQ(Craps().BuyInfo.count(1), 0u) << "four numbers: skipped";
    ASSERT_EQ(Craps().BuyInfo.count(2), 1u);
    EXPECT_EQ(Craps().BuyInfo.at(2).Money, 30);
    EXPECT_EQ(Craps().FreeMaxCnt, 3);

    Recorder panel({40415, 40416, 40417});
    Com::Message::S_SHOW_DRAGON_HUNT_INFO info;
    info.set_type(1);
    info.set_pos(5);
    // Two values share this number: the tens digit is the group and the units digit the level, so
    // 23 is read as 2 and 3.
    info.set_dragongroup(23);
    info.add_groupawd(11);
    auto* used = info.add_dragontime();
    used->set_key(5);
    used->set_value(3);
    Craps().GetPlayCrapsInfo(info);
    // The same answer again appends its awards to the stored ones, so 11 is there twice.
    Craps().GetPlayCrapsInfo(info);
    EXPECT_TRUE(panel.got.empty()) << "the whole state refreshes no panel";
    EXPECT_EQ(Craps().PlayerGroup, 2);
    EXPECT_EQ(Craps().PlayerLevel, 3);
    EXPECT_EQ(Craps().GroupAwdState, (std::vector<int32_t>{11, 11}));
    EXPECT_FALSE(Craps().CanShowRed()) << "0 bought + 3 free - 3 used";
    // Type 2 is the answer to a purchase. It brings a position of 40, which must not be taken
    // over.
    info.set_type(2);
    info.set_pos(40);
    info.set_dragoncnt(2);
    Craps().GetPlayCrapsInfo(info);
    EXPECT_EQ(panel.got, (std::vector<uint16_t>{40415}));
    EXPECT_EQ(Craps().PlayerPos, 5) << "a purchase leaves the position";
    // 2 bought + 3 free - 3 used leaves 2 throws, so the dot shows.
    EXPECT_TRUE(Craps().CanShowRed());
    used->set_value(9);
    Craps().SetBuyCnt(info.dragontime());
    // 2 + 3 - 9 is not raised to 0, so callers have to compare with greater than zero.
    EXPECT_EQ(Craps().AvailableThrows(), -4);
    EXPECT_FALSE(Craps().CanShowRed());
}

TEST_F(MiniGameData, QuizScheduleIsOrderedAndItsBoundariesHold) {
    Store<T_base_tiku>("GuildQuizContainer", "ID,TYPE,ANSWER_CORRECT\n3,1,2\n");
    Recorder panel({39063, 39957, 39958, 39959});
    Com::Message::S_GET_GUILD_QUESTION list;
    // Sent out of order on purpose: the expected positions and the overall start and end only hold
    // if the list is sorted.
    const int32_t times[][3] = {{1, 200, 230}, {0, 100, 130}, {2, 240, 260}};  // Id, start, end
    for (const auto& t : times) {
        auto* q = list.add_questionmsgmap();
        q->set_id(t[0]);
        q->set_anid(t[0] == 0 ? 3 : 8);
        q->set_starttm(t[1]);
        q->set_endtm(t[2]);
    }
    Quiz().GetQuestionInfosRes(list);
    EXPECT_EQ(panel.got, (std::vector<uint16_t>{39063, 39957}));
    // The activity runs from the earliest start to the latest end.
    EXPECT_EQ(Quiz().ActStartTm, 100);
    EXPECT_EQ(Quiz().ActEndTm, 260);
    EXPECT_EQ(Quiz().QutstiosnInfos[0].CorrectAnswer, 1) << "bank answer 2 is B";
    EXPECT_EQ(Quiz().QutstiosnInfos[1].CorrectAnswer, 0) << "no bank row: A";
    // A question is open from its start up to but not including its end: 129 still finds question
    // 0, 130 finds none. Between two questions there is none either.
    const struct {
        int32_t now;
        int32_t id;  // -1: none
    } at[] = {{99, -1}, {100, 0}, {129, 0}, {130, -1}, {229, 1}, {230, -1}, {240, 2}, {260, -1}};
    for (const auto& c : at) {
        const QuestionInfo* q = Quiz().GetSuitQuestion(c.now);
        EXPECT_EQ(q ? q->Id : -1, c.id) << c.now;
    }
    ASSERT_NE(Quiz().GetNextSuitQuestion(1), nullptr);
    EXPECT_EQ(Quiz().GetNextSuitQuestion(1)->Id, 2);
    // The last question has no successor and gives null, which callers must expect.
    EXPECT_EQ(Quiz().GetNextSuitQuestion(2), nullptr);

    // Only flag 0 means that the award can still be claimed; both other values turn it off.
    for (const auto& [flag, claimable] : {std::pair{0, true}, {1, false}, {2, false}}) {
        Com::Message::S_RANK_QUESTION_ANSWER rank;
        rank.set_awdflag(flag);
        // Ranks from the server count from 0 and are stored counting from 1, for the player and
        // for the list.
        rank.set_playerrank(0);
        rank.add_ranklist()->set_name("a");
        Quiz().GetQuestionRankListRes(rank);
        EXPECT_EQ(Quiz().AwdFlag, claimable) << flag;
        EXPECT_EQ(Quiz().SelfIndex, 1);
        EXPECT_EQ(Quiz().QutstiosnRanks.at(0).RankIndex, 1);
    }
    Quiz().AwdFlag = true;
    Com::Message::S_QUESTION_ANSWER_AWD awd;
    // Only 1 means that the award was given.
    awd.set_succ(2);
    Quiz().GetAwdRes(awd);
    EXPECT_TRUE(Quiz().AwdFlag) << "not given: still claimable";
    awd.set_succ(1);
    Quiz().GetAwdRes(awd);
    EXPECT_FALSE(Quiz().AwdFlag);

    // An empty list gives the activity no times.
    Quiz().GetQuestionInfosRes(Com::Message::S_GET_GUILD_QUESTION());
    EXPECT_EQ(Quiz().ActStartTm, 0);
    EXPECT_EQ(Quiz().ActEndTm, 0);
    EXPECT_EQ(Quiz().GetSuitQuestion(100), nullptr);
}

}  // namespace
