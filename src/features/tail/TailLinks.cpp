// The cost helpers read the tail model of a level.
#include "features/tail/TailLinks.h"

#include <string>

#include "features/role/RoleHandlers.h"
#include "features/tail/Pad_TailData.h"
#include "ui/PadDataManager.h"
#include "ui/utility/UIUtilityHost.h"
#include "features/stronger/Pad_StrongerData.h"
#include "features/team/Pad_TeamData.h"

// Fills in the callbacks through which other features reach the tail data: the stronger guide's
// scorer, the role property receivers and two model lookups.
void InstallTailLinks() {
    // The be-stronger guide scores this feature by its combat points.
    Pad_StrongerData::SetScorerOf<Pad_TailData>(Pad_StrongerData::StrongerType::Tail,
                                                [](auto& d) { return d.GetFightValue(); });
    using Recv = NetSocket::Handler::SSynPropertyNewHandler;
    // The lookup runs at each call, so installing does not need the data object to exist yet; a
    // value that arrives without one is dropped.
    static constexpr auto tail = [] { return PadDataManager::Get<Pad_TailData>("TailData"); };
    // The server's tail level dresses the main player in the new level's tail.
    Recv::SetReceiver(36, [](int32_t v, const std::string&, int32_t) { if (auto* t = tail()) t->SetTailLevel(v); });
    // 37 carries the unsaved preview and 38 the saved skills. Both are text in the same form, so
    // swapping them would go unnoticed by the compiler.
    Recv::SetReceiver(37, [](int32_t, const std::string& s, int32_t) { if (auto* t = tail()) t->UpdateNewSkills(s); });
    Recv::SetReceiver(38, [](int32_t, const std::string& s, int32_t) { if (auto* t = tail()) t->UpdateCurSkills(s); });
    Recv::SetReceiver(39, [](int32_t v, const std::string&, int32_t) { if (auto* t = tail()) t->UpdateBlessActive(v); });
    // 40 and 41 are stored straight into their fields, with no event sent from here.
    Recv::SetReceiver(40, [](int32_t v, const std::string&, int32_t) { if (auto* t = tail()) t->EnchantLevel = v; });
    Recv::SetReceiver(41, [](int32_t v, const std::string&, int32_t) { if (auto* t = tail()) t->CurEnchantPoint = v; });
    Recv::SetReceiver(42, [](int32_t, const std::string& s, int32_t) { if (auto* t = tail()) t->UpdateFiveProPoint(s); });
    // Gives 0 without a data object, the same answer GetTailModel gives for a level without a
    // model row.
    UIUtilityHost::TailModel = [](int32_t level) {
        auto* data = PadDataManager::Get<Pad_TailData>("TailData");
        return data ? data->GetTailModel(level) : 0;
    };
    Pad_TeamData::GetTailModel = [](int32_t level) {
        auto* data = PadDataManager::Get<Pad_TailData>("TailData");
        return data ? data->GetTailModel(level) : 0;
    };
}
