/*
 * Keeps the other players near the main player as data records and scene objects joined by fighter
 * id. Server messages are copied into a RemotePlayerInfo, the record enters its map, and Spawn
 * then builds the controller, so a lookup made while spawning already finds the record. Admitted
 * players, sleepers held by fighter id and beds held by player id have separate maps, which Find
 * searches in that order. DicViewInfo holds independent copies, so mount state and red name are
 * written to both. Leaving runs backwards: view copy, mount and pet go while the object can still
 * be looked up, the map entries last.
 */
#include "world/objects/RemotePlayerManager.h"

#include <algorithm>
#include <charconv>

#include "config/GeneralValues.h"
#include "config/LoadConfigHelper.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_equipment_chain_pro.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_pet_order.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/marry/ChairManager.h"
#include "features/prestige/BedInfo.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "platform/SystemSettingController.h"
#include "protocol/proto/equip_slot_records.pb.h"
#include "protocol/proto/map_records.pb.h"
#include "protocol/proto/pet_play_records.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "protocol/proto/scene_records.pb.h"
#include "session/GameServices.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/entity/controller/FighterRegistryHooks.h"
#include "world/objects/ControllerManagerSteps.h"
#include "world/objects/ObjectRegistry.h"
#include "world/objects/RemotePlayerController.h"
#include "world/objects/ViewHandlers.h"
#include "world/combat/ServerSynControllerManagerHelper.h"
#include "protocol/proto/combat.pb.h"
#include "world/player/FreeLookCam.h"
#include "world/player/Locomotor.h"
#include "world/scene/MapManager.h"

namespace {
// The low-memory map filter as a script reads it in: nothing in the compiled client asks for it
// by this door; the device's memory class is the settings controller's.
void ScriptInitNotSpwanMaps() {
    RemotePlayerManager* players = RemotePlayerManager::Instance();
    if (!players) {
        engine::LogError("RemotePlayerManager door: InitNotSpwanMaps without a remote player manager");
        return;
    }
    // Without a settings controller the device counts as not low on memory; InitNotSpwanMaps then
    // returns at once and every map goes on admitting players.
    const SystemSettingController* settings = GameServices::settingController;
    players->InitNotSpwanMaps(settings && settings->IsLowMemorySize);
}
}  // namespace

// The registered static takes no argument, so the wrapper above finds the instance and the memory
// class itself before calling the member of the same name.
CORV_TYPE(RemotePlayerManager, engine::Behaviour,
          engine::Field("ControllerParent", &RemotePlayerManager::ControllerParent),
          engine::StaticMethod("InitNotSpwanMaps", &ScriptInitNotSpwanMaps));

namespace {

// Item sub types of which a player wears one at a time.
constexpr int32_t kSingleSubTypes[] = {100, 200, 1801};
// The type argument of ApplyStyle that makes the item the record's starPrecious.
constexpr int32_t kStarEquipKind = 4;
// The look's property of the red-name value.
constexpr int32_t kRedNameProperty = 65;
// Bed data places beds on a grid of 50 map units.
constexpr int32_t kBedGrid = 50;
// Spawn puts each player object on this layer and ShowRemotePlayerPet switches the same layer in
// the camera mask; the two must stay equal or the toggle would miss the players.
constexpr int kRemoteLayer = 9;

// What a look fills: a player in view takes all of it; an arena opponent's image only the
// equipment, fashion and positions of the player it copies, not its titles or star figure; an
// offline sleeper the equipment, fashion, positions and star figure, not its titles or the
// strengthen map.
enum class FacadeFill { Whole, ArenaImage, Bed };

// The id lists are replaced whole, so an item missing from the new look is gone from the record.
// Fields skipped by the fill kind are left as they were, not reset.
void CopyFacade(RemotePlayerInfo& p, const Com::Message::PlayerFacadeMsg& f, FacadeFill fill = FacadeFill::Whole) {
    p.equips.assign(f.equipidlist().begin(), f.equipidlist().end());
    p.fashions.assign(f.fashionidlist().begin(), f.fashionidlist().end());
    p.extEquips.assign(f.extequipidlist().begin(), f.extequipidlist().end());
    if (fill == FacadeFill::Whole) p.titles.assign(f.titleidlist().begin(), f.titleidlist().end());
    if (fill != FacadeFill::ArenaImage) p.starPrecious = f.starprecious();
    const bool strengthen = fill != FacadeFill::Bed;
    // The per-position data takes every entry (a repeat replaces the earlier one; positions the
    // record does not list keep theirs). The strengthen levels are read afresh from this record,
    // where a repeated position keeps its first level and the repeat is only logged.
    p.SetEquipPosData(f.playerposinfomsglist());
    if (!strengthen) return;
    // Cleared first because emplace never overwrites: a level left from the previous look would
    // otherwise win over the new one. With position 3 listed at level 5 and again at 8, this map
    // keeps 5 while equipPos ends with 8.
    p.StongEffectPosInfor.clear();
    for (const auto& e : f.playerposinfomsglist())
        if (!p.StongEffectPosInfor.emplace(e.pos(), e.stronglevel()).second)
            engine::LogDebug("FacadeMsg  err === " + std::to_string(e.pos()) + "  ======  " + std::to_string(e.stronglevel()));
}

// Removes the first match only and keeps the order of the rest; a value listed twice stays once.
// The result tells whether anything was removed.
bool EraseValue(std::vector<int32_t>& list, int32_t value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// Null both when the object has no components yet and when its locomotor is of another type, so
// callers test the result before stopping or starting a walk.
Locomotor* LocomotorOf(BaseController& bc) {
    return bc.components ? dynamic_cast<Locomotor*>(bc.components->locomotor.get()) : nullptr;
}

int64_t ServerNumberOf(const RemotePlayerInfo& p) { return BaseAttrInfo::ServerNumber(p.playerid); }

}  // namespace

// --- the record

void RemotePlayerInfo::SetEquipPosData(
    const google::protobuf::RepeatedPtrField<Com::Message::playerPosInfoMsg>& list) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerInfo__SetEquipPosData_List_Void__Delegate", this, list);
    // Merges by position instead of replacing the list: a listed position is overwritten in place,
    // a new one is appended, and the others stay. This keeps at most one entry per position, which
    // GetPosInfo and the level count rely on.
    for (const auto& e : list) {
        auto it = std::find_if(equipPos.begin(), equipPos.end(), [&](const RemoteEquipPos& q) { return q.Pos == e.pos(); });
        // Only the value 1 means worn; any other number is stored as not put on.
        const RemoteEquipPos entry{e.pos(), e.level(), e.isputon() == 1, e.stronglevel()};
        if (it != equipPos.end())
            *it = entry;
        else
            equipPos.push_back(entry);
    }
}

// Fills a new record and also refreshes a held one in place, so fields that are merged or skipped
// below keep what an earlier message wrote.
void RemotePlayerInfo::SetValues(const Com::Message::PlayerDataMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerInfo__SetValues_PlayerDataMsg_Void__Delegate", this, msg);
    // The record has a fighterId of its own beside the one in BaseAttrInfo. Both are written, so
    // code that sees only the base part reads the same id.
    fighterId = msg.fighterid();
    BaseAttrInfo::fighterId = msg.fighterid();
    posX = msg.posx();
    posY = msg.posy();
    // Map x and y lie on the ground plane: the map's y becomes the vector's z, and the height
    // stays 0.
    pos = engine::Vector3(float(msg.posx()), 0, float(msg.posy()));
    cid = uint32_t(msg.playerid());
    playerid = msg.playerid();
    clanid = uint32_t(msg.guildid());
    GuildId = msg.guildid();
    AcceptExpState = msg.chuanstate();
    ActionState = msg.chuanaction();
    FishingState = msg.fishing();
    name = msg.name();
    CAREER = msg.career();
    sex = uint32_t(msg.gender());
    level = uint32_t(msg.level());
    camp = 0;
    opt = msg.camp();
    HP = msg.hp();
    Max_HP = msg.maxhp();
    GuildName = msg.guildname();
    clanName = msg.guildname();
    clanc = msg.position();
    MOVE_SPEED = float(msg.movespeed());
    // Negative directions become 0 before the unsigned cast; without the clamp, -1 would turn into
    // 4294967295.
    dirction = uint32_t(std::max(0, msg.direction()));
    MoveEndPosX = msg.moveendposx();
    MoveEndPosY = msg.moveendposy();
    teamid = uint32_t(msg.teamid());
    // The record owns its own copy of the leader message, so it does not depend on the life of
    // msg. A message without one resets the pointer, which clears a leader left from an earlier
    // refresh.
    TeamLeaderMsg = msg.has_leadermsg() ? std::make_shared<Com::Message::TeamLeaderMsg>(msg.leadermsg()) : nullptr;
    // Keeps the low 32 bits as an unsigned number: 0x100000005 becomes 5, and a value of -1
    // becomes 4294967295 rather than a negative time.
    vipEndTime = int64_t(uint32_t(uint64_t(msg.vipendtime()) & 0xFFFFFFFFu));
    mountState = msg.mountstate();
    UseMountId = msg.usemountid();
    UseMountChangeId = msg.usemountchangeid();
    realm_id = msg.realmid();
    // Buffs are added, not replaced: one already listed is skipped, and one missing from this
    // message stays until RemoveShowBuff takes it out.
    for (int32_t id : msg.buffidlist())
        if (!HasShowBuff(id)) ShowBuffList.push_back(id);
    ChairType = msg.chairtype();
    bedId = msg.usebedid();
    sleeping = msg.sleeping();
    jieBiaoState = msg.jiebiaostate();
    MateName = msg.matename();
    MateGender = msg.mategender();
    MateFlag = msg.mateflag();
    // A type listed twice keeps its last list.
    UseLevelPets.clear();
    for (const auto& play : msg.petplaylist()) {
        auto& pets = UseLevelPets[play.type()];
        pets.clear();
        for (const auto& id : play.id()) pets.emplace_back(id.key(), id.value());
    }
    // A message without a look leaves equipment, fashions, titles and the values derived from the
    // properties as they were.
    if (msg.has_playerfacademsg()) {
        const auto& f = msg.playerfacademsg();
        CopyFacade(*this, f);
        // The properties are copied into plain structs because the model lookup below takes the
        // whole list, while the red-name value and the tail level are picked out on the way.
        std::vector<FacadeProperty> props;
        props.reserve(size_t(f.propertylist_size()));
        for (const auto& prop : f.propertylist()) {
            if (prop.key() == kRedNameProperty) RedNameValue = prop.value();
            // The record keeps the tail level; the look takes that level's model.
            if (prop.key() == LoadConfigHelper::kTailLevel) TailID = prop.value();
            props.push_back({prop.key(), prop.value(), prop.strvalue()});
        }
        int32_t tailModel = 0;
        LoadConfigHelper::GetModelIDByRepeatedField(props, GloveID, tailModel);
        CurrnWingWear = LoadConfigHelper::GetModelIByItemid(f.wingid());
    }
}

// Fills a record from bed data, which carries no health, level, guild or movement fields; those
// keep the record's defaults.
void RemotePlayerInfo::SetValues(const BedInfo& bed) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerInfo__SetValues_BedInfo_Void__Delegate", this, bed);
    const auto& b = bed.Bed;
    cid = uint32_t(b.playerid());
    playerid = b.playerid();
    // A bed has no fighter id in its data, so one is built from the player id: player 1234 becomes
    // "bed_1234". The object is registered under this id, and Find and OnRemotePlayerLeave match
    // the bed by it, although its record is keyed by the bare player id.
    fighterId = "bed_" + std::to_string(uint32_t(b.playerid()));
    BaseAttrInfo::fighterId = fighterId;
    offlineGuajiTime = b.offlineguajitime();
    name = b.playername();
    CAREER = b.career();
    sex = uint32_t(b.gender());
    camp = uint32_t(b.camp());
    bedId = b.bedid();
    if (b.has_playerfacademsg()) CopyFacade(*this, b.playerfacademsg(), FacadeFill::Bed);
    // Turns grid cells into map units: cell (12, 7) lies at (600, 350). The vector below is built
    // from the converted values, so this must come first.
    posX = bed.Posx * kBedGrid;
    posY = bed.Posy * kBedGrid;
    pos = engine::Vector3(float(posX), 0, float(posY));
}

// A position already listed changes just its worn flag; lvl is used only when a worn position is
// new to the list. Taking off a position that is not listed adds nothing.
void RemotePlayerInfo::UpdateEquiPosStrongData(int32_t p, int32_t isWear, int32_t lvl) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerInfo__UpdateEquiPosStrongData_Int32_Int32_Int32_Void__Delegate", this, p,
                     isWear, lvl);
    for (RemoteEquipPos& e : equipPos) {
        if (e.Pos == p) {
            e.isPutOn = isWear == 1;
            return;
        }
    }
    if (isWear == 1) equipPos.push_back({p, lvl, true});
}

// Counts worn positions at or above the given strengthen level. With worn levels 5, 5, 6, 7, 9 and
// 12, asking for 5 gives 6 and asking for 8 gives 2.
int32_t RemotePlayerInfo::GetEquipMentStrengthenLevelNum(int32_t level) const {
    CORV_HOTFIX_HOOK(int32_t, "__RemotePlayerInfo__GetEquipMentStrengthenLevelNum_Int32_Int32__Delegate", this, level);
    return int32_t(std::count_if(equipPos.begin(), equipPos.end(),
                                 [level](const RemoteEquipPos& e) { return e.isPutOn && e.StrongLevel >= level; }));
}

// Returns a copy, so changing the result does not change the record. An unknown position gives a
// default entry, not an error.
RemoteEquipPos RemotePlayerInfo::GetPosInfo(int32_t p) const {
    CORV_HOTFIX_HOOK(RemoteEquipPos, "__RemotePlayerInfo__GetPosInfo_Int32_RemoteEquipPos__Delegate", this, p);
    for (const RemoteEquipPos& e : equipPos)
        if (e.Pos == p) return e;
    return RemoteEquipPos{};
}

// Returns -1 for a position without an entry, which keeps it apart from a listed level of 0. Bed
// records never fill this map from their look, so they answer -1.
int32_t RemotePlayerInfo::GetStongEffectLevel(int32_t p) const {
    CORV_HOTFIX_HOOK(int32_t, "__RemotePlayerInfo__GetStongEffectLevel_Int32_Int32__Delegate", this, p);
    const auto it = StongEffectPosInfor.find(p);
    return it == StongEffectPosInfor.end() ? -1 : it->second;
}

// Finds the strengthen chain the worn equipment reaches: a row counts once at least six worn
// positions have its MIN_LEVEL. Without the table or its chain rows the answer is 0, the same as
// reaching none.
int32_t RemotePlayerInfo::GetStrengthenChainLevel() const {
    CORV_HOTFIX_HOOK(int32_t, "__RemotePlayerInfo__GetStrengthenChainLevel_Int32__Delegate", this);
    constexpr int32_t kStrengthenChains = 2, kChainPieces = 6;
    const auto* table = LoadConfigManager::ChainContainer;
    const auto* rows = table ? table->dict.Find(kStrengthenChains) : nullptr;
    if (!rows) return 0;
    // Each row that qualifies overwrites the result, so the last one in the table's order wins.
    // Six worn pieces at level 7 pass a row asking for 5 but not one asking for 10, and the first
    // row's LEVEL is returned.
    int32_t result = 0;
    for (const auto& [lv, row] : *rows)
        if (row && GetEquipMentStrengthenLevelNum(row->MIN_LEVEL) >= kChainPieces) result = row->LEVEL;
    return result;
}

// No value means the type was not in the last message; an empty list means it was listed without
// pets. The list is returned as a copy.
std::optional<std::vector<std::pair<int, int>>> RemotePlayerInfo::GetHelpPets(int32_t type) const {
    CORV_HOTFIX_HOOK(HelpPets, "__RemotePlayerInfo__GetHelpPets_Int32_List__Delegate", this, type);
    const auto it = UseLevelPets.find(type);
    if (it == UseLevelPets.end()) return std::nullopt;
    return it->second;
}

bool RemotePlayerInfo::HasShowBuff(int32_t buffId) const {
    CORV_HOTFIX_HOOK(bool, "__RemotePlayerInfo__HasShowBuff_Int32_Boolean__Delegate", this, buffId);
    return std::find(ShowBuffList.begin(), ShowBuffList.end(), buffId) != ShowBuffList.end();
}

// --- the manager's life

RemotePlayerManager& RemotePlayerManager::CreateInstance() {
    CORV_HOTFIX_HOOK(RemotePlayerManager&, "__RemotePlayerManager__CreateInstance_RemotePlayerManager__Delegate",
                     nullptr);
    return CreateKeptManager(_instance, "RemotePlayerManager");
}

void RemotePlayerManager::DestroyInstance() {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerManager__DestroyInstance_Void__Delegate", nullptr);
    DestroyKeptManager(_instance);
}

void RemotePlayerManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerManager__Awake_Void__Delegate", this);
    _instance = this;
}

// Dispose runs while the instance pointer is still set, so code reached from the leaving players
// can still find this manager. The pointer is cleared only if it is still this object, so a
// manager that has since taken its place is not lost.
void RemotePlayerManager::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerManager__OnDestroy_Void__Delegate", this);
    Dispose();
    if (_instance == this) _instance = nullptr;
}

void RemotePlayerManager::Update() {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerManager__Update_Void__Delegate", this);
    UpdateControllers(RemotePlayerControllers);
}

// --- lookups

RemotePlayerInfo* RemotePlayerManager::Find(std::string_view fighterId) const {
    CORV_HOTFIX_HOOK(RemotePlayerInfo*, "__RemotePlayerManager__Find_String_RemotePlayerInfo__Delegate", this,
                     fighterId);
    // The two maps keyed by fighter id come first because they need one lookup each; the beds
    // keyed by player id need a walk over the whole map. The pointer returned belongs to the held
    // record and must not be kept after the player leaves.
    if (const auto* held = RemotePlayerInfos.Find(std::string(fighterId)); held && *held) return held->get();
    if (const auto* bed = BedRemotePlayerInfos.Find(std::string(fighterId)); bed && *bed) return bed->get();
    // A bed player's record is held by player id; its fighter id names it.
    for (const auto& [cid, bed] : RemoteplayerBedControllers)
        if (bed && bed->fighterId == fighterId) return bed.get();
    return nullptr;
}

RemotePlayerController* RemotePlayerManager::GetController(std::string_view fighterId) const {
    CORV_HOTFIX_HOOK(RemotePlayerController*,
                     "__RemotePlayerManager__GetController_String_RemotePlayerController__Delegate", this, fighterId);
    // A null result covers three cases alike: an empty id, an id that is not held, and a held
    // reference whose object is gone.
    if (fighterId.empty()) return nullptr;
    const auto* rp = RemotePlayerControllers.Find(std::string(fighterId));
    return rp ? rp->get() : nullptr;
}

BaseController* RemotePlayerManager::GetBaseController(std::string_view figthId) const {
    CORV_HOTFIX_HOOK(BaseController*, "__RemotePlayerManager__GetBaseController_String_BaseController__Delegate", this,
                     figthId);
    return GetController(figthId);
}

// Goes through the record to get the fighter id, since controllers are keyed by fighter id alone.
// A sleeper or bed player is not found this way, because GetFightIdByCid searches just the
// admitted players.
BaseController* RemotePlayerManager::GetBaseController(int32_t cid) const {
    CORV_HOTFIX_HOOK(BaseController*, "__RemotePlayerManager__GetBaseController_Int32_BaseController__Delegate", this,
                     cid);
    const std::string fighter = GetFightIdByCid(cid);
    return fighter.empty() ? nullptr : GetController(fighter);
}

// Walks the admitted players, so the cost grows with their number. A negative id gives an empty
// string without a search.
std::string RemotePlayerManager::GetFightIdByCid(int64_t cid) const {
    CORV_HOTFIX_HOOK(std::string, "__RemotePlayerManager__GetFightIdByCid_Int64_String__Delegate", this, cid);
    if (cid < 0) return {};
    for (const auto& [id, p] : RemotePlayerInfos)
        if (p && int64_t(p->cid) == cid) return id;
    return {};
}

// The reverse of GetFightIdByCid: 0 stands for a player who is not held, and bed records are not
// looked at.
int64_t RemotePlayerManager::GetRemotePlayerIndex(const std::string& fighterId) const {
    CORV_HOTFIX_HOOK(int64_t, "__RemotePlayerManager__GetRemotePlayerIndex_String_Int64__Delegate", this, fighterId);
    auto it = RemotePlayerInfos.find(fighterId);
    return it != RemotePlayerInfos.end() && it->second ? int64_t(it->second->cid) : 0;
}

// --- admission

engine::Ref<RemotePlayerController> RemotePlayerManager::Spawn(const std::shared_ptr<RemotePlayerInfo>& record) {
    CORV_HOTFIX_HOOK(engine::Ref<RemotePlayerController>,
                     "__RemotePlayerManager__Spawn_RemotePlayerInfo_RemotePlayerController__Delegate", this, record);
    // The record must not be null and must carry its fighter id; both are used below without a
    // check, so the callers test them first.
    PlayerManager* registry = ObjectRegistry();
    // One object per fighter id: a record arriving again replaces the one in the scene.
    if (engine::Ref<RemotePlayerController>* old = RemotePlayerControllers.Find(record->fighterId)) {
        if (RemotePlayerController* rp = old->get()) rp->OnLeave();
        RemotePlayerControllers.Remove(record->fighterId);
    }
    // The registry can hold an object under this id that is not in this manager's map, even one of
    // another kind. A remote player leaves in its own way, others are despawned, and the entry is
    // removed before the new object is registered.
    if (registry) {
        if (BaseController* other = registry->GetRecipient(record->fighterId)) {
            if (auto* rp = dynamic_cast<RemotePlayerController*>(other))
                rp->OnLeave();
            else
                WorldObjectSpawner::Despawn(engine::Ref<BaseController>(other));
        }
        registry->RemoveRecipients(record->fighterId);
    }
    // A record that came without a maximum takes its current health as the maximum: HP 500 with
    // Max_HP 0 gives 500 of 500.
    if (record->Max_HP <= 0) record->Max_HP = record->HP;
    engine::Ref<RemotePlayerController> rp =
        MakeControllerObject<RemotePlayerController>(*this, record->fighterId, kRemoteLayer);
    // The object enters the map and the registry before its own Spawn runs, so anything that Spawn
    // looks up by fighter id reaches the new object and not the one just removed.
    RemotePlayerControllers.Set(record->fighterId, rp);
    if (registry) registry->AddRecipients(record->fighterId, rp.get());
    rp->Spawn(record);
    record->controller = rp;
    // A player coming into view takes its alliance type under the current PK mode.
    if (registry) registry->UpdateControllersAllianceType();
    return rp;
}

// The argument serves only for its fighter id; the object is refreshed from the record that Find
// returns. Without an object nothing happens.
void RemotePlayerManager::UpdateRemotePlayer(const RemotePlayerInfo& record) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerManager__UpdateRemotePlayer_RemotePlayerInfo_Void__Delegate", this, record);
    if (RemotePlayerController* rp = GetController(record.fighterId)) rp->RefreshRemotePlayerInfo(Find(record.fighterId));
}

RemotePlayerInfo* RemotePlayerManager::AddPlayer(const Com::Message::PlayerDataMsg& msg) {
    CORV_HOTFIX_HOOK(RemotePlayerInfo*, "__RemotePlayerManager__AddPlayer_PlayerDataMsg_RemotePlayerInfo__Delegate",
                     this, msg);
    return AddRemotePlayer(msg);
}

RemotePlayerInfo* RemotePlayerManager::AddRemotePlayer(const Com::Message::PlayerDataMsg& msg) {
    CORV_HOTFIX_HOOK(RemotePlayerInfo*,
                     "__RemotePlayerManager__AddRemotePlayer_PlayerDataMsg_RemotePlayerInfo__Delegate", this, msg);
    if (!CheckCanSpwan()) return nullptr;
    if (msg.fighterid().empty()) {
        engine::LogWarning("remote player without a fighter id, ignored");
        return nullptr;
    }
    // A player already held is refreshed in place: no second object, no model reload.
    if (auto* held = RemotePlayerInfos.Find(msg.fighterid()); held && *held) {
        (*held)->SetValues(msg);
        // A record can be held while its object is gone; it then gets a new object from the values
        // just written. The refresh after it runs in both cases.
        if (!GetController(msg.fighterid())) Spawn(*held);
        UpdateRemotePlayer(**held);
        return held->get();
    }
    // The record is filled first because its fighterId is the map key, and it is in the map before
    // Spawn so that Find works during spawning.
    auto record = std::make_shared<RemotePlayerInfo>();
    record->SetValues(msg);
    RemotePlayerInfos.Set(record->fighterId, record);
    Spawn(record);
    return record.get();
}

RemotePlayerInfo* RemotePlayerManager::AddArenaPlayer(const Com::Message::MonsterDataMsg& msg) {
    CORV_HOTFIX_HOOK(RemotePlayerInfo*,
                     "__RemotePlayerManager__AddArenaPlayer_MonsterDataMsg_RemotePlayerInfo__Delegate", this, msg);
    // Checked before the message is converted, so a filtered map costs no conversion. The overload
    // called at the end checks again because it can also be called directly.
    if (!CheckCanSpwan()) return nullptr;
    if (msg.fighterid().empty()) {
        engine::LogWarning("arena opponent without a fighter id, ignored");
        return nullptr;
    }
    // Turns the monster message into a player record; from here an arena opponent is held, spawned
    // and removed like any admitted player.
    return AddArenaPlayer(NetSocket::Handler::SSynAroundDataHandler::TransformMsg(msg, 0));
}

RemotePlayerInfo* RemotePlayerManager::AddArenaPlayer(const std::shared_ptr<RemotePlayerInfo>& record) {
    CORV_HOTFIX_HOOK(RemotePlayerInfo*,
                     "__RemotePlayerManager__AddArenaPlayer_RemotePlayerInfo_RemotePlayerInfo__Delegate", this, record);
    if (!record || !CheckCanSpwan()) return nullptr;
    RemotePlayerInfo& p = *record;
    if (p.fighterId.empty()) {
        engine::LogWarning("arena opponent without a fighter id, ignored");
        return nullptr;
    }
    if (auto* held = RemotePlayerInfos.Find(p.fighterId); held && *held) {
        // A repeated opponent: its view record is the new one, the object keeps its first.
        UpdateRemotePlayer(**held);
        AddViewPlayer(p);
        return held->get();
    }
    // The caller's record itself is held and shared with the object, not a copy. Only the view
    // entry made by AddViewPlayer is independent of it.
    RemotePlayerInfos.Set(p.fighterId, record);
    Spawn(record);
    AddViewPlayer(p);
    return record.get();
}

RemotePlayerInfo* RemotePlayerManager::AddRemotePlayer(const BedInfo& bed) {
    CORV_HOTFIX_HOOK(RemotePlayerInfo*, "__RemotePlayerManager__AddRemotePlayer_BedInfo_RemotePlayerInfo__Delegate",
                     this, bed);
    // Beds are keyed by player id, and the low-memory map filter is not asked here, unlike for
    // players in view.
    const int32_t playerId = bed.Bed.playerid();
    // A bed already held is shown from its existing record; the new bed data is not read into it.
    if (auto it = RemoteplayerBedControllers.find(playerId); it != RemoteplayerBedControllers.end() && it->second) {
        RemotePlayerInfo& held = *it->second;
        // A record kept over a map change has no object any more: the bed shows again.
        if (!GetController(held.fighterId))
            Spawn(it->second);
        else
            UpdateRemotePlayer(held);
        return &held;
    }
    auto record = std::make_shared<RemotePlayerInfo>();
    record->SetValues(bed);
    // Stored before Spawn so that Find, which reaches these records by their built fighter id, can
    // resolve it while the object is being set up.
    RemoteplayerBedControllers[playerId] = record;
    Spawn(record);
    return record.get();
}

RemotePlayerController* RemotePlayerManager::AddBedRemotePlayer(const std::shared_ptr<RemotePlayerInfo>& record) {
    CORV_HOTFIX_HOOK(RemotePlayerController*,
                     "__RemotePlayerManager__AddBedRemotePlayer_RemotePlayerInfo_RemotePlayerController__Delegate",
                     this, record);
    // Safe to repeat for the same sleeper: an object already in the scene is returned as it is,
    // and its record is not replaced.
    if (!record || record->fighterId.empty()) return nullptr;
    if (RemotePlayerController* held = GetController(record->fighterId)) return held;
    // Kept apart from the admitted players: a sleeper is nobody's fighter by player id.
    BedRemotePlayerInfos.Set(record->fighterId, record);
    return Spawn(record).get();
}

void RemotePlayerManager::RemoveRemoteBedPlayer(int32_t playerId) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerManager__RemoveRemoteBedPlayer_Int32_Void__Delegate", this, playerId);
    auto it = RemoteplayerBedControllers.find(playerId);
    if (it == RemoteplayerBedControllers.end()) return;
    // The leave step needs the fighter id from the record, so the entry is erased afterwards. Its
    // loop over this map clears object references but erases nothing, so the iterator is still
    // good.
    if (it->second) OnRemotePlayerLeave(it->second->fighterId);
    RemoteplayerBedControllers.erase(it);
}

// --- leaving

namespace {
// False when there is no main character or the id is empty, so two empty ids are not taken for a
// match.
bool IsMainFighterId(const std::string& id) {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role && !id.empty() && id == role->fighterId;
}
}  // namespace

// Takes a player out of the scene and the maps, and returns false when no object is held under the
// id; records without an object are then left alone. The steps that need the object or the record
// come before the removals at the end.
bool RemotePlayerManager::OnRemotePlayerLeave(std::string_view fighterId) {
    CORV_HOTFIX_HOOK(bool, "__RemotePlayerManager__OnRemotePlayerLeave_String_Boolean__Delegate", this, fighterId);
    // Copied because the view may point into a record or a key that is destroyed further down.
    const std::string id(fighterId);
    engine::Ref<RemotePlayerController>* held = RemotePlayerControllers.Find(id);
    if (!held) return false;
    // A reference of its own, so the object can still be told to leave whatever happens to the map
    // entry meanwhile.
    engine::Ref<RemotePlayerController> rp = *held;
    // Must run while the controller is still in the map: it takes off the mount and the pet
    // through lookups by id. The mount call after it repeats that for players that have no view
    // entry.
    RemoveViewPlayer(id);
    updateRemotePlayerMountState(id, 0);
    // An open invite tip lists the nearby players: it is built again without this one.
    if (UIToolTipManager* tips = UIToolTipManager::Instance(); tips && !IsMainFighterId(id))
        if (const auto& invite = tips->ToolInvitePanelTip; invite && invite->gameObject()->activeSelf())
            tips->ShowInvitePanelTip();
    // The registry entry goes only if it still names this object; another object registered under
    // the same id since then stays.
    if (PlayerManager* registry = PlayerManager::Instance())
        if (rp && registry->GetRecipient(id) == rp.get()) registry->RemoveRecipients(id);
    if (rp) rp->OnLeave();
    // The spouse going offline takes the main player's wedding chair with it.
    if (auto* rec = RemotePlayerInfos.Find(id); rec && *rec)
        if (ChairManager* chairs = ChairManager::Instance()) chairs->MateIsOffline((*rec)->playerid);
    if (auto* rec = RemotePlayerInfos.Find(id); rec && *rec) (*rec)->controller = {};
    if (auto* rec = BedRemotePlayerInfos.Find(id); rec && *rec) (*rec)->controller = {};
    BedRemotePlayerInfos.Remove(id);
    // A bed record keyed by player id stays and loses only its object. That is what lets
    // AddRemotePlayer show the bed again later; RemoveRemoteBedPlayer is what erases it.
    for (auto& [cid, bed] : RemoteplayerBedControllers)
        if (bed && bed->fighterId == id) bed->controller = {};
    RemotePlayerInfos.Remove(id);
    RemotePlayerControllers.Remove(id);
    return true;
}

void RemotePlayerManager::ClientDisconnectClear() {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerManager__ClientDisconnectClear_Void__Delegate", this);
    // Goes over the keys rather than the map, because each leave removes an entry from the map. An
    // entry under an empty id is passed over.
    for (const std::string& id : RemotePlayerControllers.Keys())
        if (!id.empty()) OnRemotePlayerLeave(id);
}

// The objects leave before the maps are emptied, since clearing first would lose the references
// needed to reach them. Beds keyed by player id keep their records without an object, and the list
// of filtered maps stays as well.
void RemotePlayerManager::Dispose() {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerManager__Dispose_Void__Delegate", this);
    LeaveAll(RemotePlayerControllers);
    for (auto& [cid, bed] : RemoteplayerBedControllers)
        if (bed) bed->controller = {};
    RemotePlayerControllers.Clear();
    RemotePlayerInfos.Clear();
    BedRemotePlayerInfos.Clear();
    DicViewInfo.clear();
}

// --- moves

void RemotePlayerManager::HandleSyncMove(std::string_view fighterId, std::span<const int32_t> path) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerManager__HandleSyncMove_String_List_Void__Delegate", this, fighterId, path);
    RemotePlayerController* rp = GetController(fighterId);
    // The path is a flat row of x, y numbers, so fewer than two hold no point and the last two are
    // the destination: 100, 200, 150, 260 ends at (150, 260).
    if (!rp || path.size() < 2) return;
    if (RemotePlayerInfo* p = Find(fighterId)) {
        p->MoveEndPosX = path[path.size() - 2];
        p->MoveEndPosY = path[path.size() - 1];
    }
    WalkRelayedPath(*rp, path);
}

// Keeps the path and its type on the record and then starts the walk. The result says that the
// player is known, not that it moves: a path with fewer than two numbers is stored, returns true
// and starts no walk.
bool RemotePlayerManager::SetPath(std::string_view fighterId, std::span<const int32_t> path, int32_t moveType) {
    CORV_HOTFIX_HOOK(bool, "__RemotePlayerManager__SetPath_String_List_Int32_Boolean__Delegate", this, fighterId, path,
                     moveType);
    RemotePlayerInfo* p = Find(fighterId);
    if (!p || !GetController(fighterId)) return false;
    p->path.assign(path.begin(), path.end());
    p->moveType = moveType;
    HandleSyncMove(fighterId, path);
    return true;
}

// Puts the player at a point at once. The stored path is dropped along with the walk because it
// led away from the old place.
bool RemotePlayerManager::SetPosition(std::string_view fighterId, int32_t x, int32_t y) {
    CORV_HOTFIX_HOOK(bool, "__RemotePlayerManager__SetPosition_String_Int32_Int32_Boolean__Delegate", this, fighterId,
                     x, y);
    RemotePlayerController* rp = GetController(fighterId);
    if (!rp) return false;
    if (RemotePlayerInfo* p = Find(fighterId)) {
        p->posX = x;
        p->posY = y;
        p->path.clear();
    }
    // The running walk is stopped before the object is placed; otherwise the locomotor could carry
    // it on along the old path from the new spot.
    if (Locomotor* loco = LocomotorOf(*rp); loco && rp->IsValid()) loco->StopAutoMoveDoAction();
    rp->SetPosOnGround(float(x), float(y));
    return true;
}

void RemotePlayerManager::HandleStartRemoteJump(const std::string& fighterId, int32_t jumpId) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerManager__HandleStartRemoteJump_String_Int32_Void__Delegate", this, fighterId,
                     jumpId);
    // The jump's start only halts the walk; the landing place comes later with
    // HandleEndRemoteJump.
    StopMove(fighterId);
}

// Returns true whenever the object exists, even if there was no walk or no locomotor to stop.
bool RemotePlayerManager::StopMove(std::string_view fighterId) {
    CORV_HOTFIX_HOOK(bool, "__RemotePlayerManager__StopMove_String_Boolean__Delegate", this, fighterId);
    RemotePlayerController* rp = GetController(fighterId);
    if (!rp) return false;
    if (RemotePlayerInfo* p = Find(fighterId)) p->path.clear();
    if (Locomotor* loco = LocomotorOf(*rp); loco && rp->IsValid()) loco->StopAutoMoveDoAction();
    return true;
}

// Hands a server path to the object's locomotor as grid points. An object that is missing, not
// valid or without a Locomotor is passed over silently.
void ServerSynControllerManagerHelper::HandleSyncMove(BaseController* mover, std::span<const int32_t> desPos) {
    CORV_HOTFIX_HOOK(void, "__ServerSynControllerManagerHelper__HandleSyncMove_BaseController_List_Void__Delegate",
                     nullptr, mover, desPos);
    if (!mover || !mover->IsValid() || desPos.size() <= 1) return;
    Locomotor* loco = LocomotorOf(*mover);
    if (!loco) return;
    // Whole pairs only: a trailing x has no y.
    std::vector<MapGrid> points(desPos.size() / 2);
    for (size_t i = 0; i < points.size(); ++i) {
        points[i].X = desPos[2 * i];
        points[i].Y = desPos[2 * i + 1];
    }
    loco->SyncServerMove(std::move(points), 0);
}

void RemotePlayerManager::HandleSynReleaseSkill(const Com::Message::S_SYNC_RELEASE_SKILL& msg) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerManager__HandleSynReleaseSkill_S_SYNC_RELEASE_SKILL_Void__Delegate", this,
                     msg);
    // A skill whose caster has no object here is dropped; there is nothing to play it on.
    if (RemotePlayerController* caster = GetController(msg.attackid()))
        ServerSynControllerManagerHelper::HandleSynReleaseSkill(caster, msg, false);
}

void RemotePlayerManager::HandleEndRemoteJump(const Com::Message::PlayerDataMsg& msg, int32_t jumpId) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerManager__HandleEndRemoteJump_PlayerDataMsg_Int32_Void__Delegate", this, msg,
                     jumpId);
    // The landing point is the record's; the jump id is not needed.
    RemotePlayerController* rp = GetController(msg.fighterid());
    if (!rp || !rp->IsValid()) return;
    // The whole record is refreshed, not only the position, so later lookups see the state after
    // the jump. The object itself is only placed.
    if (RemotePlayerInfo* p = Find(msg.fighterid())) p->SetValues(msg);
    rp->SetPosOnGround(float(msg.posx()), float(msg.posy()));
}

// --- death, revival, red names, buffs, sleep

void RemotePlayerManager::PlayerDie(const Com::Message::S_PLAYER_DEAD& msg) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerManager__PlayerDie_S_PLAYER_DEAD_Void__Delegate", this, msg);
    if (RemotePlayerController* rp = GetController(msg.figherid())) rp->OnRemoteDead();
}

void RemotePlayerManager::MonsterPlayerDie(const Com::Message::S_MONSTER_DEAD& msg) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerManager__MonsterPlayerDie_S_MONSTER_DEAD_Void__Delegate", this, msg);
    // Arena opponents come in as monster messages and are held here as players, so their death
    // arrives as a monster's death. An id that is not held is ignored.
    if (RemotePlayerController* rp = GetController(msg.figherid())) rp->OnRemoteDead();
}

void RemotePlayerManager::Relive(const Com::Message::S_SOMEBODY_REVIVAL& msg) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerManager__Relive_S_SOMEBODY_REVIVAL_Void__Delegate", this, msg);
    if (RemotePlayerController* rp = GetController(msg.figherid())) rp->OnRemoteRelive(msg.posx(), msg.posy());
}

void RemotePlayerManager::UpdateRemotePalyerRedName(std::string_view fighterId, int32_t value) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerManager__UpdateRemotePalyerRedName_String_Int32_Void__Delegate", this,
                     fighterId, value);
    // Searches the admitted players only; sleepers and beds take no red-name change.
    auto* held = RemotePlayerInfos.Find(std::string(fighterId));
    if (!held || !*held) return;
    (*held)->RedNameValue = value;
    // The view entry is a separate copy and would keep the old value if only the held record were
    // changed.
    if (auto it = DicViewInfo.find(fighterId); it != DicViewInfo.end()) it->second.RedNameValue = value;
    UpdateRemotePlayer(**held);
    // Redrawn with the player's own server number: with none, a cross-server map would lose the
    // server mark over the killer's head at every red-name change.
    if (RemotePlayerController* rp = GetController(fighterId))
        if (FighterRegistryHooks::UpdateHeadDisplay) FighterRegistryHooks::UpdateHeadDisplay(*rp, ServerNumberOf(**held));
}

void RemotePlayerManager::AddShowBuff(std::string_view fighterId, int32_t buffId) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerManager__AddShowBuff_String_Int32_Void__Delegate", this, fighterId, buffId);
    RemotePlayerInfo* p = Find(fighterId);
    // Keeps the list free of duplicates, so one RemoveShowBuff is enough to take a buff out again.
    if (!p || p->HasShowBuff(buffId)) return;
    // Only listed: the buff message redraws the head display itself, for the buffs it shows.
    p->ShowBuffList.push_back(buffId);
}

// True only if the player is known and the buff was listed. The head display is not redrawn here;
// UpdateBuffShow does that from the same list.
bool RemotePlayerManager::RemoveShowBuff(std::string_view fighterId, int32_t buffId) {
    CORV_HOTFIX_HOOK(bool, "__RemotePlayerManager__RemoveShowBuff_String_Int32_Boolean__Delegate", this, fighterId,
                     buffId);
    RemotePlayerInfo* p = Find(fighterId);
    return p && EraseValue(p->ShowBuffList, buffId);
}

void RemotePlayerManager::UpdateBuffShow(std::string_view fighterId) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerManager__UpdateBuffShow_String_Void__Delegate", this, fighterId);
    RemotePlayerController* rp = GetController(fighterId);
    const RemotePlayerInfo* p = Find(fighterId);
    if (!rp || !p) return;
    // The head display draws the held record's shown buffs.
    if (FighterRegistryHooks::UpdateHeadBuffs) FighterRegistryHooks::UpdateHeadBuffs(*rp, ServerNumberOf(*p), p->ShowBuffList);
}

void RemotePlayerManager::OnRemotePlayerFishing(const Com::Message::S_DO_FISHING& msg) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerManager__OnRemotePlayerFishing_S_DO_FISHING_Void__Delegate", this, msg);
    const std::string& fighterId = msg.fighterid();
    const int32_t fishing = msg.fishing();
    RemotePlayerController* rp = GetController(fighterId);
    if (!rp) return;
    // Recorded even if the animation cannot play yet, as fishing plays only once the model is
    // built.
    if (RemotePlayerInfo* p = Find(fighterId)) p->FishingState = fishing;
    // Only 1 starts fishing; every other value stops it. The stance comes before the cast, so the
    // player is already fishing when the cast plays.
    if (fishing == 1) {
        rp->StartFishing();
        rp->FishingPaoGan();
    } else {
        rp->StopFishing();
    }
}

void RemotePlayerManager::SwitchSleep(std::string_view fighterId, bool isSleeping, int32_t bed) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerManager__SwitchSleep_String_Boolean_Int32_Void__Delegate", this, fighterId,
                     isSleeping, bed);
    if (RemotePlayerController* rp = GetController(fighterId)) {
        rp->SwitchSleep_ShengDian(isSleeping, bed);
        return;
    }
    // Held without an object: only the record.
    if (RemotePlayerInfo* p = Find(fighterId)) {
        p->sleeping = isSleeping;
        p->bedId = bed;
    }
}

// --- looks

void RemotePlayerManager::UpdateEquipPosStrong(int32_t p, int32_t iswear, int32_t lvl, std::string_view fighterID) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerManager__UpdateEquipPosStrong_Int32_Int32_Int32_String_Void__Delegate", this,
                     p, iswear, lvl, fighterID);
    // A player without an object in the scene takes no change, even if its record is held. Only
    // the record is written; no redress follows from here.
    if (!GetController(fighterID)) return;
    if (RemotePlayerInfo* info = Find(fighterID)) info->UpdateEquiPosStrongData(p, iswear, lvl);
}

void RemotePlayerManager::UpdataTitle(int32_t id, bool operation, std::string_view fighterID) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerManager__UpdataTitle_Int32_Boolean_String_Void__Delegate", this, id,
                     operation, fighterID);
    // Needs both the object and the record, because the head display is redrawn from the changed
    // list. Adding does not check for a title already listed, and removing takes out one
    // occurrence.
    RemotePlayerController* rp = GetController(fighterID);
    RemotePlayerInfo* p = Find(fighterID);
    if (!rp || !p) return;
    if (operation)
        p->titles.push_back(id);
    else
        EraseValue(p->titles, id);
    if (FighterRegistryHooks::UpdateTitles) FighterRegistryHooks::UpdateTitles(*rp, p->titles);
}

void RemotePlayerManager::UpdateRemotePlayerStyle(int32_t itemId, bool isOperation, std::string_view fighterId,
                                                  int32_t type) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerManager__UpdateRemotePlayerStyle_Int32_Boolean_String_Int32_Void__Delegate",
                     this, itemId, isOperation, fighterId, type);
    // Works on the record held by the object itself, not on a lookup by id, so what is changed is
    // what the object is dressed from. The record must change before the refresh.
    RemotePlayerController* rp = GetController(fighterId);
    RemotePlayerInfo* p = rp ? rp->info() : nullptr;
    if (!p) return;
    ApplyStyle(*p, itemId, isOperation, type);
    // Dressed again from the record (a player without its model is dressed when it arrives).
    if (rp->components && rp->components->equipModelMgr) rp->components->equipModelMgr->RefreshEquips();
}

// Puts one item into a record's look or takes it out, with no object needed. Fashions are unique
// by TYPE and the listed equipment sub types by SUB_TYPE: a new item takes the place of the worn
// one of its kind.
void RemotePlayerManager::ApplyStyle(RemotePlayerInfo& record, int32_t itemId, bool isOperation, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerManager__ApplyStyle_RemotePlayerInfo_Int32_Boolean_Int32_Void__Delegate",
                     nullptr, record, itemId, isOperation, type);
    RemotePlayerInfo* p = &record;
    if (!isOperation) {
        // The caller does not say which list holds the item, so it is taken out of all three; a
        // list without it is left unchanged.
        EraseValue(p->fashions, itemId);
        EraseValue(p->equips, itemId);
        EraseValue(p->extEquips, itemId);
        p->starPrecious = 0;
        return;
    }
    // Set only when a worn fashion was replaced. It then keeps the same item from being added to
    // the equipment as well, though an equipped item of its sub type is still swapped below.
    bool fashionHandled = false;
    const auto* fashions = LoadConfigManager::FashionContainer;
    if (const T_base_fashion* f = fashions ? fashions->dict.Get(itemId) : nullptr) {
        // A worn id without a table row matches nothing and stays in the list.
        auto same = std::find_if(p->fashions.begin(), p->fashions.end(), [&](int32_t worn) {
            const T_base_fashion* w = fashions->dict.Get(worn);
            return w && w->TYPE == f->TYPE;
        });
        if (same != p->fashions.end()) {
            *same = itemId;
            fashionHandled = true;
        } else {
            p->fashions.push_back(itemId);
        }
    }
    if (type == kStarEquipKind) p->starPrecious = itemId;
    // Only the sub types worn one at a time go on to the equipment list; an item without a row or
    // of another sub type ends here, with its fashion and star changes already made.
    const T_base_item* item = LoadConfigManager::GetItemBaseConfig(config::DecKey(itemId));
    if (!item || std::find(std::begin(kSingleSubTypes), std::end(kSingleSubTypes), item->SUB_TYPE) ==
                     std::end(kSingleSubTypes))
        return;
    // The match is by sub type, not by id: a worn item of sub type 100 is overwritten in its slot
    // by a new one of sub type 100, so the list does not grow.
    auto same = std::find_if(p->equips.begin(), p->equips.end(), [&](int32_t worn) {
        const T_base_item* w = LoadConfigManager::GetItemBaseConfig(config::DecKey(worn));
        return w && w->SUB_TYPE == item->SUB_TYPE;
    });
    if (same != p->equips.end())
        *same = itemId;
    else if (!fashionHandled)
        p->equips.push_back(itemId);
}

// --- map filter and view records

void RemotePlayerManager::InitNotSpwanMaps(bool lowMemory) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerManager__InitNotSpwanMaps_Boolean_Void__Delegate", this, lowMemory);
    // Read while there is no list: a value that fails leaves none, so a later call reads again.
    if (!lowMemory || NotSpwanMaps) return;
    const std::string value = config::GeneralValues::GetStringValue("noRemoteplayerMapIds");
    std::vector<int32_t> ids;
    // Tells an absent setting from one that is present but empty. Neither yields a list: the
    // absent one skips the loop, and the empty one fails on its first piece.
    bool ok = !value.empty() || config::GeneralValues::Has("noRemoteplayerMapIds");
    size_t start = 0;
    while (ok && start <= value.size()) {
        // Without a further semicolon find returns its largest value, and the minimum turns that
        // into the end of the text, so the last number needs no separator after it.
        const size_t end = std::min(value.find(';', start), value.size());
        int32_t id = 0;
        const auto [ptr, ec] = std::from_chars(value.data() + start, value.data() + end, id);
        // The number must fill its piece completely, so "12a" and a value too big for 32 bits both
        // fail. One bad piece rejects the whole list: "101;205" gives two maps, while "101;" fails
        // on the empty piece after the semicolon.
        if (ec != std::errc() || ptr != value.data() + end) ok = false;
        ids.push_back(id);
        start = end + 1;
    }
    if (!ok) {
        engine::LogError("generalContainer: noRemoteplayerMapIds error");
        return;
    }
    // Assigned only after every piece was read, so CheckCanSpwan never works with half a list.
    NotSpwanMaps = std::move(ids);
}

bool RemotePlayerManager::CheckCanSpwan() const {
    CORV_HOTFIX_HOOK(bool, "__RemotePlayerManager__CheckCanSpwan_Boolean__Delegate", this);
    // No list means no filter, the normal case on devices that are not low on memory.
    if (!NotSpwanMaps) return true;
    const MapManager* maps = MapManager::Instance();
    // Without a map manager the id 0 is looked up, so players are admitted unless the list names
    // 0.
    const int32_t map = maps ? maps->currentId : 0;
    return std::find(NotSpwanMaps->begin(), NotSpwanMaps->end(), map) == NotSpwanMaps->end();
}

void RemotePlayerManager::AddViewPlayer(const Com::Message::PlayerDataMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerManager__AddViewPlayer_PlayerDataMsg_Void__Delegate", this, msg);
    if (msg.fighterid().empty() || !CheckCanSpwan()) return;
    // Creates the entry on first sight and refreshes it in place afterwards, so buffs and
    // equipment positions merge as in SetValues.
    DicViewInfo[msg.fighterid()].SetValues(msg);
}

// Takes a full copy, so later changes to the held record do not show here unless they are written
// to both.
void RemotePlayerManager::AddViewPlayer(const RemotePlayerInfo& info) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerManager__AddViewPlayer_RemotePlayerInfo_Void__Delegate", this, info);
    if (info.fighterId.empty() || !CheckCanSpwan()) return;
    RemotePlayerInfo& v = DicViewInfo[info.fighterId];
    v = info;
    v.controller = {};  // the view record holds no object
}

void RemotePlayerManager::RemoveViewPlayer(std::string_view fighterId) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerManager__RemoveViewPlayer_String_Void__Delegate", this, fighterId);
    const auto it = DicViewInfo.find(fighterId);
    if (it == DicViewInfo.end()) return;
    // Mount and pet are taken off before the entry is erased, since the mount step also writes to
    // this entry.
    updateRemotePlayerMountState(fighterId, 0);
    ChangeFollowPet(fighterId, false, 0);
    DicViewInfo.erase(it);
}

// The pointer leads into the map itself and is good only until the entry is removed.
const RemotePlayerInfo* RemotePlayerManager::FindView(std::string_view fighterId) const {
    CORV_HOTFIX_HOOK(const RemotePlayerInfo*, "__RemotePlayerManager__FindView_String_RemotePlayerInfo__Delegate", this,
                     fighterId);
    const auto it = DicViewInfo.find(fighterId);
    return it == DicViewInfo.end() ? nullptr : &it->second;
}

void RemotePlayerManager::updateRemotePlayerMountState(std::string_view fighterId, int32_t state) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerManager__updateRemotePlayerMountState_String_Int32_Void__Delegate", this,
                     fighterId, state);
    // The state is recorded whatever the object: a player that gets off before its model is
    // built must not arrive riding when the model comes (the model reads the record).
    if (const auto it = DicViewInfo.find(fighterId); it != DicViewInfo.end()) it->second.mountState = state;
    // The view entry and the held record are separate copies and both take the state; Find also
    // reaches sleepers and beds.
    RemotePlayerInfo* p = Find(fighterId);
    if (p) p->mountState = state;
    RemotePlayerController* rp = GetController(fighterId);
    // Without a built model there is nothing to mount or dismount, so the recorded state is all
    // that changes.
    if (!rp || !rp->IsValid() || !rp->isSpawnedModel) return;
    // Getting on dresses the player again: the look puts it on the record's mount.
    if (state > 0 && rp->components && rp->components->equipModelMgr) rp->components->equipModelMgr->RefreshEquips();
    // Zero gets the player off and a positive state puts it on; a negative one is recorded without
    // touching the mount.
    if (state == 0)
        rp->HideMount(false);
    else if (state > 0)
        rp->ShowMount(true);
}

void RemotePlayerManager::ChangeStarEquip(std::string_view fighterId, bool on, int style) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerManager__ChangeStarEquip_String_Boolean_Int32_Void__Delegate", this,
                     fighterId, on, style);
    RemotePlayerController* rp = GetController(fighterId);
    // A change that arrives before the model is built is dropped here and not kept for later;
    // neither the held record nor the view entry is written.
    if (!rp || !rp->IsCompInitialed_get()) return;
    if (on)
        rp->AddMaigcWeapon(style);
    else
        rp->RemoveMagic();
}

void RemotePlayerManager::ChangeFollowPet(std::string_view fighterId, bool on, int style) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerManager__ChangeFollowPet_String_Boolean_Int32_Void__Delegate", this,
                     fighterId, on, style);
    RemotePlayerController* rp = GetController(fighterId);
    if (!rp || !rp->IsCompInitialed_get()) return;
    // Other players' pets hidden by the settings: a pet is removed, never shown.
    const SystemSettingController* settings = GameServices::settingController;
    // Removal is always carried out, whatever the settings say, so a pet shown earlier can be
    // taken away after pets are hidden. Without a settings controller pets are shown.
    if (!on)
        rp->RemoveBaobao();
    else if (!settings || !settings->dontShowElf())
        rp->SpawnBaobao(style);
}

// The argument does not decide anything: each player's ShowGlove reads the main player's glove
// option for itself, so this call only tells them to look again.
void RemotePlayerManager::ShowRemoteGlove(bool arg0) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerManager__ShowRemoteGlove_Boolean_Void__Delegate", this, arg0);
    for (auto& [id, ref] : RemotePlayerControllers)
        if (RemotePlayerController* rp = ref.get()) rp->ShowGlove();
}

// Applies the switch to the players in the scene at the time of the call: pets, names and shadows
// one by one, their layer once for the camera. Nothing is stored for players who arrive later.
void RemotePlayerManager::ShowRemotePlayerPet(bool show) {
    CORV_HOTFIX_HOOK(void, "__RemotePlayerManager__ShowRemotePlayerPet_Boolean_Void__Delegate", this, show);
    for (auto& [id, ref] : RemotePlayerControllers) {
        RemotePlayerController* rp = ref.get();
        if (!rp) continue;
        // The manual flag only matters for the main player: a ridden mount stays hidden until
        // the next mount change, in both directions.
        rp->HideMount(show);
        if (WorldObjectHooks::HidePets) WorldObjectHooks::HidePets(*rp, show);
        rp->SetCanShowName(show);
        rp->On_Off_Shadow(show);
    }
    // The camera shows or hides the whole layer at once, which also covers players spawned after
    // the loop, since Spawn puts them on the same layer.
    if (FreeLookCam* cam = FreeLookCam::Instance()) cam->SetCullingMask(kRemoteLayer, show);
}
