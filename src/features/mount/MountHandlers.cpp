/*
 * Applies the server's mount replies to the game state. Own-player replies go to Pad_MountData,
 * which does the work; the equip reply also writes the mount ids into the player's role first. The
 * transformation and equip replies carry a fighter id, and for another fighter the ids are written
 * to that remote player's base attributes and its look is refreshed. The table at the end ties
 * message ids to handler classes and factories.
 */
#include "features/mount/MountHandlers.h"

#include "engine/Log.h"
#include "features/mount/Pad_MountData.h"
#include "features/pet/PetData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/objects/RemotePlayerController.h"
#include "world/objects/RemotePlayerManager.h"

namespace NetSocket::Handler {

namespace {

// Logs a missing data object and still returns null, so callers test the result and drop the
// reply.
Pad_MountData* Mounts() {
    Pad_MountData* mounts = Pad_MountData::Get();
    if (!mounts) engine::LogError("mount reply: no mount data object");
    return mounts;
}

// An empty id never matches, otherwise a message without an id would equal a role whose id is not
// set yet. A true result also proves that characterInfo is not null, which SEquipMountHandler
// relies on.
bool IsMainFighter(const std::string& fighterId) {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role && !fighterId.empty() && role->fighterId == fighterId;
}

// Accepts null, since the main character may have no controller when a reply arrives.
void RefreshLook(BaseController* bc) {
    if (bc && bc->components && bc->components->equipModelMgr) bc->components->equipModelMgr->RefreshEquips();
}

// Another player's ridden mount and transformation; a fighter without a controller is ignored.
void SetRemoteMount(const std::string& fighterId, const int32_t* mountId, int32_t changeId) {
    RemotePlayerManager* players = RemotePlayerManager::Instance();
    const engine::Ref<RemotePlayerController>* found = players ? players->RemotePlayerControllers.Find(fighterId) : nullptr;
    // The second test covers an entry that is in the map but whose reference is empty.
    if (!found || !*found) return;
    RemotePlayerController* rp = found->get();
    if (!rp->components || !rp->components->attr || !rp->components->attr->mBaseAttrib) return;
    BaseAttrInfo* base = rp->components->attr->mBaseAttrib;
    // Both ids are written before RefreshLook, so the rebuild runs with the new values in place. A
    // null mountId leaves the ridden mount as it was.
    base->UseMountChangeId = changeId;
    if (mountId) base->UseMountId = *mountId;
    RefreshLook(rp);
}

}  // namespace

void SGetMountInitHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetMountInitHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_MountData* mounts = Mounts()) mounts->InitSelfMountInfo(*_msg);
}

void SActiveMountHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SActiveMountHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_MountData* mounts = Mounts()) mounts->ActiveMountRes(*_msg);
}

void SGetUpStarMountHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetUpStarMountHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_MountData* mounts = Mounts()) mounts->UpStarRes(*_msg);
}

void SGetMountTransformHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetMountTransformHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (IsMainFighter(_msg->fighterid())) {
        if (Pad_MountData* mounts = Mounts()) mounts->TransfromStarRes(*_msg);
        return;
    }
    DoOther();
}

void SGetMountTransformHandler::DoOther() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetMountTransformHandler__DoOther_Void__Delegate", this);
    // Checked again because DoOther is public and can be called without going through action.
    if (!_msg) return;
    // Another player in view rides the reply's mount in the reply's transformation, whatever its type.
    const int32_t mountId = _msg->mountid();
    SetRemoteMount(_msg->fighterid(), &mountId, _msg->changeid());
}

void SGetWashMountHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetWashMountHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_MountData* mounts = Mounts()) mounts->WashMountRes(*_msg);
}

void SGetSkillInfoPutHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetSkillInfoPutHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_MountData* mounts = Mounts()) mounts->ChangeSkillPosRes(*_msg);
}

void SEquipMountHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEquipMountHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (IsMainFighter(_msg->fighterid())) {
        RoleInfo* role = PlayerManager::characterInfo;
        // The role's ids change first, so the skill update, the look and the final notification
        // run with the new mount in place. Without a data object only its two calls are skipped;
        // the ids and the look still change.
        role->UseMountId = _msg->mountid();
        role->UseMountChangeId = _msg->changeid();
        Pad_MountData* mounts = Mounts();
        if (mounts) mounts->SetMounSkill();
        RefreshLook(BaseController::MainCharacter);
        if (mounts) mounts->PostActiveMountRes();
        return;
    }
    const int32_t mountId = _msg->mountid();
    SetRemoteMount(_msg->fighterid(), &mountId, _msg->changeid());
}

void SPetSkillHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPetSkillHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (PetData* pets = PetData::Get()) pets->UpPetSkillRes(_msg.get());
    // Uses Get directly, so a missing data object is passed over here without the log line of
    // Mounts.
    if (Pad_MountData* mounts = Pad_MountData::Get()) mounts->UpMountSkillRes(*_msg);
}

namespace {

// Static storage keeps the span returned by MountHandlerEntries valid for the whole run. A new
// handler needs its row here.
constexpr HandlerEntry kEntries[] = {
    {11210, "SGetMountInitHandler", &MakeHandler<SGetMountInitHandler>},
    {11212, "SActiveMountHandler", &MakeHandler<SActiveMountHandler>},
    {11214, "SGetUpStarMountHandler", &MakeHandler<SGetUpStarMountHandler>},
    {11216, "SGetMountTransformHandler", &MakeHandler<SGetMountTransformHandler>},
    {11218, "SGetWashMountHandler", &MakeHandler<SGetWashMountHandler>},
    {11220, "SGetSkillInfoPutHandler", &MakeHandler<SGetSkillInfoPutHandler>},
    {11222, "SEquipMountHandler", &MakeHandler<SEquipMountHandler>},
    {11474, "SPetSkillHandler", &MakeHandler<SPetSkillHandler>},
};

}  // namespace

std::span<const HandlerEntry> MountHandlerEntries() { return kEntries; }

namespace {
// Built during static initialization; kEntries is constexpr, so it is ready by then whatever the
// order of other files.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
