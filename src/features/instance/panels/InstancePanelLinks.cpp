#include "features/instance/panels/InstancePanelLinks.h"

#include "features/activity/BackStageAppData.h"
#include "features/instance/panels/copymap_card.h"

void InstallInstancePanelLinks() {
    copymap_card::IsDoubleDrop = [](int32_t type) {
        const BackStageAppData* apps = BackStageAppData::Get();
        return apps && apps->IsDoubleDrop(type);
    };
}
