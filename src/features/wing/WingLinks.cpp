// The hooks the wings provides: its numbered properties of the role's property sync.
#include "features/wing/WingLinks.h"

#include <string>

#include "features/wing/Pad_WingData.h"
#include "features/role/RoleHandlers.h"
#include "ui/PadDataManager.h"
#include "features/stronger/Pad_StrongerData.h"
#include "features/team/Pad_TeamData.h"

void InstallWingLinks() {
    // The be-stronger guide scores this feature by its combat points.
    Pad_StrongerData::SetScorerOf<Pad_WingData>(Pad_StrongerData::StrongerType::Wings,
                                                [](auto& d) { return d.GetFightValue(); });
    using Recv = NetSocket::Handler::SSynPropertyNewHandler;
    static constexpr auto wing = [] { return PadDataManager::Get<Pad_WingData>("WingData"); };
    Recv::SetReceiver(58, [](int32_t v, const std::string&, int32_t) { if (auto* w = wing()) w->CurWingLevel = v; });
    Recv::SetReceiver(59, [](int32_t, const std::string& s, int32_t) { if (auto* w = wing()) w->UpdateBallLevel(s); });
    Recv::SetReceiver(60, [](int32_t, const std::string& s, int32_t) { if (auto* w = wing()) w->UpdateBallBless(s); });
    // The team mates' looks take the wing model of their wing id.
    Pad_TeamData::GetWingModel = [](int32_t wingId) {
        auto* w = PadDataManager::Get<Pad_WingData>("WingData");
        return w ? w->GetWingModel(wingId) : 0;
    };
}
