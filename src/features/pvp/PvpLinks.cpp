// The hooks the PvP data provides: its numbered properties of the role's property sync, the
// factor of cross-server ids and the reconnection's end-of-battle test.
#include "features/pvp/PvpLinks.h"

#include <string>

#include "features/pvp/PvpData.h"
#include "net/UpkeepHandlers.h"
#include "features/role/RoleHandlers.h"
#include "ui/PadDataManager.h"
#include "features/tutorial/TutorialHooks.h"
#include "features/pvp/CServicesPvp.h"
#include "session/LoginSession.h"
#include "world/entity/BaseAttrInfo.h"

void InstallPvpLinks() {
    // The world reads cross-server ids by the PvP data's factor (own ids offset by this server's).
    BaseAttrInfo::CrossNum = []() -> int64_t { return PvpData::CrossNum; };
    BaseAttrInfo::ServerIdOffset = [] { return int64_t(LoginSession::sid) * BaseAttrInfo::CrossNumber(); };
    // A reconnection leaves a PvP map once its battle no longer shows its result page.
    NetSocket::Handler::Upkeep::links().pvpOver = [] { return PvpData::Instance().IsPvpOver(); };
    // A guide step on the main screen's arena button marks the arena as guided and asks for its info.
    TutorialHooks::Get().guidePvp = [] {
        PvpData::Instance().IsGuild = true;
        CServicesPvp::SendPlayerPvpInfoMsg(4, 0);
    };
    using Recv = NetSocket::Handler::SSynPropertyNewHandler;
    static constexpr auto pvp = [] { return &PvpData::Instance(); };
    Recv::SetReceiver(209, [](int32_t v, const std::string&, int32_t) { pvp()->PvpRefreshCnt = v; });
    Recv::SetReceiver(210, [](int32_t v, const std::string&, int32_t) { pvp()->AreanRefreshCnt = v; });
    // Arena points of kinds 1 and 3; at login they are stored without the rank tip.
    Recv::SetReceiver(221, [](int32_t v, const std::string&, int32_t t) { pvp()->UpdatePvpPoint(1, v, t == 1); });
    Recv::SetReceiver(222, [](int32_t v, const std::string&, int32_t t) { pvp()->UpdatePvpPoint(3, v, t == 1); });
    Recv::SetReceiver(224, [](int32_t, const std::string& s, int32_t) { pvp()->UpdateBuyPvpNum(s); });
    Recv::SetReceiver(225, [](int32_t, const std::string& s, int32_t) { pvp()->UpdateReceivePvpReward(s); });
    Recv::SetReceiver(226, [](int32_t, const std::string& s, int32_t) { pvp()->UpdateReceiveGongxunReward(s); });
    Recv::SetReceiver(227, [](int32_t, const std::string& s, int32_t) { pvp()->UpdatePvpTotalEnter(s); });
    Recv::SetReceiver(228, [](int32_t v, const std::string&, int32_t) { pvp()->TotalPvpPoint = v; });
    Recv::SetReceiver(230, [](int32_t, const std::string& s, int32_t) { pvp()->UpdatePvpExtNum(s); });
}
