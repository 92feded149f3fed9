// The PvP handlers: every id reaches its own class, the bytes of a handler's reply reach the PvP
// data, and the two handlers that do more than one call.
#include <gtest/gtest.h>

#include <set>

#include <fmt/format.h>

#include "PvpFixture.h"
#include "config/tables/T_base_scene_monster.h"
#include "features/pvp/CServicesPvp.h"
#include "net/ClientHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/cross.pb.h"
#include "protocol/proto/world_boss.pb.h"
#include "world/scene/MapManager.h"

namespace pvptest {
namespace {

namespace M = Com::Message;
using config_tables_test::Store;

// Two upper-case digits per byte with single spaces between: bytes 0 and 188 give "00 BC", and an
// empty vector gives an empty string.
std::string Hex(const std::vector<uint8_t>& bytes) {
    std::string out;
    for (uint8_t b : bytes) {
        if (!out.empty()) out += ' ';
        out += fmt::format("{:02X}", b);
    }
    return out;
}

// Works at the level of bytes: incoming messages are serialized and go through the handler
// registry, and outgoing ones are captured as whole frames.
class PvpHandlersTest : public PvpFixture {
protected:
    void SetUp() override {
        PvpFixture::SetUp();
        // Must follow the base SetUp, which installs its own hook and would overwrite this one. As
        // a result sent stays empty in this suite and frames is the list to check. The base
        // TearDown clears the hook.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            std::vector<uint8_t> frame;
            // The id is looked up from the message's type name, so the captured frame also checks
            // that the name maps to the right id.
            NetSocket::ClientHandler::BuildFrame(m, NetSocket::ClientHandler::GetMsgId(m.GetDescriptor()->name()),
                                                 frame);
            frames.push_back(Hex(frame));
        };
    }
    // The handler the registry builds for the id from the message's bytes, acted on.
    void Receive(int32_t id, const google::protobuf::Message& msg) {
        // The span below is only a view, so this string has to stay alive until action() has
        // returned.
        const std::string bytes = msg.SerializeAsString();
        auto h = NetSocket::MessageHandler::Handler(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), id);
        // A fatal assertion in a helper leaves only the helper; the calling test carries on with
        // its next line.
        ASSERT_NE(h, nullptr) << id;
        h->action();
    }
    std::vector<std::string> frames;
};

TEST_F(PvpHandlersTest, EveryIdHasItsOwnClass) {
    const std::pair<int32_t, const char*> table[] = {
        {3262, "SSynBossDeadHandler"},          {3605, "SHunDunMateHandler"},
        {3607, "SHunDunClearHandler"},          {3608, "SEnterHundunHandler"},
        {3614, "SSynMateSuccessHandler"},       {3616, "SReceivePvpRewardHandler"},
        {3618, "SBuyPvpNumHandler"},            {3620, "SReceiveGongxunRewardHandler"},
        {3622, "SReceiveGongxunNumHandler"},    {3702, "SHzjjHandler"},
        {3704, "SHzjjClearHandler"},            {3705, "SEnterHzjjHandler"},
        {3801, "SRyjjHandler"},                 {3803, "SRyjjClearHandler"},
        {3804, "SEnterRyjjHandler"},            {3807, "SSaveRyjjBianshenOrderHandler"},
        {3811, "SGetRyjjBufHandler"},           {3826, "SCorpsBattleInfoHandler"},
        {4381, "SGetPvpRankHandler"},           {4385, "SGetWarBanRankPlayerHandler"},
        {6411, "SCreateWarBandHandler"},        {6413, "SWarBandJoinHandler"},
        {6415, "SGetAllWarBandListHandler"},    {6417, "SGetWarBandAppListHandler"},
        {6419, "SWarBandDealAppHandler"},       {6421, "SWarBandQuitHandler"},
        {6423, "SDeleteWarBandHandler"},        {6425, "SDeleteWarBandPlayerHandler"},
        {6427, "SGetWarBandHandler"},           {6429, "SWarBandAutoAgreeHandler"},
        {6431, "SClearApplyWarBandHandler"},    {6433, "SChangeWarBandInfoHandler"},
        {6437, "SSomeBodyInviteJoinWarBandHandler"}, {6438, "SSomeBodyApplyJoinWarBandHandler"},
        {8265, "SGetPvpShopRefreshHandler"},    {8269, "SGetMuityRefreshHandler"},
        {8281, "SGetArenaAndPvpShopInfoHandler"}, {11478, "SGetPvpPlayerInitHandler"},
        {11480, "SGetPvpSetPetHandler"},        {11482, "SGetPvpLogHandler"},
        {11483, "SGetPvpDoneHandler"},          {11485, "SGetPvpPtAwdHandler"},
        {11487, "SgetPvpRankHandler"},          {30013, "SCrossBossGetPlayerNumHandler"},
        {30018, "SSynCrossSingleInfoHandler"},  {30019, "SSynCrossSinglePlayerHandler"},
        {30022, "SCrossSingleGetRankHandler"},  {30024, "SCrossSingleGetMyShopHandler"},
        {30028, "SGetCrossSingleFirstHandler"}, {300011, "SCrossEnterHandler"},
    };
    std::set<std::string> classes;
    // The comparison is case-sensitive, and that matters: 4381 and 11487 have names that differ
    // only in the case of their second letter.
    for (const auto& [id, cls] : table) {
        const auto name = NetSocket::MessageHandler::CompiledHandlerName(id);
        // Fatal, because the next line dereferences the result.
        ASSERT_TRUE(name) << id;
        EXPECT_EQ(*name, cls) << id;
        classes.insert(cls);
    }
    // The set drops repeated names, so two ids sharing one class would make it smaller than the
    // table.
    EXPECT_EQ(classes.size(), std::size(table)) << "each id its own class";
    EXPECT_FALSE(NetSocket::MessageHandler::CompiledHandlerName(30011)) << "the cross entry is six digits";
}

TEST_F(PvpHandlersTest, ARepliesBytesReachThePvpData) {
    M::S_BUY_PVP_NUM bought;
    bought.set_type(2);
    bought.set_num(4);
    Receive(3618, bought);
    EXPECT_EQ(Pvp().GetPvpBuyNum(2), 4);
    M::S_PLAYER_ARENA_INFO info;
    info.set_type(1);
    info.set_selfidx(120);
    Receive(11478, info);
    // The reply is what fills this pointer, so it is checked before it is followed.
    ASSERT_TRUE(Pvp().PlayerAllPvpData);
    EXPECT_EQ(Pvp().PlayerAllPvpData->SelfIdx, 120);
    M::S_SAVE_RYJJ_BIANSHEN_ORDER order;
    // The zero sits in the middle on purpose: the list must keep it and its position, not skip it
    // as an empty entry.
    for (int32_t id : {5, 0, 7}) order.add_idlist(id);
    Receive(3807, order);
    EXPECT_EQ(Pvp().MultiplayerPvpTransformOrder, (std::vector<int32_t>{5, 0, 7}));
    // The rank replies of the ranking family: a type-2 list is the war bands'.
    M::S_GET_PVP_RANK rank;
    rank.set_type(2);
    rank.add_warbandranklist()->set_name("band");
    Receive(4381, rank);
    // Looked up with the same type the reply carried; the null and size checks guard the index
    // below.
    const auto* bands = Pvp().GetPvpWarBanRankData(2);
    ASSERT_NE(bands, nullptr);
    ASSERT_EQ(bands->size(), 1u);
    EXPECT_EQ((*bands)[0].name(), "band");
}

TEST_F(PvpHandlersTest, ABossDeathAsksForTheWorldBossDataOnlyForAWorldBoss) {
    MapManager& map = MapManager::CreateInstance();
    map.currentId = 1;
    // One row, for monster 501 in scene 1, matching the current map id set above and the scene
    // monster id in the message.
    Store<T_base_scene_monster>("SceneMonsterContainer", "SCENE_MONSTER_ID,SCENE_TYPE,SCENE_ID\n501,30,1\n");
    ServerSeconds(1700000000);
    M::S_SYN_BOSS_DEAD dead;
    dead.set_type(2);
    dead.set_fighterid("m1");
    dead.set_scenemonsterid(501);
    Receive(3262, dead);
    // Reading the frame: a four-byte big-endian length of 6, the four-byte id 0x0CBC, which is
    // 3260, then a two-byte body, 08 01, meaning field 1 holds 1. The length counts the id and the
    // body but not itself.
    EXPECT_EQ(frames, std::vector<std::string>{"00 00 00 06 00 00 0C BC 08 01"});
    // The death time comes back in seconds and equals the server time set above.
    EXPECT_EQ(Pvp().GetBossDieTime(501), 1700000000) << "the PvP data is told";
    dead.set_type(1);
    Receive(3262, dead);
    // The count is still 1 from the first message, since frames is not cleared in between.
    EXPECT_EQ(frames.size(), 1u) << "type 1 asks nothing";
    // The base TearDown does not destroy the map manager, so the test that created it does. The
    // checks above are non-fatal in this body, so this line is still reached when one fails.
    MapManager::DestroyInstance();
}

TEST_F(PvpHandlersTest, ACrossEntryOfAnotherActivityChangesNothing) {
    M::S_CROSS_ENTER enter;
    enter.set_actid(94);
    enter.set_roomid(3);
    Receive(300011, enter);
    // Room 3 was sent and both values still read 1, so a stray write to either would show.
    EXPECT_EQ(Pvp().CrossRoomID, 1);
    EXPECT_EQ(Pvp().CrossSingleFloor, 1);
    EXPECT_FALSE(role.IsInCrossBossCopy || role.IsInCrossSingleCopy);
    // Only the activity id changes. With 95 the same room id 3 becomes the floor, while the room
    // number stays at 1.
    enter.set_actid(95);
    Receive(300011, enter);
    EXPECT_EQ(Pvp().CrossSingleFloor, 3);
    EXPECT_EQ(Pvp().CrossRoomID, 1);
    // The flag is read from the fixture's own role, which PlayerManager::characterInfo points to.
    EXPECT_TRUE(role.IsInCrossSingleCopy);
}

TEST_F(PvpHandlersTest, ALadderPageRequestKeepsItsPage) {
    CServicesPvp::SendGetPvpRank(3);
    // Same layout as the boss frame: length 6, id 0x2CDE, which is 11486, and field 1 holding page
    // 3.
    EXPECT_EQ(frames, std::vector<std::string>{"00 00 00 06 00 00 2C DE 08 03"});
    // No reply is delivered in this test, so the page is stored by the sending call itself.
    EXPECT_EQ(Pvp().RankPage, 3);
}

}  // namespace
}  // namespace pvptest
