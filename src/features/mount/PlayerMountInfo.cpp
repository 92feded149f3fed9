/*
 * Copies one mount record from the server's message into plain fields, keeping the change pairs in
 * message order; only recpro is converted on the way, by Pad_MountData::GetResValue.
 */
#include "features/mount/PlayerMountInfo.h"

#include "features/mount/Pad_MountData.h"
#include "protocol/proto/mount.pb.h"

PlayerMountInfo::PlayerMountInfo(const Com::Message::PlayerMountMessage& msg) {
    Id = msg.id();
    PlayerId = msg.playerid();
    MountId = msg.mountid();
    StarLevel = msg.starlevel();
    RecId = msg.recid();
    RecExp = msg.recexp();
    RecLevel = msg.reclevel();
    RecNum = msg.recnum();
    MountChangeId.reserve(size_t(msg.mountchangeid_size()));
    for (const auto& change : msg.mountchangeid()) MountChangeId.push_back({change.key(), change.value()});
    RecPro = Pad_MountData::GetResValue(msg.recpro());
}
