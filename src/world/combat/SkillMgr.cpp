#include "world/combat/SkillMgr.h"

#include <cmath>

#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fz_skill.h"
#include "config/tables/T_base_monster_skill.h"
#include "config/tables/T_base_skill_release.h"
#include "config/tables/T_base_zd_skill.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/GUIManager.h"
#include "world/combat/CServicesBattle.h"
#include "world/combat/CombatServices.h"
#include "world/combat/SkillProcess.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/WorldServices.h"
#include "world/player/PlayController.h"
#include "world/scene/Astar.h"

namespace {

// Multi-stage pad time (milliseconds) in the common constants.
constexpr int32_t kMultistagePadTimeKey = 1660;
// Skill and position type of the combo's XP payment.
constexpr int32_t kComboXpSkill = 50000;
constexpr int32_t kComboPosType = 4;

float CastRange(const T_base_skill_release& r) { return static_cast<float>(r.CASTING_DISTANCE) / 10.0f; }
float SearchRange(const T_base_skill_release& r) {
    return static_cast<float>(r.SEARCHRANGE) / 10.0f * CastRange(r);
}

engine::Vector2 Ground(const engine::Vector3& v) { return {v.x, v.z}; }

}  // namespace

PooledRelease SkillManager::GetSkillReleaseInfo(int32_t skillID, bool isMonsterSkill, bool fromServer) {
    int32_t key = 0;
    eSkillType type = eSkillType::NONE;
    float cd = 0, actionCd = 0;
    int32_t mp = 0;
    if (isMonsterSkill) {
        const T_base_monster_skill* m =
            LoadConfigManager::MonsterSkillContainer ? LoadConfigManager::MonsterSkillContainer->dict.Get(skillID) : nullptr;
        if (!m) {
            engine::LogDebug("GetSkillReleaseInfo MonsterSkillNot Exist skillid =" + std::to_string(skillID));
            return {};
        }
        key = skillID;
        type = eSkillType::MONSTER;
        cd = m->SKILL_CD / 1000.0f;
        actionCd = m->CX_TIME / 1000.0f;
    } else if (const T_base_zd_skill* zd = LoadConfigManager::ZdSkillContainer
                                               ? LoadConfigManager::ZdSkillContainer->dict.Get(skillID)
                                               : nullptr) {
        key = zd->BASE_SKILL_ID;
        type = eSkillType::ZHUDONG;
        cd = zd->SKILL_CD / 1000.0f;
        actionCd = zd->CASTER_TIME / 1000.0f;
        mp = zd->COST_NEILI;
    } else if (const T_base_fz_skill* fz = LoadConfigManager::FzSkillContainer
                                               ? LoadConfigManager::FzSkillContainer->dict.Get(skillID)
                                               : nullptr) {
        key = fz->BASE_SKILL_ID;
        type = eSkillType::FUZHU;
        cd = fz->SKILL_CD / 1000.0f;
        actionCd = fz->CASTER_TIME / 1000.0f;
        mp = fz->COST_NEILI;
    } else {
        engine::LogDebug("GetSkillReleaseInfo Not Exist skillid = " + std::to_string(skillID));
        return {};
    }
    const T_base_skill_releaseContainer* releases = LoadConfigManager::SkillReleaseContainer;
    const T_base_skill_release* row = releases ? releases->GetSkillRelease(key) : nullptr;
    if (!row) {
        engine::LogDebug("GetSkillReleaseInfo SkillRelease Not Exist baseid =" + std::to_string(key));
        return {};
    }
    PooledRelease info(SkillReleaseInfoPool::Get());
    info->SkillID = skillID;
    info->BaseSkillID = key;
    info->SkillType = type;
    info->SynchronizeServer = fromServer;
    info->SkReleaseCfg = row;
    info->SkillCD = cd;
    info->ACTIONCD = actionCd;
    info->MpCost = mp;
    return info;
}

SkillMgr::SkillMgr(BaseController* es) : ComponentBase(es) {}
SkillMgr::~SkillMgr() = default;

SkillMgr* SkillMgr::Of(BaseController* bc) {
    if (!bc || !bc->components) return nullptr;
    std::unique_ptr<ComponentBase>& part = bc->components->skillmgr;
    if (!part) part = std::make_unique<SkillMgr>(bc);
    return dynamic_cast<SkillMgr*>(part.get());
}

void SkillMgr::Clear() {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__Clear_Void__Delegate", this);
    controller = nullptr;
    preSkillTemplate = PreSkill{};
    preSkillMultistage.clear();
}

float SkillMgr::GameNow() { return engine::Time().time(); }
float SkillMgr::RealNow() { return engine::Time().realtimeSinceStartup(); }

bool SkillMgr::IsMainCharacter() const { return controller && controller == BaseController::MainCharacter; }

int32_t SkillMgr::PadPosOf(int32_t skillId) {
    GUIManager* gui = GUIManager::Instance();
    return gui ? gui->GetSKillPosBySkid(skillId) : -1;
}

void SkillMgr::ShowPadCd(int32_t pos, float skillcd, float actioncd) {
    if (GUIManager* gui = GUIManager::Instance()) {
        gui->InitSkillPadCdTime(pos, skillcd);
        gui->ShowSkillPadActionCD(pos, actioncd);
    }
}

void SkillMgr::ShowPadMultistageCd(int32_t pos, float time) {
    if (GUIManager* gui = GUIManager::Instance()) {
        gui->InitMultistageSkillPadCdTime(pos, time);
        gui->ShowSkillMultistagePadActionID(pos, time);
    }
}

ePlayerUseSkillResult SkillMgr::MajorPlayerUseSkill(int32_t skillID, bool isAI_, engine::Vector2 targetPoses) {
    CORV_HOTFIX_HOOK(ePlayerUseSkillResult, "__SkillMgr__MajorPlayerUseSkill_Int32_Boolean_Vector2_ePlayerUseSkillResult__Delegate",
                     this, skillID, isAI_, targetPoses);
    const int32_t pos = PadPosOf(skillID);
    if (CheckNormalCD(pos)) {
        AISkillQueue(pos, skillID);
        return ePlayerUseSkillResult::InCD;
    }
    PooledRelease info = SkillManager::GetSkillReleaseInfo(skillID, false, false);
    if (!info) return ePlayerUseSkillResult::ConfigError;
    info->SkillPos = pos;
    switch (IsMultistageSkill(info, pos)) {
        case ePlayerUseSkillType::None: return ePlayerUseSkillResult::InCD;
        case ePlayerUseSkillType::Common: {
            const int32_t id = GetNextSerialSkillid(*info);
            if (id == 0) return ePlayerUseSkillResult::InCD;
            if (id != info->SkillID) {
                info = SkillManager::GetSkillReleaseInfo(id, false, false);
                if (!info) return ePlayerUseSkillResult::ConfigError;
            }
            break;
        }
        case ePlayerUseSkillType::Multistage: break;
    }
    info->AutomaticRelease = isAI_;
    info->IsASDSkill = false;
    info->SkillPos = pos;
    info->SkillTargetPos = targetPoses;
    return static_cast<ePlayerUseSkillResult>(MajorTryUseSkill(info.get())->ReleaseSkillResult);
}

ePlayerUseSkillResult SkillMgr::MajorUseComboSkill(const std::string& comboskillcmd, bool isAI_,
                                                   engine::Vector2 targetPoses) {
    CORV_HOTFIX_HOOK(ePlayerUseSkillResult, "__SkillMgr__MajorUseComboSkill_String_Boolean_Vector2_ePlayerUseSkillResult__Delegate",
                     this, comboskillcmd, isAI_, targetPoses);
    (void)isAI_;
    if (!comboskillcmd.empty()) {
        // The command comparison belongs to the combo system, which answers nothing yet.
        engine::LogDebug("combo command not compared: " + comboskillcmd);
        return ePlayerUseSkillResult::ComboUnknown;
    }
    PooledRelease info = SkillManager::GetSkillReleaseInfo(0, false, false);
    if (!info) return ePlayerUseSkillResult::ConfigError;
    info->SkillTargetPos = targetPoses;
    info->IsASDSkill = true;
    return static_cast<ePlayerUseSkillResult>(MajorTryUseSkill(info.get())->ReleaseSkillResult);
}

SkillReleaseInfo* SkillMgr::MajorTryUseSkill(SkillReleaseInfo* info) {
    CORV_HOTFIX_HOOK(SkillReleaseInfo*, "__SkillMgr__MajorTryUseSkill_SkillReleaseInfo_SkillReleaseInfo__Delegate", this,
                     info);
    const int32_t mp = PlayerManager::characterInfo ? PlayerManager::characterInfo->MP : 0;
    if (mp < info->MpCost) {
        info->ReleaseSkillResult = static_cast<int32_t>(ePlayerUseSkillResult::NoEnoughMp);
        return info;
    }
    const bool aimed = info->SkReleaseCfg && info->SkReleaseCfg->IS_WARNINGS == 1;
    if (!aimed || info->AutomaticRelease)
        FindSkillTarget(*info);
    else
        set_skillmgrtarget(nullptr);
    CheckCastSkillDistance(*info);
    if (info->ReleaseSkillResult == static_cast<int32_t>(ePlayerUseSkillResult::NoEnoughDistance)) return info;
    if (info->IsMultistage) {
        SetPreMultisSKInfo(*info);
        MultistageSkillCD(*info);
    } else {
        SetPreskInfo(*info);
        ReFreshSkillCdInfo(info->SkillPos, info->SkillCD, info->ACTIONCD);
    }
    GetSkillReleaseTargets(*info);
    PerformanceSkillRelease(info, nullptr);
    ProcessSkillSynDmg(*info);
    return info;
}

ePlayerUseSkillType SkillMgr::IsMultistageSkill(PooledRelease& info, int32_t pos) {
    CORV_HOTFIX_HOOK(ePlayerUseSkillType, "__SkillMgr__IsMultistageSkill_SkillReleaseInfo_Int32_ePlayerUseSkillType__Delegate",
                     this, info.get(), pos);
    if (pos == 0 || !info->SkReleaseCfg || info->SkReleaseCfg->MULTISTAGE < 1) return ePlayerUseSkillType::Common;
    _MultistageNumber += 1;
    const int32_t id = GetNextMultistageSkillid(*info);
    if (id == 0) return ePlayerUseSkillType::None;
    if (id != info->SkillID) {
        const int32_t keptPos = info->SkillPos;
        PooledRelease stage = SkillManager::GetSkillReleaseInfo(id, false, false);
        if (!stage) return ePlayerUseSkillType::None;
        stage->SkillPos = keptPos;
        info = std::move(stage);
    }
    if (_MultistageNumber > 2) {
        _MultistageNumber = 0;
        info->IsMultistage = false;
    } else {
        info->IsMultistage = true;
    }
    return ePlayerUseSkillType::Multistage;
}

int32_t SkillMgr::GetNextMultistageSkillid(const SkillReleaseInfo& info) {
    CORV_HOTFIX_HOOK(int32_t, "__SkillMgr__GetNextMultistageSkillid_SkillReleaseInfo_Int32__Delegate", this, &info);
    if (info.SkReleaseCfg && info.SkReleaseCfg->MULTISTAGE > 0) {
        auto it = preSkillMultistage.find(info.SkillPos);
        if (it != preSkillMultistage.end() && it->second.IsMultistageSkill &&
            it->second.LoseMultistageTime > GameNow())
            return it->second.skillid + 1000;
    }
    return info.SkillID;
}

int32_t SkillMgr::GetNextSerialSkillid(const SkillReleaseInfo& info) {
    CORV_HOTFIX_HOOK(int32_t, "__SkillMgr__GetNextSerialSkillid_SkillReleaseInfo_Int32__Delegate", this, &info);
    if (!info.SkReleaseCfg || info.SkReleaseCfg->NEXTSKILLID < 1 || !preSkillTemplate.IsSerialSkill) return info.SkillID;
    const float now = GameNow();
    if (preSkillTemplate.LoseSerialTime < now || preSkillTemplate.SkillPos != info.SkillPos) return info.SkillID;
    if (preSkillTemplate.LoseSerialTime > now && preSkillTemplate.sk) return preSkillTemplate.sk->NEXTSKILLID;
    return 0;
}

bool SkillMgr::CheckNormalCD(int32_t skillpos) {
    CORV_HOTFIX_HOOK(bool, "__SkillMgr__CheckNormalCD_Int32_Boolean__Delegate", this, skillpos);
    if (skillpos == 5) {
        if (CheckpreMultistageCD(5)) return true;
    } else if (preSkillTemplate.sk && preSkillTemplate.CoolDownTime > GameNow()) {
        return true;
    }
    auto it = _cdGroup.find(skillpos);
    return it != _cdGroup.end() && it->second > RealNow();
}

bool SkillMgr::CheckpreMultistageCD(int32_t skillpos) {
    CORV_HOTFIX_HOOK(bool, "__SkillMgr__CheckpreMultistageCD_Int32_Boolean__Delegate", this, skillpos);
    auto it = preSkillMultistage.find(skillpos);
    return it != preSkillMultistage.end() && it->second.CoolDownTime > GameNow();
}

void SkillMgr::FindSkillTarget(SkillReleaseInfo& info) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__FindSkillTarget_SkillReleaseInfo_Void__Delegate", this, &info);
    BaseController* t = _skillmgrtarget;
    if (t && t->IsValid() && t != BaseController::MainCharacter) return;
    set_skillmgrtarget(nullptr);
    if (!info.SkReleaseCfg) return;
    if (BaseController* found = SkillProcess::GetNearestTargetInRange(controller, SearchRange(*info.SkReleaseCfg),
                                                                      info.SkReleaseCfg->TARGETALLIANCE))
        SetSkillTarget(found);
}

void SkillMgr::CheckCastSkillDistance(SkillReleaseInfo& info) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__CheckCastSkillDistance_SkillReleaseInfo_Void__Delegate", this, &info);
    BaseController* owner = controller;
    const T_base_skill_release* row = info.SkReleaseCfg;
    if (!owner || !row) return;
    BaseController* target = _skillmgrtarget;
    if (target) {
        BaseController* ov = owner->GetVehicle();
        BaseController* tv = target->GetVehicle();
        const engine::Vector2 op = Ground((ov ? ov : owner)->Position());
        const engine::Vector2 tp = Ground((tv ? tv : target)->Position());
        const float dx = tp.x - op.x, dz = tp.y - op.y;
        const float d2 = dx * dx + dz * dz;
        const float radii = owner->BodyRadius() + target->BodyRadius();
        const float cast = CastRange(*row) + radii;
        const float search = SearchRange(*row) + radii;
        if (d2 > search * search) {
            if (!info.AutomaticRelease) _skillmgrtarget = nullptr;
            info.ReleaseSkillResult = static_cast<int32_t>(ePlayerUseSkillResult::NoEnoughDistance);
            return;
        }
        if (d2 > cast * cast) {
            info.IsMoveSkill = true;
            const float d = std::sqrt(d2);
            const float k = d > 0 ? 0.8f * cast / d : 0.0f;
            info.TargetSkillMovePos = {tp.x - dx * k, tp.y - dz * k};
        }
        const engine::Vector3 t3 = target->Position();
        owner->LookAtTargePos(t3);
        info.SkillTargetPos = Ground(t3);
        info.TargetID = target->FighterID;
        return;
    }
    if (row->IS_WARNINGS == 1) {
        owner->LookAtTargePos({info.SkillTargetPos.x, 0, info.SkillTargetPos.y});
    } else {
        const engine::Vector3 p = owner->Position();
        const engine::Vector3 f = owner->Forward();
        info.SkillTargetPos = {p.x + f.x * 3.0f, p.z + f.z * 3.0f};
    }
}

void SkillMgr::SetPreskInfo(const SkillReleaseInfo& info) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__SetPreskInfo_SkillReleaseInfo_Void__Delegate", this, &info);
    const float now = GameNow();
    preSkillTemplate.sk = info.SkReleaseCfg;
    preSkillTemplate.IsSerialSkill = info.SkReleaseCfg && info.SkReleaseCfg->NEXTSKILLID > 0;
    preSkillTemplate.SkillPos = info.SkillPos;
    preSkillTemplate.CoolDownTime = now + info.ACTIONCD;
    preSkillTemplate.LoseSerialTime = now + (info.SkReleaseCfg ? info.SkReleaseCfg->LOSECOMBTM / 10.0f : 0.0f);
    preSkillTemplate.ISASDSKILL = info.IsASDSkill;
}

void SkillMgr::SetPreMultisSKInfo(const SkillReleaseInfo& info) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__SetPreMultisSKInfo_SkillReleaseInfo_Void__Delegate", this, &info);
    const float now = GameNow();
    PreSkillMultistage m;
    m.skillid = info.SkillID;
    m.SkillPos = info.SkillPos;
    m.IsMultistageSkill = true;
    m.LoseMultistageTime = now + (info.SkReleaseCfg ? info.SkReleaseCfg->LOSECOMBTM / 10.0f : 0.0f);
    m.CoolDownTime = now + info.ACTIONCD;
    preSkillMultistage[info.SkillPos] = m;
}

void SkillMgr::MultistageSkillCD(const SkillReleaseInfo& info) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__MultistageSkillCD_SkillReleaseInfo_Void__Delegate", this, &info);
    const float v = static_cast<float>(config::GeneralValues::GetCommonConstant(kMultistagePadTimeKey)) / 1000.0f;
    if (IsMainCharacter()) ShowPadMultistageCd(info.SkillPos, v);
    _cdGroup[info.SkillPos] = RealNow();
}

void SkillMgr::ReFreshSkillCdInfo(int32_t skillpos, float skillcd, float actioncd) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__ReFreshSkillCdInfo_Int32_Single_Single_Void__Delegate", this, skillpos, skillcd,
                     actioncd);
    if (skillpos == -1) return;
    if (IsMainCharacter()) ShowPadCd(skillpos, skillcd, actioncd);
    _cdGroup[skillpos] = RealNow() + skillcd;
}

void SkillMgr::set_skillmgrtarget(BaseController* value) {
    _skillmgrtarget = value;
    if (!IsMainCharacter()) return;
    if (!value) {
        if (WorldServices::TargetSelectEffect) WorldServices::TargetSelectEffect->RemoveSelectRoot();
        return;
    }
}

void SkillMgr::SetSkillTarget(BaseController* target) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__SetSkillTarget_BaseController_Void__Delegate", this, target);
    _skillmgrtarget = target;
}

void SkillMgr::ChangeSkillCD(int32_t skillid, int64_t changeSpan) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__ChangeSkillCD_Int32_Int64_Void__Delegate", this, skillid, changeSpan);
    const int32_t pos = PadPosOf(skillid);
    if (pos == -1) return;
    auto it = _cdGroup.find(pos);
    // A position that never cooled has nothing to correct.
    if (it == _cdGroup.end()) return;
    const float remaining = it->second - RealNow() - static_cast<float>(changeSpan);
    ReFreshSkillCdInfo(pos, remaining < 0 ? 0.1f : remaining, 0);
}

void SkillMgr::SkillCdBack(int32_t skillid) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__SkillCdBack_Int32_Void__Delegate", this, skillid);
    PooledRelease info = SkillManager::GetSkillReleaseInfo(skillid, false, false);
    if (!info || !info->SkReleaseCfg) return;
    info->SkillPos = PadPosOf(skillid);
    const int32_t id = GetNextSerialSkillid(*info);
    if (id != info->SkillID) {
        PooledRelease next = SkillManager::GetSkillReleaseInfo(id, false, false);
        if (!next) return;
        info = std::move(next);
    }
    info->SkillPos = PadPosOf(id);
    _MultistageNumber = 0;
    ReFreshSkillCdInfo(info->SkillPos, info->SkillCD, info->ACTIONCD);
}

void SkillMgr::ClearComboInfo() {
    preSkillTemplate.ISASDSKILL = false;
    preSkillTemplate.LoseComboTime = 0;
}

void SkillMgr::ClearSkillCacheInfo() { preSkillTemplate = PreSkill{}; }

void SkillMgr::GetSkillReleaseTargets(SkillReleaseInfo& info) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__GetSkillReleaseTargets_SkillReleaseInfo_Void__Delegate", this, &info);
    // Until the skill process searches areas, the one damage target is the skill target.
    info.DamageTargets.clear();
    if (info.SkReleaseCfg && info.SkReleaseCfg->NODMGONUSE == 0 && _skillmgrtarget)
        info.DamageTargets.push_back(_skillmgrtarget);
}

void SkillMgr::PerformanceSkillRelease(SkillReleaseInfo* info, BaseController* target) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__PerformanceSkillRelease_SkillReleaseInfo_BaseController_Void__Delegate", this,
                     info, target);
    (void)target;
    if (!info || !controller) return;
    // The state graph's attack state and the skill effect come with the effect manager.
}

void SkillMgr::ProcessSkillSynDmg(SkillReleaseInfo& info) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__ProcessSkillSynDmg_SkillReleaseInfo_Void__Delegate", this, &info);
    if (!IsMainCharacter() || !info.SkReleaseCfg) return;
    std::vector<std::string> targets;
    targets.reserve(info.DamageTargets.size());
    for (BaseController* t : info.DamageTargets)
        if (t) targets.push_back(t->FighterID);
    SendTargetSkill(controller->FighterID, "", static_cast<int32_t>(info.SkillType), info.SkillTargetPos, info.SkillID,
                    targets, info.SkReleaseCfg->NODMGONUSE == 1, info.IsMoveSkill, info.TargetSkillMovePos,
                    info.FinishComboIndex, static_cast<int32_t>(info.ComboRatio * 1000));
}

void SkillMgr::SendTargetSkill(const std::string& attID_, const std::string& extData_, int32_t posType_,
                               engine::Vector2 targetpos, int32_t skid_, const std::vector<std::string>& targetsID_,
                               bool nodmg, bool moveSkill, engine::Vector2 moveTargetsPos, int32_t comboID,
                               int32_t percent) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__SendTargetSkill_String_String_Int32_Vector2_Int32_List_Boolean_Boolean_Vector2_Int32_Int32_Void__Delegate",
                     nullptr, attID_, extData_, posType_, targetpos, skid_, targetsID_, nodmg, moveSkill,
                     moveTargetsPos, comboID, percent);
    const float s = Astar::Scale;
    CServicesBattle::SendReleaseSkill(attID_, extData_, posType_, static_cast<int32_t>(targetpos.x * s),
                                      static_cast<int32_t>(targetpos.y * s), skid_, targetsID_, nodmg, moveSkill,
                                      static_cast<int32_t>(moveTargetsPos.x * s),
                                      static_cast<int32_t>(moveTargetsPos.y * s), comboID, percent);
}

void SkillMgr::SynchronizeServerSkillRelease(SkillReleaseInfo& info, BaseController* target) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__SynchronizeServerSkillRelease_SkillReleaseInfo_BaseController_Void__Delegate",
                     this, &info, target);
    info.SynchronizeServer = true;
    PerformanceSkillRelease(&info, target);
}

void SkillMgr::AISkillQueue(int32_t skpos, int32_t skillID) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__AISkillQueue_Int32_Int32_Void__Delegate", this, skpos, skillID);
    // Queued for the auto-play's next choice.
    aiQueueSkil.SkType = 1;
    aiQueueSkil.SkID = skillID;
    (void)skpos;
}

void SkillMgr::ConsumeXpValue() {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__ConsumeXpValue_Void__Delegate", this);
    if (!controller) return;
    SendTargetSkill(controller->FighterID, "", kComboPosType, {0, 0}, kComboXpSkill, {}, false, false, {0, 0}, 0, 0);
}
