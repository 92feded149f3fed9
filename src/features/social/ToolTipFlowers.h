#pragma once
// The received-flowers tip: who gave which flower, the intimacy and charm gained, and two choices
// (chat with the giver, give flowers back). The tips layer calls it through ui/tips/FeatureTipCalls.h.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/social/SocialData.h"
#include "ui/tips/FeatureTipCalls.h"

class UILabel;
class UIButton;
namespace Com::Message {
class S_RELATION_LOVE;
}

class ToolTipFlowers : public engine::Behaviour, public TipShowDataCalls {
public:
    void Awake() override;
    // data is the gift notice (S_RELATION_LOVE), none to hide.
    void Show(bool isShow, const void* msg) override;
    void Show(bool isShow, const Com::Message::S_RELATION_LOVE* msg);
    void ChatBtn();
    void BackFlowersBtn();
    void OnClickClose();

    engine::Ref<UILabel> _name, intimacy, charm;
    engine::Ref<UIButton> chatbtn, giveBtn;
    int32_t PlayerID = 0;
    int32_t itemID = 0;
    std::optional<msg_buddy> buddy;
    static constexpr const char* c6 = "[a16868]";
    static constexpr const char* c22 = "[8b7045]";
    static constexpr const char* c2 = "[2e5b90]";
    static constexpr const char* c7 = "[198f4e]";
    bool shown = false;
};
