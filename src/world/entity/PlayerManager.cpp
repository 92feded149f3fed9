/*
 * Keeps the map's registry of fighters by id and passes frame and life-cycle events on to the
 * services in PlayerManagerHooks. Awake makes the newest component the live one in s_instance,
 * copies the older one's entries and marks the older one yielded, after which its Update,
 * LateUpdate and OnDestroy return early. GetObjectByFighterID tries the registry and then
 * FindMonster. Hooks may be unset, so each is tested before it is called.
 */
#include "world/entity/PlayerManager.h"

#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "engine/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "hotfix/Hook.h"

CORV_TYPE(PlayerManager, engine::Behaviour, engine::Field("cam", &PlayerManager::cam),
          engine::Field("petParent", &PlayerManager::petParent), engine::Field("mountParent", &PlayerManager::mountParent),
          engine::Field("bedParent", &PlayerManager::bedParent));

namespace {
// Indexes 0 .. count - 2, as the game draws; a one-entry list still gives its entry.
std::string Draw(const std::vector<std::string>& list) {
    if (list.empty()) return {};
    // With 5 entries this is Range(0, 4), giving 0 to 3; with one entry it is Range(0, 0), giving
    // 0.
    return list[size_t(engine::Random::Range(0, int(list.size()) - 1))];
}
}  // namespace

RoleInfo* PlayerManager::characterInfo = nullptr;

void PlayerManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__PlayerManager__Awake_Void__Delegate", this);
    // One registry for the run: the map scene's object keeps itself across scene loads; a newer
    // one (the scene loaded again) takes over the registered objects and the old one retires
    // without clearing the combat services the newer one starts.
    if (PlayerManager* old = s_instance.get(); old && old != this) {
        // Only the pointers are copied; an id already in the new registry takes the older
        // component's entry.
        for (const auto& [id, bc] : old->Recipients) Recipients.Set(id, bc);
        // Set before the destroy, so that the old component's OnDestroy returns before it reaches
        // the clearing hooks.
        old->yielded_ = true;
        // When both components sit on one object, destroying it would take the new one along, so
        // the old one merely stays idle.
        if (old->gameObject() && old->gameObject() != gameObject())
            engine::Destroy(engine::Ref<engine::Object>(old->gameObject()));
    }
    // Published before the hooks run, so a service that asks for Instance() while starting gets
    // this component.
    s_instance = engine::RefOf(*this);
    if (gameObject() && !gameObject()->transform()->parent()) engine::DontDestroyOnLoad(gameObject());
    bclist.reserve(50);
    for (auto* l : {&bcNpc, &bcMonster, &bcPasserby, &bcPet}) l->reserve(50);
    // A camera set by the scene comes first, then the main screen's, then the engine's main one.
    // cameraCurrent() stores what it finds in cam, so its result is not needed here.
    if (!cam) cameraCurrent();
    if (!cam) cam = engine::Camera::main();
    if (PlayerManagerHooks::StartCombatServices) PlayerManagerHooks::StartCombatServices();
    if (PlayerManagerHooks::StartMonsterAI) PlayerManagerHooks::StartMonsterAI();
}

PlayerManager& PlayerManager::EnsureInstance() {
    CORV_HOTFIX_HOOK(PlayerManager&, "__PlayerManager__EnsureInstance_Object__Delegate", nullptr);
    if (PlayerManager* live = s_instance.get()) return *live;
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("PlayerManager");
    engine::DontDestroyOnLoad(go);
    go->AddComponent<PlayerManager>();
    // Relies on AddComponent having run Awake, which fills s_instance; without that this would
    // dereference null.
    return *s_instance;
}

void PlayerManager::Update() {
    CORV_HOTFIX_HOOK(void, "__PlayerManager__Update_Void__Delegate", this);
    if (yielded_) return;
    if (PlayerManagerHooks::FrameServices) PlayerManagerHooks::FrameServices();
    if (PlayerManagerHooks::StepCombat) PlayerManagerHooks::StepCombat();
}

void PlayerManager::LateUpdate() {
    CORV_HOTFIX_HOOK(void, "__PlayerManager__LateUpdate_Void__Delegate", this);
    if (yielded_) return;
    if (PlayerManagerHooks::AfterFrame) PlayerManagerHooks::AfterFrame(*this);
}

void PlayerManager::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__PlayerManager__OnDestroy_Void__Delegate", this);
    if (yielded_) return;
    if (PlayerManagerHooks::ClearCombatServices) PlayerManagerHooks::ClearCombatServices();
    if (PlayerManagerHooks::ClearMonsterAI) PlayerManagerHooks::ClearMonsterAI();
    // The registry outlives the component only as long as the objects themselves: a later map
    // makes its own.
    if (s_instance.get() == this) s_instance.reset();
}

void PlayerManager::AddRecipients(const std::string& fightID, BaseController* bc) {
    CORV_HOTFIX_HOOK(void, "__PlayerManager__AddRecipients_String_BaseController_Void__Delegate", this, fightID, bc);
    // A refused call leaves an entry already under that id in place. The registry holds plain
    // pointers and owns nothing, so a controller must be removed before it is freed.
    if (fightID.empty() || !bc) return;
    Recipients.Set(fightID, bc);
}

void PlayerManager::RemoveRecipients(const std::string& fightID) {
    CORV_HOTFIX_HOOK(void, "__PlayerManager__RemoveRecipients_String_Void__Delegate", this, fightID);
    Recipients.Remove(fightID);
}

BaseController* PlayerManager::GetRecipient(const std::string& fightID) const {
    CORV_HOTFIX_HOOK(BaseController*, "__PlayerManager__GetRecipient_String_BaseController__Delegate", this, fightID);
    // Find gives the address of the stored pointer, or null when the id is absent.
    BaseController* const* found = Recipients.Find(fightID);
    return found ? *found : nullptr;
}

BaseController* PlayerManager::GetObjectByFighterID(const std::string& fightID) const {
    CORV_HOTFIX_HOOK(BaseController*, "__PlayerManager__GetObjectByFighterID_String_BaseController__Delegate", this,
                     fightID);
    if (BaseController* bc = GetRecipient(fightID)) return bc;
    return FindMonster ? FindMonster(fightID) : nullptr;
}

engine::Ref<engine::Camera> PlayerManager::cameraCurrent() {
    CORV_HOTFIX_HOOK(engine::Ref<engine::Camera>, "__PlayerManager__get_cameraCurrent_Camera__Delegate", this);
    // The hook is asked again on each call while cam is empty, so a camera that appears later is
    // still picked up.
    if (!cam && PlayerManagerHooks::MainCamera) cam = PlayerManagerHooks::MainCamera();
    return cam;
}

uint32_t PlayerManager::SelectRootGuid() const {
    CORV_HOTFIX_HOOK(uint32_t, "__PlayerManager__get_SelectRootGuid_UInt32__Delegate", this);
    return PlayerManagerHooks::SelectRootGuid ? PlayerManagerHooks::SelectRootGuid() : 0;
}

bool PlayerManager::isCombatStats() const {
    CORV_HOTFIX_HOOK(bool, "__PlayerManager__isCombatStats_Boolean__Delegate", this);
    return PlayerManagerHooks::IsCombatStats ? PlayerManagerHooks::IsCombatStats() : false;
}

std::string PlayerManager::getPlayerName(const DataBase* db) {
    CORV_HOTFIX_HOOK(std::string, "__PlayerManager__getPlayerName_DataBase_String__Delegate", nullptr, db);
    if (!db) return {};
    std::string name = Draw(db->Surname_surname_list);
    // Range(0, 2) gives 0 or 1: 0 picks the boys' list and 1 the girls'.
    name += Draw(engine::Random::Range(0, 2) == 0 ? db->Surname_boyname_List : db->Surname_girlname_List);
    return name;
}

std::string PlayerManager::getPlayerName() {
    CORV_HOTFIX_HOOK(std::string, "__PlayerManager__getPlayerName_String__Delegate", nullptr);
    // Gives an empty name while languageDatabase is null.
    return getPlayerName(LoadConfigManager::languageDatabase);
}
