// The hooks the artifact provides: its numbered properties of the role's property sync.
#include "features/artifact/ArtifactLinks.h"

#include <string>

#include "features/artifact/Pad_ShenQiData.h"
#include "features/role/RoleHandlers.h"
#include "ui/PadDataManager.h"
#include "features/stronger/Pad_StrongerData.h"
#include "features/stronger/StrongShengqi.h"

void InstallArtifactLinks() {
    // The be-stronger guide scores this feature by its combat points.
    StrongShengqi::OwnsArtifact = [] {
        const auto* d = PadDataManager::Get<Pad_ShenQiData>("_shenQiData");
        return d && d->IsHasShenQi();
    };
    Pad_StrongerData::SetScorerOf<Pad_ShenQiData>(Pad_StrongerData::StrongerType::ShenQi,
                                                  [](auto& d) { return d.GetFightValue(); });
    using Recv = NetSocket::Handler::SSynPropertyNewHandler;
    Recv::SetReceiver(243, [](int32_t v, const std::string&, int32_t) {
        if (Pad_ShenQiData* d = Pad_ShenQiData::Current()) d->BuyJFCnt = v;
    });
    Recv::SetReceiver(244, [](int32_t v, const std::string&, int32_t) {
        if (Pad_ShenQiData* d = Pad_ShenQiData::Current()) d->BuyJLCnt = v;
    });
}
