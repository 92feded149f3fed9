/*
 * Holds the widgets of an escort offer row together with the offer last given to SetData. The
 * index and the two reward values are copied out of the offer at that moment, so their getters
 * report that snapshot even if the shared message is changed afterwards.
 */
#pragma once
// One escort offer row of the escort page: its name, icon, the two rewards and its state.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class UILabel;
class UISprite;
namespace engine {
class GameObject;
}
namespace Com::Message {
class YabiaoRewardMsg;
}

class TempRewardItem : public engine::Behaviour {
public:
    void Awake() override;

    void SetData(std::shared_ptr<Com::Message::YabiaoRewardMsg> offer);
    // Icon style n (above 3 shows 3).
    void SetIcon(int n);
    void SetRewardNum(const std::string& one, const std::string& two);
    // The name style of the offer's multiplier.
    void SetNameMode(int mul);
    void ShowSelect(bool on);

    int Index() const {
        CORV_HOTFIX_HOOK(int, "__TempRewardItem__Index_Int32__Delegate", this);
        return _index;
    }
    // Null until SetData has received an offer. The reference is to the row's own pointer, which
    // the next SetData replaces, so a caller that needs this offer for longer should copy the
    // shared_ptr.
    const std::shared_ptr<Com::Message::YabiaoRewardMsg>& Data() const {
        CORV_HOTFIX_HOOK(const std::shared_ptr<Com::Message::YabiaoRewardMsg>&,
                         "__TempRewardItem__Data_Object__Delegate", this);
        return _data;
    }
    int RewardOneValue() const {
        CORV_HOTFIX_HOOK(int, "__TempRewardItem__RewardOneValue_Int32__Delegate", this);
        return _rewardOneValue;
    }
    int RewardTwoValue() const {
        CORV_HOTFIX_HOOK(int, "__TempRewardItem__RewardTwoValue_Int32__Delegate", this);
        return _rewardTwoValue;
    }

    engine::Ref<UILabel> NameLab, RewardLabOne, RewardLabTow, RewardDes, SelectDes;
    engine::Ref<UISprite> IconSpr;
    engine::Ref<engine::GameObject> SelectObj;

private:
    int _index = 0;
    std::shared_ptr<Com::Message::YabiaoRewardMsg> _data;
    int _rewardOneValue = 0, _rewardTwoValue = 0;
};
