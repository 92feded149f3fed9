/*
 * Fills static function slots in lower layers, so that they reach the mount feature without
 * including its headers. The id lookup and the skill reply fetch the mount data when called, so it
 * may still be absent when InstallMountLinks runs.
 */
#include "features/mount/MountLinks.h"

#include "features/mount/CServicesMount.h"
#include "features/mount/Pad_MountData.h"
#include "features/pet/BoxItem.h"
#include "world/objects/Mount.h"
#include "world/objects/RemotePlayerManager.h"
#include "world/skills/SkillHandlers.h"
#include "features/stronger/Pad_StrongerData.h"

namespace {

// Without mount data the id comes back unchanged: 12 gives 12.
int32_t SendPutMountBaseId(int32_t mountId) {
    Pad_MountData* mounts = Pad_MountData::Get();
    return mounts ? mounts->GetSendPutMountBaseID(mountId) : mountId;
}

// Another player shows its transformation's model while one is in use, else its mount's.
int32_t RemoteMountModel(int32_t useMountId, int32_t useMountChangeId) {
    // Ids start at 1, so 0 falls through to the mount's own model.
    if (useMountChangeId >= 1) return Pad_MountData::GetChangeModelId(useMountChangeId);
    return Pad_MountData::GetMountModelId(useMountId, false);
}

}  // namespace

void InstallMountLinks() {
    // The be-stronger guide scores this feature by its combat points.
    Pad_StrongerData::SetScorerOf<Pad_MountData>(Pad_StrongerData::StrongerType::Mounts,
                                                 [](auto& d) { return d.GetAllMountFightValue(); });
    BoxItem::SendPutMountSkillMsg = &CServicesMount::SendPutMountSkillMsg;
    Mount::GetSendPutMountBaseID = &SendPutMountBaseId;
    RemotePlayerManager::MountModelOf = &RemoteMountModel;
    // A reply that arrives while there is no mount data is dropped.
    SkillHandlerLinks::mountSkillRes = [](const Com::Message::S_GET_SKILL_DATA& msg) {
        if (Pad_MountData* mounts = Pad_MountData::Get()) mounts->MountSkillRes(msg);
    };
}
