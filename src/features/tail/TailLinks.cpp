// The cost helpers read the tail model of a level.
#include "features/tail/TailLinks.h"

#include "features/tail/Pad_TailData.h"
#include "ui/PadDataManager.h"
#include "ui/utility/UIUtilityHost.h"

void InstallTailLinks() {
    UIUtilityHost::TailModel = [](int32_t level) {
        auto* data = PadDataManager::Get<Pad_TailData>("TailData");
        return data ? data->GetTailModel(level) : 0;
    };
}
