// The glove models the cost helpers and the bag panel's model wear.
#include "features/glove/GloveLinks.h"

#include "features/glove/Pad_GloveData.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/utility/UIUtilityHost.h"

void InstallGloveLinks() {
    UIUtilityHost::GloveModel = [](int32_t gloveId, int32_t level) {
        auto* data = PadDataManager::Get<Pad_GloveData>("GloveData");
        return data ? data->GetEquipRightModelID(gloveId, level) : 0;
    };
    // The bag panel's model wears the right-hand model of the worn glove.
    PadHost::EquipGloveModelID = [] {
        auto* data = PadDataManager::Get<Pad_GloveData>("GloveData");
        return data ? data->GetEquipRightModelID(-1, -1) : 0;
    };
}
