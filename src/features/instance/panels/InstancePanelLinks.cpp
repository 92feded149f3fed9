/*
 * Assigns the two callbacks through which the auto-run driver enters a map and the cards ask about
 * double drops.
 */
#include "features/instance/panels/InstancePanelLinks.h"

#include "features/activity/BackStageAppData.h"
#include "features/instance/panels/Pad_CopyMapNew.h"
#include "features/instance/panels/copymap_card.h"
#include "world/player/AutoGameManager.h"

void InstallInstancePanelLinks() {
    // The auto-run driver enters the map of the instance panel that shows.
    AutoGameCommand::CopyMapTalk = [] {
        for (const engine::Ref<PadBase>& pad : PadBase::ActivePads())
            if (auto* copyMap = dynamic_cast<Pad_CopyMapNew*>(pad.get()); copyMap && copyMap->IsShow()) {
                // The return after the first shown panel keeps it to one entry attempt.
                copyMap->OnClickEnterMap();
                return;
            }
    };
    copymap_card::IsDoubleDrop = [](int32_t type) {
        const BackStageAppData* apps = BackStageAppData::Get();
        // Until the activity data exists, no type counts as double.
        return apps && apps->IsDoubleDrop(type);
    };
}
