#pragma once
// A character's following figures: its elf, baby pets by follower id, the magic weapon floating
// beside it and the NPC followers a quest attached. Spawns, replaces (another style for the same
// slot), removes, hides and shows them and runs their per-frame update.
#include <map>
#include <memory>

#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/ElfController.h"

class PetsManager : public IPetsPart {
public:
    explicit PetsManager(BaseController* owner);
    ~PetsManager() override;

    // No baby pets on the maps of the general value "nopet_mapids".
    bool CanSpanBaoBao() const override;
    bool HasInitialisedBaoBao() const override;
    // Shows the figure in its slot unless the same style is there already (style 0: nothing).
    void SpawnPet(BaseController* master, eElfType type, const ElfInfo& info) override;
    // Always (re)creates the figure in its slot.
    void SpawnPvpPet(BaseController* master, eElfType type, const ElfInfo& info) override;
    void ForceRemovePets(bool elf, bool baby, bool magic) override;
    // -1: every NPC follower.
    void RemoveNpcFollower(int npcfollowerid) override;
    void HidePets(bool show);
    void ShowNPCFollowers(bool show);
    void UpdatePets();
    void Update() override {
        CORV_HOTFIX_HOOK(void, "__PetsManager__Update_Void__Delegate", this);
        UpdatePets();
    }
    // The first baby pet not hidden by the shield state.
    ElfController* GetDefaultPet() const;
    ElfController* GetTargetPetController(eElfType type, int followerId) const;
    int GetTargetPetId(eElfType type, int followerId) const;
    // Puts a figure in its slot (a baby pet's or an NPC follower's under its follower id); a
    // baby pet's slot takes no empty figure. Another type has no slot.
    void SetTargetPetController(const engine::Ref<ElfController>& elf, eElfType type, int followerId);
    // Called when a figure's model is ready; nothing waits for it here.
    void ModelInitialReady();
    void Clear() override;

    // One figure and the description it was spawned from (the figure reads it).
    struct Figure {
        engine::Ref<ElfController> elf;
        std::unique_ptr<ElfInfo> info;
    };
    Figure elfController;
    std::map<int, Figure> baobaoController;
    Figure magicController;
    std::map<int, Figure> npcFollowerControllerdict;

private:
    Figure* Slot(eElfType type, int followerId, bool create);
    const Figure* Slot(eElfType type, int followerId) const;
    void Spawn(BaseController* master, eElfType type, const ElfInfo& info);
    static void Leave(Figure& f);
};
