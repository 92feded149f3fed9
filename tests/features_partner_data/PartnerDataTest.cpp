/*
 * Partner records are built here from small in-memory tables, fed with server replies, and checked
 * through record fields, posted UI messages and sent requests. The PartnerData fixture stores the
 * tables, installs hooks on the log, the network handle and the game texts, then builds the
 * records; those hooks are global, so TearDown takes them out again. Most replies travel as
 * serialized bytes through a handler's parse and action, while a UiRecorder created in the test
 * collects what is posted in response. Building the records already sends one request, so the list
 * of sent messages is not empty when a test body starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/message.h>

#include "../config_tables/TableFixture.h"
#include "../ui/UiTestFixture.h"
#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fz_skill.h"
#include "config/tables/T_base_partner.h"
#include "config/tables/T_base_partner_pro.h"
#include "config/tables/T_base_zd_skill.h"
#include "engine/Log.h"
#include "features/partner/CServicesPartner.h"
#include "features/partner/NewPartnerData.h"
#include "features/partner/PartnerHandlers.h"
#include "features/partner/PartnerRed.h"
#include "features/role/RoleInfo.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/partner.pb.h"
#include "ui/PadDataManager.h"
#include "world/ai/follower/FollowerAI.h"
#include "world/entity/PlayerManager.h"

namespace {

using config_tables_test::Store;
using namespace Com::Message;

// UiRecorder registers for just these four ids, so the exact sequences the tests expect say
// nothing about other UI messages.
constexpr uint16_t kPartnerUpRes = 40223, kPartnerActRes = 40224, kSetPartnerPos = 39143, kSetPartnerSkillCD = 39193;

// The partner UI messages in arrival order, with SetPartnerPos's two ints.
class UiRecorder : public CorvEventFrame::KrellBase {
public:
    // ids_ has its initializer in the class, so it is filled before this body runs even though it
    // is declared last.
    UiRecorder() { CorvEventFrame::UIBase::RegistSelf(this, ids_); }
    ~UiRecorder() override { CorvEventFrame::UIBase::UnRegistSelf(this, ids_); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        posted.push_back(msg.msgId);
        // The payload is recognised by its type, not by the id: a message of another shape still
        // lands in posted but adds nothing to pos or activated.
        if (auto* two = dynamic_cast<MsgTwoParam<int32_t, int32_t>*>(&msg)) pos.emplace_back(two->Data(), two->DataTwo());
        // The pointer itself is kept, so a test can check that the message carries the very record
        // that GetPartnerData returns.
        if (auto* one = dynamic_cast<MsgOneParam<PartnerDataExtend*>*>(&msg)) activated.push_back(one->Data());
    }
    std::vector<uint16_t> posted;
    std::vector<std::pair<int32_t, int32_t>> pos;
    std::vector<PartnerDataExtend*> activated;

private:
    std::vector<uint16_t> ids_{kPartnerUpRes, kPartnerActRes, kSetPartnerPos, kSetPartnerSkillCD};
};

// Partners 1 (man, needs lock stage 3 level 5, zd skill 1001 learned at level 2), 2 (man, no
// growth rows, no requirement), 3 (an Other row of sub type 1), 4 (other, zd skill only in the
// assist table); texts as "group.key:args".
class PartnerData : public uitest::UiFixture {
protected:
    // Order matters: the tables, texts, role and send hook must be in place before
    // InitPartnerData, which reads the tables and sends a request the hook has to catch.
    void SetUp() override {
        UiFixture::SetUp();
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        // NEED_PAR "1,3;2,5" reads as stage 3, level 5, while partner 4's "1,3" has one part and
        // serves the table-error test. The ITEMID column (7001 to 7004) is what UsePartnerId shows
        // once a partner fights.
        Store<T_base_partner>("PartnerContainer",
                              "PARTNER_ID,TYPE,SUB_TYPE,SKILLLIST,ZD_SKILLLIST,COST_ITEM,NEED_PAR,ITEMID,ATTACK_ID\n"
                              "1,1,0,\"1001,1101,1901\",1001,\"5001,2;5002,1\",\"1,3;2,5\",7001,100\n"
                              "2,1,0,,0,,,7002,0\n"
                              "3,2,1,,0,,,7003,0\n"
                              "4,1,2,1201,1201,,\"1,3\",7004,0\n");
        // Partner 1 learns 1001 and 1101 at level 2 and 1901 at level 4; levels 1 and 3 teach
        // nothing, which lets the tests see such rows being passed over.
        Store<T_base_partner_pro>("PartnerProContainer",
                                  "ID,PARTNER_ID,LEVEL,LEARN_SKILL\n"
                                  "1,1,1,\n"
                                  "2,1,2,\"1001,1101\"\n"
                                  "3,1,3,\n"
                                  "4,1,4,1901\n"
                                  "5,4,1,\n");
        Store<T_base_zd_skill>("ZdSkillContainer", "SKILL_ID,BASE_SKILL_ID\n1001,1000\n");
        Store<T_base_fz_skill>("FzSkillContainer", "SKILL_ID,BASE_SKILL_ID\n1201,1200\n");
        // Two keys get real formats. Any other lookup returns its own group and key, so an
        // expected text such as PartnerSkillName.1001 shows which entry was asked for.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            if (g == "Partner" && k == "activeState_2") return std::string("%s stage %s level %s");
            if (g == "Partner" && k == "LearnSkillOnLevel") return std::string("at %s: %s");
            return std::string(g) + "." + std::string(k);
        });
        // role is a member of the fixture, so the global pointer must be cleared in TearDown
        // before the fixture is destroyed.
        PlayerManager::characterInfo = &role;
        NetSocket::ClientHandler::InitMsgIdMaps();
        // sent and sentBytes grow together, one entry per message. Tests clear sent alone, after
        // which the indexes no longer match; that is why they read the payload with
        // sentBytes.back().
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetTypeName());
            sentBytes.push_back(m.SerializeAsString());
        };
        sink_ = engine::AddLogSink([this](engine::LogLevel level, std::string_view message, std::string_view) {
            if (level >= engine::LogLevel::Warning) logged.emplace_back(message);
        });
        data = NewPartnerData::Instance();
        // A fatal failure in SetUp makes gtest skip the test body but still run TearDown, so the
        // hooks installed above are removed in that case too.
        ASSERT_NE(data, nullptr);
        data->InitPartnerData();
    }
    void TearDown() override {
        // The sink and the send hook both capture this, so neither may outlive the fixture.
        engine::RemoveLogSink(sink_);
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        PlayerManager::characterInfo = nullptr;
        PadDataManager::DisposAll();
        common::GameTexts::SetLanguage(nullptr);
        LoadConfigManager::ResetTables();
        UiFixture::TearDown();
    }

    // The message as the server sends it, through its handler's parse and action.
    template <class Handler>
    void Reply(const google::protobuf::Message& msg, int32_t id) {
        Handler h;
        // The span passed to buildMessage points into this string, which therefore has to live
        // until action() has run.
        const std::string bytes = msg.SerializeAsString();
        h.buildMessage(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), id);
        h.action();
    }
    // Server instance ids are made as 500 plus the config id, so partner 1 is 501 and a mix-up of
    // the two ids shows in the checks. Status 1 means fighting and 0 resting.
    void Fight(int32_t configId, int32_t status) {
        S_PARTNER_CALL call;
        call.set_partnerid(500 + configId);
        call.set_playerpartnerid(configId);
        call.set_partnerfightstatus(status);
        Reply<NetSocket::Handler::SPartnerFight>(call, 11030);
    }
    // Type 1 is an activation and type 2 a level-up. Level 2 and exp 30 are fixed; a test that
    // needs another level changes the returned message.
    S_PARTNER_UPLEVEL UpLevel(int32_t type, int32_t configId, std::vector<int32_t> skills) {
        S_PARTNER_UPLEVEL m;
        m.set_type(type);
        m.set_partnerid(500 + configId);
        m.set_playerpartnerid(configId);
        m.set_partnerlevel(2);
        m.set_partnerexp(30);
        for (int32_t s : skills) m.add_partnerskilllist()->set_skillid(s);
        return m;
    }
    size_t SentCount(std::string_view type) const {
        size_t n = 0;
        for (const std::string& s : sent) n += s == type;
        return n;
    }
    // The partner must have a record, as the pointer is used unchecked. In the result 1 is a
    // learned skill and 0 one not yet learned, in SKILLLIST order.
    std::vector<int32_t> SkillStates(int32_t id) const {
        std::vector<int32_t> out;
        for (const SkillList& s : data->GetPartnerData(id)->allSkillList) out.push_back(s.state);
        return out;
    }

    RoleInfo role;
    NewPartnerData* data = nullptr;
    std::vector<std::string> sent, sentBytes, logged;

private:
    int sink_ = 0;
};

TEST_F(PartnerData, RecordsBySubTypeInTableOrder) {
    ASSERT_EQ(data->AllPartnerDic().size(), 3u);  // the Other row makes no record
    std::vector<int32_t> ids;
    for (const auto& [id, r] : data->AllPartnerDic()) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 4}));

    // A sub type without partners still has its group, here wonman with an empty list, so a lookup
    // by sub type finds a list rather than nothing.
    std::vector<std::pair<PartnerSubType, size_t>> groups;
    for (const auto& [type, list] : data->TypePartnerDic()) groups.emplace_back(type, list.size());
    EXPECT_EQ(groups, (std::vector<std::pair<PartnerSubType, size_t>>{
                          {PartnerSubType::man, 2}, {PartnerSubType::wonman, 0}, {PartnerSubType::other, 1}}));
    // The lists hold the same objects as the dictionary.
    EXPECT_EQ(data->TypePartnerDic().Find(PartnerSubType::man)->front().get(), data->GetPartnerData(1));

    const PartnerDataExtend* p1 = data->GetPartnerData(1);
    // The state is -1 until the server reports the partner, then 0 when resting and 1 when
    // fighting.
    EXPECT_EQ(p1->state, -1);
    EXPECT_EQ(p1->partnerData, LoadConfigManager::PartnerContainer->GetPatnerData(1));  // the table's own row
    EXPECT_EQ(p1->DefaultSkill, 100);
    EXPECT_EQ(p1->MaxLevel, 4);
    EXPECT_EQ(data->GetPartnerData(2)->MaxLevel, 0);  // no growth rows
    // An empty SKILLLIST is one piece, converted to skill 0, as the game splits it.
    EXPECT_EQ(SkillStates(2), (std::vector<int32_t>{0}));
    EXPECT_EQ(SkillStates(1), (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(data->GetPartnerData(3), nullptr);
    // Building the records asks the server for the list once.
    EXPECT_EQ(sent, (std::vector<std::string>{"Com.Message.C_PARTNER_INFO"}));
}

TEST_F(PartnerData, ActivationRequirementAgainstTheLock) {
    struct Case {
        int32_t stage, level;
        bool can;
        const char* colour;
    };
    // Stage and level must both be met: at stage 2 even level 9 does not make up for the required
    // stage 3.
    for (const Case& c : {Case{3, 4, false, "[198F4E]"}, Case{3, 5, true, "[E74444]"}, Case{2, 9, false, "[198F4E]"}}) {
        role.MarryUpStage = c.stage;
        role.MarryUpLevel = c.level;
        const PartnerActiveInfo& info = data->CheckIsActive(1);
        SCOPED_TRACE(c.level);
        EXPECT_EQ(info.CanAcitve, c.can);
        EXPECT_EQ(info.Stage, 3);
        EXPECT_EQ(info.Level, 5);
        // The tip quotes the required stage and level, not the role's own, so its numbers are the
        // same in all three cases.
        EXPECT_EQ(info.ErrTip, std::string("[A16868]") + c.colour + " stage 3 level 5");
        ASSERT_NE(info.ItemStr, nullptr);
        // COST_ITEM "5001,2;5002,1" splits at the semicolon into two entries.
        EXPECT_EQ(info.ItemStr->size(), 2u);
    }
    // No requirement: activatable, the result cleared of the last call.
    const PartnerActiveInfo& free = data->CheckIsActive(2);
    EXPECT_TRUE(free.CanAcitve);
    EXPECT_EQ(free.Stage, 0);
    EXPECT_EQ(free.ErrTip, "");
    EXPECT_EQ(free.ItemStr, nullptr);
    EXPECT_FALSE(data->CheckIsActive(99).CanAcitve);
}

TEST_F(PartnerData, RequirementOfOnePartIsATableErrorAndNotActivatable) {
    // The lock is far beyond any requirement in the table, so the refusal can come only from the
    // malformed NEED_PAR.
    role.MarryUpStage = 9;
    role.MarryUpLevel = 9;
    EXPECT_FALSE(data->CheckIsActive(4).CanAcitve);
    bool found = false;
    for (const std::string& l : logged) found |= l.find("NEED_PAR") != std::string::npos;
    EXPECT_TRUE(found);
}

TEST_F(PartnerData, PartnerListRestoresRecordsAndSummonsTheFighterOnce) {
    UiRecorder ui;
    S_PARTNER_INFO info;
    // Config id 77 is not in the table. It is reported as fighting too, so the single
    // C_PARTNER_CALL expected below also proves that an unknown entry summons nothing.
    for (auto [config, status] : {std::pair{1, 1}, std::pair{2, 0}, std::pair{77, 1}}) {
        PlayerPartnerMessage* p = info.add_playerpartnerlist();
        p->set_partnerid(500 + config);
        p->set_playerpartnerid(config);
        p->set_partnerlevel(3);
        p->set_partnerexp(12);
        p->set_partnerfightstatus(status);
    }
    // Drops the list request made while the records were built.
    sent.clear();
    Reply<NetSocket::Handler::SPartnerInitInfo>(info, 11036);

    const PartnerDataExtend* p1 = data->GetPartnerData(1);
    EXPECT_EQ(p1->SolePartnerID, 501);
    EXPECT_EQ(p1->Level, 3);
    EXPECT_EQ(p1->exp, 12);
    EXPECT_EQ(p1->state, 1);
    // The reply carries no skills, so this comes from the growth rows: 1001 is learned at level 2,
    // which level 3 has passed.
    EXPECT_EQ(p1->ZdSkill, 1001);
    EXPECT_EQ(SkillStates(1), (std::vector<int32_t>{1, 1, 0}));  // level 4's skill not yet
    EXPECT_EQ(data->GetPartnerData(2)->state, 0);
    EXPECT_EQ(data->UsePartnerId, 7001);
    // The pair is the skill and its base skill, 1000 being the BASE_SKILL_ID of 1001 in the
    // active-skill table.
    EXPECT_EQ(ui.pos, (std::vector<std::pair<int32_t, int32_t>>{{1001, 1000}}));
    ASSERT_EQ(SentCount("Com.Message.C_PARTNER_CALL"), 1u);
    C_PARTNER_CALL call;
    ASSERT_TRUE(call.ParseFromString(sentBytes.back()));
    EXPECT_EQ(call.partnerid(), 501);
    EXPECT_EQ(call.status(), 1);
}

TEST_F(PartnerData, FightAndRestMoveTheItemIdAndPostTheSkillButton) {
    UiRecorder ui;
    // Partner 4 was never reported by the server, yet a fight status alone is enough to set its
    // state and the item id.
    Fight(4, 1);
    EXPECT_EQ(data->UsePartnerId, 7004);
    EXPECT_EQ(data->GetPartnerData(4)->state, 1);
    Fight(4, 0);
    EXPECT_EQ(data->UsePartnerId, 0);
    // ZdSkill unknown (0): no skill table knows it, so no SetPartnerPos.
    EXPECT_EQ(ui.posted, (std::vector<uint16_t>{kSetPartnerSkillCD, kPartnerUpRes, kSetPartnerSkillCD, kPartnerUpRes}));

    // The assist skill table answers when the active-skill table lacks the skill.
    data->UpLeveAndActivePartnerInfo(UpLevel(2, 4, {1201}));
    // The level-up above posts messages of its own; clearing them leaves those of the next Fight.
    ui.posted.clear();
    Fight(4, 0);
    EXPECT_EQ(ui.posted, (std::vector<uint16_t>{kSetPartnerSkillCD, kSetPartnerPos, kPartnerUpRes}));
    EXPECT_EQ(ui.pos, (std::vector<std::pair<int32_t, int32_t>>{{1201, 1200}}));
}

TEST_F(PartnerData, ActivationAndLevelUpReplies) {
    UiRecorder ui;
    // An empty skill list: the record is activated but no PartnerActRes.
    Reply<NetSocket::Handler::SPartnerUpLevel>(UpLevel(1, 2, {}), 11024);
    const PartnerDataExtend* p2 = data->GetPartnerData(2);
    EXPECT_EQ(p2->Level, 2);
    EXPECT_EQ(p2->exp, 30);
    EXPECT_EQ(p2->state, 0);
    EXPECT_EQ(p2->SolePartnerID, 502);
    EXPECT_EQ(ui.posted, (std::vector<uint16_t>{kPartnerUpRes}));

    ui.posted.clear();
    Reply<NetSocket::Handler::SPartnerUpLevel>(UpLevel(1, 1, {1001}), 11024);
    PartnerDataExtend* p1 = data->GetPartnerData(1);
    // The activation message comes before the general update, and a listener may rely on that
    // order.
    EXPECT_EQ(ui.posted, (std::vector<uint16_t>{kPartnerActRes, kPartnerUpRes}));
    EXPECT_EQ(ui.activated, (std::vector<PartnerDataExtend*>{p1}));
    EXPECT_EQ(p1->ZdSkill, 1001);
    // The reply lists just 1001, yet 1101 is learned as well, because an activation goes by the
    // growth row of level 2, which teaches both.
    EXPECT_EQ(SkillStates(1), (std::vector<int32_t>{1, 1, 0}));

    // A level-up marks exactly the listed skills and keeps the state.
    p1->state = 1;
    ui.posted.clear();
    Reply<NetSocket::Handler::SPartnerUpLevel>(UpLevel(2, 1, {1901}), 11024);
    // 1901 belongs to level 4 while the record stands at level 2: here the server's list decides,
    // not the growth rows.
    EXPECT_EQ(SkillStates(1), (std::vector<int32_t>{1, 1, 1}));
    EXPECT_EQ(p1->state, 1);
    EXPECT_EQ(ui.posted, (std::vector<uint16_t>{kPartnerUpRes}));

    // Another type changes nothing but still tells the panel.
    ui.posted.clear();
    // Level 40 differs from the record's level 2, so a reply applied by mistake would show.
    S_PARTNER_UPLEVEL other = UpLevel(3, 1, {});
    other.set_partnerlevel(40);
    Reply<NetSocket::Handler::SPartnerUpLevel>(other, 11024);
    EXPECT_EQ(p1->Level, 2);
    EXPECT_EQ(ui.posted, (std::vector<uint16_t>{kPartnerUpRes}));
}

TEST_F(PartnerData, RepliesForAPartnerWithoutRecordChangeNothing) {
    UiRecorder ui;
    // 42 is no partner's ITEMID and not 0, so both a wrong summon and a wrong reset would change
    // it. Partner 3 has a table row but no record; 99 has neither.
    data->UsePartnerId = 42;
    Reply<NetSocket::Handler::SPartnerUpLevel>(UpLevel(1, 3, {}), 11024);
    Fight(3, 1);
    Fight(99, 0);
    EXPECT_TRUE(ui.posted.empty());
    EXPECT_EQ(data->UsePartnerId, 42);
    NetSocket::Handler::SPartnerFight unparsed;
    EXPECT_EQ(unparsed.getMessageString(), "");
}

TEST_F(PartnerData, RebuildForgetsTheServersValuesButKeepsTheItemId) {
    Fight(1, 1);
    data->InitPartnerData();
    // The records are looked up again after the rebuild instead of reusing pointers taken before
    // it.
    EXPECT_EQ(data->GetPartnerData(1)->state, -1);
    EXPECT_EQ(data->GetPartnerData(1)->SolePartnerID, 0);
    EXPECT_EQ(data->UsePartnerId, 7001);
}

TEST_F(PartnerData, SkillLookups) {
    EXPECT_EQ(data->GetBaseSkillID(1001), 1000);
    EXPECT_EQ(data->GetBaseSkillID(1201), 0);  // only the active-skill table counts here
    // The arguments are the current level and the partner. The tip names the first skill of the
    // next row above that level that teaches one, so 1101 is not mentioned.
    EXPECT_EQ(data->GetNextSkillTip(0, 1), "at 2: PartnerSkillName.1001");
    // Level 3 teaches nothing, so the search goes on to level 4. Past the last teaching row, or
    // without growth rows, the tip is empty.
    EXPECT_EQ(data->GetNextSkillTip(2, 1), "at 4: PartnerSkillName.1901");
    EXPECT_EQ(data->GetNextSkillTip(4, 1), "");
    EXPECT_EQ(data->GetNextSkillTip(0, 2), "");
}

TEST_F(PartnerData, PartnerFollowerAIAsksThePartnerDataForBaseSkills) {
    // The lookup needs no owner, so a null one will do here.
    PartnerFollowerAI ai(nullptr);
    EXPECT_EQ(ai.GetBaseSkillID(1001), 1000);
    EXPECT_EQ(ai.GetBaseSkillID(5), 0);
}

TEST_F(PartnerData, RequestBytes) {
    sent.clear();
    CServicesPartner::SendParnterUpgrade(1, 1, 0, 0);
    // Activation leaves instance id and flag at 0: off the wire.
    EXPECT_EQ(sent, (std::vector<std::string>{"Com.Message.C_PARTNER_UPLEVEL"}));
    // Each pair is a protobuf tag and its value: 08 is field 1, 10 is field 2, both varints. The
    // literal may hold no zero byte, since std::string would stop there.
    EXPECT_EQ(sentBytes.back(), std::string("\x08\x01\x10\x01"));
    CServicesPartner::SendParnterUpgrade(2, 1, 501, 1);
    // 501 is 3 * 128 + 117, so as a varint it is 117 with the high bit set (f5), then 03.
    EXPECT_EQ(sentBytes.back(), std::string("\x08\x02\x10\x01\x18\xf5\x03\x20\x01"));
}

// The bag-partner skill requests take the bag record first, the skill second; on the wire the
// skill stays field 1 and the bag record field 2.
TEST_F(PartnerData, SkillRequestsTakeTheBagRecordThenTheSkill) {
    struct Case {
        const char* name;
        // Both parameters are int32_t, so swapped arguments would still compile; the byte check
        // below is what catches them.
        void (*send)(int32_t, int32_t);
    };
    const Case cases[] = {{"Com.Message.C_PARTNER_SKILL_UPGRADE", &CServicesPartner::SendParnterSkillUpgrade},
                          {"Com.Message.C_PARTNER_SKILL_REMOVE", &CServicesPartner::SendParnterSkillRemove}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        c.send(/*bag record*/ 7, /*skill*/ 1001);
        EXPECT_EQ(sent, (std::vector<std::string>{c.name}));
        // SkillID (1) = 1001, PlayerBackpackID (2) = 7.
        EXPECT_EQ(sentBytes.back(), std::string("\x08\xe9\x07\x10\x07"));
    }
}

TEST(PartnerRedDots, AnyTrueValueOfAnySubType) {
    PartnerRed red;
    EXPECT_FALSE(red.CheckRed());
    // Entries that exist but are false must not light the dot, and neither must an empty list.
    red.RedDic.GetOrAdd(0).Set(1, false);
    red.RedDic.GetOrAdd(2).Set(4, false);
    EXPECT_FALSE(red.CheckRed());
    EXPECT_FALSE(PartnerRed::CheckListRed({}));
    // One true entry is enough, even though sub type 0 and partner 4 beside it stay false.
    red.RedDic.GetOrAdd(2).Set(5, true);
    EXPECT_TRUE(red.CheckRed());
}

}  // namespace
