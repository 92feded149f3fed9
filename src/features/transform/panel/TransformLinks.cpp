// The hooks the transformations provide: the equipped transformation that the world's summons
// wear. Set from the panel layer, which sits above the world objects it feeds.
#include "features/transform/panel/TransformLinks.h"

#include "features/transform/Pad_TransformData.h"
#include "world/objects/SummonManager.h"
#include "features/stronger/Pad_StrongerData.h"

void InstallTransformLinks() {
    // The be-stronger guide scores this feature by its combat points.
    Pad_StrongerData::SetScorerOf<Pad_TransformData>(Pad_StrongerData::StrongerType::TransformData,
                                                     [](auto& d) { return d.GetFightValue(); });
    // Summons of the worn-transformation kind look like the transformation the player wears.
    SummonController::CurEquipTransformID = [] {
        const Pad_TransformData* data = Pad_TransformData::Get();
        return data ? data->CurEquipTransformID : 0;
    };
}
