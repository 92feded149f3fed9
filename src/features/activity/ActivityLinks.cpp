// The tips' list of today's activities, the activity properties and the activity row's red dots.
#include "features/activity/ActivityLinks.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/activity/BackStageAppData.h"
#include "features/activity/BackstageAppManager.h"
#include "features/activity/Pad_ActiveData.h"
#include "features/activity/Pad_DailyChargeData.h"
#include "features/role/RoleHandlers.h"
#include "ui/CheckRedCalls.h"
#include "ui/PadDataManager.h"
#include "ui/tips/TipServices.h"
#include "features/team/Pad_TeamData.h"
#include "features/activity/CservicesDailyActivity.h"

void InstallActivityLinks() {
    using Recv = NetSocket::Handler::SSynPropertyNewHandler;
    static constexpr auto charge = [] { return &Pad_DailyChargeData::Instance(); };
    Recv::SetReceiver(231, [](int32_t v, const std::string&, int32_t) { charge()->UpdateDailyLevel(v); });
    Recv::SetReceiver(232, [](int32_t v, const std::string&, int32_t) { charge()->UpdateWeekLevel(v); });
    Recv::SetReceiver(233, [](int32_t v, const std::string&, int32_t) { charge()->UpdatePayDays(v); });
    Recv::SetReceiver(234, [](int32_t, const std::string& s, int32_t) { charge()->UpdateReceiveState(s); });
    Recv::SetReceiver(406, [](int32_t v, const std::string&, int32_t) {
        if (auto* d = BackStageAppData::Get()) d->rankScore = v;
    });
    // The backstage red command refreshes the dots of the main screen's activity row, when one lives.
    BackstageRedHost::CheckAllSingleRed = [] {
        if (BackstageAppManager* row = BackstageAppManager::Instance()) row->CheckAllSingleRed();
    };
    // Today's activities, rebuilt by the activity data while the list is empty.
    TipServices::Get().currentDayActive = []() -> const std::vector<int>& {
        static const std::vector<int> none;
        auto* data = PadDataManager::Get<Pad_ActiveData>("_activeData");
        if (!data) return none;
        if (data->CurrentDayActive.empty()) data->GetCurrentDayActive();
        return data->CurrentDayActive;
    };
    // The team's instance start asks whether a timed activity is open and starts the arena matching.
    Pad_TeamData::ActiveIsOpen = [](int32_t id) {
        auto* data = PadDataManager::Get<Pad_ActiveData>("_activeData");
        return data && data->ActiveIsOpen(id);
    };
    Pad_TeamData::SendDailyMate = [](int32_t type) {
        switch (type) {
            case 1: CservicesDailyActivity::SendHunDunMate(); break;
            case 2: CservicesDailyActivity::SendHzjjMate(); break;
            case 3: CservicesDailyActivity::SendRyjjMate(); break;
            default: break;
        }
    };
}
