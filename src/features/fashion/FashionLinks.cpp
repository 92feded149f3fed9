// The hooks the fashion home provides: the item tip's wardrobe questions.
#include "features/fashion/FashionLinks.h"

#include "features/fashion/Pad_FasionShowData.h"
#include "ui/PadDataManager.h"
#include "ui/tips/TipServices.h"
#include "features/stronger/Pad_StrongerData.h"

void InstallFashionLinks() {
    // The be-stronger guide scores this feature by its combat points.
    Pad_StrongerData::SetScorerOf<Pad_FasionShowData>(Pad_StrongerData::StrongerType::Fashion,
                                                      [](auto& d) { return d.GetFightValue(); });
    TipServices& tips = TipServices::Get();
    tips.inCapBoard = [](int playerFashionId) {
        const auto* d = PadDataManager::Get<Pad_FasionShowData>("_fasionShow");
        return d && d->CheckIsInCapBoard(playerFashionId);
    };
    tips.emptyCapBoard = [] {
        const auto* d = PadDataManager::Get<Pad_FasionShowData>("_fasionShow");
        return d ? d->GetEmptyCapBoard() : -1;
    };
}
