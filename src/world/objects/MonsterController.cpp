/*
 * Builds monster records from table rows and a server message, and carries a monster through
 * spawning, showing, leaving view, revival, death and removal. A filled MonsterInfo goes to Spawn,
 * or to SpawnSpecial for display models; both set kind, alliance and look, create the AI and
 * attributes, and then ask for the model. The rest of the set-up runs in the load callback, and
 * per-frame updates wait for the IsInitial flag set there. LeaveHide keeps the object, so
 * RefreshMonsterInfo can bring it back without a new load. A delayed-show timer and a fade timer
 * run across these steps, so each step has to cancel the one that could undo it.
 */
#include "world/objects/MonsterController.h"

#include <algorithm>

#include "common/CorvEventFrame/PostUi.h"
#include "common/FrameTimerHeap.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_scene_monster.h"
#include "session/LoginSession.h"
#include "config/DataBase.h"
#include "engine/Clock.h"
#include "world/ai/monster/MonsterAI.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/boss/Pad_BossData.h"
#include "hotfix/Hook.h"
#include "protocol/proto/scene_records.pb.h"
#include "ui/MainGuiEvents.h"
#include "world/combat/CServicesBattle.h"
#include "world/combat/SkillEffectManager.h"
#include "world/combat/SkillMgr.h"
#include "world/effects/ShaderEfectManagerN.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/entity/controller/Health.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/entity/controller/StateParams.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapManager.h"
#include "world/player/PlayController.h"
#include "config/LoadConfigManager.h"

CORV_TYPE(MonsterController, BaseController);

namespace {

// False as well while there is no map manager, so callers need no test of their own.
bool InCutSceneMap() {
    const MapManager* map = MapManager::Instance();
    return map && map->isCurmapCutSceneMap();
}

using Tavik::Util::FrameTimerHeap;

// Empty parts are skipped and parts that are not numbers are logged and skipped, so the result can
// be shorter than the list in the text: "3,,x,7" gives {3, 7}.
std::vector<int32_t> SplitInts(const std::string& text) {
    std::vector<int32_t> out;
    size_t start = 0;
    // The test includes start == size, which happens for an empty text or after a trailing comma.
    // That last round finds an empty part, drops it and moves start past the end, which stops the
    // loop.
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        const std::string part = text.substr(start, end - start);
        if (!part.empty()) {
            try {
                // std::stoi throws both for text without a leading number and for a value outside
                // the int range; the catch below takes both, so one bad table entry does not stop
                // the spawn.
                out.push_back(std::stoi(part));
            } catch (...) {
                engine::LogWarningF("monster table: '{}' is not a number", part);
            }
        }
        start = end + 1;
    }
    return out;
}

std::string MonsterName(int32_t sceneMonsterId) {
    const DataBase* db = LoginSession::database();
    return db ? db->GetLanguagePark("MonsterName", sceneMonsterId) : std::string();
}

// Shared by both fillers: the spawn point, place, buffs and the model of the scene row.
template <class Rec>
void FillCommon(MonsterInfo& m, const T_base_monster& monster, const T_base_scene_monster& sm, const Rec& r) {
    // Emptied here because the fillers add skills only when the scene row has some, or not at all;
    // a record filled a second time would otherwise keep its earlier skills.
    m.OwnedSkills.clear();
    m.fighterId = r.fighterid();
    m.SceneMonsterID = r.objectid();
    m.BuffList.assign(r.buffidlist().begin(), r.buffidlist().end());
    m.posX = r.posx();
    m.posY = r.posy();
    m.Style = sm.STYLE;
    m.MOVE_SPEED = float(monster.MOVER);
    m.ownerid = r.ownerid();
    // The table holds tenths: a BODY_RADIUS of 15 becomes 1.5.
    m.BodyRadius = float(monster.BODY_RADIUS) * 0.1f;
    m.MonsterAiInfo = sm.MONSTER_AICONFIG;
    // Just the scene types 11 and 21 are written. For other types isCollect keeps the value it
    // had.
    if (sm.MONSTER_TYPE == 11 || sm.MONSTER_TYPE == 21) m.isCollect = sm.MONSTER_TYPE;
    m.ApplyShowExt(sm.SHOW_EXT);
}

}  // namespace

// --- the record

bool MonsterInfo::KindOfSceneType(int32_t t, eMonsterType& kind) {
    CORV_HOTFIX_HOOK(bool, "__MonsterInfo__KindOfSceneType_Int32_Object_Boolean__Delegate", nullptr, t, &kind);
    // A type without a case returns false and leaves kind untouched, so the record keeps the kind
    // it already had. Several types can share a kind: 8 and 10 both give Boss.
    switch (t) {
        case 8: case 10: kind = eMonsterType::Boss; return true;
        case 6: kind = eMonsterType::Cream; return true;
        case 14: kind = eMonsterType::BuffMonster; return true;
        case 13: case 42: case 22: kind = eMonsterType::CantAttack; return true;
        case 16: kind = eMonsterType::Invisible; return true;
        case 17: kind = eMonsterType::CallMonster; return true;
        case 18: kind = eMonsterType::Obstacles; return true;
        case 40: kind = eMonsterType::Dartcar; return true;
        default: return false;
    }
}

// Reads up to three numbers: the scale in tenths, the born effect and the death effect. "12,301,7"
// gives ShowScale 1.2, BornEffct 301 and DeathEffect 7. An empty text, or one without a usable
// number, changes nothing.
void MonsterInfo::ApplyShowExt(const std::string& showExt) {
    CORV_HOTFIX_HOOK(void, "__MonsterInfo__ApplyShowExt_String_Void__Delegate", this, showExt);
    if (showExt.empty()) return;
    const std::vector<int32_t> v = SplitInts(showExt);
    if (v.empty()) return;
    ShowScale = float(v[0]) * 0.1f;
    // A text without a comma carries a scale alone: "8" gives 0.8, sets the born effect to 0 and
    // leaves DeathEffect as it was.
    if (showExt.find(',') == std::string::npos) {
        BornEffct = 0;
        return;
    }
    BornEffct = v.size() > 1 ? v[1] : 0;
    if (v.size() > 2) DeathEffect = v[2];
}

// Fills the record from both table rows and the message. Current values such as HP and
// CurrentFhValue come from the message, their maxima from the tables.
void MonsterInfo::SetValue(const T_base_monster& monster, const T_base_scene_monster& sm,
                           const Com::Message::MonsterDataMsg& r) {
    CORV_HOTFIX_HOOK(void, "__MonsterInfo__SetValue_T_base_monster_T_base_scene_monster_MonsterDataMsg_Void__Delegate",
                     this, monster, sm, r);
    FillCommon(*this, monster, sm, r);
    name = MonsterName(sm.SCENE_MONSTER_ID);
    level = uint32_t(sm.MUTATION_MONSTER.empty() ? sm.WORLD_LEVEL : monster.LEVEL);
    IconName = sm.BOSS_HEAD;
    HP = r.hp();
    Max_HP = monster.HP;
    hpNumber = sm.HPBAR;
    Max_fhValue = sm.HUDUN;
    CurrentFhValue = r.fanghu();
    MonsterID = uint32_t(monster.MONSTER_ID);
    wabaofightid = r.wabaofighterid();
    // The table holds thousandths, so 1500 becomes 1.5. A 0 means the row sets no speed, and
    // AnimSpeed keeps its value.
    if (monster.ANI_SPEED != 0) AnimSpeed = float(monster.ANI_SPEED) / 1000.0f;
    BornAngle = float(monster.BODY_RADIUS);
    if (monster.BODY_RADIUS != 0) HasBornAngle = true;
    // The call must stay first in this test: it writes MT, which the second half reads. MT is
    // stored even when the monster turns out not to be a dart car. For a type without a kind of
    // its own the call returns false and the count is not read.
    if (KindOfSceneType(sm.MONSTER_TYPE, MT) && MT == eMonsterType::Dartcar) BiaocheDeadNum = r.biaochedeadnum();
    if (!sm.SKILL_DATA.empty()) OwnedSkills = SplitInts(sm.SKILL_DATA);
    OtherPlayerDartcarName = r.ownername();
}

// Fills the record of a monster that is shown with a player's data. Name, level, career, gender
// and maximum HP come from the message's arena facade instead of the tables; when the message has
// no facade, those fields and HP stay as they were.
void MonsterInfo::SetValue(const T_base_monster& monster, const T_base_scene_monster& sm,
                           const Com::Message::MonsterDataMsg& r, bool isPlayerMonster) {
    CORV_HOTFIX_HOOK(
        void, "__MonsterInfo__SetValue_T_base_monster_T_base_scene_monster_MonsterDataMsg_Boolean_Void__Delegate", this,
        monster, sm, r, isPlayerMonster);
    FillCommon(*this, monster, sm, r);
    if (r.has_arenafacade()) {
        const auto& f = r.arenafacade();
        name = f.name();
        level = uint32_t(f.level());
        CAREER = f.career();
        sex = uint32_t(f.gender());
        HP = r.hp();
        Max_HP = f.maxhp();
    }
    MonsterID = uint32_t(r.monsterid());
}

// --- the controller

MonsterInfo* MonsterController::Moninfo() const {
    CORV_HOTFIX_HOOK(MonsterInfo*, "__MonsterController__Moninfo_MonsterInfo__Delegate", this);
    // Null while the components, their attributes or the record are not there yet, so callers test
    // the result before use.
    return components && components->attr ? components->attr->monsterInfo : nullptr;
}

// Returns false and leaves rec untouched when there is no record. The kind is taken from the
// controller and not from the record, so an owned monster is reported as Turret or Dartcar.
bool MonsterController::GetMonsterHealthRecord(MonsterHealthRecord& rec) const {
    CORV_HOTFIX_HOOK(bool, "__MonsterController__GetMonsterHealthRecord_MonsterHealthRecord_Boolean__Delegate", this,
                     &rec);
    const MonsterInfo* info = Moninfo();
    if (!info) return false;
    rec.MonsterType = MonsterType;
    rec.name = info->name;
    rec.IconName = info->IconName;
    rec.ownerFighterId = info->ownerid;
    rec.level = int(info->level);
    rec.hpNumber = info->hpNumber;
    rec.CurrentFhValue = info->CurrentFhValue;
    rec.BiaocheDeadNum = info->BiaocheDeadNum;
    return true;
}

// Set-up for a monster on the map. Unlike the display variant it takes over the owner id and puts
// the object on the ground at the record's position; InitKindAndLook goes first and has set
// CacheTrans by then.
void MonsterController::InitBcInfo(MonsterInfo& info) {
    CORV_HOTFIX_HOOK(void, "__MonsterController__InitBcInfo_MonsterInfo_Void__Delegate", this, &info);
    ownerid = info.ownerid;
    InitKindAndLook(info, false);
    SetPosOnGround(float(info.posX), float(info.posY));
}

// A display model outside the map: no owner of its own, owned kinds are friends whoever owns
// them, and it stays where its holder put it.
void MonsterController::InitSpecialBcInfo(MonsterInfo& info) {
    CORV_HOTFIX_HOOK(void, "__MonsterController__InitSpecialBcInfo_MonsterInfo_Void__Delegate", this, &info);
    InitKindAndLook(info, true);
}

// The alliance is settled in three steps, and a later one overrides an earlier one: first the
// kind, then the owner, then wabaofightid. A BuffMonster without an owner is a friend on the map;
// the same monster owned by another player becomes an enemy and takes the Turret kind.
void MonsterController::InitKindAndLook(MonsterInfo& info, bool special) {
    CORV_HOTFIX_HOOK(void, "__MonsterController__InitKindAndLook_MonsterInfo_Boolean_Void__Delegate", this, &info,
                     special);
    FighterID = info.fighterId;
    MonsterID = int32_t(info.MonsterID);
    SceneMonsterId = info.SceneMonsterID;
    is_collect = info.isCollect;
    ObType = eObjectType::Monster;
    MonsterType = info.MT;
    // A display model counts just CantAttack as a friendly kind; a BuffMonster shown that way
    // starts as an enemy unless it has an owner.
    const bool friendKind = special ? info.MT == eMonsterType::CantAttack
                                    : info.MT == eMonsterType::BuffMonster || info.MT == eMonsterType::CantAttack;
    allianceType = friendKind ? AllianceType::FriendMonster : AllianceType::EnemyMonster;
    const BaseController* major = BaseController::MainCharacter;
    if (!info.ownerid.empty()) {
        const bool mine = special || (major && major->FighterID == info.ownerid);
        allianceType = mine ? AllianceType::FriendMonster : AllianceType::EnemyMonster;
        // The role given here replaces the kind on the controller alone. The record's MT stays as
        // it was, and ShowHideCoreModel still decides by it.
        MonsterType = info.MT == eMonsterType::Dartcar ? eMonsterType::Dartcar : eMonsterType::Turret;
    }
    // A monster tied to the main player carries that player's name: "Rat" becomes "Rat[Ann]" when
    // the main player is Ann. The name is written into the record itself, so a second run on the
    // same record would add it again. For anyone else the monster is neutral, even if the owner
    // step made it a friend or an enemy.
    if (!info.wabaofightid.empty()) {
        if (major && major->FighterID == info.wabaofightid) {
            info.name = common::StringFormat::Format("{0}{1}{2}{3}", info.name, "[", major->Name(), "]");
        } else {
            allianceType = AllianceType::Neutrality;
        }
    }
    MainObject = gameObject();
    CacheTrans = transform();
    // Without a born angle the monster faces a random multiple of 45 degrees.
    SetRotation(info.HasBornAngle ? info.BornAngle : float(engine::Random::Range(0, 8) * 45));
    // The model's own funny idle (its model-show row); none without a row.
    const auto* shows = LoadConfigManager::ModelShowContainer;
    if (const T_base_modelshow* show = shows ? shows->dic.Get(info.Style) : nullptr) HasFunnyIdleState = show->FUNNYIDLE == 1;
}

// Takes over the record and also copies Max_fhValue and CurrentFhValue into the component's own
// fields. A null record is ignored and the earlier attributes stay.
void AttributeInfo::SetMonsterAttr(MonsterInfo* info) {
    CORV_HOTFIX_HOOK(void, "__AttributeInfo__SetMonsterAttr_MonsterInfo_Void__Delegate", this, info);
    if (!info) return;
    monsterMaxFh = info->Max_fhValue;
    monsterCurrentFh = info->CurrentFhValue;
    SetKindAttr(monsterInfo, info, info, true);
}

// Passes the record on like SetMonsterAttr, but leaves monsterMaxFh and monsterCurrentFh alone.
void AttributeInfo::SetMonsterAttribValue(MonsterInfo* mi) {
    CORV_HOTFIX_HOOK(void, "__AttributeInfo__SetMonsterAttribValue_MonsterInfo_Void__Delegate", this, mi);
    if (!mi) return;
    SetKindAttr(monsterInfo, mi, mi, true);
}

// The parameter stays the caller's: updateRandomTimeAI releases it as soon as this returns, so the
// pointer must not be kept by whatever handles the check.
void MonsterController::TriggerCheckMonsterAICondition(const MonsterAIConditionParam* param,
                                                       eMonsterAICheckParamType paramType) {
    CORV_HOTFIX_HOOK(void,
                     "__MonsterController__TriggerCheckMonsterAICondition_MonsterAIConditionParam_eMonsterAICheckParamType_Void__Delegate",
                     this, param, paramType);
    MonsterAIEvents::TriggerCheck(*this, param, paramType);
}

void MonsterController::UpdateMonsterKillPlayerNum(int32_t num) {
    CORV_HOTFIX_HOOK(void, "__MonsterController__UpdateMonsterKillPlayerNum_Int32_Void__Delegate", this, num);
    MonsterAIEvents::SetKillPlayerNum(*this, num);
}

int32_t MonsterController::GetMonsterKillPlayerNum() const {
    CORV_HOTFIX_HOOK(int32_t, "__MonsterController__GetMonsterKillPlayerNum_Int32__Delegate", this);
    // The component holds the AI through a base type, hence the cast. Missing components, a
    // missing AI or one of another type all end in 0.
    const MonsterAI* ai = components ? dynamic_cast<const MonsterAI*>(components->MonsterAI.get()) : nullptr;
    return ai ? ai->MonsterKillPlayerNum : 0;
}

// Moves the moment until which updateRandomTimeAI holds back its trigger. Without a MonsterAI the
// time is dropped.
void MonsterController::UpdateMonsterLastRandomTime(float time) {
    CORV_HOTFIX_HOOK(void, "__MonsterController__UpdateMonsterLastRandomTime_Single_Void__Delegate", this, time);
    if (auto* ai = components ? dynamic_cast<MonsterAI*>(components->MonsterAI.get()) : nullptr)
        ai->NextRandomSuccessTime = time;
}

float MonsterController::GetMonsterNextRandomTime() const {
    CORV_HOTFIX_HOOK(float, "__MonsterController__GetMonsterNextRandomTime_Single__Delegate", this);
    const MonsterAI* ai = components ? dynamic_cast<const MonsterAI*>(components->MonsterAI.get()) : nullptr;
    // Without an AI the answer is 0, a moment that has already passed, so the test in
    // updateRandomTimeAI does not block.
    return ai ? ai->NextRandomSuccessTime : 0;
}

// Two gates stand before the trigger. The first lets a living monster through about once a second:
// after a pass at 10.0 the next comes on the first frame later than 11.0. The second compares the
// AI's next random time: with 15.0 stored, the passes up to then end without a trigger.
void MonsterController::updateRandomTimeAI() {
    CORV_HOTFIX_HOOK(void, "__MonsterController__updateRandomTimeAI_Void__Delegate", this);
    const float now = engine::Time().time();
    if (!(updateAITimer < now) || IsDead) return;
    updateAITimer = now + 1.0f;
    if (!(GetMonsterNextRandomTime() < now)) return;
    // Each Allocate here needs its Release below; a return added between the two would leave the
    // parameter unreleased.
    EmptyMonsterAIConditionParam* p = EmptyMonsterAIConditionParam::Allocate();
    TriggerCheckMonsterAICondition(p, eMonsterAICheckParamType::RandomTime);
    EmptyMonsterAIConditionParam::Release(p);
}

// The order matters. InitBcInfo sets the CacheTrans handed to the model builder, InitComponents
// comes before the AI and attributes that live in the components, and the attributes come before
// the model request because the load callback reads the record through Moninfo.
void MonsterController::Spawn(MonsterInfo& info) {
    CORV_HOTFIX_HOOK(void, "__MonsterController__Spawn_MonsterInfo_Void__Delegate", this, &info);
    InitBcInfo(info);
    InitComponents();
    if (components) components->MonsterAI = std::make_unique<MonsterAI>(this, info.MonsterAiInfo);
    if (components && components->attr) components->attr->SetMonsterAttr(&info);
    if (characterGene) {
        // The model may arrive after the monster is gone, so the callback holds a Ref instead of
        // the bare this pointer and does nothing when the cast gives null.
        engine::Ref<BaseController> self(this);
        characterGene->CreateBaseModel(info.Style, false, CacheTrans,
                                       [self](bool ok, int id, engine::Ref<engine::GameObject> model, const std::string& bind) {
                                           if (auto* m = dynamic_cast<MonsterController*>(self.get()))
                                               m->OnLoadAssetSuccess(ok, id, std::move(model), bind);
                                       });
    }
}

// Shows a monster from a record the holder keeps. The record is copied into a shared one held by
// ownAttr, because the set-up may change the name and must not touch the holder's record, and
// because the load callback reads it later through Moninfo.
void MonsterController::SpawnSpecial(const MonsterInfo& info) {
    CORV_HOTFIX_HOOK(void, "__MonsterController__SpawnSpecial_MonsterInfo_Void__Delegate", this, info);
    SkillModel = true;
    auto own = std::make_shared<MonsterInfo>(info);
    ownAttr = own;
    InitSpecialBcInfo(*own);
    InitComponents();
    if (components) components->MonsterAI = std::make_unique<MonsterAI>(this, own->MonsterAiInfo);
    if (components && components->attr) components->attr->SetMonsterAttr(own.get());
    if (!characterGene) return;
    // A holder that shows another monster in the same object starts from an empty builder.
    characterGene->Clear();
    engine::Ref<BaseController> self(this);
    characterGene->CreateBaseModel(own->Style, false, CacheTrans,
                                   [self](bool ok, int id, engine::Ref<engine::GameObject> model, const std::string& bind) {
                                       auto* m = dynamic_cast<MonsterController*>(self.get());
                                       if (!m) return;
                                       m->OnLoadSpecialAssetSuccess(ok, id, std::move(model), bind);
                                   });
}

// Finishes a display model. It differs from OnLoadAssetSuccess in that it also refuses a null
// model, sets up no plate or health display, does not look at IsDead, and runs the animator at
// half speed.
void MonsterController::OnLoadSpecialAssetSuccess(bool loadsuccess, int assetId, engine::Ref<engine::GameObject> model,
                                                  const std::string& bindPoint) {
    CORV_HOTFIX_HOOK(void, "__MonsterController__OnLoadSpecialAssetSuccess_Boolean_Int32_GameObject_String_Void__Delegate",
                     this, loadsuccess, assetId, model, bindPoint);
    if (!loadsuccess || !model) {
        engine::LogWarningF("show model {}: its model did not load", FighterID);
        return;
    }
    CoreModel = std::move(model);
    // From here on UpdateController does its work for this monster.
    IsInitial = true;
    IsLeaveHide = false;
    // A display model takes its record's scale as it stands.
    const MonsterInfo* info = Moninfo();
    const float scale = info ? info->ShowScale : 1.0f;
    if (CacheTrans) CacheTrans->SetLocalScale(engine::Vector3(scale, scale, scale));
    ModelReadyInit();
    RemoveShadow();
    AddParticleShadow(1.0f);
    ShowHideCoreModel(true);
    RefreshShiedShow();
    OnBorn(info ? info->BornEffct : 0);
    SetAnimatorSpeed(0.5f);
}

// Finishes a map monster once its model is there: scale and model set-up first, then showing,
// name, plate, and last either the death or the born state. A failed load returns before IsInitial
// is set, so such a monster gets no frame updates.
void MonsterController::OnLoadAssetSuccess(bool ok, int assetId, engine::Ref<engine::GameObject> model, const std::string& bindPoint) {
    CORV_HOTFIX_HOOK(void, "__MonsterController__OnLoadAssetSuccess_Boolean_Int32_GameObject_String_Void__Delegate", this, ok,
                     assetId, model, bindPoint);
    if (!ok) {
        engine::LogWarningF("monster {}: its model did not load", FighterID);
        return;
    }
    MonsterInfo* info = Moninfo();
    CoreModel = std::move(model);
    IsInitial = true;
    IsLeaveHide = false;
    // Keeps a table scale within 0.5 to 1.5: a SHOW_EXT starting with 30 means 3.0 and is shown at
    // 1.5. Without a record the scale is 1.
    const float scale = std::clamp(info ? info->ShowScale : 1.0f, 0.5f, 1.5f);
    if (CacheTrans) CacheTrans->SetLocalScale(engine::Vector3(scale, scale, scale));
    // The outline keeps its width on the scaled model.
    if (characterGene) characterGene->SetSkinOutLineWidth(scale);
    ModelReadyInit();
    // Hidden while the shadow and health display are set up. WhenSpawned shows it again through
    // the same method, so the rules for Invisible and CallMonster apply there.
    ShowHideCoreModel(false);
    AddParticleShadow(1.0f);
    // Scene types 11 and 21 and buff monsters get no health update here.
    if (!(is_collect == 11 || is_collect == 21 || MonsterType == eMonsterType::BuffMonster) && components &&
        components->health)
        components->health->UpdateUI(0);
    WhenSpawned(SceneMonsterId);
    // A dart car is known by its owner's cart name, on its plate and wherever its name is read.
    if (MonsterType == eMonsterType::Dartcar && info && cacheModelInfo && cacheModelInfo->nameTrans)
        info->name = common::StringFormat::Format(common::GameTexts::Language("guildbiaoche", "textdes4"),
                                                  info->OtherPlayerDartcarName);
    // Runs after the dart car's name has been put together, so that the plate can take the
    // finished name. The hook may be unset.
    if (WorldObjectHooks::ModelHeadEntries) WorldObjectHooks::ModelHeadEntries(*this);
    if (MonsterType == eMonsterType::Dartcar && cacheModelInfo && cacheModelInfo->nameTrans) ShowDartcarHud();
    // The monster can have died while its model was loading; it then goes straight to the death
    // steps and is not born. The empty attacker id keeps the boss slow motion from playing for
    // such a late death.
    if (IsDead) {
        OnDeath(1, 0, std::string());
    } else {
        RefreshShiedShow();
        OnBorn(info ? info->BornEffct : 0);
    }
}

void MonsterController::WhenSpawned(int32_t arg0 /*sceneMonsterId*/) {
    CORV_HOTFIX_HOOK(void, "__MonsterController__WhenSpawned_Int32_Void__Delegate", this, arg0);
    ShowHideCoreModel(true);
    // In a cut-scene map, and while the main player's timeline holds it, a monster faces the
    // main player.
    if (InCutSceneMap()) FaceMainPlayer();
    if (const PlayController* me = PlayController::Instance(); me && me->ShieldTimeLineMove) FaceMainPlayer();
    if (CacheTrans) SetPosOnGround();
}

// Does nothing while the main player is missing or has no transform yet.
void MonsterController::FaceMainPlayer() {
    CORV_HOTFIX_HOOK(void, "__MonsterController__FaceMainPlayer_Void__Delegate", this);
    if (const PlayController* me = PlayController::Instance(); me && me->CacheTrans) LookAtTargePos(me->Position());
}

// Can be called again for the same cart, as RefreshMonsterInfo does: the text is added when the
// fighter id has none yet, and later calls just bring its HP up to date. The health component is
// updated even when there are no head texts.
void MonsterController::ShowDartcarHud() {
    CORV_HOTFIX_HOOK(void, "__MonsterController__ShowDartcarHud_Void__Delegate", this);
    const MonsterInfo* info = Moninfo();
    if (HealthDisplays* d = Health::Displays; d && d->HasHeadTexts() && info) {
        if (!d->HasHeadHud(FighterID)) d->AddHeadHudText(*this);
        d->UpdateHpShow(FighterID, int(info->HP), int(info->Max_HP), 0, 0, 0);
    }
    if (components && components->health) components->health->UpdateUI(0);
}

void MonsterController::UpdateController() {
    CORV_HOTFIX_HOOK(void, "__MonsterController__UpdateController_Void__Delegate", this);
    // Before the model has loaded nothing runs, not even the base update.
    if (!IsInitial) return;
    BaseController::UpdateController();
    UpdateHeight(1.0f, 0);
    updateRandomTimeAI();
}

// A request to hide goes straight through; a request to show depends on the kind. Invisible turns
// it into a hide, and CallMonster puts it off with a timer.
void MonsterController::ShowHideCoreModel(bool flag) {
    CORV_HOTFIX_HOOK(void, "__MonsterController__ShowHideCoreModel_Boolean_Void__Delegate", this, flag);
    // The record's kind, not the controller's: an owned monster's controller kind is its
    // turret or cart role.
    const MonsterInfo* info = Moninfo();
    const eMonsterType kind = info ? info->MT : MonsterType;
    if (flag && kind == eMonsterType::Invisible) flag = false;
    if (flag && kind == eMonsterType::CallMonster) {
        // A called monster appears a moment after it is asked to show, born without effect.
        RemoveDelayShowTimer();
        engine::Ref<BaseController> self(this);
        delayShowTimer = FrameTimerHeap::AddTimer(kCallMonsterShowDelayMs, 0, [self] {
            auto* m = dynamic_cast<MonsterController*>(self.get());
            if (!m) return;
            // The timer has fired, so its id is cleared first; otherwise RemoveDelayShowTimer
            // would later delete an id that is no longer this monster's.
            m->delayShowTimer = 0;
            if (!m->IsValid()) return;
            m->ShowCoreModelNow(true);
            m->OnBorn(0);
        });
        return;
    }
    // Hiding does not cancel a show that is still waiting. A path that must keep the monster
    // hidden, such as LeaveHide or OnDeath, calls RemoveDelayShowTimer itself.
    ShowCoreModelNow(flag);
}

void MonsterController::RemoveDelayShowTimer() {
    CORV_HOTFIX_HOOK(void, "__MonsterController__RemoveDelayShowTimer_Void__Delegate", this);
    // An id of 0 means that no timer is waiting, so the method can be called at any time.
    if (delayShowTimer == 0) return;
    FrameTimerHeap::DelTimer(delayShowTimer);
    delayShowTimer = 0;
}

void MonsterController::RemoveFadeTimer() {
    CORV_HOTFIX_HOOK(void, "__MonsterController__RemoveFadeTimer_Void__Delegate", this);
    if (FadeTimer == 0) return;
    FrameTimerHeap::DelTimer(FadeTimer);
    // Has to go back to 0 with the deletion: RefreshMonsterInfo reads any other value as a body
    // that is still lying there.
    FadeTimer = 0;
}

// Brings an existing object back, either into view or to life, with a fresh record and without
// loading the model again. The id and attributes are replaced first, because the plate, the show
// rules and the cart display below read them.
void MonsterController::RefreshMonsterInfo(MonsterInfo& info, bool revival) {
    CORV_HOTFIX_HOOK(void, "__MonsterController__RefreshMonsterInfo_MonsterInfo_Boolean_Void__Delegate", this, info,
                     revival);
    FighterID = info.fighterId;
    if (components && components->attr) components->attr->SetMonsterAttr(&info);
    // Back on the minimap; a monster whose plate went while it was away gets it back here too.
    if (WorldObjectHooks::ModelHeadEntries) WorldObjectHooks::ModelHeadEntries(*this);
    if (is_collect == 21) {
        SetCanShowName(true);
        if (BuffHeads) BuffHeads(*this, info);
    }
    // IsDead is tested too, so a monster known here as dead is revived even when the caller does
    // not pass the revival flag. The collider switched off by OnDeath comes back on.
    if (revival || IsDead) {
        if (cacheModelInfo) cacheModelInfo->ShowHideCollider(true);
        BaseRelive();
        // The body had not been put away yet. Its timer is cancelled so that it cannot act on the
        // revived monster, and the animator reset and hiding it would have done are done here.
        if (FadeTimer != 0) {
            RemoveFadeTimer();
            ResetAnimator();
            if (MainObject) MainObject->SetActive(false);
        }
        if (InCutSceneMap()) FaceMainPlayer();
        // A revived monster dissolves in again.
        ShaderEfectManagerN::PlayMonsterFadeShaderEffect(this, eShaderEffectType::MonsterFadeIn, nullptr);
    }
    // A show left from before must not fire into the new appearance; ShowHideCoreModel below
    // starts a new wait for a called monster.
    RemoveDelayShowTimer();
    EnterShow(uint32_t(info.posX), uint32_t(info.posY), info.dirction);
    ShowHideCoreModel(true);
    if (sg) sg->GoToState("born", BornStateParams::Allocate(info.BornEffct));
    if (MonsterType == eMonsterType::Dartcar) ShowDartcarHud();
}

// A negative mHeadInfoIndex means there is no head entry, and then not even the flag is stored.
// With an entry, the flag is kept for any monster but passed on just for scene type 21 and dart
// cars; other kinds have no group here.
void MonsterController::SetCanShowName(bool flag) {
    CORV_HOTFIX_HOOK(void, "__MonsterController__SetCanShowName_Boolean_Void__Delegate", this, flag);
    if (mHeadInfoIndex < 0) return;
    _canshowName = flag;
    // GeneralHeadInfoGroup: normal 0, collectedMonster 6.
    const int group = is_collect == 21 ? 6 : MonsterType == eMonsterType::Dartcar ? 0 : -1;
    if (group < 0 || !WorldObjectHooks::HeadEntry) return;
    if (bool* f = WorldObjectHooks::HeadEntry(mHeadInfoIndex, group).CanNameShow) *f = flag;
}

// Closes the rank when it is open for this monster, matched by scene monster id and not by fighter
// id. The flag is cleared before the event is posted, so a second call finds it closed and posts
// nothing.
void MonsterController::CloseBossHurtRankIfMine() {
    CORV_HOTFIX_HOOK(void, "__MonsterController__CloseBossHurtRankIfMine_Void__Delegate", this);
    Pad_BossData& boss = Pad_BossData::Instance();
    if (!boss.OpenBossHurtRank || boss.CurBossID != SceneMonsterId) return;
    boss.OpenBossHurtRank = false;
    PostUi(MainGuiEvents::OpenBossHurtRank, false);
}

bool MonsterController::OnShieldStateExit() {
    CORV_HOTFIX_HOOK(bool, "__MonsterController__OnShieldStateExit_Boolean__Delegate", this);
    IsSheildHide = false;
    if (mHeadInfoIndex >= 0) SetCanShowName(true);
    ShowHideCoreModel(true);
    return true;
}

// Takes the monster out of view but keeps the object and its model for a later RefreshMonsterInfo.
void MonsterController::LeaveHide() {
    CORV_HOTFIX_HOOK(void, "__MonsterController__LeaveHide_Void__Delegate", this);
    // A monster out of view is neither the ringed target nor the main player's skill target.
    const PlayerManager* pm = PlayerManager::Instance();
    // The selection is compared before the ring is removed below. A GUID of 0 is left out, so a
    // monster without an id cannot match an empty selection.
    if (pm && GUID != 0 && pm->SelectRootGuid() == GUID)
        if (SkillMgr* skills = SkillMgr::Of(BaseController::MainCharacter)) skills->set_skillmgrtarget(nullptr);
    RemoveSelectRingIfOnMe();
    // Leaving the shield shows the model, which for a called monster starts a delayed show. The
    // RemoveDelayShowTimer below therefore has to stay after this call, or the monster would
    // reappear after it left.
    if (IsShield()) OnShieldStateExit();
    if (components && components->buffmgr && WorldObjectHooks::RemoveAllBuff) WorldObjectHooks::RemoveAllBuff(*this);
    if (components && components->locomotor && WorldObjectHooks::StopAutoMove) WorldObjectHooks::StopAutoMove(*this);
    RemoveDelayShowTimer();
    GotoReadyState();
    ResetAnimator();
    if (MainObject) MainObject->SetActive(false);
    IsLeaveHide = true;
    if (MonsterType == eMonsterType::Cream || MonsterType == eMonsterType::Boss) CloseBossHurtRankIfMine();
    // With false the bar is handled even while IsBossBloodShow is off; RemoveFromScene passes true
    // and then leaves it alone.
    RemoveBossBarIfMine(false);
    if (LeaveViewHeads) LeaveViewHeads(*this);
    RefreshShiedShow();
}

void MonsterController::RemoveBossBarIfMine(bool onlyWhileShown) {
    CORV_HOTFIX_HOOK(void, "__MonsterController__RemoveBossBarIfMine_Boolean_Void__Delegate", this, onlyWhileShown);
    if (MonsterType != eMonsterType::Cream && MonsterType != eMonsterType::Boss) return;
    if (onlyWhileShown && !Health::IsBossBloodShow) return;
    // The bar may belong to another boss by now, so it is touched just when it carries this
    // monster's fighter id.
    if (Health::CurrentBossBloodGuid != FighterID) return;
    Health::UpdateBossBlood(this, FighterID, true, std::string(), std::string(), 0, 0, 0, 0, 0, 0);
}

void MonsterController::RemoveFromScene() {
    CORV_HOTFIX_HOOK(void, "__MonsterController__RemoveFromScene_Void__Delegate", this);
    RemoveDelayShowTimer();
    RemoveFadeTimer();
    // The base removal takes the skill effects, the plates and the minimap icon.
    if (components && components->equipModelMgr) components->equipModelMgr->ClearEquipRecord();
    RemoveBossBarIfMine(true);
    // The base removal comes last, so the steps above still work on the components and the fighter
    // id as they were.
    BaseController::RemoveFromScene();
}

void MonsterController::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__MonsterController__OnDestroy_Void__Delegate", this);
    // A destroyed object leaves no timer that would still reach it.
    RemoveDelayShowTimer();
    RemoveFadeTimer();
    BaseController::OnDestroy();
}

void MonsterController::OnDeath(int type, int deadEffectID, const std::string& attackFigherID) {
    CORV_HOTFIX_HOOK(void, "__MonsterController__OnDeath_Int32_Int32_String_Void__Delegate", this, type, deadEffectID,
                     attackFigherID);
    BaseController::OnDeath(type, deadEffectID, attackFigherID);
    MonsterAIEvents::OnDeath(*this);
    // Keeps a called monster that was still waiting to appear from being shown and born after its
    // death.
    RemoveDelayShowTimer();
    if (cacheModelInfo) cacheModelInfo->ShowHideCollider(false);
    // A boss the main player kills slows the world down for its fall.
    const BaseController* major = BaseController::MainCharacter;
    // The empty id is ruled out first: a death without a known attacker never counts as the main
    // player's kill.
    if (MonsterType == eMonsterType::Boss && major && !attackFigherID.empty() && attackFigherID == major->FighterID)
        SkillEffectManager::PlayBossDieSlowPlay();
    // The main player's skill target is dropped when it is this monster (its plate follows it).
    if (BaseController* me = BaseController::MainCharacter)
        if (SkillMgr* skills = SkillMgr::Of(me);
            skills && skills->skillmgrtarget() && skills->skillmgrtarget()->FighterID == FighterID)
            skills->set_skillmgrtarget(nullptr);
    if (MonsterType == eMonsterType::Boss) CloseBossHurtRankIfMine();
    On_Off_Shadow(false);
    if (DeathHeads) DeathHeads(*this);
    // The body stays a while, then goes (a buff monster at once).
    RemoveFadeTimer();
    engine::Ref<BaseController> self(this);
    // The Ref lets the callback find out whether the monster still exists when the wait is over.
    // RemoveFadeTimer above makes sure a second death leaves one timer running, not two.
    FadeTimer = FrameTimerHeap::AddTimer(MonsterType == eMonsterType::BuffMonster ? 0 : kDeathFadeMs, 0, [self] {
        auto* m = dynamic_cast<MonsterController*>(self.get());
        if (!m) return;
        m->RemoveSkillEffect();
        // A monster that is valid again by now keeps its object active; just its skill effects are
        // removed and the head hook runs.
        if (m->MainObject && !m->IsValid()) {
            m->ResetAnimator();
            m->MainObject->SetActive(false);
        }
        // The wait is over, so a later revival does not take the body for one that is still
        // waiting to go.
        m->FadeTimer = 0;
        if (FadeHeads) FadeHeads(*m);
    });
}

// The test uses the controller's kind. An owned monster whose record says Invisible has the Turret
// role there, so it is not ruled out by the kind test.
bool MonsterController::CanSelectToAttack() const {
    CORV_HOTFIX_HOOK(bool, "__MonsterController__CanSelectToAttack_Boolean__Delegate", this);
    if (is_collect == 11 || is_collect == 21) return false;
    return MonsterType != eMonsterType::BuffMonster && MonsterType != eMonsterType::Invisible;
}

// Asks for a buff when the main player runs close by; standing still next to it does nothing. Dead
// monsters and those out of view are left out.
void MonsterController::CheckAroundMonster() {
    CORV_HOTFIX_HOOK(void, "__MonsterController__CheckAroundMonster_Void__Delegate", this);
    if (MonsterType != eMonsterType::BuffMonster || IsDead || IsLeaveHide) return;
    const BaseController* major = BaseController::MainCharacter;
    if (!major || major->ObState != ObjectState::Run) return;
    const engine::Vector3 a = major->Position(), b = Position();
    const float dx = a.x - b.x, dz = a.z - b.z;
    // Compares squares, so the reach is 5 units on the ground, with height ignored. Offsets of 3
    // and 3 give 18 and send the request; 3 and 4 give exactly 25 and do not.
    if (dx * dx + dz * dz < 25.0f) CServicesBattle::SendGatherBuff(FighterID);
}

// Gives the scene monster id when the main player stands close enough to collect this monster, and
// 0 otherwise. Scene type 11 always gets 0 here; just 21 counts.
int32_t MonsterController::GetCollectScmId() const {
    CORV_HOTFIX_HOOK(int32_t, "__MonsterController__GetCollectScmId_Int32__Delegate", this);
    const BaseController* major = BaseController::MainCharacter;
    if (!major || is_collect != 21) return 0;
    const engine::Vector3 a = major->Position(), b = Position();
    // The reach is a square and not a circle: each axis must be under 2, so offsets of 1.9 and 1.9
    // still count although the straight distance is about 2.7.
    if (std::abs(a.x - b.x) < 2.0f && std::abs(a.z - b.z) < 2.0f && IsValid()) return SceneMonsterId;
    return 0;
}
