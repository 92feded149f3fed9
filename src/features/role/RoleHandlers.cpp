#include "features/role/RoleHandlers.h"

#include <map>
#include <vector>

#include "common/TimerManager.h"
#include "engine/Log.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionData.h"
#include "net/CServicesPlayer.h"
#include "net/MessageHandler.h"
#include "world/entity/PlayerManager.h"

namespace NetSocket::Handler {

RoleInfo* MainRole(const char* handler) {
    RoleInfo* r = PlayerManager::characterInfo;
    if (!r) engine::LogErrorF("{}: no role data yet, message dropped", handler);
    return r;
}

void SSelectCareerHandler::action() {
    if (RoleInfo* r = MainRole("SSelectCareerHandler")) r->CAREER = _msg->career();
}

void SSelectCampHandler::action() {
    if (RoleInfo* r = MainRole("SSelectCampHandler")) r->camp = static_cast<uint32_t>(_msg->camp());
    if (PlayCampEffect) PlayCampEffect();
}

void SSynFighterPropertyHandler::action() {
    RoleInfo* r = MainRole("SSynFighterPropertyHandler");
    if (!r) return;
    for (const auto& e : _msg->mapmsg()) r->UpDataFighterProperty(e.key(), e.value(), _msg->type());
}

void SSynPropertyHandler::action() {
    RoleInfo* r = MainRole("SSynPropertyHandler");
    if (!r) return;
    // The source of the experience in this message: the first key-24 entry, 0 = monsters.
    bool fromMonster = false;
    for (const auto& e : _msg->mapmsg()) {
        if (e.key() == 24) {
            fromMonster = e.intvalue() == 0;
            break;
        }
    }
    for (const auto& e : _msg->mapmsg()) r->SetProperty(e.key(), e.intvalue(), fromMonster);
}

namespace {

std::map<int32_t, SSynPropertyNewHandler::Receiver>& Receivers() {
    static std::map<int32_t, SSynPropertyNewHandler::Receiver> r;
    return r;
}

// "k,v;k,v": pieces that do not split into two parts are skipped.
std::vector<IntIntPair> ParsePairs(const std::string& text) {
    std::vector<IntIntPair> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        std::string piece = text.substr(start, end - start);
        if (size_t comma = piece.find(','); comma != std::string::npos && piece.find(',', comma + 1) == std::string::npos)
            out.push_back({std::atoi(piece.c_str()), std::atoi(piece.c_str() + comma + 1)});
        start = end + 1;
    }
    return out;
}

// Property numbers the role keeps itself (V: the entry's Value).
struct RoleKey {
    int32_t key;
    void (*set)(RoleInfo&, const IntIntStringMsg&, int32_t login);
};
#define CORV_V(k, field) {k, [](RoleInfo& r, const IntIntStringMsg& e, int32_t) { r.field = e.value(); }}
constexpr RoleKey kRoleKeys[] = {
    CORV_V(201, yabiaoEndTime), CORV_V(202, yabiaoPathID), CORV_V(203, saveBiaoCheId), CORV_V(204, yabiaoNum),
    CORV_V(205, refreshYabiaoNum), CORV_V(211, jieBiaoHuoBi), CORV_V(213, jieBiaoNum), CORV_V(214, jieBiaoState),
    CORV_V(215, biaoCheDeadNum), CORV_V(219, DigongBossKillNum), CORV_V(220, ActivityPayDiamond), CORV_V(223, Merit),
    CORV_V(239, PetExpeditionFreeCnt), CORV_V(246, totalCostDiamond), CORV_V(247, PetVipCompleteExpeditionCnt),
    CORV_V(61, WingEnergy), CORV_V(65, RedNameValue), CORV_V(404, MarryCopyBuyCnt),
    {402, [](RoleInfo& r, const IntIntStringMsg& e, int32_t) { r.ZzPointConf = ParsePairs(e.strvalue()); }},
    {403, [](RoleInfo& r, const IntIntStringMsg& e, int32_t) { r.PetExpeditionCnt = ParsePairs(e.strvalue()); }},
};
#undef CORV_V

}  // namespace

void SSynPropertyNewHandler::SetReceiver(int32_t key, Receiver receiver) { Receivers()[key] = std::move(receiver); }
void SSynPropertyNewHandler::ClearReceivers() { Receivers().clear(); }

bool SSynPropertyNewHandler::Apply(RoleInfo& role, const IntIntStringMsg& e, int32_t login) {
    if (e.key() == 410) {
        role.useOffineTm = e.value();
        return true;
    }
    for (const auto& k : kRoleKeys) {
        if (k.key == e.key()) {
            k.set(role, e, login);
            return true;
        }
    }
    if (auto it = Receivers().find(e.key()); it != Receivers().end() && it->second) {
        it->second(e.value(), e.strvalue(), login);
        return true;
    }
    return false;
}

void SSynPropertyNewHandler::action() {
    RoleInfo* r = MainRole("SSynPropertyNewHandler");
    if (!r) return;
    for (const auto& e : _msg->propertylist()) Apply(*r, e, _msg->login());
}

void STransferfirstHandler::action() {
    if (RoleInfo* r = MainRole("STransferfirstHandler")) {
        r->ZzLevel = _msg->zzlevel();
        r->ZzCAREER = _msg->zzcareer();
    }
    // A transfer made uses up the server's permission; the panels ask again.
    MissionData::Instance().IsCanTransfer = false;
}

void STransferLevelHandler::action() {
    if (RoleInfo* r = MainRole("STransferLevelHandler")) {
        r->ZzLevel = _msg->zzlevel();
        r->ZzCAREER = _msg->zzcareer();
    }
    // A transfer made uses up the server's permission; the panels ask again.
    MissionData::Instance().IsCanTransfer = false;
}

void SDoAttributePointHandler::action() {
    RoleInfo* r = MainRole("SDoAttributePointHandler");
    if (!r) return;
    r->AttributePointType = _msg->attributetype();
    r->AttributePointConf.clear();
    for (const auto& e : _msg->attributepointconf()) r->AttributePointConf.push_back({e.key(), e.value()});
}

void SWuxunUplevelHandler::action() {
    if (RoleInfo* r = MainRole("SWuxunUplevelHandler")) {
        r->wuxunId = _msg->wuxunid();
        r->wuxunExp = _msg->realmexp();
    }
}

void SXunshouUplevelHandler::action() {
    if (RoleInfo* r = MainRole("SXunshouUplevelHandler")) r->xunshouId = _msg->xunshouid();
}

void SUseBloodHandler::action() {
    if (RoleInfo* r = MainRole("SUseBloodHandler")) r->BloodCdNew = _msg->cdtime();
}

void SGetPlayerWealthExtHandler::action() {
    RoleInfo* r = MainRole("SGetPlayerWealthExtHandler");
    if (!r || !_msg->has_extmsg()) return;
    r->totalPayDiamond = _msg->extmsg().totalpaydiamond();
    r->TodayPayDiamond = _msg->extmsg().todaypaydiamond();
}

void SCommonSynEventHandler::action() {
    switch (_msg->type()) {
        case 1:
            TimerManager::Main().DailyGameRunTime = 0;
            break;
        case 3:
            if (RoleInfo* r = MainRole("SCommonSynEventHandler")) r->ResetDailyTasks();
            CServicesPlayer::SendReqDailyData();
            break;
        default:
            break;
    }
}

namespace {

std::map<int32_t, SSelectBasePlayerInfoHandler::Receiver>& BaseReceivers() {
    static std::map<int32_t, SSelectBasePlayerInfoHandler::Receiver> r;
    return r;
}

}  // namespace

void SSelectBasePlayerInfoHandler::SetReceiver(int32_t from, Receiver receiver) {
    BaseReceivers()[from] = std::move(receiver);
}

void SSelectBasePlayerInfoHandler::ClearReceivers() { BaseReceivers().clear(); }

void SSelectBasePlayerInfoHandler::action() {
    auto it = BaseReceivers().find(_msg->from());
    if (it == BaseReceivers().end() || !it->second) return;
    it->second(_msg->playermsg());
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {1006, "SSelectCareerHandler", &MakeHandler<SSelectCareerHandler>},
    {1008, "SSelectCampHandler", &MakeHandler<SSelectCampHandler>},
    {3056, "SDoAttributePointHandler", &MakeHandler<SDoAttributePointHandler>},
    {4001, "SSynFighterPropertyHandler", &MakeHandler<SSynFighterPropertyHandler>},
    {4002, "SSynPropertyHandler", &MakeHandler<SSynPropertyHandler>},
    {4004, "SSynPropertyNewHandler", &MakeHandler<SSynPropertyNewHandler>},
    {4014, "SSelectBasePlayerInfoHandler", &MakeHandler<SSelectBasePlayerInfoHandler>},
    {7102, "SXunshouUplevelHandler", &MakeHandler<SXunshouUplevelHandler>},
    {7202, "SWuxunUplevelHandler", &MakeHandler<SWuxunUplevelHandler>},
    {7312, "STransferLevelHandler", &MakeHandler<STransferLevelHandler>},
    {7318, "STransferfirstHandler", &MakeHandler<STransferfirstHandler>},
    {8622, "SUseBloodHandler", &MakeHandler<SUseBloodHandler>},
    {8852, "SGetPlayerWealthExtHandler", &MakeHandler<SGetPlayerWealthExtHandler>},
    {12001, "SCommonSynEventHandler", &MakeHandler<SCommonSynEventHandler>},
};

const HandlerEntryList kRegistered{kEntries};

}  // namespace

}  // namespace NetSocket::Handler
