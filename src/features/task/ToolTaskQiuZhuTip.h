#pragma once
// The task help-request tip. Partial: its feature completes it; the tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include "engine/object/Behaviour.h"
#include "protocol/proto/entrust_task.pb.h"
#include "ui/tips/FeatureTipCalls.h"

class ToolTaskQiuZhuTip : public engine::Behaviour, public QiuZhuTipCalls {
public:
    // Shows the help request of the message's task (asking player and item).
    void Show(const Com::Message::S_CAN_GIVE_HELP_ITEM& msg) override;

    bool shown = false;
    Com::Message::S_CAN_GIVE_HELP_ITEM msg;
};
