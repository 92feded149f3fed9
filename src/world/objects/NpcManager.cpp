/*
 * Turns rows of the NPC table into records and the records near the main player into world
 * objects. AddNPC and AddServerNpc build a record, Admit files it in the culling tables of the
 * base class, and Spawn makes the object, whose controller loads its model and finishes its set-up
 * in OnLoadAssetSuccess. When the culling takes an NPC away, AutoRemove and RemoveNpc hand the
 * same record back to the waiting table, so its shown flag lives on until the next spawn. Server
 * states are kept by id in NpcControllersState and written both to live controllers and to waiting
 * records. The list of controllers holds plain pointers, so a controller must leave the list
 * before its object leaves the scene.
 */
#include "world/objects/NpcManager.h"

#include <algorithm>

#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_npc.h"
#include "session/GameGrid.h"
#include "session/LoginSession.h"
#include "engine/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "protocol/proto/instance.pb.h"
#include "protocol/proto/timed_instance.pb.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/entity/controller/StateParams.h"

CORV_TYPE(NPCController, BaseController);
namespace {

// Nothing in the client adds an NPC beside the player or turns one to face it; the downloaded
// scripts do, through these doors of the static-call bridge, on the scene's manager.
template <void (NpcManager::*Fn)(int32_t)>
void OnManager(int32_t npcId) {
    // The manager is looked up on each call, so a script's call follows a manager that was
    // replaced. With none in the scene the call is dropped with a warning; no manager is made
    // here.
    if (NpcManager* m = NpcManager::Instance()) (m->*Fn)(npcId);
    else engine::LogWarning("NpcManager: no manager in the scene");
}

}  // namespace

CORV_TYPE(NpcManager, engine::Behaviour, engine::Field("ControllerParent", &NpcManager::ControllerParent),
          engine::StaticMethod("AddServerNpc", &OnManager<&NpcManager::AddServerNpc>),
          engine::StaticMethod("NpcLookAtPlayer", &OnManager<&NpcManager::NpcLookAtPlayer>));

namespace {

// Null stands both for a table that is not loaded and for an id without a row, so callers test the
// result before reading it.
const T_base_npc* NpcRow(int32_t id) {
    const auto* t = LoadConfigManager::NpcContainer;
    return t ? t->dict.Get(id) : nullptr;
}

// Gives an empty text while there is no database. MakeInfo reads the name once, so the record
// keeps whatever came back at that moment.
std::string NpcText(std::string_view group, int32_t id) {
    const DataBase* db = LoginSession::database();
    return db ? db->GetLanguagePark(group, id) : std::string();
}

// Filters the rows AddNPC takes at map entry. AddServerNpc does not ask it: its records get type
// 6, which is not on this list.
bool AcceptedKind(int32_t t) {
    switch (t) {
        case 1: case 4: case 5: case 7: case 8: case 9: case 10: case 11: case 13: case 14: case 20: return true;
        default: return false;
    }
}

// The parts of a record every way of making an NPC shares.
std::shared_ptr<NPCInfo> MakeInfo(const T_base_npc& row) {
    // The fighter id is the NPC id as decimal text, and StateOf depends on that when it turns the
    // id back into a number. STYLE_EXT counts tenths: 10 is normal size, 15 gives a scale of 1.5.
    // Position, angle and type are left to the caller.
    auto info = std::make_shared<NPCInfo>();
    info->nStyle = row.STYLE;
    info->fighterId = std::to_string(row.NPC_ID);
    info->name = NpcText("NpcName", row.NPC_ID);
    info->styleExt = float(row.STYLE_EXT) * 0.1f;
    info->chatType = row.CHATTYPE;
    info->makeModelID = row.MAKE_MODELID;
    return info;
}

// False means the main player has no place yet. The main character's transform is the fallback for
// a hook that is not set; a hook that answers false is taken at its word.
bool MainPosition(engine::Vector3& out) {
    // The same answer the culling pass uses.
    if (CullingHooks::MainPlayerPosition) return CullingHooks::MainPlayerPosition(out);
    const BaseController* major = BaseController::MainCharacter;
    if (!major || !major->CacheTrans) return false;
    out = major->CacheTrans->position();
    return true;
}

// State 0 shows, 1 and 2 hide, anything else leaves the flag; false: no change.
bool ShownByState(int32_t state, bool& show) {
    if (state == 0) {
        show = true;
        return true;
    }
    if (state == 1 || state == 2) {
        show = false;
        return true;
    }
    return false;
}

// Writes state only when it returns true, so callers must test the result before they read it. An
// id that is not a whole number has no state rather than being an error.
bool StateOf(const std::map<int32_t, int32_t>& states, const std::string& fighterId, int32_t& state) {
    int32_t id = 0;
    try {
        size_t used = 0;
        id = std::stoi(fighterId, &used);
        // stoi stops at the first character that is not a digit: "12a" would give 12 with 2 of 3
        // characters used, and is refused here. Empty or too large text throws and ends in the
        // catch.
        if (used != fighterId.size()) return false;
    } catch (...) {
        return false;
    }
    auto it = states.find(id);
    if (it == states.end()) return false;
    state = it->second;
    return true;
}

}  // namespace

// --- the controller

void AttributeInfo::SetNpcInfo(NPCInfo* info) {
    CORV_HOTFIX_HOOK(void, "__AttributeInfo__SetNpcInfo_NPCInfo_Void__Delegate", this, info);
    SetKindAttr(npcInfo, info, info, false);
}

// Null until Spawn has handed the record to the attribute part. Code that runs earlier, or on a
// controller without components, has to expect that.
NPCInfo* NPCController::npcInfo() const {
    CORV_HOTFIX_HOOK(NPCInfo*, "__NPCController__npcInfo_NPCInfo__Delegate", this);
    return components && components->attr ? components->attr->npcInfo : nullptr;
}

// The flag goes to the controller, the record and the scene object. The record's copy matters
// most: it outlives the object, and OnLoadAssetSuccess reads it on the next spawn. This switches
// the whole object, while HideOrShowNpc switches the model and the plate.
void NPCController::SetNpcShowObj(bool show) {
    CORV_HOTFIX_HOOK(void, "__NPCController__SetNpcShowObj_Boolean_Void__Delegate", this, show);
    _isShowObj = show;
    if (NPCInfo* info = npcInfo()) info->isShow = show;
    if (MainObject) MainObject->SetActive(show);
}

// First step of Spawn: fills the fields the later steps read, such as CacheTrans, which becomes
// the model's parent. The object type set here is provisional, as OnLoadAssetSuccess may change it
// by chat type.
void NPCController::InitBcInfo(NPCInfo& info) {
    CORV_HOTFIX_HOOK(void, "__NPCController__InitBcInfo_NPCInfo_Void__Delegate", this, info);
    ObType = eObjectType::Npc;
    ChatType = info.chatType;
    FighterID = info.fighterId;
    MainObject = gameObject();
    CacheTrans = transform();
    makeModelID = info.makeModelID;
    // AddNPC hands over its positions with height 0, so the height in the world comes from this
    // ground placement and not from the table.
    SetPosOnGround(info.pos);
    if (CacheTrans) CacheTrans->SetLocalEulerAngles(engine::Vector3(0, float(info.Angle), 0));
}

void NPCController::Spawn(NPCInfo& info) {
    CORV_HOTFIX_HOOK(void, "__NPCController__Spawn_NPCInfo_Void__Delegate", this, &info);
    InitBcInfo(info);
    InitComponents();
    // Has to follow InitComponents, which comes before the attribute part is looked for. From here
    // on npcInfo() answers with the record.
    if (components && components->attr) components->attr->SetNpcInfo(&info);
    // Style 0 and types 2 and 3 stay without a model. OnLoadAssetSuccess is then not reached from
    // here, so such an NPC gets no scale, no head entries and no idle state.
    if (info.nStyle == 0 || info.Type == 2 || info.Type == 3 || !characterGene) return;
    // The load may finish later, so the callback carries a Ref to the controller. A get() that
    // gives null, or something that is no NPCController, drops the loaded model.
    engine::Ref<BaseController> self(this);
    characterGene->CreateBaseModel(info.nStyle, false, CacheTrans,
                                   [self](bool ok, int id, engine::Ref<engine::GameObject> model, const std::string& bind) {
                                       if (auto* npc = dynamic_cast<NPCController*>(self.get()))
                                           npc->OnLoadAssetSuccess(ok, id, std::move(model), bind);
                                   });
}

// The second half of Spawn, run when the model has arrived. After a failed load it stops at once
// and leaves IsInitial as it was.
void NPCController::OnLoadAssetSuccess(bool success, int assetId, engine::Ref<engine::GameObject> model,
                                       const std::string& bindPoint) {
    CORV_HOTFIX_HOOK(void, "__NPCController__OnLoadAssetSuccess_Boolean_Int32_GameObject_String_Void__Delegate", this,
                     success, assetId, model.get(), bindPoint);
    if (!success) {
        engine::LogWarningF("npc {}: its model did not load", FighterID);
        return;
    }
    NPCInfo* info = npcInfo();
    CoreModel = std::move(model);
    // One ratio serves all three axes and the outline width, so the outline follows the size of
    // the body.
    const float ratio = info ? info->styleExt : 1.0f;
    if (CacheTrans) CacheTrans->SetLocalScale(engine::Vector3(ratio, ratio, ratio));
    if (characterGene) characterGene->SetSkinOutLineWidth(ratio);
    IsInitial = true;
    // Chat type 1 stays an NPC and 0 becomes a drop item; other values keep the type InitBcInfo
    // gave. This is settled before the head entries are asked for below.
    if (ChatType == 1) ObType = eObjectType::Npc;
    else if (ChatType == 0) ObType = eObjectType::DropItem;
    ModelReadyInit();
    AddParticleShadow(1.0f);
    // Applies the record's flag now, since a server state may have changed it while the NPC waited
    // as data or its model was loading.
    SetNpcShowObj(info ? info->isShow : true);
    // Plate (a talking NPC only), title and mini map icon.
    if (WorldObjectHooks::ModelHeadEntries) WorldObjectHooks::ModelHeadEntries(*this);
    if (Pad_SystemSetData::Instance().HideNPC) OnShiedStateEnter();
    if (sg) sg->GoToState("idle", EmptyCommonStateParams::Allocate());
    // 0 means no part to change. The controller's copy is cleared after use so the change is asked
    // for once; the record keeps its value, so a later spawn makes the change again.
    if (makeModelID != 0 && characterGene) {
        characterGene->ChangeModelPart(makeModelID, false, nullptr, false);
        makeModelID = 0;
    }
}

void NPCController::UpdateController() {
    CORV_HOTFIX_HOOK(void, "__NPCController__UpdateController_Void__Delegate", this);
    NPCInfo* info = npcInfo();
    // Nothing runs before the model is in place, because IsInitial is set in OnLoadAssetSuccess.
    if (!IsInitial || !info) return;
    BaseController::UpdateController();
    // Type 7 alone gets its height updated on each tick; the others keep the height from their
    // ground placement.
    if (info->Type == 7) UpdateHeight(1.0f, 0.0f);
}

void NPCController::RemoveFromScene() {
    CORV_HOTFIX_HOOK(void, "__NPCController__RemoveFromScene_Void__Delegate", this);
    // The head entries' hook also takes the mini map icon away.
    BaseController::RemoveFromScene();
}

void NPCController::HideOrShowNpc(bool show) {
    CORV_HOTFIX_HOOK(void, "__NPCController__HideOrShowNpc_Boolean_Void__Delegate", this, show);
    if (!CoreModel) return;
    CoreModel->SetActive(show);
    // Only the name plate: the NPC stays where it is, with its minimap icon.
    if (show) {
        // An index below zero means the NPC has no head entry, so showing an NPC twice does not
        // ask for a second plate.
        if (mHeadInfoIndex < 0 && WorldObjectHooks::ShowNpcPlate) WorldObjectHooks::ShowNpcPlate(*this);
    } else if (WorldObjectHooks::HideNpcPlate) {
        WorldObjectHooks::HideNpcPlate(*this);
    }
}

// --- the manager

NpcManager& NpcManager::CreateInstance() {
    CORV_HOTFIX_HOOK(NpcManager&, "__NpcManager__CreateInstance_NpcManager__Delegate", nullptr);
    if (_instance) return *_instance;
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("NpcManager");
    engine::DontDestroyOnLoad(go);
    // Awake sets _instance and has to run inside AddComponent: the return below reads the pointer
    // without a test.
    go->AddComponent<NpcManager>();
    return *_instance;
}

void NpcManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__NpcManager__Awake_Void__Delegate", this);
    // The map scene brings the manager, so the NPC states the server sends during the first
    // map load are kept; one that already holds them (a scene loaded again) stays the one.
    if (_instance && _instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    _instance = this;
    // An object under a parent is left alone: it lives and goes with that parent.
    if (!transform()->parent()) engine::DontDestroyOnLoad(gameObject());
    if (!ControllerParent) ControllerParent = transform();
    _NpcControllers.reserve(32);
}

// A second manager turned away by Awake can end here too. Its own lists are empty, and the test
// below keeps _instance on the manager that stays.
void NpcManager::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__NpcManager__OnDestroy_Void__Delegate", this);
    Dispose();
    if (_instance == this) _instance = nullptr;
}

void NpcManager::Update() {
    CORV_HOTFIX_HOOK(void, "__NpcManager__Update_Void__Delegate", this);
    // The culling pass goes first, so an NPC it has just taken off the list is no longer updated
    // in this frame.
    AutoCullingManager::Update();
    // Walks by index and reads the size anew each round, so a list that changes during an update
    // leaves no dead iterator behind.
    for (size_t i = 0; i < _NpcControllers.size(); ++i) {
        NPCController* npc = _NpcControllers[i];
        if (npc && !npc->IsLeave()) npc->UpdateController();
    }
}

// Without a main player position the record is filed as waiting, and the culling pass can spawn it
// once the player stands near. One answer decides both the table and the spawn, so the two agree.
void NpcManager::Admit(const std::shared_ptr<NPCInfo>& info) {
    CORV_HOTFIX_HOOK(void, "__NpcManager__Admit_NPCInfo_Void__Delegate", this, info);
    engine::Vector3 main;
    const bool inRange = MainPosition(main) && CheckSpawn(main, info->pos);
    AddAutoCullingData(inRange, info);
    if (inRange) Spawn(info);
}

void NpcManager::AddNPC(int32_t mapID) {
    CORV_HOTFIX_HOOK(void, "__NpcManager__AddNPC_Int32_Void__Delegate", this, mapID);
    const auto* table = LoadConfigManager::NpcContainer;
    if (!table) return;
    // By the table's lookup: a repeated id stands for one NPC, its last row.
    for (const auto& [id, entry] : table->dict) {
        if (!entry) continue;
        const T_base_npc& row = *entry;
        if (row.MAP_ID != mapID || !AcceptedKind(row.TYPE)) continue;
        std::shared_ptr<NPCInfo> info = MakeInfo(row);
        info->NpcID = row.NPC_ID;
        // The table's X and Y become the x and z of the vector; the height stays 0 until the NPC
        // is put on the ground.
        info->pos = GameGrid::GetGamePos(engine::Vector3(float(row.POS_X), 0, float(row.POS_Y)));
        info->Type = row.TYPE;
        info->Angle = row.ANGLE;
        // Types 10 and 11 start hidden and appear when InstanceNpcState finds state 0 for their
        // id.
        info->isShow = !(row.TYPE == 11 || row.TYPE == 10);
        Admit(info);
    }
    engine::LogDebug(fmt::format("npcs of map {}: {} near, {} waiting", mapID, allShowBaseController.size(),
                                 waitingSpawnController.size()));
}

void NpcManager::AddServerNpc(int32_t npcID) {
    CORV_HOTFIX_HOOK(void, "__NpcManager__AddServerNpc_Int32_Void__Delegate", this, npcID);
    const T_base_npc* row = NpcRow(npcID);
    if (!row) {
        engine::LogError("no this npc config id ==" + std::to_string(npcID));
        return;
    }
    std::shared_ptr<NPCInfo> info = MakeInfo(*row);
    // Type 6 replaces the row's own type, and neither the row's map nor its kind is tested: the
    // caller decides that this NPC appears.
    info->Type = 6;
    if (const BaseController* major = BaseController::MainCharacter; major && major->CacheTrans) {
        // The NPC stands one step in front of the player and faces back. A player at (10, 0, 5)
        // looking along z gives (10, 0, 6), and a player's yaw of 90 gives -90.
        info->pos = major->CacheTrans->position() + major->CacheTrans->forward();
        info->Angle = int32_t(major->CacheTrans->localEulerAngles().y - 180.0f);
    }
    Admit(info);
}

void NpcManager::Spawn(const std::shared_ptr<NPCInfo>& info) {
    CORV_HOTFIX_HOOK(void, "__NpcManager__Spawn_NPCInfo_Void__Delegate", this, info.get());
    engine::Ref<engine::GameObject> go = engine::GameObject::Create(info->fighterId, ControllerParent);
    engine::Ref<NPCController> npc = go->AddComponent<NPCController>();
    go->SetLayer(kNpcLayer);
    // The list holds a plain pointer and owns nothing. It is filled before npc->Spawn, so a model
    // that loads at once already finds its NPC listed.
    _NpcControllers.push_back(npc.get());
    // The object keeps its record alive while the culling tables move it around.
    npc->ownAttr = info;
    // An id already taken in the registry keeps its first holder; the NPC then exists without
    // being registered under that id.
    if (PlayerManager* registry = PlayerManager::Instance(); registry && !registry->GetRecipient(info->fighterId))
        registry->AddRecipients(info->fighterId, npc.get());
    npc->Spawn(*info);
}

void NpcManager::SetInstanceNpcState(const Com::Message::S_INSTANCE_NPC_STATE& msg) {
    CORV_HOTFIX_HOOK(void, "__NpcManager__SetInstanceNpcState_S_INSTANCE_NPC_STATE_Void__Delegate", this, msg);
    // States are merged by id: an id missing from this message keeps its last state. Dispose does
    // not clear this table.
    for (const auto& s : msg.npcstatelist()) NpcControllersState[s.npcid()] = s.state();
    InstanceNpcState();
}

// Applies the whole state table, not just the latest message. A live NPC is switched through its
// controller; a waiting one has no object, so only its record's flag changes and takes effect when
// it spawns.
void NpcManager::InstanceNpcState() {
    CORV_HOTFIX_HOOK(void, "__NpcManager__InstanceNpcState_Void__Delegate", this);
    int32_t state = 0;
    bool show = false;
    for (NPCController* npc : _NpcControllers)
        if (npc && StateOf(NpcControllersState, npc->FighterID, state) && ShownByState(state, show))
            npc->SetNpcShowObj(show);
    for (auto& [id, rec] : waitingSpawnController) {
        auto* info = dynamic_cast<NPCInfo*>(rec.get());
        if (info && StateOf(NpcControllersState, info->fighterId, state) && ShownByState(state, show))
            info->isShow = show;
    }
}

void NpcManager::SetJiaoFeiNpcState(const Com::Message::S_JIAOFEI_NPC_STATE& msg) {
    CORV_HOTFIX_HOOK(void, "__NpcManager__SetJiaoFeiNpcState_Object_Void__Delegate", this, &msg);
    for (const auto& s : msg.npcstatelist()) NpcControllersState[s.npcid()] = s.state();
    InstanceNpcState();
    // The counts are brought up to date before the tip is told, because the tip refreshes from
    // them.
    SetAllMapJiaoFeiNpcDeadCount();
    if (JiaoFeiTipUpdate) JiaoFeiTipUpdate();
}

// Collects the ids in state 2 under the map of their table row. try_emplace makes repeated calls
// harmless: ids 5 and 6 on map 3 stay two entries however often this runs.
void NpcManager::SetAllMapJiaoFeiNpcDeadCount() {
    CORV_HOTFIX_HOOK(void, "__NpcManager__SetAllMapJiaoFeiNpcDeadCount_Void__Delegate", this);
    for (const auto& [id, state] : NpcControllersState) {
        if (state != 2) continue;
        const T_base_npc* row = NpcRow(id);
        if (!row) continue;
        JiaoFeiNpcDeadNum[row->MAP_ID].try_emplace(id, 2);
    }
}

void NpcManager::AutoSpawn(const std::shared_ptr<BaseAttrInfo>& bc) {
    CORV_HOTFIX_HOOK(void, "__NpcManager__AutoSpawn_BaseAttrInfo_Void__Delegate", this, bc);
    if (!bc) return;
    // The culling base keeps its records as BaseAttrInfo, so the kind is tested here before an NPC
    // is made from one.
    auto info = std::dynamic_pointer_cast<NPCInfo>(bc);
    if (!info) {
        engine::LogError("Add NPC Has Error" + bc->fighterId);
        return;
    }
    Spawn(info);
}

void NpcManager::AutoRemove(const std::string& fighterId) {
    CORV_HOTFIX_HOOK(void, "__NpcManager__AutoRemove_String_Void__Delegate", this, fighterId);
    NPCController* npc = GetNpcByFighterID(fighterId);
    if (!npc) return;
    // The shield state is left while the controller is still whole; RemoveNpc then takes it out of
    // the lists and the scene.
    if (npc->IsShield()) npc->OnShieldStateExit();
    RemoveNpc(npc->FighterID);
}

// The id may be a reference into the controller itself, as AutoRemove passes it, so it must not be
// read after RemoveFromScene. The registry entry goes even when no live NPC is found.
void NpcManager::RemoveNpc(const std::string& fighterId) {
    CORV_HOTFIX_HOOK(void, "__NpcManager__RemoveNpc_String_Void__Delegate", this, fighterId);
    PlayerManager* registry = PlayerManager::Instance();
    NPCController* npc = GetNpcByFighterID(fighterId);
    if (registry && registry->GetRecipient(fighterId)) registry->RemoveRecipients(fighterId);
    if (!npc || !npc->npcInfo()) return;
    // The record returns to the waiting table so that the NPC can come back with its last flags.
    // Leaving the list comes next, and leaving the scene last.
    AddtoWaitingNpcs(std::dynamic_pointer_cast<NPCInfo>(npc->ownAttr));
    _NpcControllers.erase(std::find(_NpcControllers.begin(), _NpcControllers.end(), npc));
    npc->RemoveFromScene();
}

// Ids are copied first, because AutoRemove moves records between the tables while this would still
// be walking them. The waiting table is cleared at the end, since those removals have just filled
// it again.
void NpcManager::Dispose() {
    CORV_HOTFIX_HOOK(void, "__NpcManager__Dispose_Void__Delegate", this);
    std::vector<std::string> shown;
    shown.reserve(allShowBaseController.size());
    for (const auto& [id, rec] : allShowBaseController)
        if (rec) shown.push_back(rec->fighterId);
    for (const std::string& id : shown) AutoRemove(id);
    PlayerManager* registry = PlayerManager::Instance();
    std::vector<NPCController*> rest;
    // Takes what AutoRemove did not find in the shown table. Swapping the list out first means
    // that a lookup made during a removal finds an empty list.
    rest.swap(_NpcControllers);
    for (NPCController* npc : rest) {
        if (!npc) continue;
        const std::string id = npc->FighterID;
        // The registry entry is removed only if it points to this very NPC, as Spawn may have left
        // the id with another holder.
        if (registry && registry->GetRecipient(id) == npc) registry->RemoveRecipients(id);
        npc->RemoveFromScene();
    }
    allShowBaseController.clear();
    waitingSpawnController.clear();
    toremove.clear();
    _NpcControllers.clear();
}

// Finds live NPCs only; one that waits as data gives null. The first match wins.
NPCController* NpcManager::GetNpcByFighterID(const std::string& fighterId) const {
    CORV_HOTFIX_HOOK(NPCController*, "__NpcManager__GetNpcByFighterID_String_NPCController__Delegate", this, fighterId);
    for (NPCController* npc : _NpcControllers)
        if (npc && npc->FighterID == fighterId) return npc;
    return nullptr;
}

NPCController* NpcManager::GetNpcByNpcId(int32_t npcId) const {
    CORV_HOTFIX_HOOK(NPCController*, "__NpcManager__GetNpcByNpcId_Int32_NPCController__Delegate", this, npcId);
    for (NPCController* npc : _NpcControllers)
        if (NPCInfo* info = npc ? npc->npcInfo() : nullptr; info && info->NpcID == npcId) return npc;
    return nullptr;
}

void NpcManager::NpcLookAtPlayer(int32_t npcid) {
    CORV_HOTFIX_HOOK(void, "__NpcManager__NpcLookAtPlayer_Int32_Void__Delegate", this, npcid);
    const BaseController* major = BaseController::MainCharacter;
    NPCController* npc = GetNpcByNpcId(npcid);
    if (!major || !major->CacheTrans || !npc) return;
    const engine::Vector3 p = major->CacheTrans->position();
    // Uses the NPC's own height, so it turns without tilting: a player at (4, 9, 2) and an NPC at
    // height 3 give the target (4, 3, 2).
    npc->LookAtTargePos(engine::Vector3(p.x, npc->CacheTrans ? npc->CacheTrans->position().y : 0, p.z));
}

void NpcManager::HideAllNPC() {
    CORV_HOTFIX_HOOK(void, "__NpcManager__HideAllNPC_Void__Delegate", this);
    for (NPCController* npc : _NpcControllers)
        if (npc) npc->HideOrShowNpc(false);
}

void NpcManager::ShieldAll(bool hide) {
    CORV_HOTFIX_HOOK(void, "__NpcManager__ShieldAll_Boolean_Void__Delegate", this, hide);
    for (NPCController* npc : _NpcControllers) {
        if (!npc) continue;
        if (hide)
            npc->OnShiedStateEnter();
        else
            npc->OnShieldStateExit();
    }
}

void NpcManager::ShowAllNPC() {
    CORV_HOTFIX_HOOK(void, "__NpcManager__ShowAllNPC_Void__Delegate", this);
    for (NPCController* npc : _NpcControllers)
        if (npc) npc->HideOrShowNpc(true);
}
