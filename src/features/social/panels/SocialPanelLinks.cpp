#include "features/social/panels/SocialPanelLinks.h"

#include "features/activity/SmallEventHandlers.h"
#include "features/social/Pad_DriftingBottleData.h"
#include "ui/PadDataManager.h"

void InstallSocialPanelLinks() {
    // The bottle's opening result reaches its data object.
    NetSocket::Handler::FloaterLinks::synOpenFloater = [](const Com::Message::S_OPEN_FLOATER& msg) {
        if (auto* bottle = PadDataManager::Get<Pad_DriftingBottleData>("_driftingBottleData")) bottle->SynOpenFloater(msg);
    };
}
