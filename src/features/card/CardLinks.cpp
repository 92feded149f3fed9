// The hooks the card collection provides: its numbered properties of the role's property sync.
#include "features/card/CardLinks.h"

#include <string>

#include "features/card/Pad_CardData.h"
#include "features/role/RoleHandlers.h"
#include "ui/PadDataManager.h"
#include "features/stronger/Pad_StrongerData.h"

// Connects the numbered role properties to the card data object. Receivers read either the integer
// or the string argument, depending on how the property is sent: 33, 56 and 57 arrive as text
// lists, the others as one number.
void InstallCardLinks() {
    // The be-stronger guide scores this feature by its combat points.
    Pad_StrongerData::SetScorerOf<Pad_CardData>(Pad_StrongerData::StrongerType::Illustrate,
                                                [](auto& d) { return d.GetFightValue(); });
    using Recv = NetSocket::Handler::SSynPropertyNewHandler;
    // Looked up for each property, so a missing data object just drops the value. Being static, it
    // can be used by the receivers without a capture.
    static constexpr auto card = [] { return PadDataManager::Get<Pad_CardData>("CardData"); };
    Recv::SetReceiver(32, [](int32_t v, const std::string&, int32_t) { if (auto* c = card()) c->CurExp = v; });
    Recv::SetReceiver(33, [](int32_t, const std::string& s, int32_t) { if (auto* c = card()) c->UpdateTypeExp(s); });
    // The third argument is passed on because the value 1 there makes the update silent; 55 does
    // the same.
    Recv::SetReceiver(34, [](int32_t v, const std::string&, int32_t t) { if (auto* c = card()) c->UpdatePlayerLvl(v, t); });
    Recv::SetReceiver(35, [](int32_t v, const std::string&, int32_t) { if (auto* c = card()) c->UpdateSkillPoint(v); });
    Recv::SetReceiver(55, [](int32_t v, const std::string&, int32_t t) { if (auto* c = card()) c->UpdateCardExp(v, t); });
    Recv::SetReceiver(56, [](int32_t, const std::string& s, int32_t) { if (auto* c = card()) c->UpdataCardLevel(s); });
    Recv::SetReceiver(57, [](int32_t, const std::string& s, int32_t) { if (auto* c = card()) c->UpdateTargetReceive(s); });
}
