// The marriage stand-in's chat cues over loopback: "#offline" pushes the mate's record offline
// and later answers about her keep saying so; "#team" and "#teammate" give the couple's team of
// two, led by the player or by the mate.
#include <gtest/gtest.h>

#include "../protocol_msgs/LoopbackFixture.h"
#include "features/marry/CServicesMarry.h"
#include "features/marry/MarryData.h"
#include "features/role/RoleHandlers.h"
#include "features/role/RoleInfo.h"
#include "features/social/CServicesChat.h"
#include "features/team/Pad_TeamData.h"
#include "features/team/TeamRecords.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MarrySession.h"
#include "protocol/proto/player_records.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

using peers::MarrySession;

// Each test starts with the couple's marriage record and the mate's base record already loaded,
// because SetUp waits for both answers.
class MarrySessionCues : public Loopback {
protected:
    // The role and fresh pad data come before the session and the first request, so the answers
    // land in data that belongs to this test. A fatal failure in here makes gtest skip the test
    // body.
    void SetUp() override {
        Loopback::SetUp();
        role.cid = 9001;
        role.playerid = 9001;
        PlayerManager::characterInfo = &role;
        PadDataManager::Dispos();
        // The mate's married-purpose record reaches the marriage data, as the social links route it.
        NetSocket::Handler::SSelectBasePlayerInfoHandler::SetReceiver(106, [](const Com::Message::BasePlayerMsg& p) {
            // The message is copied into a new object and the pointer is swapped, so a test must
            // read through marry.MateBasePlayerMsg again after each answer instead of keeping the
            // old pointer.
            if (MarryData* marry = MarryData::Get()) marry->MateBasePlayerMsg = std::make_shared<Com::Message::BasePlayerMsg>(p);
        });
        MarrySession::Options o;
        o.sweetOnFirstMove = false;
        // The server clock is a constant, so nothing the session answers depends on when the test
        // runs.
        MarrySession::Install(server, [] { return int64_t(1767225600000LL); }, o);
        CServicesMarry::SendGetMarryData();
        ASSERT_TRUE(Pump([] { return MarryData::Get() && MarryData::Get()->MateBasePlayerMsg; }));
    }
    void TearDown() override {
        // The receiver sits in static handler state and would outlive this fixture if it were not
        // cleared.
        NetSocket::Handler::SSelectBasePlayerInfoHandler::ClearReceivers();
        PlayerManager::characterInfo = nullptr;
        PadDataManager::Dispos();
        Loopback::TearDown();
    }
    static void Cue(const std::string& line) { CServicesChat::SendChat(1, line, 0, 0, 0, 0, 0); }
    RoleInfo role;
};

TEST_F(MarrySessionCues, OfflineCueTurnsTheMatesRecordsOffline) {
    MarryData& marry = *MarryData::Get();
    // Starting from 1 makes the later 0 proof that the cue changed the record.
    ASSERT_EQ(marry.MateBasePlayerMsg->online(), 1);
    Cue("#offline");
    ASSERT_TRUE(Pump([&] { return marry.MateBasePlayerMsg && marry.MateBasePlayerMsg->online() == 0; }));
    // Asked again, she stays offline.
    CServicesMarry::SendGetMarryData();
    // The pointer is still set from the first answer, so it is these 20 frames of 0.02 s, 0.4 s in
    // all, that give the second answer time to arrive.
    rt.Frames(20, 0.02f);
    ASSERT_TRUE(Pump([&] { return marry.MateBasePlayerMsg != nullptr; }));
    EXPECT_EQ(marry.MateBasePlayerMsg->online(), 0);
}

TEST_F(MarrySessionCues, TeamCuesGiveTheCouplesTeamWithEitherLeader) {
    struct Case {
        const char* cue;
        const char* leader;
    };
    // Both cues end with a team of two, so only the leader's id tells the second team from the
    // first one, which is still in place when "#teammate" is sent.
    const Case kCases[] = {{"#team", peers::LoginSession::kFighterId}, {"#teammate", MarrySession::kMateFighter}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.cue);
        Cue(c.cue);
        Pad_TeamData& team = Pad_TeamData::Instance();
        ASSERT_TRUE(Pump([&] { return team.LeaderFighterId() == c.leader && team.ListTeamdata().size() == 2u; }))
            << team.LeaderFighterId() << " " << team.ListTeamdata().size();
        bool mateFemale = false;
        // The mate is searched for by cid over the whole list, so the order of the members does
        // not matter.
        for (const team_teammate& m : team.ListTeamdata())
            if (m.cid == uint32_t(MarrySession::kMateId)) mateFemale = true;
        EXPECT_TRUE(mateFemale);
    }
}

}  // namespace
