// The glove models the cost helpers and the bag panel's model wear.
#include "features/glove/GloveLinks.h"

#include <string>

#include "config/LoadConfigHelper.h"
#include "features/glove/Pad_GloveData.h"
#include "features/role/RoleHandlers.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/utility/UIUtilityHost.h"
#include "features/stronger/Pad_StrongerData.h"
#include "features/team/Pad_TeamData.h"

// Points hooks of other modules at the glove data, so they need not include its class. The
// property and model lambdas look the object up each time they run, so installing them does not
// need it to exist yet; without it a property is ignored, a model is 0 and a forge row is null.
void InstallGloveLinks() {
    // The be-stronger guide scores this feature by its combat points.
    Pad_StrongerData::SetScorerOf<Pad_GloveData>(Pad_StrongerData::StrongerType::Boxing,
                                                 [](auto& d) { return d.GetFightValue(); });
    using Recv = NetSocket::Handler::SSynPropertyNewHandler;
    using Text = void (Pad_GloveData::*)(const std::string&);
    // Static, so the lambdas below can use it without capturing it.
    static constexpr auto glove = [] { return PadDataManager::Get<Pad_GloveData>("GloveData"); };
    struct TextKey {
        int32_t key;
        Text update;
    };
    // Key 50 is not in this table because its value is a single number, while these are texts for
    // the Update methods to parse.
    static constexpr TextKey kText[] = {
        {44, &Pad_GloveData::UpdateLevel},       {45, &Pad_GloveData::UpdateExp},     {46, &Pad_GloveData::UpdateForge},
        {47, &Pad_GloveData::UpdateForgeFailNum}, {48, &Pad_GloveData::UpdateTalent}, {49, &Pad_GloveData::UpdateRuneData},
        {51, &Pad_GloveData::UpdateRunePage},    {52, &Pad_GloveData::UpdateSuitLvl},
    };
    // Each receiver captures its own copy of the member pointer, so it does not depend on the loop
    // variable.
    for (const TextKey& k : kText)
        Recv::SetReceiver(k.key, [update = k.update](int32_t, const std::string& s, int32_t) {
            if (Pad_GloveData* g = glove()) (g->*update)(s);
        });
    // The worn glove id is taken from the integer argument; the text is ignored.
    Recv::SetReceiver(50, [](int32_t v, const std::string&, int32_t) { if (Pad_GloveData* g = glove()) g->CurEquipID = v; });
    UIUtilityHost::GloveModel = [](int32_t gloveId, int32_t level) {
        auto* data = PadDataManager::Get<Pad_GloveData>("GloveData");
        return data ? data->GetEquipRightModelID(gloveId, level) : 0;
    };
    // The bag panel's model wears the right-hand model of the worn glove.
    PadHost::EquipGloveModelID = [] {
        auto* data = PadDataManager::Get<Pad_GloveData>("GloveData");
        // A negative id selects CurEquipID, and a negative level then selects that glove's own
        // forge level.
        return data ? data->GetEquipRightModelID(-1, -1) : 0;
    };
    // Other players' gloves on the role list and their models: the glove data's own lookups.
    LoadConfigHelper::RemotePlayerForgeData = [](int32_t gloveId, int32_t level) -> const T_base_quantao_forge* {
        auto* data = PadDataManager::Get<Pad_GloveData>("GloveData");
        return data ? data->GetRemotePlayerForgeData(gloveId, level) : nullptr;
    };
    LoadConfigHelper::EquipRightModelID = [](int32_t gloveId, int32_t level) {
        auto* data = PadDataManager::Get<Pad_GloveData>("GloveData");
        return data ? data->GetEquipRightModelID(gloveId, level) : 0;
    };
    Pad_TeamData::GetEquipRightModelID = [](int32_t gloveId, int32_t level) {
        auto* data = PadDataManager::Get<Pad_GloveData>("GloveData");
        return data ? data->GetEquipRightModelID(gloveId, level) : 0;
    };
}
