// The hooks the artifact provides: its numbered properties of the role's property sync.
#include "features/artifact/ArtifactLinks.h"

#include <string>

#include "features/artifact/Pad_ShenQiData.h"
#include "features/role/RoleHandlers.h"
#include "ui/PadDataManager.h"

void InstallArtifactLinks() {
    using Recv = NetSocket::Handler::SSynPropertyNewHandler;
    Recv::SetReceiver(243, [](int32_t v, const std::string&, int32_t) {
        if (Pad_ShenQiData* d = Pad_ShenQiData::Current()) d->BuyJFCnt = v;
    });
    Recv::SetReceiver(244, [](int32_t v, const std::string&, int32_t) {
        if (Pad_ShenQiData* d = Pad_ShenQiData::Current()) d->BuyJLCnt = v;
    });
}
