// The cost helpers read the holy equipment's currency.
#include "features/holyequip/HolyEquipLinks.h"

#include <string>

#include "features/holyequip/Pad_ShengZhuangData.h"
#include "features/role/RoleHandlers.h"
#include "ui/PadDataManager.h"
#include "ui/utility/UIUtilityHost.h"

void InstallHolyEquipLinks() {
    using Recv = NetSocket::Handler::SSynPropertyNewHandler;
    // Static, so the receivers below can use it without a capture.
    static constexpr auto holy = [] { return PadDataManager::Get<Pad_ShengZhuangData>("_ShengZhuangData"); };
    // Property 240 arrives as text and 242 as a number, hence the different parameters used.
    Recv::SetReceiver(240, [](int32_t, const std::string& s, int32_t) { if (auto* d = holy()) d->UpdateShengHunNum(s); });
    Recv::SetReceiver(242, [](int32_t v, const std::string&, int32_t) { if (auto* d = holy()) d->ShengYuanNum = v; });
    // Looks the data object up on every call, so no pointer is kept; reads 0 while there is none.
    UIUtilityHost::ShengYuanNum = []() -> int64_t {
        auto* data = PadDataManager::Get<Pad_ShengZhuangData>("_ShengZhuangData");
        return data ? data->ShengYuanNum : 0;
    };
}
