#include "features/social/panels/SocialPanelLinks.h"

#include "features/login/HeadControl.h"
#include "features/social/OperatePadCtr.h"

void InstallSocialPanelLinks() {
    // The operation menu's head is a login-layer widget.
    OperatePadCtr::ShowHead = [](engine::Behaviour& head, const msg_buddy& b) {
        if (auto* control = dynamic_cast<HeadControl*>(&head))
            control->SetIcon(b.havecustomhead != 0, b.fcid, b.carr, b.sex, b.headframe, b.headicon);
    };
}
