/*
 * Sends the camp war's requests, each as an empty message of its own type, through the shared
 * network client. The functions are static, keep no state and return nothing, so a caller learns
 * the outcome only from what the server sends back. Four of them are also registered for the
 * scripts through a small door type; entering the war and claiming its reward are not in that
 * registration.
 */
#include "features/campwar/CServicesCampWar.h"

#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/camp_war.pb.h"

namespace {

// Takes the protobuf base class, so one helper serves all the request types. The temporary message
// a caller passes lives until this call returns.
void Send(const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); }

}  // namespace

void CServicesCampWar::SendReqCampWarData() {
    CORV_HOTFIX_HOOK(void, "__CServicesCampWar__SendReqCampWarData_Void__Delegate", nullptr);
    Send(Com::Message::C_REQ_CAMP_WAR_DATA());
}

// The camp-fight data wraps this call in an action and posts it with the event for the transfer
// bar.
void CServicesCampWar::SendEnterCampWar() {
    CORV_HOTFIX_HOOK(void, "__CServicesCampWar__SendEnterCampWar_Void__Delegate", nullptr);
    Send(Com::Message::C_ENTER_CAMP_WAR());
}

void CServicesCampWar::SendReqCampWarRankData() {
    CORV_HOTFIX_HOOK(void, "__CServicesCampWar__SendReqCampWarRankData_Void__Delegate", nullptr);
    Send(Com::Message::C_REQ_CAMP_WAR_RANK_DATA());
}

void CServicesCampWar::SendReceiveCampWarReward() {
    CORV_HOTFIX_HOOK(void, "__CServicesCampWar__SendReceiveCampWarReward_Void__Delegate", nullptr);
    Send(Com::Message::C_RECEIVE_CAMP_WAR_REWARD());
}

void CServicesCampWar::SendEnterCampBossIns() {
    CORV_HOTFIX_HOOK(void, "__CServicesCampWar__SendEnterCampBossIns_Void__Delegate", nullptr);
    Send(Com::Message::C_ENTER_CAMP_BOSS_INS());
}

void CServicesCampWar::SendCampTransfer() {
    CORV_HOTFIX_HOOK(void, "__CServicesCampWar__SendCampTransfer_Void__Delegate", nullptr);
    Send(Com::Message::C_CAMP_TRANSFER());
}

namespace {
// Only the downloaded scripts send the camp war's data, ranking, boss-instance and transfer
// requests no feature sends: they get the static-call door of a type of the senders' name.
class CServicesCampWarDoor : public engine::Object {};
}  // namespace

// The door is registered under the sender class's name, because CServicesCampWar itself is not an
// engine::Object. A request the scripts should also reach needs its own line here.
CORV_TYPE_NAMED(CServicesCampWarDoor, engine::Object, "CServicesCampWar",
                engine::StaticMethod("SendReqCampWarData", &CServicesCampWar::SendReqCampWarData),
                engine::StaticMethod("SendReqCampWarRankData", &CServicesCampWar::SendReqCampWarRankData),
                engine::StaticMethod("SendEnterCampBossIns", &CServicesCampWar::SendEnterCampBossIns),
                engine::StaticMethod("SendCampTransfer", &CServicesCampWar::SendCampTransfer));
