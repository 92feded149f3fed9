// The ranking replies from their wire payloads through the handler registry into the ranking
// data, what each posts to the ranking panel, and the bytes of the ranking requests.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "RankFixture.h"
#include "features/rank/CServicesRank.h"
#include "features/rank/RankHandlers.h"
#include "protocol/proto/rank.pb.h"

namespace ranktest {
namespace {

namespace pb = google::protobuf;
using namespace Com::Message;

// Returns -1 for a missing key and 0 for a key with an empty list, so tests can tell a reply that
// was never filed from one filed without rows.
template <class Map>
int Rows(const Map& map, int32_t key) {
    auto it = map.find(key);
    return it == map.end() ? -1 : int(it->second.size());
}

// A reply of the named type: 21 entries (2 pages), one row, career 2, own rank 5 and value 77
// under whatever names the reply gives them.
std::unique_ptr<pb::Message> Reply(const std::string& name) {
    // The lookup needs the full name with its package, and finds only types whose generated code
    // is linked in. A miss gives a null result, which the caller must check.
    const pb::Descriptor* d = pb::DescriptorPool::generated_pool()->FindMessageTypeByName("Com.Message." + name);
    EXPECT_NE(d, nullptr) << name;
    if (!d) return nullptr;
    // New on the prototype hands ownership to the caller, hence the unique_ptr.
    std::unique_ptr<pb::Message> m(pb::MessageFactory::generated_factory()->GetPrototype(d)->New());
    const pb::Reflection* r = m->GetReflection();
    for (int i = 0; i < d->field_count(); ++i) {
        const pb::FieldDescriptor* f = d->field(i);
        const std::string& n = f->name();
        // Repeated message fields are handled before the names, because SetInt32 works only on
        // singular int32 fields. Each such list gets one default row whatever it is called, and
        // fields matching no branch keep their defaults.
        if (f->is_repeated() && f->type() == pb::FieldDescriptor::TYPE_MESSAGE) r->AddMessage(m.get(), f);
        else if (n == "RankNum") r->SetInt32(m.get(), f, 21);
        else if (n == "Career" || n == "Carrer") r->SetInt32(m.get(), f, 2);
        else if (n == "PlayerRank" || n == "GuildRank") r->SetInt32(m.get(), f, 5);
        else if (n == "RankValue" || n == "JctID" || n == "Combat" || n == "Level") r->SetInt32(m.get(), f, 77);
    }
    return m;
}

class RankReplies : public RankFixture {
protected:
    // The announced total and the rows sent are independent, so Battle(0, 40, 0) gives two pages
    // with no rows at all. Player ids count up from 100, which lets a test recognise a row by its
    // place.
    void Battle(int32_t career, int32_t rankNum, int rows) {
        S_GET_BATTLE_VALUE_RANK msg;
        msg.set_career(career);
        msg.set_ranknum(rankNum);
        for (int i = 0; i < rows; ++i) msg.add_ranklist()->mutable_basemsg()->set_playerid(100 + i);
        Run(4302, msg);
    }
};

// One table drives every reply type through the same checks: page count, rows stored, and the
// message posted. A new reply type is covered by adding a row with its id, its event and the place
// where its data should land.
TEST_F(RankReplies, EveryReplyFillsItsContainerAndPostsItsKindOrNothing) {
    struct Case {
        int32_t id;
        const char* reply;
        PadRankEvents event;  // Initial: nothing is posted
        // False where the posted rank and value are not to be compared with the 5 and 77 that
        // Reply fills in. The fishing reply 4351 is such a case, as it posts the rank and value
        // held from the fishing point reply.
        bool ownFields;
        // The address and the count may belong to different containers: 4351 stores its row in
        // fishingRankList but posts the address of fishPTRankList. Where Rows is used, its key is
        // part of the check, 2 for lists filed by the reply's career and 0 for lists filed under a
        // fixed key.
        std::function<std::pair<const void*, int>(const RankData&)> container;  // posted, its rows
    };
    const Case cases[] = {
        {4302, "S_GET_BATTLE_VALUE_RANK", PadRankEvents::RefreshBattleRankData, true, [](const RankData& d) { return std::pair{static_cast<const void*>(&d.battleRankList), Rows(d.battleRankList, 2)}; }},
        {4304, "S_GET_PLAYER_LEVEL_RANK", PadRankEvents::RefreshLevelRankData, true, [](const RankData& d) { return std::pair{static_cast<const void*>(&d.levelRankList), Rows(d.levelRankList, 2)}; }},
        {4386, "S_GET_SHENGZHUANG_RANK", PadRankEvents::RefreshShengZhuangRankData, true, [](const RankData& d) { return std::pair{static_cast<const void*>(&d.ShengZhuangRankList), Rows(d.ShengZhuangRankList, 0)}; }},
        {4369, "S_GET_CHARM_RANK", PadRankEvents::RefreshCharmData, true, [](const RankData& d) { return std::pair{static_cast<const void*>(&d.charmlRankList), Rows(d.charmlRankList, 2)}; }},
        {4308, "S_GET_REALM_RANK", PadRankEvents::Initial, false, [](const RankData& d) { return std::pair{static_cast<const void*>(nullptr), int(d.realmRankList.size())}; }},
        {4306, "S_GET_JCT_RANK", PadRankEvents::RefreshJctRankData, true, [](const RankData& d) { return std::pair{static_cast<const void*>(&d.jctRankList), int(d.jctRankList.size())}; }},
        {4312, "S_GET_MARRY_RANK", PadRankEvents::Initial, false, [](const RankData& d) { return std::pair{static_cast<const void*>(nullptr), int(d.marryRankList.size())}; }},
        {4314, "S_GET_EQUIP_RANK", PadRankEvents::RefreshEquipRankData, true, [](const RankData& d) { return std::pair{static_cast<const void*>(&d.equipRankList), Rows(d.equipRankList, 2)}; }},
        {4367, "S_GET_MOUNT_RANK", PadRankEvents::RefreshMountRankData, true, [](const RankData& d) { return std::pair{static_cast<const void*>(&d.MountRankList), Rows(d.MountRankList, 2)}; }},
        {4377, "S_GET_ACHIEVEMENT_RANK", PadRankEvents::RefreshAchievementRankData, true, [](const RankData& d) { return std::pair{static_cast<const void*>(&d.AchievementRankList), Rows(d.AchievementRankList, 2)}; }},
        {4379, "S_GET_SPEED_RANK", PadRankEvents::RefreshBattleSpeedRankData, true, [](const RankData& d) { return std::pair{static_cast<const void*>(&d.BattleSpeedRankList), Rows(d.BattleSpeedRankList, 2)}; }},
        {4316, "S_GET_PARTNER_RANK", PadRankEvents::Initial, false, [](const RankData& d) { return std::pair{static_cast<const void*>(nullptr), Rows(d.huoBanRankList, 0)}; }},
        {4320, "S_GET_JINJIE_RANK", PadRankEvents::RefreshJinJieRankData, true, [](const RankData& d) { return std::pair{static_cast<const void*>(&d.upgradeRankList), Rows(d.upgradeRankList, 0)}; }},
        {4310, "S_GET_FASHION_RANK", PadRankEvents::RefreshFashionRankData, true, [](const RankData& d) { return std::pair{static_cast<const void*>(&d.FashionRankList), Rows(d.FashionRankList, 2)}; }},
        {4318, "S_GET_GUILDVITALITY_RANK", PadRankEvents::Initial, false, [](const RankData& d) { return std::pair{static_cast<const void*>(nullptr), Rows(d.guildActivityRankList, 0)}; }},
        {4322, "S_GET_GUILDCOMBAT_RANK", PadRankEvents::RefreshGuidCombatRankData, true, [](const RankData& d) { return std::pair{static_cast<const void*>(&d.guildCombatRankList), int(d.guildCombatRankList.size())}; }},
        {4324, "S_GET_GUILDLEVEL_RANK", PadRankEvents::RefreshGuidLevelRankData, true, [](const RankData& d) { return std::pair{static_cast<const void*>(&d.guildLevelRankList), int(d.guildLevelRankList.size())}; }},
        {4351, "S_GET_FISHING_RANK", PadRankEvents::RefreshFishingRankData, false, [](const RankData& d) { return std::pair{static_cast<const void*>(&d.fishPTRankList), int(d.fishingRankList.size())}; }},
        {4371, "S_GET_FISHPT_RANK", PadRankEvents::RefreshFishingRankData, true, [](const RankData& d) { return std::pair{static_cast<const void*>(&d.fishPTRankList), int(d.fishPTRankList.size())}; }},
        {4383, "S_GET_TAIL_VALUE_RANK", PadRankEvents::RefreshTailRankData, true, [](const RankData& d) { return std::pair{static_cast<const void*>(&d.tailRankList), int(d.tailRankList.size())}; }},
        {4353, "S_GET_HP_RANK", PadRankEvents::RefreshHpRankData, true, [](const RankData& d) { return std::pair{static_cast<const void*>(&d.hpRankList), Rows(d.hpRankList, 2)}; }},
        {4355, "S_GET_ATTACK_RANK", PadRankEvents::RefreshAttackRankData, true, [](const RankData& d) { return std::pair{static_cast<const void*>(&d.attackRankList), Rows(d.attackRankList, 2)}; }},
        {4357, "S_GET_DEF_RANK", PadRankEvents::RefreshDefRankData, true, [](const RankData& d) { return std::pair{static_cast<const void*>(&d.defRankList), Rows(d.defRankList, 2)}; }},
        {4359, "S_GET_REDPACKET_RANK", PadRankEvents::RefreshRedPacketRankData, true, [](const RankData& d) { return std::pair{static_cast<const void*>(&d.RedPacketRankList), int(d.RedPacketRankList.size())}; }},
        {4361, "S_GET_STONELEVEL_RANK", PadRankEvents::RefreshStoneLevelRankData, true, [](const RankData& d) { return std::pair{static_cast<const void*>(&d.StoneLevelRankList), Rows(d.StoneLevelRankList, 2)}; }},
        {4365, "S_GET_BIANSHEN_RANK", PadRankEvents::RefreshBianShenRankData, true, [](const RankData& d) { return std::pair{static_cast<const void*>(&d.BianShenRankList), Rows(d.BianShenRankList, 2)}; }},
        {4363, "S_GET_POINT_RANK", PadRankEvents::RefreshPointRankData, true, [](const RankData& d) { return std::pair{static_cast<const void*>(&d.PointRankList), int(d.PointRankList.size())}; }},
        {4375, "S_GET_PET_RANK", PadRankEvents::RefreshPetRankData, true, [](const RankData& d) { return std::pair{static_cast<const void*>(&d.petRankList), int(d.petRankList.size())}; }},
    };
    for (const Case& c : cases) {
        // Every case expects two pages, so data left from the case before could make a reply that
        // sets nothing pass.
        PadDataManager::DisposAll();
        ui.posted.clear();
        auto msg = Reply(c.reply);
        ASSERT_TRUE(msg);
        Run(c.id, *msg);
        RankData& d = Data();
        EXPECT_EQ(d.allPage, 2) << c.reply;
        auto [posted, rows] = c.container(d);
        EXPECT_EQ(rows, 1) << c.reply;
        // These kinds fill their container silently. The loop moves on here because there is no
        // message to index and the expected address is null.
        if (c.event == PadRankEvents::Initial) {
            EXPECT_TRUE(ui.posted.empty()) << c.reply;
            continue;
        }
        // Exactly one message per reply; the check must stop the test on failure because the lines
        // below read the first element.
        ASSERT_EQ(ui.posted.size(), 1u) << c.reply;
        EXPECT_EQ(ui.posted[0].id, uint16_t(c.event)) << c.reply;
        EXPECT_EQ(ui.posted[0].container, posted) << c.reply;
        if (c.ownFields) {
            EXPECT_EQ(ui.posted[0].rank, 5) << c.reply;
            EXPECT_EQ(ui.posted[0].value, 77) << c.reply;
        }
    }
}

// A page holds twenty rows and a partly filled one counts in full: 20 entries make 1 page, 21 make
// 2, and 0 make none. No rows are sent, so the count can only come from the announced total.
TEST_F(RankReplies, PageCountRoundsUpOverTwentyRows) {
    const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {1, 1}, {20, 1}, {21, 2}, {40, 2}};
    for (auto [rankNum, pages] : cases) {
        Battle(1, rankNum, 0);
        EXPECT_EQ(Data().allPage, pages) << rankNum;
    }
    // A reply without rows still leaves its key with an empty list.
    EXPECT_EQ(Rows(Data().battleRankList, 1), 0);
}

// The list under a key keeps its address across replies, so a pointer to it taken earlier still
// shows the current rows.
TEST_F(RankReplies, ASecondReplyRefillsTheSameListAnotherKeyAddsOne) {
    Battle(1, 3, 3);
    const auto* list = &Data().battleRankList.at(1);
    Battle(1, 2, 2);
    // Checked with ASSERT because the next lines read through the old pointer, which is only valid
    // if the list was refilled in place.
    ASSERT_EQ(&Data().battleRankList.at(1), list);
    // Two rows, not five: the second reply's rows take the place of the first three instead of
    // being appended.
    EXPECT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].basemsg().playerid(), 100);
    // A different career gets its own list, and adding it must neither move nor change the list
    // under career 1.
    Battle(3, 1, 1);
    EXPECT_EQ(&Data().battleRankList.at(1), list);
    EXPECT_EQ(list->size(), 2u);
    EXPECT_EQ(Rows(Data().battleRankList, 3), 1);
}

// The list is keyed by career alone, so the two genders share one slot and the latest reply wins.
// Two male rows followed by one female row leave a single row, player 9.
TEST_F(RankReplies, FemaleCharmAfterMaleReplacesItUnderTheCareer) {
    S_GET_CHARM_RANK male;
    male.set_career(2);
    male.set_gender(0);
    male.add_ranklist()->mutable_basemsg()->set_playerid(1);
    male.add_ranklist()->mutable_basemsg()->set_playerid(2);
    Run(4369, male);
    S_GET_CHARM_RANK female;
    female.set_career(2);
    female.set_gender(1);
    female.add_ranklist()->mutable_basemsg()->set_playerid(9);
    Run(4369, female);
    const auto& rows = Data().charmlRankList.at(2);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].basemsg().playerid(), 9);
}

TEST_F(RankReplies, KeyZeroKindsIgnoreTheCareerTheReplyCarries) {
    // The fighting-power reply keeps its career; set equipment and prestige file under 0.
    S_GET_SHENGZHUANG_RANK sz;
    sz.add_shengzhuanglist();
    Run(4386, sz);
    S_GET_JINJIE_RANK jj;
    jj.add_ranklist();
    Run(4320, jj);
    // Rows gives -1 when key 0 is absent, so 1 proves both the key and the row filed under it.
    EXPECT_EQ(Rows(Data().ShengZhuangRankList, 0), 1);
    EXPECT_EQ(Rows(Data().upgradeRankList, 0), 1);
}

// Fixes the order inside this handler: a listener that reads allPage while handling the message
// still sees the count from the previous reply.
TEST_F(RankReplies, TheTowerPostsBeforeThePageCountChanges) {
    // Sets up a page count of 2 that differs from the 1 the tower reply will bring, as equal
    // counts would hide the order. The battle message it posts is then cleared.
    Battle(0, 40, 0);
    ui.posted.clear();
    S_GET_JCT_RANK jct;
    jct.set_ranknum(1);
    jct.set_playerrank(4);
    jct.set_jctid(33);
    Run(4306, jct);
    ASSERT_EQ(ui.posted.size(), 1u);
    // 40 entries gave 2 pages and the tower's single entry gives 1. The recorder saw 2 at
    // delivery, while the data holds 1 once the handler has finished.
    EXPECT_EQ(ui.posted[0].allPageAtPost, 2);
    EXPECT_EQ(ui.posted[0].value, 33);
    EXPECT_EQ(Data().allPage, 1);
}

// The two fishing replies share one event but store into separate lists. The point reply must come
// first here, because the later fishing reply posts the own rank, value and rows which that one
// left behind.
TEST_F(RankReplies, AFishingReplyPostsTheFishingPointRowsHeld) {
    S_GET_FISHPT_RANK pt;
    pt.set_playerrank(3);
    pt.set_rankvalue(900);
    pt.add_ranklist();
    pt.add_ranklist();
    Run(4371, pt);
    // The point reply posts the same event id, so without this the count of one below would fail.
    ui.posted.clear();
    S_GET_FISHING_RANK fishing;
    fishing.set_ranknum(60);
    fishing.add_ranklist();
    Run(4351, fishing);
    ASSERT_EQ(ui.posted.size(), 1u);
    EXPECT_EQ(ui.posted[0].id, uint16_t(PadRankEvents::RefreshFishingRankData));
    // The message carries the point list although the reply just handled filled the other one. Row
    // counts of 2 and 1 keep the lists apart, and the page count of 3 comes from the fishing
    // reply's 60 entries.
    EXPECT_EQ(ui.posted[0].container, &Data().fishPTRankList);
    EXPECT_EQ(ui.posted[0].rank, 3);
    EXPECT_EQ(ui.posted[0].value, 900);
    EXPECT_EQ(Data().fishPTRankList.size(), 2u);
    EXPECT_EQ(Data().fishingRankList.size(), 1u);
    EXPECT_EQ(Data().allPage, 3);
}

// The handler is built directly instead of through MessageHandler, so it has no parsed reply. Its
// action must then return without posting.
TEST_F(RankReplies, AHandlerBeforeItsMessageDumpsNothingAndActsOnNothing) {
    NetSocket::Handler::SGetShengZhuangRankHandler h;
    EXPECT_EQ(h.getMessageString(), "");
    h.action();
    EXPECT_TRUE(ui.posted.empty());
}

// Writes two uppercase digits per byte with single spaces between and none at the ends, the form
// used in the expected strings below.
std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    // Unsigned on purpose: with a signed char, a byte of 0x80 or more would give a negative index
    // into digits.
    for (unsigned char b : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// The first argument is the career and the second the page, yet the page is written first.
// SendHpRank(2, 1) gives 08 01 10 02: field 1 holds page 1 and field 2 holds career 2. Swapped
// arguments would still compile, so most cases use two different numbers to expose them.
TEST_F(RankReplies, SendersTakeCareerFirstAndFillTheirFields) {
    struct Case {
        // Wrapped in a lambda so that nothing is sent while the table is built; each call runs
        // after the recorder has been emptied.
        std::function<void()> send;
        const char* name;
        int32_t id;
        const char* bytes;
    };
    // The charm sender takes the gender in the middle but writes it last, as field 3. A gender of
    // 0 adds no bytes, while 1 adds 18 01. The set equipment sender has no page, so its one
    // argument lands in field 1, and its request id 4386 is the same as its reply's.
    const Case cases[] = {
        {[] { CServicesRank::SendHpRank(2, 1); }, "C_GET_HP_RANK", 4352, "08 01 10 02"},
        {[] { CServicesRank::SendAttackRank(3, 2); }, "C_GET_ATTACK_RANK", 4354, "08 02 10 03"},
        {[] { CServicesRank::SendDefRank(1, 4); }, "C_GET_DEF_RANK", 4356, "08 04 10 01"},
        {[] { CServicesRank::SendStoneLevelRank(2, 1); }, "C_GET_STONELEVEL_RANK", 4360, "08 01 10 02"},
        {[] { CServicesRank::SendBianShenRank(4, 3); }, "C_GET_BIANSHEN_RANK", 4364, "08 03 10 04"},
        {[] { CServicesRank::SendMountRank(5, 1); }, "C_GET_MOUNT_RANK", 4366, "08 01 10 05"},
        {[] { CServicesRank::SendGetPlayerCharm(2, 0, 1); }, "C_GET_CHARM_RANK", 4368, "08 01 10 02"},
        {[] { CServicesRank::SendGetPlayerCharm(2, 1, 1); }, "C_GET_CHARM_RANK", 4368, "08 01 10 02 18 01"},
        {[] { CServicesRank::SendGetShengZhuangRank(2); }, "C_GET_SHENGZHUANG_RANK", 4386, "08 02"},
    };
    for (const Case& c : cases) {
        sent.clear();
        c.send();
        ASSERT_EQ(sent.size(), 1u) << c.name;
        EXPECT_EQ(sent[0].name, c.name);
        // The hook receives only the message, so the id is checked separately by looking it up
        // under the message name.
        EXPECT_EQ(NetSocket::ClientHandler::GetMsgId(c.name), c.id) << c.name;
        EXPECT_EQ(Hex(sent[0].bytes), c.bytes) << c.name;
    }
}

}  // namespace
}  // namespace ranktest
