// The hooks the marriage provides: its part of the guild data's daily reset.
#include "features/marry/MarryLinks.h"

#include "features/guild/ClanData.h"
#include "features/marry/CServicesMarry.h"
#include "features/marry/MarryData.h"
#include "protocol/proto/marry_records.pb.h"
#include "ui/PadDataManager.h"

void InstallMarryLinks() {
    // A new game day: the couple instance may be bought again, and the marriage state is asked anew.
    ClanData::MarryMorningReset = [] {
        if (auto* marry = PadDataManager::Get<MarryData>("Pad_MarryData"); marry && marry->MyMarryInfo)
            marry->MyMarryInfo->set_marryinsbuycnt(0);
        CServicesMarry::SendGetMarryData();
    };
}
