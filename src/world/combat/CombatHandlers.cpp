/*
 * Applies the server's combat messages to local state: the main player's role record, the records
 * and attribute parts of other fighters, buffs and damage words. The table at the end ties message
 * ids to handler factories, and a handler's action() works from its parsed _msg. Values of the
 * main player go into RoleInfo first, then a message without values tells the main screen, and the
 * body's parts follow if the body is there. Casts, warnings and the boss's guild are passed on to
 * the managers that own them.
 */
#include "world/combat/CombatHandlers.h"

#include <algorithm>
#include <memory>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "config/GeneralValues.h"
#include "engine/Log.h"
#include "ui/MainGuiEvents.h"
#include "world/combat/SkillBuffHooks.h"
#include "world/skills/SkillConst.h"
#include "world/entity/controller/BuffState.h"

#include "common/GameEvents.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fz_skill.h"
#include "config/tables/T_base_monster_skill.h"
#include "config/tables/T_base_sz_skill.h"
#include "config/tables/T_base_zd_skill.h"
#include "world/combat/DamageProcess.h"
#include "world/combat/ServerSynControllerManagerHelper.h"
#include "world/objects/MonsterManager.h"
#include "world/combat/WorldServices.h"
#include "features/pvp/PvpData.h"
#include "features/role/RoleInfo.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/Hook.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/Health.h"
#include "world/objects/PartnerManager.h"
#include "world/objects/RemotePlayerManager.h"
#include "world/objects/RemotePlayerController.h"
#include "world/objects/SceneBuffManager.h"
#include "world/objects/SummonManager.h"
#include "world/player/PlayController.h"

namespace {

// The main screen's role values (a message without values).
constexpr auto kUpdateRoleValue = MainGuiEvents::UpdateRoleValue;

// Call it after the role's fields are written: whoever receives the message has to read the
// numbers from the role.
void PostUpdateRoleValue() {
    PostUi(kUpdateRoleValue);
}

// The main player's controller with its attribute part, or null.
BaseController* MainWithAttr() {
    BaseController* main = BaseController::MainCharacter;
    // Health is not part of this test, so callers that redraw the bar check components->health
    // themselves.
    return main && main->components && main->components->attr ? main : nullptr;
}

}  // namespace

namespace NetSocket::Handler {

namespace {
constexpr int32_t kHeadDisplayBuffsKey = 97;
constexpr auto kShowChangeTips = MainGuiEvents::ShowChangeTips;
constexpr auto kUpdateBuffCount = MainGuiEvents::UpdateBuffCount;

// The main player's own partner or summon shows its new hit points on its bar at once.
void RefreshCompanionHp(BaseController* bc, const CompanionInfo& info) {
    if (!bc->IsValid() || !bc->components || !bc->components->attr) return;
    BaseAttrInfo* attr = bc->BaseAttr();
    if (!attr) return;
    attr->HP = info.hp;
    // A record announced without a maximum keeps the one its spawn chose.
    if (info.maxHp > 0) attr->Max_HP = info.maxHp;
    // Comes last, so that the attribute part sees the new hit points and the new maximum together.
    bc->components->attr->AttributeChange(attr);
}
}  // namespace

void SSynFighterBattleStateHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynFighterBattleStateHandler__action_Void__Delegate", this);
    if (PlayController* pc = PlayController::Instance()) pc->ServerBattle = _msg->state() == 1;
}

void SSyncReleaseSkill::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSyncReleaseSkill__action_Void__Delegate", this);
    // Offered to every manager in turn; only the one holding the caster plays the cast. The
    // main player's own casts (its own, its partner's, its summons') already played here.
    const std::string& id = _msg->attackid();
    if (RemotePlayerManager* remotes = RemotePlayerManager::Instance()) remotes->HandleSynReleaseSkill(*_msg);
    // A monster's cast is the monster manager's (walk stop, its AI, warning areas).
    if (MonsterManager* monsters = MonsterManager::Instance(); monsters && monsters->Find(id))
        monsters->HandleSynReleaseSkill(*_msg);
    // Others' partners cast only for a main player that has a partner of its own.
    if (PartnerManager* partners = PartnerManager::Instance()) partners->HandleSynReleaseSkill(*_msg);
    if (SummonManager* summons = SummonManager::Instance()) summons->HandleSynReleaseSkill(*_msg);
    // Asked first whether it holds the caster, like the monster manager; the remote, partner and
    // summon managers get the message unasked and have to sort out foreign ids themselves.
    if (SceneBuffManager* buffs = SceneBuffManager::Instance(); buffs && buffs->Contains(id))
        buffs->HandleSynReleaseSkill(*_msg);
}

void SReleaseSkill::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReleaseSkill__action_Void__Delegate", this);
    DoAction();
}

void SReleaseSkill::DoAction() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReleaseSkill__DoAction_Void__Delegate", this);
    if (!WorldServices::DamageProcess || !_msg->has_skillresult()) return;
    const Com::Message::SkillResultMsg& r = _msg->skillresult();
    const std::string from = r.atkfighterid();
    // One call per index, ahead of the damage. DoGuard skips 0 and 2, so the words 0, 5, 2 show
    // one word.
    for (int32_t i = 0; i < r.words_size(); ++i) DoGuard(i);
    // The base id is looked up once and handed down. A skill that no table knows arrives as 0, and
    // its damage is still handled.
    Do2(from, GetBaseSkillId(r.skillid()));
    CheckPlayerDamage(from);
    // A cross-server boss's owning guild comes with the hits on it.
    PvpData::Instance().HandleBossBelong(*_msg);
}

void SReleaseSkill::DoGuard(int32_t i) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReleaseSkill__DoGuard_Int32_Void__Delegate", this, i);
    DamageProcess* dp = WorldServices::DamageProcess.get();
    if (!dp || !_msg->has_skillresult()) return;
    const Com::Message::SkillResultMsg& r = _msg->skillresult();
    if (i < 0 || i >= r.words_size()) return;
    // Passive words (0 and 2 are none) show over the attacker at once.
    const int32_t word = r.words(i);
    if (word == 0 || word == 2) return;
    const std::string& from = r.atkfighterid();
    // A word carries no damage, so the record names the attacker as both target and source and
    // leaves base skill, damage and hit points at 0. It is released right after the call, so
    // ShowPassiveDamageWords must not keep a pointer to it.
    DelayDamageInfo* w = DelayDamageInfo::Allocate(0, from, from, 0, 0, 0, r.skillid(), word, 0, 0, {});
    dp->ShowPassiveDamageWords(*w);
    DelayDamageInfo::Release(w);
}

void SReleaseSkill::Do2(const std::string& fromid, int32_t baseskillid) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReleaseSkill__Do2_String_Int32_Void__Delegate", this, fromid,
                     baseskillid);
    DamageProcess* dp = WorldServices::DamageProcess.get();
    if (!dp || !_msg->has_skillresult()) return;
    const Com::Message::SkillResultMsg& r = _msg->skillresult();
    // The damage process gets the first chance. True means it has taken the result over, and
    // building the group below as well would handle the same hits a second time.
    if (dp->InitialSkillDelayDamages(fromid, baseskillid, r)) return;
    DelayDamageInfos* group = DelayDamageInfos::Allocate(baseskillid, fromid, {}, {});
    for (const auto& e : r.skilleffect()) {
        // Extras with zero damage are left out: 0, 40 and 0 keep just the 40. The list is new for
        // each effect because it is moved into the record below.
        std::vector<DamageExtendInfo> extras;
        for (const auto& d : e.skilldmgeffect())
            if (d.dmg() != 0) extras.push_back({d.type(), d.dmg(), d.value(), d.effect1(), d.effect2()});
        group->delayDamageInfos.push_back(DelayDamageInfo::Allocate(baseskillid, e.targetfighterid(), fromid, e.dmg(),
                                                                    e.hp(), e.atktype(), r.skillid(), 0, e.hudundmg(),
                                                                    e.hudun(), std::move(extras)));
        // With base id 1200 and three targets the records get 1200, 0 and 0. The group keeps 1200,
        // as it was allocated before the loop.
        baseskillid = 0;  // only the first word carries the hit effect's skill
    }
    // The group goes back to its pool right afterwards, so the trigger must take what it needs
    // before it returns.
    dp->TriggerDelayDmgInfos(group);
    DelayDamageInfos::Release(group);
}

void SReleaseSkill::CheckPlayerDamage(const std::string& fromid) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReleaseSkill__CheckPlayerDamage_String_Void__Delegate", this, fromid);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (role && fromid == role->fighterId)
        if (PlayController* pc = PlayController::Instance()) pc->ResetCheckMonster();
}

int32_t SReleaseSkill::GetBaseSkillId(int32_t skillId) {
    CORV_HOTFIX_HOOK(int32_t, "__NetSocket_Handler_SReleaseSkill__GetBaseSkillId_Int32_Int32__Delegate", nullptr,
                     skillId);
    // The first table holding the id wins, so the order of these lookups matters for an id found
    // in two of them. A table that is not loaded is skipped.
    if (const auto* t = LoadConfigManager::ZdSkillContainer)
        if (const T_base_zd_skill* row = t->dict.Get(skillId)) return row->BASE_SKILL_ID;
    if (const auto* t = LoadConfigManager::SzSkillContainer)
        if (const T_base_sz_skill* row = t->dict.Get(skillId)) return row->BASE_SKILL_ID;
    if (const auto* t = LoadConfigManager::FzSkillContainer)
        if (const T_base_fz_skill* row = t->dict.Get(skillId)) return row->BASE_SKILL_ID;
    // A monster row only proves that the skill exists: 5001 found here alone returns 5001. The 0
    // below says that no table knows the id.
    if (const auto* t = LoadConfigManager::MonsterSkillContainer)
        if (t->dict.Get(skillId)) return skillId;
    return 0;
}

void SSynFighterHP::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynFighterHP__action_Void__Delegate", this);
    RoleInfo* role = PlayerManager::characterInfo;
    // The main player is handled through its role and leaves before the registry and team steps
    // below, which serve the other fighters.
    if (role && _msg->fighterid() == role->fighterId) {
        BaseController* main = MainWithAttr();
        if (_msg->hp() == role->HP) return;
        // Kept before the overwrite, for the change shown on the bar: going from 800 to 650 passes
        // -150 to UpdateUI, going from 650 to 700 passes 50.
        const int32_t old = role->HP;
        role->HP = _msg->hp();
        PostUpdateRoleValue();
        // Without the player's body (a map change) the role keeps the new value for when it stands again.
        if (!main) return;
        // The attributes take the role's values before the bar is redrawn, or the bar could still
        // draw from the old ones.
        main->components->attr->SetPlayerAttribValue(role);
        if (main->components->health) main->components->health->UpdateUI(role->HP - old);
        // Comes last because the automatic potion has to judge by the new hit points.
        Pad_SystemSetData::Instance().AutoUsePotion();
        return;
    }
    PlayerManager* pm = PlayerManager::Instance();
    BaseController* const* found = pm ? pm->Recipients.Find(_msg->fighterid()) : nullptr;
    BaseController* bc = found ? *found : nullptr;
    // A fighter lacking one of these parts is left alone here, but its entry in the team list
    // below is still updated.
    if (bc && bc->IsValid() && bc->components && bc->components->attr && bc->components->health) {
        if (BaseAttrInfo* attr = bc->BaseAttr()) attr->HP = _msg->hp();
        // The health part has its own copy of the hit points, so both are written before the bar
        // is redrawn. The change is passed as 0, so no difference is reported for other fighters.
        bc->components->health->currenthp = _msg->hp();
        bc->components->health->UpdateUI(0);
    }
    Pad_TeamData& team = Pad_TeamData::Instance();
    if (team.SelfHasTeam()) team.UpDataTeamPlayerHp(_msg->fighterid(), _msg->hp(), _msg->maxhp());
}

void SSynFighterMP::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynFighterMP__action_Void__Delegate", this);
    RoleInfo* role = PlayerManager::characterInfo;
    // An unchanged value ends here, so neither the screen nor the potion check runs for it.
    if (!role || _msg->mp() == role->MP) return;
    role->MP = _msg->mp();
    PostUpdateRoleValue();
    Pad_SystemSetData::Instance().AutoUsePotion();
}

void SSynFighterXpValueHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynFighterXpValueHandler__action_Void__Delegate", this);
    GameEvents::TriggerCheckEvent<int>(eGameEventTypes::MainPlayerUpdateXpValue, int(_msg->xpvalue()));
}

void SSkillBuffHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSkillBuffHandler__action_Void__Delegate", this);
    DoAction();
}

void SSkillBuffHandler::DoAction() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSkillBuffHandler__DoAction_Void__Delegate", this);
    if (!_msg) return;
    // Rebuilt for each message and cleared before the check below, so a refused message leaves the
    // list empty and not filled with old ids.
    bufflist.clear();
    if (!config::GeneralValues::HasCommonConstantExt(kHeadDisplayBuffsKey)) {
        // The head-display list is part of every buff message's handling: without it the
        // message is refused whole, as any failed handler is.
        engine::LogError("S_SKILL_BUFF: no common text constant 97, the buff message is not applied");
        return;
    }
    // The text "12,7,30" gives the list 12, 7, 30, and an entry with buff id 7 then counts as
    // shown over heads.
    for (const std::string& piece :
         ExtensionMethods::StringSplit(config::GeneralValues::GetCommonConstantExt(kHeadDisplayBuffsKey), ","))
        bufflist.push_back(ExtensionMethods::ToInt(piece));
    const RoleInfo* role = PlayerManager::characterInfo;
    bool headChanged = false;
    // An entry is offered to the main screen's row, the registry, the monster records and the
    // remote player hook in turn; a target found by one does not stop the others.
    for (const auto& m : _msg->buffmsg()) {
        if (role && m.targetid() == role->fighterId) BuffAct(m);
        NormalBuff(m);
        MonsterBuff(m);
        RemoteBuff(m);
        // Comes after MonsterBuff and RemoteBuff, so the plates are redrawn when the monster's
        // record already lists the new id.
        if (std::find(bufflist.begin(), bufflist.end(), m.buffid()) != bufflist.end()) {
            // A buff shown over heads: the monster's or the player's plate shows its icons again.
            if (MonsterManager* monsters = MonsterManager::Instance()) monsters->UpdateMonsterBuff(m.targetid());
            if (RemotePlayerManager* players = RemotePlayerManager::Instance()) players->UpdateBuffShow(m.targetid());
            headChanged = true;
        }
    }
    // Called once after the loop, however many entries matched: three head buffs in one message
    // give one call.
    if (headChanged && SkillBuffHooks::HeadDisplaysChanged) SkillBuffHooks::HeadDisplaysChanged(bufflist);
}

void SSkillBuffHandler::BuffAct(const Com::Message::SkillBuffMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSkillBuffHandler__BuffAct_SkillBuffMsg_Void__Delegate", this, msg);
    // The row belongs to the main screen. Without it nothing is shown there, while the fighter's
    // own buff part still gets the buff through NormalBuff.
    if (!SkillBuffHooks::MainScreenBuffRow) return;
    std::vector<std::shared_ptr<BuffSkill>>* row = SkillBuffHooks::MainScreenBuffRow();
    if (!row) return;
    bool matched = false;
    // The loop does not stop at a hit: every entry with this id is refreshed, and a new one is
    // added only when none matched.
    for (auto& b : *row)
        if (b && b->BuffId == msg.buffid()) {
            b->RefreshBuff(msg);
            matched = true;
        }
    if (!matched) {
        row->push_back(std::make_shared<BuffSkill>(msg));
        if (msg.buffid() == SkillConst::WUDI_BUFF) {  // invincibility: the main screen tells it once
            // The number sent is ten times the buff id, so an id of 12 would send 120. Being in
            // the branch for new entries, it is not sent again on a refresh.
            PostUi(kShowChangeTips, true, msg.buffid() * 10);
        }
    }
    // Runs after the refresh and the insertion, so an entry whose Times is now 0 is gone before
    // the message below makes the screen count the row.
    std::erase_if(*row, [](const std::shared_ptr<BuffSkill>& b) { return !b || b->Times == 0; });
    PostUi(kUpdateBuffCount);
}

bool SSkillBuffHandler::NormalBuff(const Com::Message::SkillBuffMsg& msg) {
    CORV_HOTFIX_HOOK(bool, "__NetSocket_Handler_SSkillBuffHandler__NormalBuff_Object_Boolean__Delegate", this, &msg);
    PlayerManager* pm = PlayerManager::Instance();
    BaseController* bc = pm ? pm->GetObjectByFighterID(msg.targetid()) : nullptr;
    if (!bc || !bc->components || !bc->components->buffmgr) return false;
    // A dead target answers true although nothing is applied: false is kept for a fighter that was
    // not found or has no buff part.
    if (bc->IsDead) return true;
    BuffMgr& mgr = *bc->components->buffmgr;
    if (msg.times() != 0) mgr.AddBuff(msg);
    mgr.UpdateOwnedBuffs();
    // Independent of times: an entry with times 0 and hp -30 adds no buff but still shows its
    // words.
    if (msg.hp() != 0)
        if (DamageProcess* dp = WorldServices::DamageProcess.get())
            dp->ShowBuffDamageWords(msg.buffid(), msg.targetid(), msg.fighterid(), msg.value(), msg.hp(), 0,
                                    msg.fanghu());
    return true;
}

void SSkillBuffHandler::MonsterBuff(const Com::Message::SkillBuffMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSkillBuffHandler__MonsterBuff_Object_Void__Delegate", this, &msg);
    MonsterManager* monsters = MonsterManager::Instance();
    MonsterInfo* info = monsters ? monsters->Find(msg.targetid()) : nullptr;
    if (!info) return;
    // The list is searched first, so a buff sent five times stays a single id.
    if (std::find(info->BuffList.begin(), info->BuffList.end(), msg.buffid()) == info->BuffList.end())
        info->BuffList.push_back(msg.buffid());
}

void SSkillBuffHandler::RemoteBuff(const Com::Message::SkillBuffMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSkillBuffHandler__RemoteBuff_Object_Void__Delegate", this, &msg);
    if (SkillBuffHooks::RemotePlayerBuff) SkillBuffHooks::RemotePlayerBuff(msg.targetid(), msg.buffid());
}

// SRemoveBuffHandler::action is the main screen's (features/mainui/screen): it reaches the
// panel's buff list, the fighter records and the head displays.

void SSynFighterHD::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynFighterHD__action_Void__Delegate", this);
    RoleInfo* role = PlayerManager::characterInfo;
    if (!role || _msg->hudun() == role->hd) return;
    // One value serves as maximum and current: a hudun of 300 sets both max_hd and hd to 300.
    role->max_hd = _msg->hudun();
    role->hd = role->max_hd;
    PostUpdateRoleValue();
    if (BaseController* main = MainWithAttr()) {
        main->components->attr->SetPlayerAttribValue(role);
        if (main->components->health) main->components->health->UpdateUI(0);
    }
}

void SSynFighterPartnerHP::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynFighterPartnerHP__action_Void__Delegate", this);
    PartnerManager* partners = PartnerManager::Instance();
    PartnerInfo* info = partners ? partners->Find(_msg->parnterfighterid()) : nullptr;
    if (!info || info->hp == _msg->hp()) return;
    // The message has no maximum: the record keeps the one of its announcement.
    info->hp = _msg->hp();
    // The cast gives null for a missing controller or one of another type. The record above has
    // its new value by then, so only the bar's refresh is left out.
    auto* pc = dynamic_cast<PartnerController*>(info->controller.get());
    if (pc && pc->MasterIsMainPlayer()) RefreshCompanionHp(pc, *info);
}

void SSynItemBufferHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynItemBufferHandler__action_Void__Delegate", this);
    PlayController* me = PlayController::Instance();
    // These buffs go to the main player's own buff part, and without that part the whole message
    // is dropped.
    if (!_msg || !me || !me->components || !me->components->buffmgr) return;
    for (const auto& m : _msg->itembuffmsg()) {
        me->components->buffmgr->AddBuff(m);
        me->components->buffmgr->UpdateOwnedBuffs();
    }
}

void SReleasePreSkill::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReleasePreSkill__action_Void__Delegate", this);
    if (MonsterManager* monsters = MonsterManager::Instance()) monsters->HandleMonsterSkillWarning(*_msg);
}

void SSynFighterAngerHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynFighterAngerHandler__action_Void__Delegate", this);
    // Nothing is stored here, so a value equal to the last one is sent to the listeners again.
    GameEvents::TriggerCheckEvent<int>(eGameEventTypes::MainPlayerUpdateAngerValue, int(_msg->anger()));
}

void SSynSummonHP::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynSummonHP__action_Void__Delegate", this);
    SummonManager* summons = SummonManager::Instance();
    SummonInfo* info = summons ? summons->Find(_msg->summonmonterfighterid()) : nullptr;
    if (!info || info->hp == _msg->hp()) return;
    // The message has no maximum: it follows the current value.
    info->hp = _msg->hp();
    // With hp 300 the record reads 300 of 300. With 0 both are 0, and RefreshCompanionHp then
    // keeps the maximum shown before, as it takes only one above 0.
    info->maxHp = _msg->hp();
    auto* sc = dynamic_cast<SummonController*>(info->controller.get());
    if (sc && sc->MasterIsMainPlayer()) RefreshCompanionHp(sc, *info);
}

void SSynFighterArmorHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynFighterArmorHandler__action_Void__Delegate", this);
    RoleInfo* role = PlayerManager::characterInfo;
    // The role keeps the new value also while its body is away (a map change), as hit points do.
    if (!role || _msg->fighterid() != role->fighterId || _msg->armor() == role->Armor) return;
    // Both fields are written before the post, so the screen does not read the new armor beside an
    // old maximum.
    role->ArmorMax = _msg->maxarmor();
    role->Armor = _msg->armor();
    PostUpdateRoleValue();
}

namespace {

// A new handler needs a row here besides its class: the row ties the message id to the factory
// that makes the handler.
constexpr HandlerEntry kEntries[] = {
    {2319, "SSynFighterBattleStateHandler", &MakeHandler<SSynFighterBattleStateHandler>},
    {3003, "SSyncReleaseSkill", &MakeHandler<SSyncReleaseSkill>},
    {3005, "SReleaseSkill", &MakeHandler<SReleaseSkill>},
    {3015, "SSynFighterHP", &MakeHandler<SSynFighterHP>},
    {3016, "SSynFighterMP", &MakeHandler<SSynFighterMP>},
    {3017, "SSynFighterXpValueHandler", &MakeHandler<SSynFighterXpValueHandler>},
    {3018, "SSkillBuffHandler", &MakeHandler<SSkillBuffHandler>},
    {3023, "SRemoveBuffHandler", &MakeHandler<SRemoveBuffHandler>},
    {3031, "SSynFighterHD", &MakeHandler<SSynFighterHD>},
    {3034, "SSynFighterPartnerHP", &MakeHandler<SSynFighterPartnerHP>},
    {3052, "SSynItemBufferHandler", &MakeHandler<SSynItemBufferHandler>},
    {3057, "SReleasePreSkill", &MakeHandler<SReleasePreSkill>},
    {3058, "SSynFighterAngerHandler", &MakeHandler<SSynFighterAngerHandler>},
    {3061, "SSynSummonHP", &MakeHandler<SSynSummonHP>},
    {3073, "SSynFighterArmorHandler", &MakeHandler<SSynFighterArmorHandler>},
};

}  // namespace

std::span<const HandlerEntry> CombatHandlerEntries() { return kEntries; }

namespace {
// Built during static initialisation. kEntries is constexpr and therefore ready before such a
// constructor runs.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
