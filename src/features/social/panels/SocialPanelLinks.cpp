#include "features/social/panels/SocialPanelLinks.h"

#include "features/activity/SmallEventHandlers.h"
#include "features/social/FlowersData.h"
#include "features/social/Pad_DriftingBottleData.h"
#include "features/social/panels/Pad_GiveFlowers.h"
#include "ui/PadDataManager.h"

void InstallSocialPanelLinks() {
    // The bottle's opening result reaches its data object.
    NetSocket::Handler::FloaterLinks::synOpenFloater = [](const Com::Message::S_OPEN_FLOATER& msg) {
        if (auto* bottle = PadDataManager::Get<Pad_DriftingBottleData>("_driftingBottleData")) bottle->SynOpenFloater(msg);
    };
    // A gift notice refreshes the give-flowers panel's bag count while that panel exists.
    FlowersData::RefreshPanelBagNum = [](int32_t itemId) {
        if (Pad_GiveFlowers* pad = Pad_GiveFlowers::Instance()) pad->UpdateBagNum(itemId);
    };
}
