// The tips' list of today's activities.
#include "features/activity/ActivityLinks.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/activity/Pad_ActiveData.h"
#include "ui/PadDataManager.h"
#include "ui/tips/TipServices.h"

void InstallActivityLinks() {
    // Today's activities, rebuilt by the activity data while the list is empty.
    TipServices::Get().currentDayActive = []() -> const std::vector<int>& {
        static const std::vector<int> none;
        auto* data = PadDataManager::Get<Pad_ActiveData>("_activeData");
        if (!data) return none;
        if (data->CurrentDayActive.empty()) data->GetCurrentDayActive();
        return data->CurrentDayActive;
    };
}
