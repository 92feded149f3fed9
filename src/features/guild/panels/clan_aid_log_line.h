#pragma once
// One row of the guild aid log: who asked or helped whom with what, and how long ago.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Com::Message {
class GuildAskHelpInfoMsg;
}
class UILabel;

class clan_aid_log_line : public engine::Behaviour {
public:
    void SetData(const Com::Message::GuildAskHelpInfoMsg& entry);

    engine::Ref<UILabel> text;
};
