/*
 * Keeps the figures that accompany one character and drives their life from spawn to leave. Elf
 * and magic figures have a single slot, while baby pets and NPC followers are stored in maps by
 * follower id; Slot turns a type and id into the matching Figure. SpawnPet filters requests before
 * Spawn, which empties the slot, builds the new object and stores it through
 * SetTargetPetController. Removal goes through Leave, so a figure gets OnLeave before its
 * reference and record are dropped.
 */
#include "world/objects/PetsManager.h"

#include <algorithm>

#include "core/data/GameConst.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "hotfix/Hook.h"
#include "session/GameServices.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/MapManager.h"

PetsManager::PetsManager(BaseController* owner) : IPetsPart(owner) {}

// During destruction the virtual call resolves to this class's own Clear. Running it after an
// earlier Clear is harmless, since the maps are then empty and Leave skips empty slots.
PetsManager::~PetsManager() { Clear(); }

bool PetsManager::CanSpanBaoBao() const {
    CORV_HOTFIX_HOOK(bool, "__PetsManager__CanSpanBaoBao_Boolean__Delegate", this);
    const GameConst* consts = GameServices::GameConst;
    const MapManager* maps = MapManager::Instance();
    // Without constants or a map manager nothing can be looked up, so baby pets are allowed.
    if (!consts || !maps) return true;
    const auto& ids = consts->NoPetMapIDs();
    return std::find(ids.begin(), ids.end(), maps->currentId) == ids.end();
}

bool PetsManager::HasInitialisedBaoBao() const {
    CORV_HOTFIX_HOOK(bool, "__PetsManager__HasInitialisedBaoBao_Boolean__Delegate", this);
    for (const auto& [id, f] : baobaoController)
        if (f.elf && f.elf->IsInitial) return true;
    return false;
}

// Elf and Magic ignore followerId and create. For the two map types an unknown id gives null
// unless create is true, which inserts an empty Figure. The pointer stays valid until that entry
// is erased, because std::map does not move its nodes.
PetsManager::Figure* PetsManager::Slot(eElfType type, int followerId, bool create) {
    CORV_HOTFIX_HOOK(PetsManager::Figure*, "__PetsManager__Slot_Object_Int32_Boolean_Figure__Delegate", this, type,
                     followerId, create);
    switch (type) {
        case eElfType::Elf: return &elfController;
        case eElfType::Magic: return &magicController;
        case eElfType::BaoBao: {
            auto it = baobaoController.find(followerId);
            if (it != baobaoController.end()) return &it->second;
            return create ? &baobaoController[followerId] : nullptr;
        }
        case eElfType::NpcFollower: {
            auto it = npcFollowerControllerdict.find(followerId);
            if (it != npcFollowerControllerdict.end()) return &it->second;
            return create ? &npcFollowerControllerdict[followerId] : nullptr;
        }
    }
    return nullptr;
}

const PetsManager::Figure* PetsManager::Slot(eElfType type, int followerId) const {
    CORV_HOTFIX_HOOK(const PetsManager::Figure*, "__PetsManager__Slot_Object_Int32_Figure__Delegate", this, type,
                     followerId);
    // The cast is sound because create is false: the lookup inserts nothing.
    return const_cast<PetsManager*>(this)->Slot(type, followerId, false);
}

ElfController* PetsManager::GetTargetPetController(eElfType type, int followerId) const {
    CORV_HOTFIX_HOOK(ElfController*, "__PetsManager__GetTargetPetController_Object_Int32_ElfController__Delegate", this,
                     type, followerId);
    const Figure* f = Slot(type, followerId);
    return f ? f->elf.get() : nullptr;
}

// Returns 0 for a missing slot, an empty one or a figure without a record, so 0 doubles as "no
// pet".
int PetsManager::GetTargetPetId(eElfType type, int followerId) const {
    CORV_HOTFIX_HOOK(int, "__PetsManager__GetTargetPetId_Object_Int32_Int32__Delegate", this, type, followerId);
    // The figure's own record: a figure stored by hand brings its record with it.
    const Figure* f = Slot(type, followerId);
    const ElfInfo* info = f && f->elf ? f->elf->GetElfInfo() : nullptr;
    return info ? info->Style : 0;
}

// Empties the slot but leaves its map entry in place; callers erase that themselves. OnLeave runs
// first, while the record still exists, and the record is freed last because the figure reads it
// through a raw pointer.
void PetsManager::Leave(Figure& f) {
    CORV_HOTFIX_HOOK(void, "__PetsManager__Leave_Figure_Void__Delegate", nullptr, &f);
    if (ElfController* e = f.elf.get()) e->OnLeave();
    f.elf = {};
    f.info.reset();
}

void PetsManager::Spawn(BaseController* master, eElfType type, const ElfInfo& info) {
    CORV_HOTFIX_HOOK(void, "__PetsManager__Spawn_BaseController_Object_ElfInfo_Void__Delegate", this, master, type,
                     &info);
    Figure* slot = Slot(type, info.NpcFollowerID, true);
    if (!slot) return;
    if (slot->elf) Leave(*slot);
    PlayerManager* registry = PlayerManager::Instance();
    engine::Ref<engine::Transform> parent = registry ? registry->petParent : engine::Ref<engine::Transform>();
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("elf", parent);
    if (master && master->CacheTrans) go->transform()->SetRotation(master->CacheTrans->rotation());
    // The slot owns a copy of the description, made before SpawnElf receives its address. The
    // caller's info therefore need not outlive this call.
    slot->info = std::make_unique<ElfInfo>(info);
    engine::Ref<ElfController> elf = go->AddComponent<ElfController>();
    elf->SpawnElf(eObjectType::Elf, master, type, slot->info.get());
    SetTargetPetController(elf, type, info.NpcFollowerID);
}

// Swaps only the figure reference: the previous one gets no OnLeave here and the slot's record is
// untouched. Spawn has already called Leave by this point.
void PetsManager::SetTargetPetController(const engine::Ref<ElfController>& elf, eElfType type, int followerId) {
    CORV_HOTFIX_HOOK(void, "__PetsManager__SetTargetPetController_ElfController_eElfType_Int32_Void__Delegate", this,
                     elf, type, followerId);
    // Stops an empty reference from creating a map entry for a baby pet that does not exist.
    if (type == eElfType::BaoBao && !elf) return;
    if (Figure* slot = Slot(type, followerId, true)) slot->elf = elf;
}

void PetsManager::ModelInitialReady() {
    CORV_HOTFIX_HOOK(void, "__PetsManager__ModelInitialReady_Void__Delegate", this);
}

void PetsManager::SpawnPet(BaseController* master, eElfType type, const ElfInfo& info) {
    CORV_HOTFIX_HOOK(void, "__PetsManager__SpawnPet_BaseController_eElfType_ElfInfo_Void__Delegate", this, master, type,
                     info);
    if (info.Style == 0) return;
    // With style 5 in the slot, a request for 5 ends here, while 7 goes on to Spawn and replaces
    // it. An empty slot reports 0, which no request reaching this line can equal.
    if (GetTargetPetId(type, info.NpcFollowerID) == info.Style) return;
    Spawn(master, type, info);
}

void PetsManager::SpawnPvpPet(BaseController* master, eElfType type, const ElfInfo& info) {
    CORV_HOTFIX_HOOK(void, "__PetsManager__SpawnPvpPet_BaseController_eElfType_ElfInfo_Void__Delegate", this, master,
                     type, info);
    // Neither SpawnPet check applies: the same style is rebuilt and style 0 is not filtered out.
    Spawn(master, type, info);
}

void PetsManager::ForceRemovePets(bool elf, bool baby, bool magic) {
    CORV_HOTFIX_HOOK(void, "__PetsManager__ForceRemovePets_Boolean_Boolean_Boolean_Void__Delegate", this, elf, baby,
                     magic);
    if (elf) Leave(elfController);
    if (baby) {
        // Clearing the map alone would drop the references without OnLeave, so the figures leave
        // first. NPC followers are not covered by this method.
        for (auto& [id, f] : baobaoController) Leave(f);
        baobaoController.clear();
    }
    if (magic) Leave(magicController);
}

void PetsManager::RemoveNpcFollower(int npcfollowerid) {
    CORV_HOTFIX_HOOK(void, "__PetsManager__RemoveNpcFollower_Int32_Void__Delegate", this, npcfollowerid);
    if (npcfollowerid == -1) {
        for (auto& [id, f] : npcFollowerControllerdict) Leave(f);
        npcFollowerControllerdict.clear();
        return;
    }
    auto it = npcFollowerControllerdict.find(npcfollowerid);
    if (it == npcFollowerControllerdict.end()) return;
    Leave(it->second);
    npcFollowerControllerdict.erase(it);
}

void PetsManager::HidePets(bool show) {
    CORV_HOTFIX_HOOK(void, "__PetsManager__HidePets_Boolean_Void__Delegate", this, show);
    if (ElfController* e = elfController.elf.get()) e->Hide(show);
    for (auto& [id, f] : baobaoController)
        if (ElfController* e = f.elf.get()) e->Hide(show);
    if (ElfController* e = magicController.elf.get()) e->Hide(show);
}

void PetsManager::ShowNPCFollowers(bool show) {
    CORV_HOTFIX_HOOK(void, "__PetsManager__ShowNPCFollowers_Boolean_Void__Delegate", this, show);
    for (auto& [id, f] : npcFollowerControllerdict)
        if (ElfController* e = f.elf.get()) e->Hide(show);
}

// Runs while iterating the maps, so an UpdateController that erased its own entry would invalidate
// the loop's iterator.
void PetsManager::UpdatePets() {
    CORV_HOTFIX_HOOK(void, "__PetsManager__UpdatePets_Void__Delegate", this);
    if (ElfController* e = elfController.elf.get()) e->UpdateController();
    for (auto& [id, f] : baobaoController)
        if (ElfController* e = f.elf.get()) e->UpdateController();
    if (ElfController* e = magicController.elf.get()) e->UpdateController();
    for (auto& [id, f] : npcFollowerControllerdict)
        if (ElfController* e = f.elf.get()) e->UpdateController();
}

// The map is ordered by follower id, so the lowest id wins: with pets 3 and 8 and 3 shielded, 8 is
// returned. Null when there is no unshielded baby pet.
ElfController* PetsManager::GetDefaultPet() const {
    CORV_HOTFIX_HOOK(ElfController*, "__PetsManager__GetDefaultPet_ElfController__Delegate", this);
    for (const auto& [id, f] : baobaoController)
        if (ElfController* e = f.elf.get(); e && !e->IsShield()) return e;
    return nullptr;
}

void PetsManager::Clear() {
    CORV_HOTFIX_HOOK(void, "__PetsManager__Clear_Void__Delegate", this);
    ForceRemovePets(true, true, true);
    RemoveNpcFollower(-1);
    // Dropped last, so the owner is still set while the figures run OnLeave.
    controller = nullptr;
}
