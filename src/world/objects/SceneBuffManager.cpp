/*
 * Turns scene buff messages into world objects, drives them each frame and takes them out again.
 * AddSceneBuff fills a SceneBuffInfo from the message and two config tables; the manager's Spawn
 * makes the game object, enters it in SceneBuffs and in the recipient registry, and hands the
 * record to the controller. The controller links itself to its owner and requests its model, which
 * comes back through a callback that places it. From then on the record's SceneBuffType decides
 * what Update and PlaySkill do. The registry and the owner hold plain pointers to the controller,
 * so removal clears those with Unlink before the object leaves the scene.
 */
#include "world/objects/SceneBuffManager.h"

#include "hotfix/Hook.h"

#include <cmath>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_scenebuff.h"
#include "config/tables/T_base_zd_skill.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/RoleInfo.h"
#include "protocol/proto/combat.pb.h"
#include "protocol/proto/scene_records.pb.h"
#include "world/combat/SkillMgr.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/PlayerManager.h"
#include "world/objects/ObjectRegistry.h"
#include "world/entity/controller/Components.h"
#include "world/player/PlayController.h"
#include "world/objects/MonsterController.h"
#include "world/objects/MonsterManager.h"
#include "world/scene/Astar.h"
#include "world/scene/TerrainWorldManager.h"

CORV_TYPE(SceneBuffConfig, engine::Behaviour, engine::Field("DelayTime", &SceneBuffConfig::DelayTime),
          engine::Field("MainBody", &SceneBuffConfig::MainBody), engine::Field("DieEffect", &SceneBuffConfig::DieEffect));
CORV_TYPE(SceneBuffController, BaseController);
CORV_TYPE(SceneBuffManager, engine::Behaviour, engine::Field("ControllerParent", &SceneBuffManager::ControllerParent));

namespace {
constexpr int32_t kWhirlOfThePlayerSkill = 3026;

// Accepts an unset reference, so a model may be made with a body and no end effect, or the other
// way round.
void SetActiveIfSet(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}
}  // namespace

// --- the model's switch between body and end effect

void SceneBuffConfig::OnEnable() {
    // Runs at each enabling, so a model that PlayDeathEffect left on its end effect shows its body
    // again when it is switched on anew.
    CORV_HOTFIX_HOOK(void, "__SceneBuffConfig__OnEnable_Void__Delegate", this);
    SetActiveIfSet(MainBody, true);
    SetActiveIfSet(DieEffect, false);
}

void SceneBuffConfig::PlayDeathEffect() {
    CORV_HOTFIX_HOOK(void, "__SceneBuffConfig__PlayDeathEffect_Void__Delegate", this);
    SetActiveIfSet(MainBody, false);
    SetActiveIfSet(DieEffect, true);
}

void SceneBuffInfo::SetValue(const Com::Message::SceneBuffDataMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__SceneBuffInfo__SetValue_SceneBuffDataMsg_Void__Delegate", this, msg);
    fighterId = msg.fighterid();
    const auto* skills = LoadConfigManager::ZdSkillContainer;
    const T_base_zd_skill* skill = skills ? skills->dict.Get(msg.objectid()) : nullptr;
    // Variants of the whirl are folded into one id, since the controller's Spawn compares SkillID
    // with 3026. An object id of 30265 whose row has BASE_SKILL_ID 3026 is stored as 3026; without
    // such a row the object id is kept as it is.
    SkillID = skill && skill->BASE_SKILL_ID == kWhirlOfThePlayerSkill ? kWhirlOfThePlayerSkill : msg.objectid();
    ModelType = msg.subtype();
    EndTime = msg.endtime();
    ownerID = msg.ownerid();
    PosX = msg.posx();
    PosY = msg.posy();
    const auto* table = LoadConfigManager::SceneBuffContainer;
    // The lookup uses the message's own object id, not the folded SkillID, so variants of one base
    // skill can have different models.
    const T_base_scenebuff* row = table ? table->dict.Get(msg.objectid()) : nullptr;
    // Without a row the record keeps its previous ModelID and SceneBuffType, which are 0 and None
    // in a fresh one. The caller is not told and still spawns the object.
    if (!row) {
        engine::LogDebug("SceneBuffContainer Not Contains " + std::to_string(msg.objectid()));
        return;
    }
    ModelID = ModelType != 0 ? row->ModelID2 : row->ModelID1;
    // The table's number is cast unchecked. A value outside the enum matches no branch in Update,
    // and its model is placed on the ground like that of an ordinary buff.
    SceneBuffType = eSceneBuffType(row->TYPE);
}

// --- the object

void SceneBuffController::InitComponents() {
    // Builds a new Components and so drops links held in an earlier one. That is why Spawn sets
    // the master only after this call.
    CORV_HOTFIX_HOOK(void, "__SceneBuffController__InitComponents_Void__Delegate", this);
    // A scene buff carries only its skill manager, its links and its model builder.
    components = std::make_unique<Components>();
    components->skillmgr = std::make_unique<SkillMgr>(this);
    InitCharacterGen();
}

// Takes a copy of the record, so the caller's may be short-lived. CacheTrans must be set here
// before Spawn passes it to the model builder.
void SceneBuffController::InitBcInfo(const SceneBuffInfo& info) {
    CORV_HOTFIX_HOOK(void, "__SceneBuffController__InitBcInfo_SceneBuffInfo_Void__Delegate", this, info);
    FighterID = info.fighterId;
    ObType = eObjectType::SceneBuff;
    sceneBuffInfo = info;
    MainObject = gameObject();
    CacheTrans = transform();
}

void SceneBuffController::Spawn(const SceneBuffInfo& info) {
    CORV_HOTFIX_HOOK(void, "__SceneBuffController__Spawn_SceneBuffInfo_Void__Delegate", this, info);
    // Instance() names the buff spawned last, not the sole one: several can live at once, and each
    // new one takes this place.
    _instance = this;
    InitBcInfo(info);
    InitComponents();
    PlayerManager* registry = PlayerManager::Instance();
    // An owner that is not registered is no failure: the buff stays without a master and keeps its
    // default alliance, but its model is still requested.
    if (BaseController* owner = registry ? registry->GetRecipient(info.ownerID) : nullptr) {
        components->master = owner;
        owner->SetSceneBuff(this);
        const RoleInfo* role = PlayerManager::characterInfo;
        allianceType = role && role->fighterId == info.ownerID ? AllianceType::MajorPartner : AllianceType::OthersPartner;
    }
    if (characterGene) {
        engine::Ref<BaseController> self(this);
        // The player's own whirl stands at the player's height.
        const bool player = info.SkillID == kWhirlOfThePlayerSkill;
        // The flag is captured by value because info refers to the caller's record, a local in
        // AddSceneBuff that may be gone when the callback runs. The controller is reached through
        // its reference and a checked cast; if that gives null, the loaded model is ignored.
        characterGene->CreateBaseModel(info.ModelID, false, CacheTrans,
                                       [self, player](bool ok, int id, engine::Ref<engine::GameObject> model, const std::string& bind) {
                                           auto* sb = dynamic_cast<SceneBuffController*>(self.get());
                                           if (!sb) return;
                                           if (player)
                                               sb->OnLoadAssetSuccessPlayer(ok, id, std::move(model), bind);
                                           else
                                               sb->OnLoadAssetSuccess(ok, id, std::move(model), bind);
                                       });
    }
}

// Shared by both load callbacks. The state is set even when the model is null, so callers test
// CoreModel before they use it.
void SceneBuffController::TakeModel(engine::Ref<engine::GameObject> model) {
    CORV_HOTFIX_HOOK(void, "__SceneBuffController__TakeModel_GameObject_Void__Delegate", this, model);
    CoreModel = std::move(model);
    IsInitial = true;
    IsDead = false;
    IsLeaveHide = false;
    ObState = ObjectState::Idle;
}

engine::Vector3 SceneBuffController::TargetPoint(float height) const {
    CORV_HOTFIX_HOOK(engine::Vector3, "__SceneBuffController__TargetPoint_Single_Object__Delegate", this, height);
    // The map's second axis becomes the world's z. PosX 250 and PosY 400 at height 3 give (250 /
    // Scale, 3, 400 / Scale).
    return {float(sceneBuffInfo.PosX) / Astar::Scale, height, float(sceneBuffInfo.PosY) / Astar::Scale};
}

void SceneBuffController::OnLoadAssetSuccess(bool ok, int assetId, engine::Ref<engine::GameObject> model, const std::string& bindPoint) {
    CORV_HOTFIX_HOOK(void, "__SceneBuffController__OnLoadAssetSuccess_Boolean_Int32_GameObject_String_Void__Delegate", this, ok,
                     assetId, model, bindPoint);
    if (!ok) return;
    TakeModel(std::move(model));
    if (sceneBuffInfo.SceneBuffType != eSceneBuffType::MonsterPos) {
        // SetPosOnGround gets the record's raw map units, while RaycastPos below gets the scaled
        // point from TargetPoint. The two must not be mixed.
        SetPosOnGround(float(sceneBuffInfo.PosX), float(sceneBuffInfo.PosY));
        return;
    }
    // A monster's marker runs from the monster towards its point; without the monster it
    // stays where it was made.
    const MonsterManager* monsters = MonsterManager::Instance();
    const MonsterController* owner = monsters ? monsters->GetMonsterBcByFighterID(sceneBuffInfo.ownerID) : nullptr;
    if (!owner || !CoreModel) return;
    engine::Ref<engine::Transform> t = CoreModel->transform();
    // The position comes before LookAt, because the direction is taken from where the model stands
    // at that moment. Only the model is moved here, not the controller's own transform.
    t->SetPosition(owner->Position());
    const engine::Vector3 ground = TerrainWorldManager::RaycastPos(TargetPoint(0));
    // The aim is 0.2 above the ground: a hit at height 5 makes the model look at height 5.2.
    t->LookAt({ground.x, ground.y + 0.2f, ground.z});
    // Doubles width and length and leaves the height alone.
    t->SetLocalScale({2, 1, 2});
}

void SceneBuffController::OnLoadAssetSuccessPlayer(bool ok, int assetId, engine::Ref<engine::GameObject> model, const std::string& bindPoint) {
    CORV_HOTFIX_HOOK(void, "__SceneBuffController__OnLoadAssetSuccessPlayer_Boolean_Int32_GameObject_String_Void__Delegate", this, ok,
                     assetId, model, bindPoint);
    if (!ok) return;
    // The model is hidden until it has been moved, so it does not show at its creation point. This
    // must come before the move into TakeModel, which empties the local reference.
    if (model) model->SetActive(false);
    TakeModel(std::move(model));
    const PlayController* me = PlayController::Instance();
    const float height = me ? me->Position().y : 0;
    if (CacheTrans) CacheTrans->SetPosition(TerrainWorldManager::RaycastPos(TargetPoint(height)));
    if (CoreModel) CoreModel->SetActive(true);
}

float SceneBuffController::PullFactor(float d2) {
    CORV_HOTFIX_HOOK(float, "__SceneBuffController__PullFactor_Single_Single__Delegate", nullptr, d2);
    // The bounds are squared distances, about 0.17 and 3.16 in world units, both excluded. The
    // negated form also returns 0 for NaN.
    if (!(d2 > 0.03f && d2 < 10.0f)) return 0;
    // The pull weakens with distance: a squared distance of 4 gives 0.95 - 0.112 = 0.838, and 9
    // gives 0.782. Inside the ring the result stays above 0.77, so 0 can mean "no pull".
    return 0.95f - 0.056f * std::sqrt(d2);
}

void SceneBuffController::UpdateTatSkillEffect() {
    CORV_HOTFIX_HOOK(void, "__SceneBuffController__UpdateTatSkillEffect_Void__Delegate", this);
    PlayController* player = PlayController::Instance();
    if (!player) return;
    const engine::Vector3 me = player->Position(), at = Position();
    // The difference runs from the player to the whirl, so the move goes inwards. Height is left
    // out of both direction and distance.
    const float dx = at.x - me.x, dz = at.z - me.z;
    const float d2 = dx * dx + dz * dz;
    const float factor = PullFactor(d2);
    // Leaving here also protects the division below, since a non-zero factor means the distance is
    // above 0.17.
    if (factor == 0) return;
    const float d = std::sqrt(d2);
    // The offset is scaled to length 1 and the strength goes into the speed. An offset of (1.2,
    // 1.6) has length 2 and gives the direction (0.6, 0, 0.8); with a move speed of 5 the pull is
    // 0.838 * 5 = 4.19.
    player->ForceChangePosition(engine::Vector3(dx / d, 0, dz / d), factor * player->GetFinalMoveSpeed());
}

void SceneBuffController::Update() {
    CORV_HOTFIX_HOOK(void, "__SceneBuffController__Update_Void__Delegate", this);
    if (!IsValid()) return;
    // The other types, such as a monster's marker, have no work per frame.
    if (sceneBuffInfo.SceneBuffType == eSceneBuffType::TatsSkill1) UpdateTatSkillEffect();
    else if (sceneBuffInfo.SceneBuffType == eSceneBuffType::EffectSkill) UpdateSpeedBuff();
}

void SceneBuffController::UpdateSpeedBuff() {
    // The effect area's work has no compiled behaviour; scripts supply it through the slot.
    CORV_HOTFIX_HOOK(void, "__SceneBuffController__UpdateSpeedBuff_Void__Delegate", this);
}

void SceneBuffController::PlaySkill(int32_t skillId) {
    CORV_HOTFIX_HOOK(void, "__SceneBuffController__PlaySkill_Int32_Void__Delegate", this, skillId);
    // The skill id is not looked at: a release by a whirl switches it to its end effect. The
    // object itself stays in SceneBuffs until it is removed.
    if (sceneBuffInfo.SceneBuffType == eSceneBuffType::TatsSkill1) PlayEndEffect();
}

void SceneBuffController::PlayEndEffect() {
    CORV_HOTFIX_HOOK(void, "__SceneBuffController__PlayEndEffect_Void__Delegate", this);
    // The model's own configuration switches its body off and its end effect on; a model
    // without one shows no end effect.
    if (!CoreModel) return;
    if (engine::Ref<SceneBuffConfig> config = CoreModel->GetComponent<SceneBuffConfig>()) config->PlayDeathEffect();
}

bool SceneBuffController::IsSceneBuff(const std::string& fighterId) const {
    CORV_HOTFIX_HOOK(bool, "__SceneBuffController__IsSceneBuff_String_Boolean__Delegate", this, fighterId);
    // Compares with the buff linked in this controller's components, not with its own FighterID.
    // Without components or a link the answer is false.
    const BaseController* sb = components ? components->sceneBuff : nullptr;
    return sb && sb->FighterID == fighterId;
}

void SceneBuffController::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__SceneBuffController__OnDestroy_Void__Delegate", this);
    // A buff spawned later may have taken the place already and must keep it.
    if (_instance == this) _instance = nullptr;
    BaseController::OnDestroy();
}

// --- the manager

SceneBuffManager& SceneBuffManager::CreateInstance() {
    CORV_HOTFIX_HOOK(SceneBuffManager&, "__SceneBuffManager__CreateInstance_Object__Delegate", nullptr);
    if (_instance) return *_instance;
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("SceneBuffManager");
    engine::DontDestroyOnLoad(go);
    // Awake sets _instance while the component is added; the return below dereferences it and
    // depends on that.
    go->AddComponent<SceneBuffManager>();
    return *_instance;
}

void SceneBuffManager::DestroyInstance() {
    CORV_HOTFIX_HOOK(void, "__SceneBuffManager__DestroyInstance_Void__Delegate", nullptr);
    // _instance is not cleared here; OnDestroy does that after it has disposed of the held buffs.
    if (_instance) engine::DestroyImmediate(_instance->gameObject());
}

void SceneBuffManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__SceneBuffManager__Awake_Void__Delegate", this);
    _instance = this;
}

void SceneBuffManager::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__SceneBuffManager__OnDestroy_Void__Delegate", this);
    Dispose();
    if (_instance == this) _instance = nullptr;
}

SceneBuffController* SceneBuffManager::Find(std::string_view fighterId) const {
    CORV_HOTFIX_HOOK(SceneBuffController*, "__SceneBuffManager__Find_String_Object__Delegate", this, fighterId);
    // An entry with a null reference gives the same null as a missing one, so Contains is false
    // for both.
    const engine::Ref<SceneBuffController>* p = SceneBuffs.Find(std::string(fighterId));
    return p ? p->get() : nullptr;
}

void SceneBuffManager::AddSceneBuff(const Com::Message::SceneBuffDataMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__SceneBuffManager__AddSceneBuff_SceneBuffDataMsg_Void__Delegate", this, msg);
    // The id is the key in SceneBuffs and in the registry as well as the object's name, so a buff
    // without one could not be found again.
    if (msg.fighterid().empty()) {
        engine::LogWarning("scene buff without a fighter id, ignored");
        return;
    }
    // The held buff keeps its old record: a repeated message changes neither its point nor its end
    // time.
    if (Contains(msg.fighterid())) {
        engine::LogDebug("AddSceneBuff Already Exist " + msg.fighterid());
        return;
    }
    SceneBuffInfo info;
    info.SetValue(msg);
    Spawn(info);
}

void SceneBuffManager::Spawn(const SceneBuffInfo& info) {
    CORV_HOTFIX_HOOK(void, "__SceneBuffManager__Spawn_SceneBuffInfo_Void__Delegate", this, info);
    engine::Ref<engine::Transform> parent = ControllerParent ? ControllerParent : transform();
    engine::Ref<engine::GameObject> go = engine::GameObject::Create(info.fighterId, parent);
    engine::Ref<SceneBuffController> sb = go->AddComponent<SceneBuffController>();
    // Map and registry learn of the controller before its own Spawn runs, so code reached from
    // there can already find it by id.
    SceneBuffs.Set(info.fighterId, sb);
    if (PlayerManager* registry = ObjectRegistry()) registry->AddRecipients(info.fighterId, sb.get());
    sb->Spawn(info);
}

void SceneBuffManager::Unlink(SceneBuffController& sb) {
    CORV_HOTFIX_HOOK(void, "__SceneBuffManager__Unlink_Object_Void__Delegate", nullptr, &sb);
    if (PlayerManager* registry = PlayerManager::Instance()) {
        // The id may name a newer object by now, so the entry goes only if it is still this buff.
        // The owner's link is tested the same way.
        if (registry->GetRecipient(sb.FighterID) == &sb) registry->RemoveRecipients(sb.FighterID);
        BaseController* owner = registry->GetRecipient(sb.sceneBuffInfo.ownerID);
        if (owner && owner->components && owner->components->sceneBuff == &sb) owner->components->sceneBuff = nullptr;
    }
    // The master is checked besides the registry's owner, because the owner may have left the
    // registry or been replaced there under the same id while it still points to this buff.
    if (BaseController* owner = sb.components ? sb.components->master : nullptr)
        if (owner->components && owner->components->sceneBuff == &sb) owner->components->sceneBuff = nullptr;
}

void SceneBuffManager::RemoveScenebuff(const std::string& fighterId) {
    CORV_HOTFIX_HOOK(void, "__SceneBuffManager__RemoveScenebuff_String_Void__Delegate", this, fighterId);
    engine::Ref<SceneBuffController> sb;
    // The reference is copied because the map entry is erased before RemoveFromScene is called on
    // the object.
    if (const auto* p = SceneBuffs.Find(fighterId)) sb = *p;
    if (!sb) return;
    // Nothing may keep naming the removed object: the registry and its owner let go of it.
    Unlink(*sb);
    SceneBuffs.Remove(fighterId);
    sb->RemoveFromScene();
}

void SceneBuffManager::HandleSynReleaseSkill(const Com::Message::S_SYNC_RELEASE_SKILL& msg) {
    CORV_HOTFIX_HOOK(void, "__SceneBuffManager__HandleSynReleaseSkill_S_SYNC_RELEASE_SKILL_Void__Delegate", this, msg);
    // The attacker may be some other kind of object; an id that is not held here is ignored.
    SceneBuffController* sb = Find(msg.attackid());
    if (sb && sb->IsValid()) sb->PlaySkill(msg.skillid());
}

void SceneBuffManager::Dispose() {
    CORV_HOTFIX_HOOK(void, "__SceneBuffManager__Dispose_Void__Delegate", this);
    // The entries are erased after the loop. Calling RemoveScenebuff from inside it would change
    // the map while it is being walked.
    for (const auto& [id, sb] : SceneBuffs) {
        if (!sb) continue;
        Unlink(*sb);
        sb->RemoveFromScene();
    }
    SceneBuffs.Clear();
}
