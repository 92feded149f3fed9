// The battle data the in-battle handlers feed: round groups and scores, the friends' hp, the
// goddess points, the instance bonuses and whether the instance is over.
#include <gtest/gtest.h>

#include "common/CorvEventFrame/MsgParams.h"
#include "features/guild/GuildEscortHandlers.h"
#include "features/instance/InstanceHandlers.h"
#include "features/instance/Pad_CopyBattleData.h"
#include "features/instance/PvpBattleHandlers.h"
#include "features/pvp/PvpData.h"
#include "features_instance/InstanceFixture.h"
#include "protocol/BattleType.h"

namespace instancetest {
namespace {

class BattleDataTest : public InstanceFixture {
protected:
    void SetUp() override {
        InstanceFixture::SetUp();
        battle = Pad_CopyBattleData::Get();
        ASSERT_NE(battle, nullptr);
    }
    // Turns label and result pairs into the message rows of one round. The order of the pairs is
    // kept, and it matters: the first result listed for a label is the one that orders its group
    // and decides the score.
    static google::protobuf::RepeatedPtrField<Com::Message::MatePlayerResultMsg> Round(
        std::initializer_list<std::pair<int32_t, int32_t>> labelResult) {
        google::protobuf::RepeatedPtrField<Com::Message::MatePlayerResultMsg> out;
        for (auto [label, result] : labelResult) {
            auto* r = out.Add();
            r->set_label(label);
            r->set_result(result);
        }
        return out;
    }
    Pad_CopyBattleData* battle = nullptr;
};

TEST_F(BattleDataTest, RoundGroupsByLabelOrderedByFirstResultAndScoresTheOwnSide) {
    // The own side is label 2. In the first round its rows are 1 and then 0, so its first result
    // is a win and the later 0 gives the other side nothing.
    role.opt = 2;
    battle->UpdateMultiplayerPvpData(1, 3, Round({{2, 1}, {1, 0}, {2, 0}}));
    EXPECT_EQ(battle->CurnStep(), 3);
    ASSERT_EQ(battle->PvpPlayerData().size(), 2u);
    EXPECT_EQ(battle->PvpPlayerData().begin()->first, 1) << "label 1's first result 0 comes before label 2's 1";
    EXPECT_EQ(battle->PvpPlayerData().Find(2)->size(), 2u);
    EXPECT_EQ(battle->My2v2Score(), 1);
    EXPECT_EQ(battle->Enemy2V2Score(), 0);
    EXPECT_EQ(posts.ids, (std::vector<uint16_t>{39707, 39706}));

    // The own label's first result is now 0, which counts for the enemy. Scores add up over the
    // rounds, so the 1 from the round before stays and the two sides stand at 1 each.
    battle->UpdateMultiplayerPvpData(1, 4, Round({{2, 0}}));
    EXPECT_EQ(battle->Enemy2V2Score(), 1);
    posts.ids.clear();
    battle->UpdateMultiplayerPvpData(1, 5, Round({{7, 1}, {8, 0}}));
    EXPECT_EQ(battle->My2v2Score(), 1) << "a round without the own label keeps the scores";
    EXPECT_EQ(battle->Enemy2V2Score(), 1);
    EXPECT_EQ(posts.ids, (std::vector<uint16_t>{39707, 39706})) << "and still tells the pages";
    battle->ResettingScore();
    EXPECT_EQ(battle->My2v2Score() + battle->Enemy2V2Score(), 0);
}

// The id and integer values of each post of the listed ids.
class IntPosts : public CorvEventFrame::KrellBase {
public:
    static constexpr uint16_t kIds[] = {39661, 39682, 39683, 39709, 39710, 39711};
    // Listens from construction to destruction, so it has to be made before the step whose posts
    // it should catch.
    IntPosts() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~IntPosts() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    // Each entry begins with the message id, followed by its one or two integers, as in {39709,
    // 77, 500}. A message with any other payload leaves just its id.
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        std::vector<int32_t> v{msg.msgId};
        if (auto* one = dynamic_cast<MsgParams<int32_t>*>(&msg)) v.push_back(one->Data());
        if (auto* two = dynamic_cast<MsgParams<int32_t, int32_t>*>(&msg)) v.insert(v.end(), {two->Data(), two->DataTwo()});
        got.push_back(v);
    }
    std::vector<std::vector<int32_t>> got;
};

// Type 1 must come out as 39709 and type 0 as 39710, both with the player id followed by the hp.
TEST_F(BattleDataTest, FriendHpGoesToTheOneOrThreePlayerPageByType) {
    IntPosts capture;
    for (int32_t type : {1, 0}) {
        Com::Message::S_SYN_PVP_FRIEND_HP msg;
        msg.set_playerid(77);
        msg.set_hp(500);
        msg.set_type(type);
        battle->UpDataTeamPlayerHp(msg);
    }
    EXPECT_EQ(capture.got, (std::vector<std::vector<int32_t>>{{39709, 77, 500}, {39710, 77, 500}}));
}

// The in-battle PvP pushes, parsed from their bytes, reach the battle data.
TEST_F(BattleDataTest, PvpPushesReachTheBattleDataFromTheirBytes) {
    using namespace NetSocket::Handler;
    IntPosts capture;
    role.opt = 2;
    Com::Message::S_SYN_HUNDUN_STEP step;
    step.set_step(6);
    // The same rows as in the direct round test, so the handler has to lead to the same groups,
    // score and posts. The names are added to show that whole rows are kept, not only label and
    // result.
    for (auto [label, result] : {std::pair{2, 1}, {1, 0}, {2, 0}}) {
        auto* r = step.add_mateplayerresultmsg();
        r->set_label(label);
        r->set_result(result);
        r->set_name("p" + std::to_string(label));
    }
    Deliver<SSynHundunStepHandler>(step);
    EXPECT_EQ(battle->CurnStep(), 6);
    ASSERT_EQ(battle->PvpPlayerData().size(), 2u);
    EXPECT_EQ(battle->PvpPlayerData().begin()->first, 1);
    EXPECT_EQ(battle->PvpPlayerData().Find(2)->at(1).name(), "p2");
    EXPECT_EQ(battle->My2v2Score(), 1) << "label 2's first result is a win";
    EXPECT_EQ(posts.ids, (std::vector<uint16_t>{39707, 39706}));

    // Only the kill count is expected in the post, as {39661, 3}. The death count of 1 does not
    // show up there.
    Com::Message::S_SYN_KILL_NUM kill;
    kill.set_killnum(3);
    kill.set_deadnum(1);
    Deliver<SSynPvpKillNumHandler>(kill);
    for (int32_t type : {1, 0}) {
        Com::Message::S_SYN_PVP_FRIEND_HP hp;
        hp.set_playerid(41);
        // The hp differs by type, 251 for type 1 and 250 for type 0, so a mix-up of the two posts
        // would be seen.
        hp.set_hp(250 + type);
        hp.set_type(type);
        Deliver<SSynPvpFriendHpHandler>(hp);
    }
    Com::Message::S_RYJJ_BIANSHEN trans;
    trans.set_playerid(41);
    trans.set_id(8);
    Deliver<SRyjjBianshenHandler>(trans);
    // The push is both stored under the player id and posted as 39711, so a page opened later can
    // still read it.
    EXPECT_EQ(PvpData::Instance().Pvp3v3TransData.at(41), 8);
    Com::Message::S_SYN_PVP_FRIEND_INFO info;
    info.set_type(1);
    Deliver<SSynPvpFriendInfoHandler>(info);
    EXPECT_EQ(capture.got,
              (std::vector<std::vector<int32_t>>{{39661, 3}, {39709, 41, 251}, {39710, 41, 250}, {39711, 41, 8}}))
        << "the friend list does nothing without a script";
}

TEST_F(BattleDataTest, GoddessSubmitPostsOwnPointsThenTheTotal) {
    // One message gives two posts, and the list compares their order as well as their values.
    IntPosts capture;
    Com::Message::S_SUBMIT_PROTECT_GODDESS_POINT msg;
    msg.set_protectgoddesspoint(12);
    msg.set_totalprotectgoddesspoint(340);
    Deliver<NetSocket::Handler::SSubmitProtectGoddessPointHandler>(msg);
    EXPECT_EQ(capture.got, (std::vector<std::vector<int32_t>>{{39682, 12}, {39683, 340}}));
}

TEST_F(BattleDataTest, HandlersStoreWhatThePagesReadLater) {
    Com::Message::S_SYN_INSTANCE_EFFECT effect;
    effect.set_dmgadd(150);
    Deliver<NetSocket::Handler::SSynInstanceEffectHandler>(effect);
    EXPECT_EQ(battle->MaoXianDaoData().dmgadd(), 150);

    Com::Message::S_REFRESH_PROTECT_GODDESS_DMG_RANK rank;
    rank.add_rankmsg()->set_playername("甲");
    Deliver<NetSocket::Handler::SRefreshProtectGoddessDmgRankHandler>(rank);
    ASSERT_EQ(battle->GoddessDmgRank().size(), 1u);
    EXPECT_EQ(battle->GoddessDmgRank()[0].playername(), "甲");

    // Writes to the same map as the transform push, here called directly without a message.
    battle->UpdataTransformCount(9, 4);
    EXPECT_EQ(PvpData::Instance().Pvp3v3TransData.at(9), 4);

    Com::Message::S_GET_INSTANCE_CARDREWARD card;
    card.set_pos(2);
    Deliver<NetSocket::Handler::SGetCopyCardRewardHandler>(card);
    // Covers the whole test: each of the four steps has to tell the pages in turn, and 39711 is
    // the id that the transform push posts too.
    EXPECT_EQ(posts.ids, (std::vector<uint16_t>{39695, 39684, 39711, 39604}));
}

TEST_F(BattleDataTest, InstanceOverOnlyInLevelsAndTrueWithoutAGuide) {
    struct Case {
        int32_t battle;
        bool fuyin, over;
    };
    // Type 0 and the 1v1 battle are not levels, so they are not over, while the single and multi
    // instance types are. The last case keeps type 0 and sets only IsInFuyinJindiCopy, which is
    // enough by itself.
    constexpr Case cases[] = {
        {0, false, false},
        {int32_t(BattleType::BATTLE_TYPE_PVP1V1), false, false},
        {int32_t(BattleType::BATTLE_TYPE_SINGLE_INS), false, true},
        {int32_t(BattleType::BATTLE_TYPE_MUILT_INS), false, true},
        {0, true, true},
    };
    for (const Case& c : cases) {
        // Both inputs are written for every case, so nothing carries over from the case before.
        role.PlayerBattleType = c.battle;
        role.IsInFuyinJindiCopy = c.fuyin;
        EXPECT_EQ(Pad_CopyBattleData::IsCopyMapFinish(), c.over) << c.battle;
    }
}

}  // namespace
}  // namespace instancetest
