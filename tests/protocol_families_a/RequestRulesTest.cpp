// Requests whose senders do more than copy their arguments in field order: fixed values,
// reordered or sorted arguments, dictionaries, packed lists, hook-only bodies and the
// real-time throttles. Each call is captured where the link hands an unsent request back.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include "../protocol_msgs/SentRequests.h"

#include "engine/Clock.h"
#include "features/equip/CServicesBlackSmith.h"
#include "features/equip/CServicesBuildEquip.h"
#include "features/guild/CServicesGuild.h"
#include "features/instance/CServicesInstance.h"
#include "features/trial/CServicesJct.h"
#include "features/team/CServicesTeam.h"
#include "net/CServicesPlayer.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "features/task/CServicesTask.h"
#include "world/skills/CServicesSkill.h"

using senders::Bytes;

namespace {

using senders::SentCase;

// Captures what the static senders hand to the link and compares it with the expected class name
// and bytes, or just counts it. The first test is a table of calls, run one by one through the
// fixture's Run. The second replaces the engine clock with a virtual one and steps it by hand, so
// that the throttles can be tested at exact gaps without waiting. Both depend on the base fixture
// for the capture; the throttle test reads its names_ list directly and has to empty it before
// each call it wants to count.
class RequestRules : public senders::SentRequests {};

}  // namespace

// Argument order and field order often differ, so the rows use distinct values that betray a swap.
// SendChangeTeamInfo(1001, 40, 30) must give field 1 = 1001 (0xE9, 0x07), field 2 = 30 (0x1E) and
// field 3 = 40 (0x28): the lower level goes first. SendReliveBoss(300, 2) gives field 1 = 2 and
// field 2 = 300 (0xAC, 0x02).
TEST_F(RequestRules, SendersFillTheirFieldsByTheirOwnRules) {
    // A row holds a label, the call, the class name and the payload. An argument of 0 leaves no
    // bytes, as in SendEnterInstance(10, 0), which yields just 0x08, 0x0A. Packed lists have one
    // tag and a byte length, not an element count: {300, 2} becomes 0x0A, 0x03, 0xAC, 0x02, 0x02,
    // three bytes for two numbers. Dictionaries become one nested record per pair, in the order
    // given: the pair with key 9 precedes the one with key 3.
    const SentCase cases[] = {
        {"team info sorts the two levels", [] { CServicesTeam::SendChangeTeamInfo(1001, 40, 30); }, "C_CHANGE_TEAM_INFO",
         {0x08, 0xE9, 0x07, 0x10, 0x1E, 0x18, 0x28}},
        {"follow call writes field 2", [] { CServicesTeam::SendFollowTeamLeader(1); }, "C_FOLLOW_TEAMLEADER",
         {0x10, 0x01}},
        {"follow call ended is empty", [] { CServicesTeam::SendFollowTeamLeader(0); }, "C_FOLLOW_TEAMLEADER", {}},
        {"plain leave is empty", [] { CServicesTeam::SendLeaveTeam(0); }, "C_LEAVE_TEAM", {}},
        {"team created for matching", [] { CServicesTeam::SendCreateTeam(1001, 1); }, "C_CREATE_TEAM",
         {0x08, 0xE9, 0x07, 0x10, 0x01}},
        {"team data has no fields", [] { CServicesTeam::SendReqTeamData(); }, "C_REQ_TEAM_DATA", {}},
        {"guild list page 1", [] { CServicesGuild::SendGuildGetGuildList(1, 0); }, "C_GUILD_GET_GUILD_LIST",
         {0x08, 0x01}},
        {"guild applicant refused", [] { CServicesGuild::SendGuildDealAppList(1234, 2); }, "C_GUILD_DEAL_APP",
         {0x08, 0xD2, 0x09, 0x10, 0x02}},
        {"guild chairmanship shares its id", [] { CServicesGuild::SendGuildChangeChairmen(5); },
         "C_GUILD_CHANGE_CHAIRMEN", {0x08, 0x05}},
        {"help asked always with flag 1 and no text", [] { CServicesGuild::SendAskGuildHelp(1001, 5); },
         "C_ASK_GUILD_HELP", {0x08, 0xE9, 0x07, 0x10, 0x05, 0x20, 0x01}},
        {"help given is always one piece", [] { CServicesGuild::SendGuildHelpMember(7); }, "C_HELP_GUILD_MEMBER",
         {0x08, 0x07, 0x10, 0x01}},
        {"guild vitality rank is always empty", [] { CServicesGuild::SendGuildDonationRank(); },
         "C_GET_GUILDVITALITY_RANK", {}},
        {"passive skill: target, type, change by name", [] { CServicesSkill::SendPutOnBdSkil(900, 3, 1); },
         "C_PUT_ON_BD_SKILL", {0x08, 0x84, 0x07, 0x10, 0x01, 0x18, 0x03}},
        {"skill slot: pos, type, target by name", [] { CServicesSkill::SendPutOnSkillPos(5, 77, 4); },
         "C_PUT_ON_SKILL_POS", {0x08, 0x05, 0x10, 0x04, 0x18, 0x4D}},
        {"boss revive puts the type first on the wire", [] { CServicesInstance::SendReliveBoss(300, 2); },
         "C_RELIVE_BOSS", {0x08, 0x02, 0x10, 0xAC, 0x02}},
        {"entry through the instance sender", [] { CServicesInstance::SendEnterInstance(10, 0); }, "C_ENTER_INSTANCE",
         {0x08, 0x0A}},
        {"hero sweep ids packed", [] { CServicesJct::SendSweepHero({3, 4}); }, "C_SWEEP_HERO",
         {0x0A, 0x02, 0x03, 0x04}},
        {"hero exchange keeps the dictionary order",
         [] { CServicesJct::SendExchangeHeroAchivement(1, {{9, 2}, {3, 1}}); }, "C_EXCHANGE_HERO_ACHIEVEMENT",
         {0x08, 0x01, 0x12, 0x04, 0x08, 0x09, 0x10, 0x02, 0x12, 0x04, 0x08, 0x03, 0x10, 0x01}},
        {"holy equipment info is empty", [] { CServicesPlayer::SendShengqiGetInfo(); }, "C_SHENGQI_GET_INFO", {}},
        {"holy equipment activation of id 0 is empty", [] { CServicesPlayer::SendShengqiStrong(0); },
         "C_SHENGQI_STRONG", {}},
        {"holy equipment decomposed, packed", [] { CServicesPlayer::SendShengqiFenjie({300, 2}); }, "C_SHENGQI_FENJIE",
         {0x0A, 0x03, 0xAC, 0x02, 0x02}},
        {"strengthen takes the kind before the slot", [] { CServicesBuildEquip::SendBlacksmithStrong(2, 6, 1); },
         "C_BLACKSMITH_STRONG", {0x08, 0x06, 0x10, 0x02, 0x18, 0x01}},
        {"slot form of a hole: slot and cell", [] { CServicesBuildEquip::SendBlackSmithOpenHole(3, 1); },
         "C_BLACKSMITH_OPEN_HOLE", {0x18, 0x03, 0x20, 0x01}},
        {"item form of a hole: bag key, then the two positions",
         [] { CServicesBlackSmith::SendBlackSmithOpenHole(300, 1, 2); }, "C_BLACKSMITH_OPEN_HOLE",
         {0x08, 0xAC, 0x02, 0x10, 0x01, 0x18, 0x02}},
        {"item-form inlay carries no field", [] { CServicesBlackSmith::SendBlackSmithbeset(300, 1, 2, 9); },
         "C_BLACKSMITH_BESET", {}},
        {"item-form strengthen is the script's alone", [] { CServicesBlackSmith::SendBlacksmithStrong(300, 2); },
         nullptr, {}},
        {"item-form gem removal is the script's alone", [] { CServicesBlackSmith::SendBlackSmithBesetClear(1, 2, 3); },
         nullptr, {}},
        {"decompose dictionary: bag key to decompose id",
         [] { CServicesBlackSmith::SendBlacksmithCompose({{300, 7}}); }, "C_BLACKSMITH_DECOMPOSE",
         {0x0A, 0x05, 0x08, 0xAC, 0x02, 0x10, 0x07}},
        {"signet decomposition sends the keys only",
         [] { CServicesBuildEquip::SendFuYinDescompose({{11, 99}, {12, 98}}); }, "C_FUYIN_DESCOMPOSE",
         {0x0A, 0x02, 0x0B, 0x0C}},
        {"task hand-in never asks for the double reward", [] { CServicesTask::SendSubmitTask(40); }, "C_SUBMIT_TASK",
         {0x08, 0x28}},
        {"daily task submitted with its outcome", [] { CServicesTask::SendSubmitDailyTask(5, 1); },
         "C_SUBMIT_DAILY_TASK", {0x08, 0x05, 0x10, 0x01}},
    };
    for (const auto& c : cases) Run(c);
}

// Both throttles read real time since start: the instance data at most once per 2 s (the
// boundary itself is refused, and so is the very start), the guild applications once per 1 s.
TEST_F(RequestRules, ThrottledRequestsKeepTheirGap) {
    // Virtual time moves only when the test advances it, so both senders in a step see the same
    // moment.
    auto clock = std::make_shared<engine::VirtualClock>();
    auto previous = engine::SetClock(clock);
    struct Step {
        double advance;
        bool instanceSent, guildSent;
    };
    // Traced from a clock at 0: at 0.5 both are refused; at 1000.5 both go out. At 1002.0 the
    // instance gap is 1.5, too short, while the guild gap of 1.5 is enough. At 1002.5 the instance
    // gap is exactly 2.0 and still refused, and the guild gap is 0.5. At 1002.75 the instance gap
    // is 2.25 and passes, which also shows that refused calls do not restart the gap. The
    // fractions are exact in binary, so the boundary is hit precisely.
    const Step steps[] = {
        {0.5, false, false},  // both still inside their first gap after start
        {1000, true, true},  {1.5, false, true}, {0.5, false, false},  // 2.0 s after the last instance send
        {0.25, true, false},
    };
    for (const auto& s : steps) {
        clock->AdvanceReal(s.advance);
        // Emptied before each of the two calls, so the size tells whether that one call got
        // through.
        names_.clear();
        CServicesInstance::SendReqInstanceData();
        EXPECT_EQ(names_.size(), s.instanceSent ? 1u : 0u) << "instance data after +" << s.advance;
        names_.clear();
        CServicesGuild::SendGuildGetAppList(1);
        EXPECT_EQ(names_.size(), s.guildSent ? 1u : 0u) << "guild applications after +" << s.advance;
    }
    // The clock is shared by the whole engine, so the former one is put back for later tests. The
    // checks in the loop are non-fatal, so a failed step does not skip this line.
    engine::SetClock(previous);
}
