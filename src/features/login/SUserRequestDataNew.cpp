#include "features/login/SUserRequestDataNew.h"

#include <cmath>
#include <string>

#include "common/TimerManager.h"
#include "engine/Log.h"
#include "features/bag/BagPacks.h"
#include "features/bag/CServicesBackPack.h"
#include "features/role/RoleInfo.h"
#include "features/social/ChatData.h"
#include "features/transform/Pad_TransformData.h"
#include "features/wing/Pad_WingData.h"
#include "net/MessageHandler.h"
#include "protocol/proto/map_records.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "protocol/proto/role_records.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/CServicesMap.h"
#include "world/combat/PlayerSkillsData.h"
#include "world/skills/CServicesSkill.h"
#include "core/data/GameDataManager.h"

namespace NetSocket::Handler {

namespace {

using namespace Com::Message;

RoleInfo& Role() {
    static RoleInfo role;
    if (!PlayerManager::characterInfo) PlayerManager::characterInfo = &role;
    return *PlayerManager::characterInfo;
}

void ApplyOther(RoleInfo& r, const OtherDataMsg& o) {
    TimerManager::Main().SetServerTime(o.servertime());
    r.worldlvl = o.worldlevel();
    r.CreateRoleTime = o.createtime();
    r.OpenServiceDays = SUserRequestDataNew::DaysSince(o.openserverdate(), o.servertime());
    r.MergeServerDate = SUserRequestDataNew::DaysSince(o.mergeserverdate(), o.servertime());
}

void ApplyExt(RoleInfo& r, const PlayerExtMsg& e) {
    r.Playloginday = e.playloginday();
    auto& bag = BagPacks::Instance();
    bag.BackpackSize = e.backpacksize();
    bag.OpenCellTime = e.opencelltime();
    r.StorageSize = e.storagesize();
    r.storageFlag = (e.flag() & 1) != 0;
    r.ExtFlag = e.flag();
    r.HaveCustomHead = e.playercustomheadshow() == 1;
    r.Charm = e.charm();
    r.ZzSkillPoint = e.zzskillpoint();
    r.OfflineSellEqp = e.offlineselleqp() == 1;
    r.OfflineTime = e.offlinetime();
    r.SkillPoint = e.skillpoint();
    r.SumExitTime = e.sumexittime();
    r.VipLevel = e.viplevel();
    r.SuperVipEndTime = e.supervipendtime();
    r.SuperVipFlag = e.supervipflag();
}

void ApplyVip(RoleInfo& r, const VipMsg& v) {
    r.VipEndTime = v.vipendtime();
    r.yb = v.diamond();
    r.VipFlag = v.flag();
    r.rechargeCounts.clear();
    for (const auto& p : v.vipnummap()) {
        bool replaced = false;
        for (auto& held : r.rechargeCounts) {
            if (held.Key == p.key()) {
                held.Value = p.value();
                replaced = true;
                break;
            }
        }
        if (!replaced) r.rechargeCounts.push_back({p.key(), p.value()});
    }
}

// The worn wing, the transformations and the chat bubbles of the property record.
void ApplyLooks(RoleInfo& r, const Com::Message::PlayerPropertyMsg& p) {
    r.playerid = p.playerid();
    if (auto* wings = PadDataManager::Get<Pad_WingData>("WingData")) wings->CurWingEquip = p.wingweartype();
    if (auto* transforms = PadDataManager::Get<Pad_TransformData>("TransformData")) {
        transforms->InitTransformEntries();
        transforms->UpdateTransformTalentData(p.bianshenpointmsglist());
        transforms->UpdateTransformStarData(p.transformmsglist());
        transforms->UpdateTransformAdvanceData(p.bianshenadvancemsglist());
        transforms->CurEquipTransformID = p.bianshenid();
        transforms->UpdateShulianState(p.bsshuliangetawdmap());
    }
    if (auto* chat = PadDataManager::Get<ChatData>("chatData")) {
        chat->CurBubbleID = p.bubbleid();
        chat->SetBubbleVaildTime(p.bubblelist());
    }
}

}  // namespace

int32_t SUserRequestDataNew::DaysSince(int64_t sinceMs, int64_t nowMs) {
    const double hours = static_cast<double>(nowMs - sinceMs) / 3600000.0;
    return static_cast<int32_t>(std::ceil(hours / 24.0));
}

void SUserRequestDataNew::Apply(const LoginDataMsg& d) {
    RoleInfo& r = Role();
    if (d.has_playerpropertymsg()) r.SetValues(d.playerpropertymsg());
    if (d.has_fighterproperty()) r.SetFighterPropertyMsg(d.fighterproperty());
    CServicesMap::MainFighterID() = r.fighterId;
    engine::LogInfo("Server Msg, Login Request ,Entry MapID Is " + std::to_string(r.map_id));
    CServicesMap::SendEnterMap(r.map_id);
    if (d.has_playerpropertymsg()) ApplyLooks(r, d.playerpropertymsg());
    if (d.has_dailydatamsg()) r.ApplyDailyData(d.dailydatamsg());
    if (d.has_otherdatamsg()) ApplyOther(r, d.otherdatamsg());
    if (d.has_playerext()) ApplyExt(r, d.playerext());
    if (d.has_vipmsg()) ApplyVip(r, d.vipmsg());
    if (d.has_playerwealthextmsg()) {
        r.totalPayDiamond = d.playerwealthextmsg().totalpaydiamond();
        r.TodayPayDiamond = d.playerwealthextmsg().todaypaydiamond();
    }
    for (const auto& e : d.exitbattlemsg()) {
        if (e.key() == "exitBattleType") {
            r.ExitBattleType = e.value();
            break;
        }
    }
    CServicesBackPack::SendGetBackPackList();
    CServicesBackPack::SendStorageGetBackPackList();
    r.GameTaskID = d.gametaskid();
    // A new role (or career) rebuilds the skill cache and levels before their data is asked for.
    if (PlayerSkillsData* skills = GameDataManager::skillsData.get()) {
        skills->bInit = false;
        skills->ClearSkillDics();
        skills->InitSkillBase();
    }
    CServicesSkill::SendGetSkillData();
    CServicesSkill::SendGetSkillPosData();
}

void SUserRequestDataNew::action() {
    if (!_msg->has_logindata()) {
        engine::LogWarning("S_USER_REQUEST_DATA_NEW without login data, ignored");
        return;
    }
    Apply(_msg->logindata());
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {1039, "SUserRequestDataNew", &MakeHandler<SUserRequestDataNew>},
};

const HandlerEntryList kRegistered{kEntries};

}  // namespace

}  // namespace NetSocket::Handler
