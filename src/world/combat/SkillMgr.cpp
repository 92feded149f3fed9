/*
 * Carries a skill cast from request to result: table rows become a release record, which is
 * checked for MP, target and range, then played on the caster and sent through CServicesBattle.
 * The main player enters by MajorPlayerUseSkill or MajorUseComboSkill, which meet in
 * MajorTryUseSkill; followers enter by FollowerUseSkill. The record carries target, position and
 * target lists from step to step, so a step relies on the fields that earlier ones filled. Between
 * casts the state lives in preSkillTemplate and preSkillMultistage, stamped with the game clock,
 * and in _cdGroup, stamped with the real-time clock.
 */
#include "world/combat/SkillMgr.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/CorvEventFrame/PostUi.h"
#include "config/DataBase.h"
#include "config/GeneralValues.h"
#include "session/LoginSession.h"
#include "ui/MainGuiEvents.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/EntityManager.h"
#include "world/entity/EffectEntity.h"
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
#include "world/combat/WorldServices.h"
#include "world/scene/Astar.h"
#include "world/scene/MapManager.h"
#include "common/GameEvents.h"
#include "common/GameTexts.h"
#include "config/tables/T_base_mosterAIAction.h"
#include "core/data/GameConst.h"
#include "core/data/GameDataManager.h"
#include "session/GameServices.h"
#include "engine/Random.h"
#include "features/boss/Pad_BossData.h"
#include "world/combat/SkillBtnContainer.h"
#include "world/combat/SkillMgrAutoPlay.h"
#include "world/combat/PlayerSkillsData.h"
#include "world/combat/SkillEffectManager.h"
#include "world/combat/CombatWorldLinks.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/controller/CommonStates.h"
#include "world/entity/controller/ElfController.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/entity/controller/StateParams.h"
#include "world/skills/SkillConst.h"
#include "world/skills/skillsInfo.h"

namespace {

// The pad position of the normal attack.
constexpr int32_t kNormalAttackPos = 0;

// Multi-stage pad time (milliseconds) in the common constants.
constexpr int32_t kMultistagePadTimeKey = 1660;
// Skill and position type of the combo's XP payment.
constexpr int32_t kComboXpSkill = 50000;
constexpr int32_t kComboPosType = 4;

// CASTING_DISTANCE is stored in tenths: a row value of 50 gives a range of 5.0.
float CastRange(const T_base_skill_release& r) { return static_cast<float>(r.CASTING_DISTANCE) / 10.0f; }
// SEARCHRANGE is a factor in tenths on the cast range, not a distance of its own. With
// CASTING_DISTANCE 50 and SEARCHRANGE 15 the cast range is 5.0 and the search range 1.5 * 5.0 =
// 7.5.
float SearchRange(const T_base_skill_release& r) {
    return static_cast<float>(r.SEARCHRANGE) / 10.0f * CastRange(r);
}

// Ground positions drop the height: the y of the resulting Vector2 is the world z. Turning one
// back into a Vector3 takes {v.x, 0, v.y}, as the LookAtTargePos calls below do.
engine::Vector2 Ground(const engine::Vector3& v) { return {v.x, v.z}; }

constexpr auto kSetSkillReleaseTime = MainGuiEvents::SetSkillReleaseTime;

bool MainScreenAutoFight() { return SkillMgrAutoPlay::AutoFight(); }

}  // namespace

// Builds the release record for a skill id. Monster skills have their own table; for the rest the
// zd table is asked first and the fz table second, so an id present in both is taken as zd. An
// unknown id, an unloaded table or a missing release row gives an empty handle, which callers must
// test before use.
PooledRelease SkillManager::GetSkillReleaseInfo(int32_t skillID, bool isMonsterSkill, bool fromServer) {
    CORV_HOTFIX_HOOK(PooledRelease, "__SkillManager__GetSkillReleaseInfo_Int32_Boolean_Boolean_PooledRelease__Delegate",
                     nullptr, skillID, isMonsterSkill, fromServer);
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
        // A monster skill finds its release row by its own id, the other two kinds by
        // BASE_SKILL_ID, so several of those skills can share one release row. mp stays 0 for a
        // monster skill.
        key = skillID;
        type = eSkillType::MONSTER;
        // Table times are milliseconds and the record holds seconds: 1500 becomes 1.5. The float
        // divisor keeps the fraction.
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
    PooledRelease info(SkillReleaseInfo::Allocate(skillID, key, type, fromServer));
    // The record borrows the table's row. SetPreskInfo passes the same pointer on to
    // preSkillTemplate.sk, which outlives the record, so the row has to stay where it is.
    info->SkReleaseCfg = row;
    info->SkillCD = cd;
    info->ACTIONCD = actionCd;
    info->MpCost = mp;
    return info;
}

// Spawns a skill's particles without a cast, a cooldown or a message. action gets the entity id of
// an effect as it is spawned, so it can run several times in one call; loadSucceed is attached to
// the effect and gets its game object.
void SkillManager::PlaySkillToSelf(int32_t skillID, engine::Ref<engine::Transform> parentObj,
                                   ICharacterGeneOwner* baseController, std::function<void(int)> action,
                                   std::function<void(engine::Ref<engine::GameObject>)> loadSucceed) {
    CORV_HOTFIX_HOOK(void,
                     "__SkillManager__PlaySkillToSelf_Int32_Transform_ICharacterGeneOwner_Action_Action_Void__Delegate",
                     nullptr, skillID, parentObj, baseController, action, loadSucceed);
    const DataBase* db = LoginSession::database();
    const Skill* sk = db ? db->GetPlayerSkillEff(skillID) : nullptr;
    if (!sk) return;
    auto* bc = dynamic_cast<BaseController*>(baseController);
    for (const SkillEffect& eff : sk->data) {
        // An entry without a particle name ends the whole call, while one whose bind point comes
        // back empty is passed over and the next is tried.
        if (eff.particleName.empty()) return;
        // The bind is looked for in this order: the caster's bind point for eff.hitPoint, then
        // parentObj, then the named anchor on the owner's model. An owner that is not a
        // BaseController skips the first choice, since the cast above gives null.
        engine::Ref<engine::Transform> bind = bc ? SkillEffectManager::GetEffectBindPoint(bc, eff.hitPoint)
                                                 : engine::Ref<engine::Transform>{};
        // A weapon's effect comes with the weapon as parent and no owner: it binds to the weapon
        // itself, or a weapon effect could never show.
        if (!bind) {
            if (!parentObj) {
                if (!baseController || !baseController->HasCoreModel()) return;
                bind = baseController->ModelInfoAnchor(SkillEffectManager::GetBindNameByType(eff.hitPoint));
            } else {
                bind = parentObj;
            }
        }
        if (!bind) continue;
        std::string name = eff.particleName;
        // The lambda takes unsigned char because std::tolower is undefined for the negative values
        // a plain char can hold.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        auto d = std::make_shared<EffectDate>();
        d->EffectName = name;
        d->Parent = bind;
        d->EffectType = eParticleEffectType::Other;
        d->EffectShowPosType = eEntityModelShowType::None;
        d->IsWorld = false;
        if (loadSucceed)
            d->LoadSuccessCallBack = [loadSucceed](int, engine::Ref<engine::GameObject> go) { loadSucceed(go); };
        // The test is made on the lowercased name, the one that is spawned. A refusal skips this
        // entry alone, and action is not called for it.
        if (!SkillEffectManager::IsPlainAssetName(name) || !GameServices::Entity) {
            engine::LogWarning("skill effect name refused or no entity manager: " + name);
            continue;
        }
        const int id = GameServices::Entity->SpawnEffect(d);
        if (action) action(id);
    }
}

SkillMgr::SkillMgr(BaseController* es) : ComponentBase(es) {}

SkillMgr::~SkillMgr() = default;

// Gives the controller's SkillMgr and creates it on first use. The components object owns it
// through the unique_ptr, so callers must not delete it. The slot is typed as ComponentBase, and
// the cast gives null if it holds another kind of component, so the result needs a check.
SkillMgr* SkillMgr::Of(BaseController* bc) {
    CORV_HOTFIX_HOOK(SkillMgr*, "__SkillMgr__Of_BaseController_Object__Delegate", nullptr, bc);
    if (!bc || !bc->components) return nullptr;
    std::unique_ptr<ComponentBase>& part = bc->components->skillmgr;
    if (!part) part = std::make_unique<SkillMgr>(bc);
    return dynamic_cast<SkillMgr*>(part.get());
}

void PreSkill::Clear() {
    CORV_HOTFIX_HOOK(void, "__PreSkill__Clear_Void__Delegate", this);
    *this = PreSkill{};
}

void PreSkillMultistage::Clear() {
    CORV_HOTFIX_HOOK(void, "__PreSkillMultistage__Clear_Void__Delegate", this);
    *this = PreSkillMultistage{};
}

// Detaches the manager from its owner. With controller null IsMainCharacter is false, and methods
// that need an owner return early instead of reaching through a stale pointer.
void SkillMgr::Clear() {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__Clear_Void__Delegate", this);
    controller = nullptr;
    preSkillTemplate.Clear();
    // Each slot's record is cleared as it goes, so a fix of the record's clear sees every one.
    for (auto& slot : preSkillMultistage) slot.second.Clear();
    preSkillMultistage.clear();
}

// Two clocks are in use and their stamps must not be mixed. preSkillTemplate and
// preSkillMultistage are stamped and compared with GameNow, _cdGroup with RealNow. If the game
// clock is slowed, action locks and combo windows stretch with it, but the cooldown of a position
// does not.
float SkillMgr::GameNow() {
    CORV_HOTFIX_HOOK(float, "__SkillMgr__GameNow_Single__Delegate", nullptr);
    return engine::Time().time();
}
float SkillMgr::RealNow() {
    CORV_HOTFIX_HOOK(float, "__SkillMgr__RealNow_Single__Delegate", nullptr);
    return engine::Time().realtimeSinceStartup();
}

bool SkillMgr::IsMainCharacter() const {
    CORV_HOTFIX_HOOK(bool, "__SkillMgr__IsMainCharacter_Boolean__Delegate", this);
    return controller && controller == BaseController::MainCharacter;
}

// -1 stands for no position, for instance when there is no GUI. ReFreshSkillCdInfo and
// ChangeSkillCD do nothing for it.
int32_t SkillMgr::PadPosOf(int32_t skillId) {
    CORV_HOTFIX_HOOK(int32_t, "__SkillMgr__PadPosOf_Int32_Int32__Delegate", this, skillId);
    GUIManager* gui = GUIManager::Instance();
    return gui ? gui->GetSKillPosBySkid(skillId) : -1;
}

void SkillMgr::ShowPadCd(int32_t pos, float skillcd, float actioncd) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__ShowPadCd_Int32_Single_Single_Void__Delegate", this, pos, skillcd, actioncd);
    if (GUIManager* gui = GUIManager::Instance()) {
        gui->InitSkillPadCdTime(pos, skillcd);
        gui->ShowSkillPadActionCD(pos, actioncd);
    }
}

void SkillMgr::ShowPadMultistageCd(int32_t pos, float time) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__ShowPadMultistageCd_Int32_Single_Void__Delegate", this, pos, time);
    if (GUIManager* gui = GUIManager::Instance()) {
        gui->InitMultistageSkillPadCdTime(pos, time);
        gui->ShowSkillMultistagePadActionID(pos, time);
    }
}

// Handles the main player's press of a pad skill. During cooldown the press is not cast but may be
// queued for the auto-play. Otherwise the pressed id is first turned into the one that is due, the
// next stage or the next serial skill, and that skill's record goes to MajorTryUseSkill. The
// result is a refusal found here or the one written into the record.
ePlayerUseSkillResult SkillMgr::MajorPlayerUseSkill(int32_t skillID, bool isAI_, engine::Vector2 targetPoses) {
    CORV_HOTFIX_HOOK(ePlayerUseSkillResult, "__SkillMgr__MajorPlayerUseSkill_Int32_Boolean_Vector2_ePlayerUseSkillResult__Delegate",
                     this, skillID, isAI_, targetPoses);
    const int32_t pos = PadPosOf(skillID);
    if (CheckNormalCD(pos)) {
        AISkillQueue(pos, skillID);
        return ePlayerUseSkillResult::InCD;
    }
    // The crit box and the skill of position 13 pressed while auto-play fights: a skill the
    // auto-play queued for them is spent by this press.
    if (pos == 5 || pos == 13) {
        if ((CombatWorldLinks::MainPlayerAutoGame && CombatWorldLinks::MainPlayerAutoGame()) || SkillMgrAutoPlay::TargetKill()) {
            aiQueueSkil = AutoSkillInfo{};
            hasQueuedSkill = false;
        }
    }
    PooledRelease info = SkillManager::GetSkillReleaseInfo(skillID, false, false);
    if (!info) return ePlayerUseSkillResult::ConfigError;
    // The position must be in the record before IsMultistageSkill runs, because both follow-up
    // lookups match the previous cast by SkillPos.
    info->SkillPos = pos;
    switch (IsMultistageSkill(info, pos)) {
        case ePlayerUseSkillType::None: return ePlayerUseSkillResult::InCD;
        case ePlayerUseSkillType::Common: {
            const int32_t id = GetNextSerialSkillid(*info);
            if (id == 0) return ePlayerUseSkillResult::InCD;
            // A serial follow-up has its own row, cost and cooldown, so the record is built again
            // from the new id rather than having its id overwritten. That loses the position,
            // which is why SkillPos is set once more below.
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
    // MajorTryUseSkill hands back the pointer it was given and info owns the record, so the result
    // is read before info goes out of scope.
    return static_cast<ePlayerUseSkillResult>(MajorTryUseSkill(info.get())->ReleaseSkillResult);
}

// Casts the skill of a combo command. The command is judged first, and a refusal returns its own
// code. An accepted one takes skill id and ratio from the combo system's last command and then
// runs like a pad skill. A failure there outranks the combo result: a matching command without
// enough MP returns NoEnoughMp, not ComboMatch.
ePlayerUseSkillResult SkillMgr::MajorUseComboSkill(const std::string& comboskillcmd, bool isAI_,
                                                   engine::Vector2 targetPoses) {
    CORV_HOTFIX_HOOK(ePlayerUseSkillResult, "__SkillMgr__MajorUseComboSkill_String_Boolean_Vector2_ePlayerUseSkillResult__Delegate",
                     this, comboskillcmd, isAI_, targetPoses);
    (void)isAI_;
    int32_t skillId = 0, index = 0;
    float ratio = 0;
    ePlayerUseSkillResult success = ePlayerUseSkillResult::Success;
    if (!comboskillcmd.empty()) {
        switch (CheckCanComboSkillCast(comboskillcmd)) {
            case eCheckComboUseResult::UnKnown: return ePlayerUseSkillResult::ComboUnknown;
            case eCheckComboUseResult::XpNotEnough: return ePlayerUseSkillResult::ComboXpNotEnough;
            case eCheckComboUseResult::InComboCd: return ePlayerUseSkillResult::InComboCD;
            case eCheckComboUseResult::TimeOut: return ePlayerUseSkillResult::ComboTimeOut;
            case eCheckComboUseResult::NoMatch: return ePlayerUseSkillResult::ComboNoMatch;
            case eCheckComboUseResult::FirstMacth:
                // The opening command of a combo pays the XP; later matches and the finish do not.
                // CheckCanComboSkillCast gives this result only after XpValueEnough agreed.
                ConsumeXpValue();
                success = ePlayerUseSkillResult::ComboMatch;
                break;
            case eCheckComboUseResult::Match: success = ePlayerUseSkillResult::ComboMatch; break;
            case eCheckComboUseResult::FinishedMatch:
                // A finishing command also records which combo set it completed. For the other
                // results the index stays 0. It travels as FinishComboIndex to the damage process
                // and the server message.
                success = ePlayerUseSkillResult::ComboFinishMatch;
                if (WorldServices::ComboSystem && controller)
                    index = WorldServices::ComboSystem->GetFinishedComboSetID(controller->GUID);
                break;
        }
        if (WorldServices::ComboSystem && controller) {
            ratio = WorldServices::ComboSystem->GetLastCmdRadio(controller->GUID);
            skillId = WorldServices::ComboSystem->GetLastCmdSkillId(controller->GUID);
        }
    }
    PooledRelease info = SkillManager::GetSkillReleaseInfo(skillId, false, false);
    if (!info) return ePlayerUseSkillResult::ConfigError;
    info->SkillTargetPos = targetPoses;
    info->FinishComboIndex = index;
    info->ComboRatio = ratio;
    // This flag makes SetPreskInfo open the combo window, and CheckCanComboSkillCast then holds
    // the next command to it.
    info->IsASDSkill = true;
    const auto r = static_cast<ePlayerUseSkillResult>(MajorTryUseSkill(info.get())->ReleaseSkillResult);
    return r != ePlayerUseSkillResult::Success ? r : success;
}

// Judges time before content: after a combo skill, a command that comes during its action time or
// after its window is refused without asking the combo system. With an action time of 1 s and a
// LoseComboTime constant of 2 s, a cast at 10 accepts commands from 11 to 13.
eCheckComboUseResult SkillMgr::CheckCanComboSkillCast(const std::string& cmd) {
    CORV_HOTFIX_HOOK(eCheckComboUseResult, "__SkillMgr__CheckCanComboSkillCast_String_eCheckComboUseResult__Delegate", this,
                     cmd);
    const float now = GameNow();
    if (preSkillTemplate.ISASDSKILL && preSkillTemplate.CoolDownTime > now) return eCheckComboUseResult::InComboCd;
    if (preSkillTemplate.ISASDSKILL && preSkillTemplate.LoseComboTime < now) return eCheckComboUseResult::TimeOut;
    if (!WorldServices::ComboSystem || !controller) return eCheckComboUseResult::NoMatch;
    switch (WorldServices::ComboSystem->CompareComboCmd(controller->GUID, cmd)) {
        case eComboSkillCompareResult::NoMatch: return eCheckComboUseResult::NoMatch;
        case eComboSkillCompareResult::FirstMacth: {
            // A missing XpValueEnough hook counts as too little XP, so no combo can open without
            // it.
            const bool xp = CombatWorldLinks::XpValueEnough && CombatWorldLinks::XpValueEnough(*controller);
            return xp ? eCheckComboUseResult::FirstMacth : eCheckComboUseResult::XpNotEnough;
        }
        case eComboSkillCompareResult::Match:
            // The window is tested again because the check at the top applies only when the
            // previous skill was a combo skill. An ordinary skill in between clears ISASDSKILL but
            // leaves LoseComboTime alone, so a combo can go on after it until the window closes.
            return preSkillTemplate.LoseComboTime < now ? eCheckComboUseResult::TimeOut : eCheckComboUseResult::Match;
        case eComboSkillCompareResult::FinishMatch:
            return preSkillTemplate.LoseComboTime < now ? eCheckComboUseResult::TimeOut
                                                        : eCheckComboUseResult::FinishedMatch;
    }
    return eCheckComboUseResult::UnKnown;
}

// The shared path of pad and combo casts; info must not be null. Both refusals, MP and distance,
// return before a cooldown starts or anything is played or sent. After that the order matters:
// CheckCastSkillDistance fills TargetID and SkillTargetPos, GetSkillReleaseTargets needs TargetID
// to fill the lists, and playing and sending read the results.
SkillReleaseInfo* SkillMgr::MajorTryUseSkill(SkillReleaseInfo* info) {
    CORV_HOTFIX_HOOK(SkillReleaseInfo*, "__SkillMgr__MajorTryUseSkill_SkillReleaseInfo_SkillReleaseInfo__Delegate", this,
                     info);
    // Without characterInfo the MP counts as 0, so a skill with a cost is refused.
    const int32_t mp = PlayerManager::characterInfo ? PlayerManager::characterInfo->MP : 0;
    if (mp < info->MpCost) {
        info->ReleaseSkillResult = static_cast<int32_t>(ePlayerUseSkillResult::NoEnoughMp);
        return info;
    }
    if (IsMainCharacter() && CombatWorldLinks::LookAtWhileMoving) CombatWorldLinks::LookAtWhileMoving();
    // A warning skill aimed by hand goes to the chosen position, so the current target is dropped;
    // otherwise CheckCastSkillDistance would overwrite SkillTargetPos with the target's position.
    // In an automatic cast or under auto-fight a target is looked for as usual.
    const bool aimed = info->SkReleaseCfg && info->SkReleaseCfg->IS_WARNINGS == 1;
    if (!aimed || MainScreenAutoFight() || info->AutomaticRelease)
        FindSkillTarget(*info);
    else
        set_skillmgrtarget(nullptr);
    CheckCastSkillDistance(*info);
    if (info->ReleaseSkillResult == static_cast<int32_t>(ePlayerUseSkillResult::NoEnoughDistance)) return info;
    if (CombatWorldLinks::MarkInCombat) CombatWorldLinks::MarkInCombat(SkillConst::OUT_FIGHT_ITME);
    // The first and second stage arrive with IsMultistage true and leave the position open for the
    // next press. The last stage arrives with false and takes the ordinary branch, which starts
    // the full cooldown.
    if (info->IsMultistage) {
        SetPreMultisSKInfo(*info);
        MultistageSkillCD(*info);
    } else {
        SetPreskInfo(*info);
        ReFreshSkillCdInfo(info->SkillPos, info->SkillCD, info->ACTIONCD);
    }
    // Handed over before this release's targets are gathered: the kill act keeps its target.
    if (info->AutomaticRelease) UpdateAiTarget(info->DamageTargets);
    GetSkillReleaseTargets(*info);
    PerformanceSkillRelease(info, nullptr);
    ProcessSkillSynDmg(*info);
    return info;
}

// Decides whether a press is a stage of a multi-stage skill and, if so, swaps info for the record
// of the stage that is due. The caller's handle changes, so raw pointers taken from it earlier go
// stale. Common leaves info as it was; None means no stage can be cast. Position 0, the normal
// attack, is never multi-stage.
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
    // Traced for a skill 7001: the first press counts 1 and casts 7001, a second in time counts 2
    // and casts 8001, a third counts 3 and casts 9001. The third exceeds 2, so the count starts
    // again and IsMultistage turns false.
    if (_MultistageNumber > 2) {
        _MultistageNumber = 0;
        info->IsMultistage = false;
    } else {
        info->IsMultistage = true;
    }
    return ePlayerUseSkillType::Multistage;
}

// The next stage's id is the last cast id plus 1000, so the skill tables must number stages that
// way. It is due while the window of the last stage at this position is open; otherwise the given
// id stands.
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

// A serial chain follows the row of the last skill cast, not that of the pressed one. If the pad
// sends A each time and the rows lead from A to B and from B to C, three quick presses cast A, B
// and C. When C has no NEXTSKILLID, IsSerialSkill turns false and the next press casts A again. A
// closed window or a cast from another position also gives the pressed id.
int32_t SkillMgr::GetNextSerialSkillid(const SkillReleaseInfo& info) {
    CORV_HOTFIX_HOOK(int32_t, "__SkillMgr__GetNextSerialSkillid_SkillReleaseInfo_Int32__Delegate", this, &info);
    if (!info.SkReleaseCfg || info.SkReleaseCfg->NEXTSKILLID < 1 || !preSkillTemplate.IsSerialSkill) return info.SkillID;
    const float now = GameNow();
    if (preSkillTemplate.LoseSerialTime < now || preSkillTemplate.SkillPos != info.SkillPos) return info.SkillID;
    if (preSkillTemplate.LoseSerialTime > now && preSkillTemplate.sk) return preSkillTemplate.sk->NEXTSKILLID;
    return 0;
}

// True while the position may not cast. Position 5 answers to the action time of its own last
// stage; any other is held by the action time of the last skill in preSkillTemplate, whatever
// position that came from. After that the position's own stamp in _cdGroup decides. Summons,
// partners and elves pass a skill id here instead of a pad position.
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

void SkillMgr::SetSkillPosition(SkillReleaseInfo& info) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__SetSkillPosition_SkillReleaseInfo_Void__Delegate", this, &info);
}

// Keeps a target that is still valid and is not the main character. Otherwise the old one is
// cleared before the search, so that the main player's ring and kill flag go even if nobody is
// found.
void SkillMgr::FindSkillTarget(SkillReleaseInfo& info) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__FindSkillTarget_SkillReleaseInfo_Void__Delegate", this, &info);
    BaseController* t = _skillmgrtarget.get();
    if (t && t->IsValid() && t != BaseController::MainCharacter) return;
    set_skillmgrtarget(nullptr);
    if (!info.SkReleaseCfg) return;
    if (BaseController* found = SkillProcess::GetNearestTargetInRange(controller, SearchRange(*info.SkReleaseCfg),
                                                                      info.SkReleaseCfg->TARGETALLIANCE))
        SetSkillTarget(found);
}

// Compares the cast with its target: beyond the search range it is refused, between cast and
// search range it becomes a move skill, and within cast range the caster stays put. Without a
// target it only settles the facing or the position and refuses nothing.
void SkillMgr::CheckCastSkillDistance(SkillReleaseInfo& info) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__CheckCastSkillDistance_SkillReleaseInfo_Void__Delegate", this, &info);
    BaseController* owner = controller;
    const T_base_skill_release* row = info.SkReleaseCfg;
    if (!owner || !row) return;
    BaseController* target = _skillmgrtarget.get();
    if (target) {
        // Riders are measured from their vehicle. Height is ignored, and both body radii widen the
        // limits: with radii 0.5 and 1.5, a cast range of 5 reaches a target whose centre is 7
        // away.
        BaseController* ov = owner->GetVehicle();
        BaseController* tv = target->GetVehicle();
        const engine::Vector2 op = Ground((ov ? ov : owner)->Position());
        const engine::Vector2 tp = Ground((tv ? tv : target)->Position());
        const float dx = tp.x - op.x, dz = tp.y - op.y;
        const float d2 = dx * dx + dz * dz;
        const float radii = owner->BodyRadius() + target->BodyRadius();
        const float cast = CastRange(*row) + radii;
        const float search = SearchRange(*row) + radii;
        // A manual cast lets go of a target that is too far, because FindSkillTarget would keep it
        // on the next press instead of looking for a nearer one. An automatic cast keeps it.
        if (d2 > search * search) {
            if (!info.AutomaticRelease) _skillmgrtarget = nullptr;
            info.ReleaseSkillResult = static_cast<int32_t>(ePlayerUseSkillResult::NoEnoughDistance);
            return;
        }
        if (d2 > cast * cast) {
            info.IsMoveSkill = true;
            const float d = std::sqrt(d2);
            // The move ends on the line between the two, at 0.8 of the widened cast range from the
            // target. With the caster at (0, 0), the target at (10, 0) and cast 5, k is 0.8 * 5 /
            // 10 = 0.4 and the point is (10 - 10 * 0.4, 0) = (6, 0), which is 4 from the target.
            const float k = d > 0 ? 0.8f * cast / d : 0.0f;
            info.TargetSkillMovePos = {tp.x - dx * k, tp.y - dz * k};
        }
        const engine::Vector3 t3 = target->Position();
        owner->LookAtTargePos(t3);
        info.SkillTargetPos = Ground(t3);
        info.TargetID = target->FighterID;
        if (IsMainCharacter()) GameEvents::TriggerCheckEvent(eGameEventTypes::MainPlayerEnterBattleState);
        return;
    }
    // A warning skill without a target keeps the position it was given and just turns the caster
    // towards it.
    if (row->IS_WARNINGS == 1) {
        owner->LookAtTargePos({info.SkillTargetPos.x, 0, info.SkillTargetPos.y});
    } else {
        // Other skills without a target aim 3 units ahead: standing at (10, 20) and facing (0, 1)
        // gives (10, 23).
        const engine::Vector3 p = owner->Position();
        const engine::Vector3 f = owner->Forward();
        info.SkillTargetPos = {p.x + f.x * 3.0f, p.z + f.z * 3.0f};
    }
}

// Records the cast as the previous skill for the next press. LOSECOMBTM is in tenths of a second,
// so 15 keeps the serial window open for 1.5 s from the cast itself, while the combo window is
// counted from the end of the action time. For a skill outside a combo LoseComboTime is left
// alone, which CheckCanComboSkillCast relies on.
void SkillMgr::SetPreskInfo(const SkillReleaseInfo& info) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__SetPreskInfo_SkillReleaseInfo_Void__Delegate", this, &info);
    const float now = GameNow();
    preSkillTemplate.sk = info.SkReleaseCfg;
    preSkillTemplate.IsSerialSkill = info.SkReleaseCfg && info.SkReleaseCfg->NEXTSKILLID > 0;
    preSkillTemplate.SkillPos = info.SkillPos;
    preSkillTemplate.CoolDownTime = now + info.ACTIONCD;
    preSkillTemplate.LoseSerialTime = now + (info.SkReleaseCfg ? info.SkReleaseCfg->LOSECOMBTM / 10.0f : 0.0f);
    if (info.IsASDSkill) {
        const GameConst* gc = GameServices::GameConst;
        preSkillTemplate.LoseComboTime = now + info.ACTIONCD + (gc ? gc->LoseComboTime() : 0.0f);
    }
    preSkillTemplate.ISASDSKILL = info.IsASDSkill;
}

// The stage record is kept per pad position and replaced as a whole, so skills at different
// positions do not close each other's window. preSkillTemplate is not written: a first or second
// stage neither locks the other positions nor breaks a serial chain.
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

// Between stages the pad shows a fixed time from the common constants, given in milliseconds. The
// stamp is set to now, which CheckNormalCD reads as ready because it asks for an end later than
// now.
void SkillMgr::MultistageSkillCD(const SkillReleaseInfo& info) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__MultistageSkillCD_SkillReleaseInfo_Void__Delegate", this, &info);
    const float v = static_cast<float>(config::GeneralValues::GetCommonConstant(kMultistagePadTimeKey)) / 1000.0f;
    if (IsMainCharacter()) ShowPadMultistageCd(info.SkillPos, v);
    _cdGroup[info.SkillPos] = RealNow();
}

// -1 returns before the map is touched, or all skills without a pad position would share one
// cooldown under that key. The pad display is for the main player, but the stamp is kept for any
// owner.
void SkillMgr::ReFreshSkillCdInfo(int32_t skillpos, float skillcd, float actioncd) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__ReFreshSkillCdInfo_Int32_Single_Single_Void__Delegate", this, skillpos, skillcd,
                     actioncd);
    if (skillpos == -1) return;
    if (IsMainCharacter()) ShowPadCd(skillpos, skillcd, actioncd);
    _cdGroup[skillpos] = RealNow() + skillcd;
}

// Shows the head line of a new target and then, for the main player, runs the boss check. Without
// a target, or when MonsterHeadLine gives false, nothing happens. An empty line skips the head
// display but still reaches the boss check.
void SkillMgr::ShowTargetInfo(BaseController* target, bool chosen) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__ShowTargetInfo_BaseController_Boolean_Void__Delegate", this, target, chosen);
    std::string line;
    if (!target || !CombatWorldLinks::MonsterHeadLine || !CombatWorldLinks::MonsterHeadLine(*target, line)) return;
    // Only a monster whose model carries its name anchor has a head line to show and is a boss to
    // check (a model still loading, or one without a name plate, has none).
    if (!target->cacheModelInfo || !target->cacheModelInfo->nameTrans) return;
    // A target the target choice set writes its level close to "lv." ("lv.30 name").
    if (chosen && line.starts_with("lv. ")) line.erase(3, 1);
    // The head line "lv. N name" belongs to the main screen's head display; the boss check reads the map.
    if (!line.empty()) {
        engine::LogDebug("target " + line);
        if (MonsterTargetHead && IsMainCharacter()) MonsterTargetHead(*target, line);
    }
    // The boss tips speak to the player: only a target the main player chose raises them.
    if (!IsMainCharacter()) return;
    if (CombatWorldLinks::CheckWhenAttackMon)
        CombatWorldLinks::CheckWhenAttackMon(*target);
    else
        engine::LogError("skill target: no boss check is installed");
}

void SkillMgr::PutRing(BaseController* target) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__PutRing_BaseController_Void__Delegate", this, target);
    if (target && WorldServices::TargetSelectEffect)
        WorldServices::TargetSelectEffect->AddTargetSelectRoot(target->GUID, target->CoreModel, target->BodyRadius());
}

BaseController* SkillMgr::skillmgrtarget() const {
    CORV_HOTFIX_HOOK(BaseController*, "__SkillMgr__get_skillmgrtarget_BaseController__Delegate", this);
    return _skillmgrtarget.get();
}

// Stores the target and, for the main player, keeps ring and kill flag in step: null removes both,
// a target sets both. Other owners just store the reference, so their choice does not move the
// player's ring.
void SkillMgr::set_skillmgrtarget(BaseController* value) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__set_skillmgrtarget_BaseController_Void__Delegate", this, value);
    _skillmgrtarget = engine::Ref<BaseController>(value);
    if (!IsMainCharacter()) return;
    if (!value) {
        SkillMgrAutoPlay::SetTargetKill(false);
        if (WorldServices::TargetSelectEffect) WorldServices::TargetSelectEffect->RemoveSelectRoot();
        return;
    }
    ShowTargetInfo(value);
    SkillMgrAutoPlay::SetTargetKill(true);
    PutRing(value);
}

// Takes the target that the search found. Unlike set_skillmgrtarget it does not raise the
// auto-play's kill flag, and it asks ShowTargetInfo for the close form of the level text.
void SkillMgr::SetSkillTarget(BaseController* target) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__SetSkillTarget_BaseController_Void__Delegate", this, target);
    ShowTargetInfo(target, true);
    _skillmgrtarget = engine::Ref<BaseController>(target);
    if (target && target != BaseController::MainCharacter && IsMainCharacter()) PutRing(target);
}

// Takes changeSpan, counted in seconds, off the running cooldown and restarts the pad display with
// the rest. With the end at 108 and now at 100, a span of 3 leaves 5 s; a span of 10 would leave
// -2 and becomes 0.1, so no negative time reaches the pad. A negative span lengthens the cooldown.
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

// Starts a skill's cooldown without casting it: no target is sought, nothing is played and no
// message is sent.
void SkillMgr::SkillCdBack(int32_t skillid) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__SkillCdBack_Int32_Void__Delegate", this, skillid);
    PooledRelease info = SkillManager::GetSkillReleaseInfo(skillid, false, false);
    if (!info || !info->SkReleaseCfg) return;
    // The serial lookup sees a fresh description (no position): the pressed skill's own full
    // cooldown starts unless its serial follow-up is due.
    const int32_t id = GetNextSerialSkillid(*info);
    // A serial window that ends this very moment gives 0: no skill, so no position and no
    // cooldown, but the stage count still starts again.
    if (id != info->SkillID)
        if (PooledRelease next = SkillManager::GetSkillReleaseInfo(id, false, false)) info = std::move(next);
    info->SkillPos = PadPosOf(id);
    _MultistageNumber = 0;
    ReFreshSkillCdInfo(info->SkillPos, info->SkillCD, info->ACTIONCD);
}

// Breaks off a combo. With LoseComboTime at 0 a command that would continue or finish it counts as
// TimeOut, while an opening command can still be accepted. The action lock and the serial window
// stay.
void SkillMgr::ClearComboInfo() {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__ClearComboInfo_Void__Delegate", this);
    preSkillTemplate.ISASDSKILL = false;
    preSkillTemplate.LoseComboTime = 0;
}

void SkillMgr::ClearSkillCacheInfo() {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__ClearSkillCacheInfo_Void__Delegate", this);
    preSkillTemplate.Clear();
}

// NODMGONUSE settles when damage targets are chosen. With 0 they are gathered now and go out with
// the message; with 1 the list is not filled here and ProcessSkillSynDmg starts a damage process
// instead. TargetID has to be set before the call. Effect targets are gathered either way and
// serve the display.
void SkillMgr::GetSkillReleaseTargets(SkillReleaseInfo& info) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__GetSkillReleaseTargets_SkillReleaseInfo_Void__Delegate", this, &info);
    if (!controller || !info.SkReleaseCfg) return;
    const T_base_skill_release& row = *info.SkReleaseCfg;
    if (row.NODMGONUSE == 0)
        info.DamageTargets = SkillProcess::GetDamagedSkillTargetIDs(row, controller, controller->Position(), nullptr,
                                                                    {0, 0}, info.TargetID);
    info.EffectTargets = SkillProcess::SearchEffectTargets(controller, row);
}

// Plays a release on the caster: dismount, leave the shield, shift, speak, enter the attack state,
// show effects. It starts no cooldown and sends no cast, so own and synchronised casts can share
// it. Dismounting and unshielding come before info is checked and so happen for a null info too.
void SkillMgr::PerformanceSkillRelease(SkillReleaseInfo* info, BaseController* target) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__PerformanceSkillRelease_SkillReleaseInfo_BaseController_Void__Delegate", this,
                     info, target);
    BaseController* owner = controller;
    if (!owner) return;
    if (owner->MountState == eMountState::Mount) {
        if (owner->ObType == eObjectType::MajorCharacter)
            GameEvents::TriggerEvent(eGameEventTypes::MainPlayerChangeMountState);
        else if (owner->ObType == eObjectType::RemoteCharacter)
            owner->HideMount(false);
    }
    // A shielded caster shows itself again; while the main player takes photos the passers-by
    // keep the look the photo choice gave them.
    const bool photo = BaseController::MainCharacter && BaseController::MainCharacter->_isPhoto;
    if (owner->IsShield() && !photo) owner->OnShieldStateExit();
    if (!info || !info->SkReleaseCfg) return;
    const T_base_skill_release& row = *info->SkReleaseCfg;
    PlayerManager* pm = PlayerManager::Instance();
    BaseController* recipient = pm && !info->TargetID.empty() ? pm->GetRecipient(info->TargetID) : nullptr;
    // An explicit target wins over the recipient looked up by TargetID; with neither, effectTarget
    // is null.
    BaseController* effectTarget = target ? target : recipient;
    std::string state = row.STATENAME;
    if (info->IsMoveSkill && state != "teleportattack" && StateHooks::ShiftToFacing)
        StateHooks::ShiftToFacing(*owner, {info->TargetSkillMovePos.x, 0, info->TargetSkillMovePos.y}, 0.1f, false);
    // STATENAME holds the state and, after commas, its tags: "skill1,fast,far" gives the state
    // skill1 with the tags fast and far. An empty name becomes "attack" without tags. state is cut
    // to its first piece after the loop, because the loop still reads the whole string.
    std::vector<std::string> tags;
    if (state.empty()) {
        state = "attack";
    } else if (state.find(',') != std::string::npos) {
        size_t start = 0;
        bool first = true;
        for (;;) {
            const size_t at = state.find(',', start);
            std::string piece = state.substr(start, at == std::string::npos ? std::string::npos : at - start);
            if (first)
                first = false;
            else
                tags.push_back(std::move(piece));
            if (at == std::string::npos) break;
            start = at + 1;
        }
        state = state.substr(0, state.find(','));
    }
    ReleaseSkillSpeak(row);
    if (owner->sg)
        owner->sg->GoToState(state, AttackStateParam::Allocate(row.ATTACK_ACTION, std::move(tags), info->SkillTargetPos,
                                                               row.INTPARAM1, row.INTPARAM2, info->IsMoveSkill,
                                                               info->TargetSkillMovePos));
    // A caster with a career gets the effect that GetRealSkillEffectId picks from the same row by
    // sex; career 0 or missing attributes leave ATTACK_EFFECT.
    int effectId = row.ATTACK_EFFECT;
    if (const BaseAttrInfo* a = owner->BaseAttr(); a && a->CAREER != 0)
        effectId = BaseController::GetRealSkillEffectId(owner->Sex(), row);
    SkillEffectManager::PlaySkillEffect(owner, effectId, effectTarget,
                                        {info->SkillTargetPos.x, 0, info->SkillTargetPos.y}, &info->EffectTargets,
                                        &info->EffectTargetsPostion, info->SkillID);
}

// Lets the main and remote player characters speak as they cast. The speech is optional: a missing
// table, row, text or HeadSpeak hook means silence and does not stop the cast.
void SkillMgr::ReleaseSkillSpeak(const T_base_skill_release& row) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__ReleaseSkillSpeak_Object_Void__Delegate", this, &row);
    if (!controller || (controller->ObType != eObjectType::MajorCharacter &&
                        controller->ObType != eObjectType::RemoteCharacter))
        return;
    const auto* table = LoadConfigManager::MosterAIActionContainer;
    const T_base_mosterAIAction* act = table ? table->dict.Get(row.SPEAK_ID) : nullptr;
    if (!act) return;
    const std::string words = GetSpeakWords(act->PARAM1, act->PARAM2, act->PARAM3);
    if (words.empty()) return;
    if (HeadSpeak) HeadSpeak(*controller, words);
}

// Picks one of three text keys at random. An empty pick falls back to the first, so a row with the
// keys "a", "" and "" gives the text of "a" whatever is drawn.
std::string SkillMgr::GetSpeakWords(const std::string& p1, const std::string& p2, const std::string& p3) {
    CORV_HOTFIX_HOOK(std::string, "__SkillMgr__GetSpeakWords_String_String_String_String__Delegate", nullptr, p1, p2,
                     p3);
    const int pick = engine::Random::Range(0, 3);
    const std::string& key = pick == 0 ? p1 : (pick == 1 ? p2 : p3);
    return common::GameTexts::Language("MonsterSpeak", key.empty() ? p1 : key);
}

void SkillMgr::ProcessSkillSynDmg(SkillReleaseInfo& info) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__ProcessSkillSynDmg_SkillReleaseInfo_Void__Delegate", this, &info);
    if (!controller || !info.SkReleaseCfg) return;
    // Only casts this client answers for go on: those of the main player, of the main player's
    // partner and of a summon whose master is the main character. The last test keeps a summon
    // with a null master from matching a null MainCharacter.
    const bool own = IsMainCharacter() ||
                     (controller->ObType == eObjectType::Partner && CombatWorldLinks::IsMainPlayerPartner &&
                      CombatWorldLinks::IsMainPlayerPartner(controller->FighterID)) ||
                     (controller->ObType == eObjectType::Summon && controller->components &&
                      controller->components->master == BaseController::MainCharacter && BaseController::MainCharacter);
    if (!own) return;
    // The ratio travels in whole thousandths, cut off rather than rounded: 1.25 becomes 1250.
    const int32_t percent = static_cast<int32_t>(info.ComboRatio * 1000);
    const bool nodmg = info.SkReleaseCfg->NODMGONUSE == 1;
    if (nodmg)
        SkillProcess::StartSkillDamageProcess(controller, info.TargetID, info.SkillID, info.SkReleaseCfg,
                                              info.FinishComboIndex, percent);
    SendTargetSkill(controller->FighterID, "", static_cast<int32_t>(info.SkillType), info.SkillTargetPos, info.SkillID,
                    info.DamageTargets, nodmg, info.IsMoveSkill, info.TargetSkillMovePos, info.FinishComboIndex,
                    percent);
}

// Casts, XP payments and transform skills of this class all leave for the server here. Positions
// become whole numbers in steps of 1 / Astar::Scale and the conversion drops the rest: with a
// scale of 100, 12.345 would go out as 1234.
void SkillMgr::SendTargetSkill(const std::string& attID_, const std::string& extData_, int32_t posType_,
                               engine::Vector2 targetpos, int32_t skid_, const std::vector<std::string>& targetsID_,
                               bool nodmg, bool moveSkill, engine::Vector2 moveTargetsPos, int32_t comboID,
                               int32_t percent) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__SendTargetSkill_String_String_Int32_Vector2_Int32_List_Boolean_Boolean_Vector2_Int32_Int32_Void__Delegate",
                     nullptr, attID_, extData_, posType_, targetpos, skid_, targetsID_, nodmg, moveSkill,
                     moveTargetsPos, comboID, percent);
    PostUi(kSetSkillReleaseTime);
    const float s = Astar::Scale;
    CServicesBattle::SendReleaseSkill(attID_, extData_, posType_, static_cast<int32_t>(targetpos.x * s),
                                      static_cast<int32_t>(targetpos.y * s), skid_, targetsID_, nodmg, moveSkill,
                                      static_cast<int32_t>(moveTargetsPos.x * s),
                                      static_cast<int32_t>(moveTargetsPos.y * s), comboID, percent);
}

// Plays a release without touching cooldowns or the previous-skill record and without sending it.
void SkillMgr::SynchronizeServerSkillRelease(SkillReleaseInfo& info, BaseController* target) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__SynchronizeServerSkillRelease_SkillReleaseInfo_BaseController_Void__Delegate",
                     this, &info, target);
    info.SynchronizeServer = true;
    PerformanceSkillRelease(&info, target);
}

// The cooldown is stored under the skill id, not a pad position. This has to match the reading
// side: GetSummonNextSkillId and GetElfNextSkillID pass skill ids to CheckNormalCD, which would
// find no stamp under another key.
void SkillMgr::ClientSimulateSkillRelease(SkillReleaseInfo& info) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__ClientSimulateSkillRelease_SkillReleaseInfo_Void__Delegate", this, &info);
    SetPreskInfo(info);
    ReFreshSkillCdInfo(info.SkillID, info.SkillCD, info.ACTIONCD);
    info.SynchronizeServer = false;
    PerformanceSkillRelease(&info, nullptr);
}

// Records just the action lock and the cooldown, again under the skill id; nothing is played and
// no targets are gathered.
void SkillMgr::SummonSkillRelease(SkillReleaseInfo& info) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__SummonSkillRelease_SkillReleaseInfo_Void__Delegate", this, &info);
    SetPreskInfo(info);
    ReFreshSkillCdInfo(info.SkillID, info.SkillCD, info.ACTIONCD);
}

// Runs a follower's cast in one pass. MP, range and cooldown are not checked, so the caller has to
// choose a skill that is ready. Position and TargetID are set first because facing, target search,
// playing and sending read them. SetPreskInfo starts the action lock; _cdGroup is not written
// here.
void SkillMgr::FollowerUseSkill(int32_t skillid, const T_base_skill_release* sr, BaseController* target) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__FollowerUseSkill_Int32_T_base_skill_release_BaseController_Void__Delegate", this,
                     skillid, sr, target);
    (void)sr;
    BaseController* owner = controller;
    if (!owner || !owner->IsValid() || !owner->CanCastSkill()) return;
    PooledRelease info = SkillManager::GetSkillReleaseInfo(skillid, false, false);
    if (!info) return;
    if (target) {
        info->SkillTargetPos = Ground(target->Position());
        info->TargetID = target->FighterID;
    } else {
        const engine::Vector3 p = owner->Position(), f = owner->Forward();
        info->SkillTargetPos = {p.x + f.x * 3.0f, p.z + f.z * 3.0f};
    }
    if (owner->ObType == eObjectType::Partner) GameEvents::TriggerEvent(eGameEventTypes::PartnerEnterBattleState);
    owner->LookAtTargePos({info->SkillTargetPos.x, 0, info->SkillTargetPos.y});
    GetSkillReleaseTargets(*info);
    SetPreskInfo(*info);
    PerformanceSkillRelease(info.get(), nullptr);
    ProcessSkillSynDmg(*info);
}

// Takes the first skill in list order that is not cooling down, so the order of the list is the
// priority; 0 means nothing to cast.
int32_t SkillMgr::GetSummonNextSkillId(int32_t summonId) {
    CORV_HOTFIX_HOOK(int32_t, "__SkillMgr__GetSummonNextSkillId_Int32_Int32__Delegate", this, summonId);
    (void)summonId;
    if (!controller || controller->ObType != eObjectType::Summon || !CombatWorldLinks::SummonSkillIds) return 0;
    for (int32_t id : CombatWorldLinks::SummonSkillIds(*controller))
        if (!CheckNormalCD(id)) return id;
    return 0;
}

int32_t SkillMgr::GetPartnerNextSKillId(int32_t partnerId) {
    CORV_HOTFIX_HOOK(int32_t, "__SkillMgr__GetPartnerNextSKillId_Int32_Int32__Delegate", this, partnerId);
    (void)partnerId;
    if (!controller || !CombatWorldLinks::PartnerNormalSkill) return 0;
    const int32_t normal = CombatWorldLinks::PartnerNormalSkill(*controller);
    return CheckNormalCD(normal) ? 0 : normal;
}

// The cast also gives null for a null controller, so the type test after it can use controller
// directly.
int32_t SkillMgr::GetElfNextSkillID() {
    CORV_HOTFIX_HOOK(int32_t, "__SkillMgr__GetElfNextSkillID_Int32__Delegate", this);
    auto* elf = dynamic_cast<ElfController*>(controller);
    if (!elf || controller->ObType != eObjectType::Elf) return 0;
    const ElfInfo* info = elf->GetElfInfo();
    if (!info) return 0;
    for (int32_t id : info->ElfSkillIds)
        if (!CheckNormalCD(id)) return id;
    return 0;
}

// The first row with SKILL_TYPE 0 in table order counts; 0 means there is none.
int32_t SkillMgr::GetAngrySkillID() {
    CORV_HOTFIX_HOOK(int32_t, "__SkillMgr__GetAngrySkillID_Int32__Delegate", nullptr);
    const auto* table = LoadConfigManager::FzSkillContainer;
    if (!table) return 0;
    for (const T_base_fz_skill& row : table->list)
        if (row.SKILL_TYPE == 0) return row.SKILL_ID;
    return 0;
}

// Only sends the message, with the caster as its own single target. No cooldown, state or effect
// is started here.
void SkillMgr::UseTransformSkill(int32_t skillid) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__UseTransformSkill_Int32_Void__Delegate", this, skillid);
    BaseController* owner = controller;
    if (!owner || !owner->IsValid() || !owner->CanCastSkill()) return;
    SendTargetSkill(owner->FighterID, "", 2, Ground(owner->Position()), skillid, {owner->FighterID}, false, false,
                    {0, 0}, 0, 0);
}

// Falls back to the owner's own position when nobody is in range, so a result does not prove that
// there is a target. Without an owner it gives {0, 0}.
engine::Vector2 SkillMgr::GetTargetPosInRange(float range, int32_t targetAllianceType) {
    CORV_HOTFIX_HOOK(engine::Vector2, "__SkillMgr__GetTargetPosInRange_Single_Int32_Vector2__Delegate", this, range,
                     targetAllianceType);
    if (!controller) return {0, 0};
    BaseController* t = SkillProcess::GetNearestTargetInRange(controller, range, targetAllianceType);
    return Ground((t ? t : controller)->Position());
}

// Chooses the auto-play's next press. A queued press goes first, then the buttons are tried from
// the end of the list to its start, so later entries have priority, and the normal attack comes
// last. The reference returned is to autoskinfo, which later calls overwrite, so copy what has to
// last.
const AutoSkillInfo& SkillMgr::GetPlayerAutoNextSkillID() {
    CORV_HOTFIX_HOOK(const AutoSkillInfo&, "__SkillMgr__GetPlayerAutoNextSkillID_AutoSkillInfo__Delegate", this);
    // The queue holds one press and is emptied as it is handed out, or the same skill would come
    // back on the next call.
    if (hasQueuedSkill) {
        autoskinfo = aiQueueSkil;
        aiQueueSkil = AutoSkillInfo{};
        hasQueuedSkill = false;
        return autoskinfo;
    }
    PlayerSkillsData* data = GameDataManager::skillsData.get();
    const int32_t mp = PlayerManager::characterInfo ? PlayerManager::characterInfo->MP : 0;
    static const std::vector<SkillBtnContainer*> none;
    const std::vector<SkillBtnContainer*>* list = CombatWorldLinks::AutoFightList ? CombatWorldLinks::AutoFightList() : nullptr;
    const std::vector<SkillBtnContainer*>& buttons = list ? *list : none;
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        if (!*it) continue;
        const int32_t id = (*it)->skillId;
        if (id <= 0) continue;
        const skillsInfo* sk = data ? data->GetSkillInfo(id, false) : nullptr;
        if (!sk) {
            engine::LogDebug("SkillMgr GetNextSkillID is null: " + std::to_string(id));
            autoskinfo.SkID = 0;
            return autoskinfo;
        }
        // A button that fails on cooldown, MP or a skill-forbidding buff is passed over. The
        // normal attack below is not tested for MP or buffs, so it stays available when the skills
        // are not.
        if (!CheckNormalCD(PadPosOf(id)) && mp >= sk->CostForce && CheckSkillCanSelectToUse(false)) {
            autoskinfo.SkType = 1;
            autoskinfo.SkID = id;
            return autoskinfo;
        }
    }
    // The normal attack is pad position 0's skill: an empty position (or no skill pad) answers 0,
    // so the auto-play presses nothing rather than a stale skill.
    const int32_t normal = GetNormalAttackID();
    if (!CheckNormalCD(kNormalAttackPos) && CheckSkillCanSelectToUse(true)) {
        autoskinfo.SkType = 1;
        autoskinfo.SkID = normal;
    }
    return autoskinfo;
}

// Keeps a press at position 5 that came during cooldown, until GetPlayerAutoNextSkillID hands it
// out. There is one slot, so a later press replaces an earlier one.
void SkillMgr::AISkillQueue(int32_t skpos, int32_t skillID) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__AISkillQueue_Int32_Int32_Void__Delegate", this, skpos, skillID);
    if (skpos != 5) return;
    if (!MainScreenAutoFight() && !SkillMgrAutoPlay::TargetKill()) return;
    aiQueueSkil.SkID = skillID;
    aiQueueSkil.SkType = 1;
    hasQueuedSkill = true;
}

void SkillMgr::UpdateAiTarget(const std::vector<std::string>& DamageTargets) {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__UpdateAiTarget_List_Void__Delegate", this, DamageTargets);
    // Following the first damaged target is the auto-play's mission act (its kill sub-act).
    if (!DamageTargets.empty()) SkillMgrAutoPlay::ChangeKillTarget(DamageTargets.front());
}

bool SkillMgr::CheckSkillCanSelectToUse(bool isNormalSk) const {
    CORV_HOTFIX_HOOK(bool, "__SkillMgr__CheckSkillCanSelectToUse_Boolean_Boolean__Delegate", this, isNormalSk);
    return isNormalSk || !controller || !controller->ContainsForbidSkillBuff();
}

int32_t SkillMgr::GetNormalAttackID() {
    CORV_HOTFIX_HOOK(int32_t, "__SkillMgr__GetNormalAttackID_Int32__Delegate", nullptr);
    GUIManager* gui = GUIManager::Instance();
    return gui ? gui->GetNormalAttackID() : 0;
}

// Pays for opening a combo with a message alone: no targets, no position and no change to the XP
// held locally. The id does not pass through GetSkillReleaseInfo, so it needs no release row here.
void SkillMgr::ConsumeXpValue() {
    CORV_HOTFIX_HOOK(void, "__SkillMgr__ConsumeXpValue_Void__Delegate", this);
    if (!controller) return;
    SendTargetSkill(controller->FighterID, "", kComboPosType, {0, 0}, kComboXpSkill, {}, false, false, {0, 0}, 0, 0);
}
