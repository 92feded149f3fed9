#pragma once
// What the social panel asks of the page its Mail tab hosts (the behaviour found under the
// panel's "MailPage" node): the mail page receives the panel's mail messages and its show steps.
#include "engine/object/Behaviour.h"

namespace CorvEventFrame {
class MsgBase;
}

class SocialMailPageBase : public engine::Behaviour {
public:
    // Each showing of the panel: rebuild the list and select its first mail.
    virtual void OnPanelShown() {}
    // The Mail tab became current (its grid and scroll view are laid out again).
    virtual void OnMailTabSelected() {}
    // The mail messages of the panel's block (UpdateMail, ShowMailInfo, SetCurSelectMail).
    virtual void HandleMailEvent(CorvEventFrame::MsgBase&) {}
};
